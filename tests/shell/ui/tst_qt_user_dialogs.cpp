/*
 * Tests the Qt implementation of the program's user dialogs (open, save, folder choice and
 * questions) against Qt's own file dialog and against a fake desktop chooser loaded as the
 * platform theme. Before each call, a test sets the static DesktopChooser fields to choose which
 * dialog appears and what it answers. cleanup resets those fields after every row. For Qt's
 * dialog, whenItStands queues a closure that runs inside the blocking dialog, reads its widgets
 * and posts keystrokes to answer it. The fake chooser records the filters, first filter and title
 * it was given, which the tests then compare with what the program passed.
 */
#include "macro_editor/macro_writers.h"
#include "shell/qt_text_language.h"
#include "shell/ui/qt_user_dialogs.h"
#include "support/fake_desktop_theme.h"
#include "support/queued_input.h"
#include "support/test_main.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <qpa/qplatformdialoghelper.h>

#include <fnmatch.h>

#include <functional>

using namespace kvx;
using namespace kvx::test;

// Lets QTest data columns and QFETCH hold these enum values; without it, addColumn and QFETCH for
// Buttons and Answer would not compile.
Q_DECLARE_METATYPE(UserDialogs::Buttons)
Q_DECLARE_METATYPE(UserDialogs::Answer)

// A desktop's theme (GTK's under GNOME, Xfce and MATE) with its own file chooser.
Q_IMPORT_PLUGIN(FakeDesktopThemePlugin)

namespace {

// Message boxes order their buttons as GTK does (Cancel before OK) under this style, as
// under GNOME's, Xfce's and MATE's theme.
class GtkButtonOrder final : public QProxyStyle
{
public:
    // Fusion is the base, so everything except the button layout comes from a style that does not
    // depend on the host.
    GtkButtonOrder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only the dialog button layout changes; GnomeLayout puts Cancel or No to the left of the
        // affirmative button, and returnAnswersWithTheFirstButton detects this by the buttons' x
        // positions.
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Does `act` with the dialog of the given kind once it stands, from its own event loop.
template <class Dialog> void whenItStands(std::function<void(Dialog *)> act)
{
    // The call that opens the dialog blocks in its own exec loop, so the closure is queued with a
    // zero timer and runs from inside that loop. qWaitFor processes events until a modal widget of
    // this type is active. If none appears before it times out, act is skipped and the test's
    // later checks fail instead of hanging.
    QTimer::singleShot(0, [act] {
        Dialog *dialog = nullptr;
        if (QTest::qWaitFor([&] { return (dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())); }))
            act(dialog);
    });
}

// The names of the files Qt's own dialog lists once it has read its folder, sorted.
QStringList listedFiles(QFileDialog *dialog, qsizetype expected)
{
    // "listView" is the object name of the file list inside Qt's non-native dialog, so this lookup
    // depends on that name.
    auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    // Rows are counted under rootIndex because the file system model holds a whole tree, and the
    // root index is the folder on show.
    const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
    (void)QTest::qWaitFor([&] { return rows() >= expected; });
    QStringList names;
    for (int row = 0; row < rows(); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // Sorting makes the comparison independent of the model's order.
    names.sort();
    return names;
}

// The names of the folder that GTK's chooser offers for a filter: it takes the
// patterns of the entry's last list and matches them in the case they are written.
QStringList desktopOffers(const QString &filter, const QString &folder)
{
    // Keeps only the patterns inside the parentheses, so "BitMap Images (*.bmp)" gives "*.bmp".
    const QStringList patterns = QPlatformFileDialogHelper::cleanFilterList(filter);
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        for (const QString &pattern : patterns)
            if (fnmatch(pattern.toUtf8().constData(), name.toUtf8().constData(), 0) == 0) {
                names << name;
                // Stops at the first matching pattern, so a name that fits several patterns is
                // listed once.
                break;
            }
    names.sort();
    return names;
}

// The name GTK's chooser shows for a filter: the text before its first parenthesis.
QString desktopName(const QString &filter)
{
    // If there is no parenthesis, indexOf gives -1 and left(-1) returns the whole text. "All Files
    // (*.*)" gives "All Files " with its trailing space, and both sides of each comparison pass
    // through here, so the space matches.
    return filter.left(filter.indexOf(QLatin1Char('(')));
}

QStringList bitmapFilters()
{
    // Index 1, the bitmap filter, is the start filter in the bitmap rows.
    return {QStringLiteral("All Files (*.*)"), QStringLiteral("BitMap Images (*.bmp)")};
}

QStringList macroSaveFilters()
{
    QStringList entries;
    // Only the entry texts are kept, in the order saveFilters gives them, so the indices in the
    // data rows (1 offered, 4 chosen) refer to that order.
    for (const SaveFilter &f : saveFilters(false, {}))
        entries << f.entry;
    return entries;
}

} // namespace

class TestQtUserDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Runs after every row, so one row's desktop flag, answer file or chosen filter cannot
        // leak into the next row.
        DesktopChooser::inUse = false;
        DesktopChooser::answerFile.clear();
        DesktopChooser::answerFilter = -1;
    }

    // A filter offers the files of its extension in every case, on Qt's own dialog and
    // on the desktop's chooser, and shows the program's own text for each filter; the
    // file chosen comes back with the filter it was chosen under.
    void aFilterOffersItsExtensionInEveryCase_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("offered");
        // Each extension appears in upper, mixed and lower case; the offered list holds the names
        // that must appear, and the extra files must be left out.
        const QStringList bitmaps{"LOGO.BMP", "Logo.Bmp", "logo.bmp"};
        const QStringList lists{"LIST.IML", "List.Iml", "list.iml"};
        const QStringList macros{"DEMO.SEI", "demo.sei"};
        for (const bool desktop : {false, true}) {
            const char *on = desktop ? "the desktop's chooser" : "Qt's own dialog";
            QTest::addRow("bitmaps, %s", on)
                << desktop << false << bitmapFilters() << 1 << bitmaps + QStringList{"other.txt"} << bitmaps;
            // The single filter is written in capitals, yet all three cases must be offered, while
            // "list.imx" shows that the extension is not matched as a prefix.
            QTest::addRow("image lists, %s", on) << desktop << false << QStringList{"CG files (*.IML)"} << 0
                                                 << lists + QStringList{"other.txt", "list.imx"} << lists;
            QTest::addRow("macros saved, %s", on)
                << desktop << true << macroSaveFilters() << 1 << macros + QStringList{"demo.txt"} << macros;
        }
    }
    void aFilterOffersItsExtensionInEveryCase()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, save);
        QFETCH(QStringList, filters);
        QFETCH(int, filterIndex);
        QFETCH(QStringList, files);
        QFETCH(QStringList, offered);
        // The files are created empty; only their names matter to the dialogs.
        QTemporaryDir folder;
        for (const QString &name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A shown parent window gives the dialog something to be modal to, so activeModalWidget
        // finds it.
        QWidget window;
        window.show();
        QtUserDialogs dialogs(&window);
        UserDialogs::FileRequest request;
        request.start = folder.path();
        request.filters = filters;
        request.filterIndex = filterIndex;
        // Turned off so saving over the existing "DEMO.SEI" or "demo.sei" raises no extra question
        // box in front of the dialog.
        request.confirmOverwrite = false;
        QStringList listed;
        QStringList shown;
        DesktopChooser::inUse = desktop;
        // The fake chooser answers with the first offered file; on Qt's dialog the closure below
        // types the same name.
        DesktopChooser::answerFile = folder.filePath(offered.first());
        if (!desktop) {
            whenItStands<QFileDialog>([&](QFileDialog *dialog) {
                listed = listedFiles(dialog, offered.size());
                auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                for (int i = 0; i < types->count(); ++i)
                    shown << types->itemText(i);
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                name->setFocus();
                // Cleared first so the typed name is not appended to any name the dialog filled
                // in.
                name->clear();
                postText(dialog, offered.first());
                postKey(dialog, Qt::Key_Return);
            });
        }
        // Blocks until the dialog closes; on Qt's own dialog, the queued closure answers it
        // meanwhile.
        const UserDialogs::FileChoice choice = save ? dialogs.saveFile(request) : dialogs.openFile(request);
        if (desktop) {
            // Names are compared through desktopName because the text inside the parentheses may
            // differ from the request, while the name shown must stay the program's own.
            QCOMPARE(DesktopChooser::filters.size(), filters.size());
            for (qsizetype i = 0; i < filters.size(); ++i) {
                shown << desktopName(DesktopChooser::filters[i]);
                QCOMPARE(shown.last(), desktopName(filters[i]));
            }
            // The filter shown first must be the one at the requested index.
            QCOMPARE(DesktopChooser::filterShownFirst, DesktopChooser::filters.value(filterIndex));
            // Gives the files GTK's matching rules would list under that first filter.
            listed = desktopOffers(DesktopChooser::filterShownFirst, folder.path());
        } else {
            // Qt's combo box must show each filter text exactly as the request gave it.
            QCOMPARE(shown, filters);
        }
        QCOMPARE(listed, offered);
        QVERIFY(choice.accepted);
        QCOMPARE(choice.path, folder.filePath(offered.first()));
        // With no change of filter, the index comes back as requested.
        QCOMPARE(choice.filterIndex, filterIndex);
    }

    // The user chooses another filter: its index comes back, so the macro editor saves in
    // that format; a name typed without an extension stays as typed, for the caller to
    // complete, and Qt's own save dialog gives the name it offers the extension of the
    // filter chosen, as the program writes it.
    void theFilterTheUserChoosesComesBack_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        for (const bool desktop : {false, true}) {
            const char *on = desktop ? "the desktop's chooser" : "Qt's own dialog";
            QTest::addRow("all files for a bitmap, %s", on)
                << desktop << false << bitmapFilters() << 1 << "" << 0 << "logo.bmp"
                << "logo.bmp";
            QTest::addRow("a macro saved as C, %s", on)
                << desktop << true << macroSaveFilters() << 1 << "" << 4 << "macro"
                << "macro";
        }
        // Qt's dialog only: the request starts on "macro.txt" under filter 0. After the user
        // switches to filter 4 and presses Return without typing, the offered name becomes
        // "macro.c".
        QTest::newRow("a macro offered as text saved as C, Qt's own dialog")
            << false << true << macroSaveFilters() << 0 << "macro.txt" << 4 << ""
            << "macro.c";
    }
    void theFilterTheUserChoosesComesBack()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, save);
        QFETCH(QStringList, filters);
        QFETCH(int, filterIndex);
        QFETCH(QString, start);
        QFETCH(int, chosen);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QTemporaryDir folder;
        // An existing "logo.bmp" lets the open dialog accept that name as a file that exists.
        QFile existing(folder.filePath(QStringLiteral("logo.bmp")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        QWidget window;
        window.show();
        QtUserDialogs dialogs(&window);
        UserDialogs::FileRequest request;
        request.start = folder.filePath(start);
        request.filters = filters;
        request.filterIndex = filterIndex;
        DesktopChooser::inUse = desktop;
        DesktopChooser::answerFile = folder.filePath(path);
        // The filter index the fake chooser reports as the one the user picked.
        DesktopChooser::answerFilter = chosen;
        if (!desktop) {
            whenItStands<QFileDialog>([&](QFileDialog *dialog) {
                auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                types->setFocus();
                // One arrow key per step from filterIndex to chosen, so 1 to 4 posts three Down
                // keys and 1 to 0 posts one Up key.
                for (int i = filterIndex; i != chosen; i += chosen > filterIndex ? 1 : -1)
                    postKey(dialog, chosen > filterIndex ? Qt::Key_Down : Qt::Key_Up);
                // If the combo never reaches the chosen filter, the dialog is rejected so exec
                // returns and the accepted check fails, rather than accepting under the wrong
                // filter.
                if (!QTest::qWaitFor([&] { return types->currentIndex() == chosen; }))
                    return dialog->reject();
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                name->setFocus();
                // typed is empty in the last row, so Return accepts the name the dialog itself
                // offers.
                postText(dialog, typed);
                postKey(dialog, Qt::Key_Return);
            });
        }
        const UserDialogs::FileChoice choice = save ? dialogs.saveFile(request) : dialogs.openFile(request);
        QVERIFY(choice.accepted);
        // A name typed without an extension, such as "macro", must come back unchanged.
        QCOMPARE(choice.path, folder.filePath(path));
        QCOMPARE(choice.filterIndex, chosen);
    }

    // Every file dialog has a title that says what it does, in the language of the
    // interface, also the desktop's chooser, which shows only the title it is given; a
    // caption the caller gives stands.
    void aFileDialogIsTitledForWhatItDoes_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        for (const bool desktop : {false, true}) {
            const char *on = desktop ? "the desktop's chooser" : "Qt's own dialog";
            QTest::addRow("open, English, %s", on) << desktop << "open" << QString() << "English"
                                                   << "Open";
            QTest::addRow("open, Japanese, %s", on) << desktop << "open" << QString() << "Japanese"
                                                    << "開く";
            QTest::addRow("save, English, %s", on) << desktop << "save" << QString() << "English"
                                                   << "Save As";
            QTest::addRow("save, Japanese, %s", on) << desktop << "save" << QString() << "Japanese"
                                                    << "名前を付けて保存";
            QTest::addRow("folder, English, %s", on) << desktop << "folder" << QString() << "English"
                                                     << "Find Directory";
            QTest::addRow("folder, Japanese, %s", on) << desktop << "folder" << QString() << "Japanese"
                                                      << "ディレクトリの検索";
            QTest::addRow("open with a caption, %s", on) << desktop << "open"
                                                         << "Bitmap file"
                                                         << "Japanese"
                                                         << "Bitmap file";
            QTest::addRow("folder with a caption, %s", on) << desktop << "folder"
                                                           << "Work folder"
                                                           << "English"
                                                           << "Work folder";
        }
    }
    void aFileDialogIsTitledForWhatItDoes()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QtTextLanguage qtTexts;
        // follow reports true only for Japanese here, so a missing Japanese translation fails at
        // this check rather than as a wrong title.
        QCOMPARE(qtTexts.follow(language), language == QLatin1String("Japanese"));
        QWidget window;
        window.show();
        QtUserDialogs dialogs(&window);
        DesktopChooser::inUse = desktop;
        // Cleared so that a title left from an earlier row cannot pass this row.
        DesktopChooser::title.clear();
        QString shown;
        whenItStands<QFileDialog>([&](QFileDialog *dialog) {
            shown = dialog->windowTitle();
            // Escape cancels, so open and save return not accepted and the folder choice returns
            // an empty string.
            postKey(dialog, Qt::Key_Escape);
        });
        UserDialogs::FileRequest request;
        request.caption = caption;
        request.start = QDir::homePath();
        request.filters = bitmapFilters();
        if (kind == QLatin1String("open"))
            QVERIFY(!dialogs.openFile(request).accepted);
        else if (kind == QLatin1String("save"))
            QVERIFY(!dialogs.saveFile(request).accepted);
        else
            QCOMPARE(dialogs.chooseFolder(caption, QDir::homePath()), QString());
        QCOMPARE(desktop ? DesktopChooser::title : shown, title);
        // Switches back to English so the following rows and tests start from English texts.
        qtTexts.follow(QStringLiteral("English"));
    }

    // Return answers each question with its first button, whatever order and focus the
    // style gives the buttons.
    void returnAnswersWithTheFirstButton_data()
    {
        QTest::addColumn<bool>("gtkOrder");
        QTest::addColumn<UserDialogs::Buttons>("buttons");
        QTest::addColumn<UserDialogs::Answer>("answer");
        using B = UserDialogs::Buttons;
        using A = UserDialogs::Answer;
        for (const bool gtk : {false, true}) {
            const char *order = gtk ? "GTK's order" : "Qt's own order";
            QTest::addRow("OK, %s", order) << gtk << B::Ok << A::Ok;
            QTest::addRow("OK or Cancel, %s", order) << gtk << B::OkCancel << A::Ok;
            QTest::addRow("Yes or No, %s", order) << gtk << B::YesNo << A::Yes;
            QTest::addRow("Yes, No or Cancel, %s", order) << gtk << B::YesNoCancel << A::Yes;
            QTest::addRow("Retry or Cancel, %s", order) << gtk << B::RetryCancel << A::Retry;
        }
    }
    void returnAnswersWithTheFirstButton()
    {
        QFETCH(bool, gtkOrder);
        QFETCH(UserDialogs::Buttons, buttons);
        QFETCH(UserDialogs::Answer, answer);
        // The name is kept so the original style can be rebuilt afterwards; setStyle takes
        // ownership of a new style and deletes the old one.
        const QString style = QApplication::style()->name();
        if (gtkOrder)
            QApplication::setStyle(new GtkButtonOrder);
        QWidget window;
        window.show();
        QtUserDialogs dialogs(&window);
        bool cancelFirst = false;
        whenItStands<QMessageBox>([&](QMessageBox *box) {
            const QList<QAbstractButton *> shown = box->buttons();
            QAbstractButton *cancel =
                box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel) : box->button(QMessageBox::No);
            for (QAbstractButton *b : shown)
                cancelFirst = cancelFirst || (cancel && b != cancel && cancel->x() < b->x());
            // Return is pressed without clicking, so the answer comes from the default button the
            // program sets.
            postKey(box, Qt::Key_Return);
        });
        const UserDialogs::Answer given = dialogs.askFor(
            &window, QStringLiteral("Are you sure? in process data will eliminate"), buttons, {}, QString());
        if (gtkOrder)
            QApplication::setStyle(QStyleFactory::create(style));
        QCOMPARE(given, answer);
        // With OK alone there is no negative button, so the order can only flip for the other
        // button sets.
        QCOMPARE(cancelFirst, gtkOrder && buttons != UserDialogs::Buttons::Ok);
    }
};

int main(int argc, char *argv[])
{
    kvx::test::prepareEnvironment();
    // Set before QApplication is built, because the platform theme is picked when the application
    // is constructed.
    qputenv("QT_QPA_PLATFORMTHEME", "kvxfakedesktop");
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps font and widget sizes independent of the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    kvx::useProgramFonts();
    TestQtUserDialogs tc;
    // Records the source folder so that QFINDTESTDATA can find files next to this test.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_qt_user_dialogs.moc"
