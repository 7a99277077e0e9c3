/*
 * Checks that each of the program's windows, opened as the user opens it, fits a small screen
 * without a caption cut, in English and Japanese and in each series whose layouts change it.
 * windowFitProblems from the test support does the judging. The first tests feed it hand-built
 * widgets to prove that it reports a squeezed caption, a window over 1360 by 700 and a label fixed
 * at exactly its text width, and that it stays quiet otherwise. The data-driven test has one row
 * per window, language and series; it picks the series and language, then calls the row's Opener
 * and checks what it returns. A last test loads very long folders and image names and expects the
 * main window's size unchanged.
 */
#include "image_list/ui/image_list_window.h"
#include "image_list/ui/list_export_window.h"
#include "macro_editor/ui/progress_dialog.h"
#include "panels/ui/touch_para_window.h"
#include "panels/ui/user_win_dialog.h"
#include "shell/settings_files.h"
#include "shell/ui/comm_scan.h"
#include "shell/ui/panel_host.h"
#include "shell/ui/splash_dialog.h"
#include "support/fake_desktop_theme.h"
#include "support/fake_port_prober.h"
#include "support/started_window.h"
#include "support/test_main.h"
#include "support/window_fit.h"
#include "tutorial/ui/tutorial_window.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

using namespace kvx;
using namespace kvx::test;

// Run once more on a desktop theme with fonts of its own, and under KDE Plasma's style,
// whose widgets are taller than Fusion's (see tests/CMakeLists.txt).
Q_IMPORT_PLUGIN(FakeDesktopThemePlugin)

namespace {

// Newer and NewerOnePage choose the same newer model and differ only in the series option they
// then set; Older chooses the older model.
enum class Series { Newer, NewerOnePage, Older };

void chooseSeries(StartedWindow &s, Series series)
{
    s.child<QComboBox>(QStringLiteral("HinmeiList"))
        ->setCurrentText(series == Series::Older ? QStringLiteral("VX256X32_21K") : QStringLiteral("VX140X32_52K"));
    s.window.HinmeiList_Click();
    // The series option is clicked only on the newer series: Newer sets option 1, NewerOnePage
    // option 2.
    if (series != Series::Older)
        s.window.OptSeries_Click(series == Series::Newer ? 1 : 2);
}

// Entries with long names and paths, so a window that grew with what it shows would.
QList<ImageListEntry> longEntries()
{
    // Three entries with labels over forty characters and file names and paths far longer, each
    // with the same sizes and memory field.
    QList<ImageListEntry> entries;
    for (int i = 0; i < 3; ++i) {
        ImageListEntry e;
        e.imgLabel = QStringLiteral("a_rather_long_image_label_of_forty_chars%1").arg(i);
        e.imgFileName = QStringLiteral("an image file with a very long name indeed, %1.bmp").arg(i);
        e.imgPath = QStringLiteral("/home/someone/a/deep/folder/of/pictures/for/the/module/") + e.imgFileName;
        e.imgX = 128;
        e.imgY = 64;
        e.imgCheck = 1;
        e.imgMemory = QStringLiteral("F 0");
        entries << e;
    }
    return entries;
}

// The first ImageListWindow among the main window's descendants, or null if there is none.
ImageListWindow *imageWindow(StartedWindow &s)
{
    return s.window.findChild<ImageListWindow *>();
}

// Opens the window the way the user does and hands it over shown.
using Opener = std::function<QWidget *(StartedWindow &)>;
using Make = std::function<QWidget *()>;

// A window holding the widget at the given size (its size hint when empty).
QStringList problemsOf(QWidget *w, QSize size = {})
{
    // The holder is local, so the widget reparented into it is deleted with it on return; a widget
    // passed here must not be used afterwards.
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    w->setParent(&window);
    // The default size is the larger of the size hint and the minimum size hint, the room the
    // widget asks for.
    const QSize hint = w->sizeHint().expandedTo(w->minimumSizeHint());
    w->setGeometry(QRect(QPoint(0, 0), size.isValid() ? size : hint));
    // A 10-pixel margin keeps the widget clear of the holder's edges, so only the widget's own
    // size can cut its text.
    window.resize(w->size() + QSize(10, 10));
    window.show();
    // A holder that never gets exposed is reported as a single problem rather than checked.
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("not shown")};
    return windowFitProblems(window);
}

} // namespace

// Registers Opener and Series as metatypes so they can be stored in test data columns and read
// back with QFETCH.
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Series)

class TestWindowsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A desktop's style that is not installed here (Breeze for Qt 6 before Debian 13):
        // Qt would take Fusion in its place, as the run without it does.
        const QString style = qEnvironmentVariable("QT_STYLE_OVERRIDE");
        // QStyleFactory lists style keys in its own case, so the override is matched regardless of
        // case.
        if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            QSKIP(qPrintable(QStringLiteral("no style %1 here").arg(style)));
    }

    // The check itself: each kind of caption squeezed below its text is reported,
    // the same caption with room is not.
    void theCheckFindsACutCaption_data()
    {
        QTest::addColumn<Make>("make");
        // Each row uses the same caption, mixing Japanese and Latin text so that both scripts'
        // widths count.
        const QString text = QStringLiteral("ドット x Quite a long caption");
        QTest::newRow("label") << Make([=] { return new QLabel(text); });
        QTest::newRow("push button") << Make([=] { return new QPushButton(text); });
        QTest::newRow("check box") << Make([=] { return new QCheckBox(text); });
        QTest::newRow("radio button") << Make([=] { return new QRadioButton(text); });
        QTest::newRow("frame") << Make([=] {
            // With something in it, as the windows' frames have: Breeze makes an empty
            // frame lower than its title.
            auto *frame = new QGroupBox(text);
            (new QVBoxLayout(frame))->addWidget(new QLabel(QStringLiteral("x")));
            return frame;
        });
        QTest::newRow("list") << Make([=] {
            auto *list = new QComboBox;
            list->addItem(text);
            return list;
        });
        QTest::newRow("tabs") << Make([=] {
            auto *tabs = new QTabWidget;
            tabs->addTab(new QWidget, QStringLiteral("One"));
            tabs->addTab(new QLabel(text), QStringLiteral("Two"));
            return tabs;
        });
    }
    void theCheckFindsACutCaption()
    {
        QFETCH(Make, make);
        // A fresh widget at its own hint must pass; a second one at half the hint's width must
        // fail. For example, a hint of 240x24 is checked at 120x24.
        QCOMPARE(problemsOf(make()), QStringList());
        QWidget *w = make();
        const QSize hint = w->sizeHint().expandedTo(w->minimumSizeHint());
        QVERIFY(!problemsOf(w, QSize(hint.width() / 2, hint.height())).isEmpty());
    }

    void theCheckFindsATooLargeWindowAndATextWithNoRoomToSpare()
    {
        // The limit is 1360 by 700: one pixel over in width or in height is one problem, and
        // 1360x700 exactly passes.
        for (const auto &[size, problems] :
             {std::pair{QSize(1360, 700), 0}, {QSize(1361, 690), 1}, {QSize(1300, 701), 1}}) {
            QWidget window;
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(windowFitProblems(window).size(), problems);
        }
        // A label that cannot grow when a wider font needs it to.
        auto *held = new QLabel(QStringLiteral("ネガ"));
        // Fixing the width at exactly the text's width leaves no spare room, which the check
        // counts as one problem.
        held->setFixedWidth(held->sizeHint().width());
        QCOMPARE(problemsOf(held).size(), 1);
    }

    void everyWindowFitsASmallScreenWithNoCaptionCut_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<Series>("series");
        QTest::addColumn<bool>("japanese");

        // The series whose layouts change the window; the image list's windows also
        // differ between the newer series' flash layouts.
        const QList<std::pair<const char *, Series>> one = {{"5200", Series::Newer}};
        const QList<std::pair<const char *, Series>> both = {{"5200", Series::Newer}, {"2100", Series::Older}};
        const QList<std::pair<const char *, Series>> all = {
            {"5200", Series::Newer}, {"5200 one page", Series::NewerOnePage}, {"2100", Series::Older}};
        struct Window
        {
            const char *name;
            QList<std::pair<const char *, Series>> series;
            Opener open;
        };
        // Each opener returns the window to check, already shown; the test fails on a null or
        // hidden result.
        const QList<Window> windows = {
            {"main window", both,
             [](StartedWindow &s) -> QWidget * {
                 s.window.show();
                 return &s.window;
             }},
            {"macro editor", one,
             [](StartedWindow &s) {
                 s.window.macroEditor()->showEditor();
                 // With the box of the bytes the module sent back.
                 emit s.window.host().receivedDataPanelNeeded();
                 return s.window.findChild<QWidget *>(QStringLiteral("EditForm"));
             }},
            {"upload progress", one,
             [](StartedWindow &s) -> QWidget * {
                 // Parented to the main window, so it is freed with it; captions follow the
                 // window's language.
                 auto *progress = new ProgressDialog(s.window.state().japanese(), &s.window);
                 progress->showProgress(s.window.state().tr(QStringLiteral("Macro"), QStringLiteral("マクロ")),
                                        s.window.state().tr(QStringLiteral("Code translation on progress."),
                                                            QStringLiteral("マクロ書き込み中")));
                 return progress;
             }},
            {"image list", all,
             [](StartedWindow &s) -> QWidget * {
                 s.window.imageList().replaceEntries(longEntries());
                 imageWindow(s)->showWindow();
                 return imageWindow(s);
             }},
            {"export window", all,
             [](StartedWindow &s) -> QWidget * {
                 s.window.imageList().replaceEntries(longEntries());
                 ListExportWindow *w = imageWindow(s)->exportWindow();
                 // If the export window refuses to open, the null return fails the visibility
                 // check in the test.
                 if (!w->activate())
                     return nullptr;
                 w->show();
                 return w;
             }},
            {"entry dialog", one,
             [](StartedWindow &s) -> QWidget * {
                 s.window.imageList().replaceEntries(longEntries());
                 EntryParamDialog *d = imageWindow(s)->entryDialog();
                 d->setLanguage(s.window.state().UILanguage);
                 // Fills the dialog from the first of the long entries, so its boxes hold long
                 // text.
                 d->fill(0);
                 d->show();
                 return d;
             }},
            {"tutorial", both,
             [](StartedWindow &s) -> QWidget * {
                 s.program.tutorWindow()->showTutorial();
                 return s.program.tutorWindow();
             }},
            {"touch parameters", one,
             [](StartedWindow &s) {
                 auto *w = s.window.findChild<QWidget *>(QStringLiteral("TouchPara"));
                 w->show();
                 return w;
             }},
            {"user window", one,
             [](StartedWindow &s) -> QWidget * {
                 // Ticking registration and then clicking the first left box is how the user opens
                 // the user-window dialog.
                 s.click(QStringLiteral("UserWindowRegistCheck_0"));
                 QTest::mouseClick(s.child<QLineEdit>(QStringLiteral("UserWindowLeftBox_0")), Qt::LeftButton);
                 return s.window.findChild<UserWinDialog *>();
             }},
            {"port search", one,
             [](StartedWindow &s) -> QWidget * {
                 // The prober is static, so it outlives each scan window; each row inserts the
                 // same 16 ports, /dev/ttyUSB10 to /dev/ttyUSB25, with every third one (i = 0, 3,
                 // …, 15, so 6 ports) in use and 10 available.
                 static FakePortProber prober;
                 for (int i = 0; i < 16; ++i)
                     prober.ports.insert(QStringLiteral("/dev/ttyUSB%1").arg(i + 10),
                                         i % 3 ? PortState::Available : PortState::InUse);
                 auto *scan = new CommScan(prober, s.window.state(), s.dialogs, QStringLiteral("1"), &s.window);
                 scan->show();
                 // The scan runs after the window is shown, so the check sees the list filled with
                 // the found ports.
                 scan->ScanPorts();
                 return scan;
             }},
            {"splash", one,
             [](StartedWindow &s) -> QWidget * {
                 auto *splash = new SplashDialog(s.window.windowTitle(), &s.window);
                 splash->show();
                 return splash;
             }},
        };
        // One row per window, language and series, named like "image list, Japanese, 5200 one
        // page": 34 rows in all.
        for (const Window &w : windows)
            for (const bool japanese : {false, true})
                for (const auto &[seriesName, series] : w.series)
                    QTest::addRow("%s, %s, %s", w.name, japanese ? "Japanese" : "English", seriesName)
                        << w.open << series << japanese;
    }
    void everyWindowFitsASmallScreenWithNoCaptionCut()
    {
        QFETCH(Opener, open);
        QFETCH(Series, series);
        QFETCH(bool, japanese);
        StartedWindow s;
        // The limits are in pixels, so the run only counts at 96 dpi, where they mean what the
        // check assumes.
        QCOMPARE(s.window.logicalDpiX(), 96);
        QCOMPARE(s.window.logicalDpiY(), 96);
        // The series is set before the language, and both before the window opens, so each window
        // is built in its final layout.
        chooseSeries(s, series);
        // A first run on a Japanese locale starts in Japanese; English is then the switch.
        if (s.window.state().japanese() != japanese)
            s.window.Image1_Click();
        QWidget *window = open(s);
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList problems = windowFitProblems(*window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Long folders (the home folder among the bitmap panel's roots, the working
    // folder) and long image names neither widen the main window nor show cut.
    void theMainWindowKeepsItsSizeWhateverItsBoxesHold()
    {
        // Both in the language of the default settings: on a Japanese locale a first
        // run without them would start in Japanese.
        const QSize plain = StartedWindow(QStringLiteral("/dev/kvx-no-such-port"), [](MainWindow &) {
                                QVERIFY(saveConfig(defaultConfigSettings()).ok);
                            }).window.size();
        // HOME is saved so it can be restored once the window has started.
        const QByteArray home = qgetenv("HOME");
        // Two nested folders of 48 characters under HOME, then one of 96; from /home/u this gives
        // a path of over 200 characters.
        const QString longHome = QString::fromUtf8(home) + QStringLiteral("/%1/%1").arg(QString(48, QLatin1Char('h')));
        const QString folder = longHome + QStringLiteral("/%1").arg(QString(96, QLatin1Char('f')));
        // The folder must exist for the settings to point at it.
        QVERIFY(QDir().mkpath(folder));
        // HOME is long only while the window starts, so the bitmap panel takes the long home
        // folder among its roots.
        qputenv("HOME", longHome.toUtf8());
        StartedWindow s(QStringLiteral("/dev/kvx-no-such-port"), [&](MainWindow &window) {
            ConfigSettings settings = defaultConfigSettings();
            settings.bitmapFolder = folder;
            QVERIFY(saveConfig(settings).ok);
            window.imageList().replaceEntries(longEntries());
        });
        qputenv("HOME", home);
        // The working folder must take the long bitmap folder from the settings.
        QCOMPARE(s.window.state().WorkFolder, folder);
        // The image name box must really hold the long label, so an unchanged size is not due to
        // an empty box.
        QVERIFY(s.child<QComboBox>(QStringLiteral("CmbImageName"))
                    ->currentText()
                    .startsWith(longEntries().first().imgLabel));
        // The size must match a plain start with default settings, so the window does not grow
        // with what its boxes hold.
        QCOMPARE(s.window.size(), plain);
        const QStringList problems = windowFitProblems(s.window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

KVX_TEST_MAIN(TestWindowsFit)
#include "tst_windows_fit.moc"
