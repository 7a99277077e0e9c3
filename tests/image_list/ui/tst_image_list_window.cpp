/*
 * Tests the image label list window as the main window drives it. Each test starts a fresh main
 * window (StartedWindow), picks a series option, opens the list window with showWindow(), and
 * checks widgets found by object name against the shared image list. Modal dialogs are answered
 * from zero-delay timers queued before the action that opens them, because that action does not
 * return until the dialog closes. s.dialogs records each message shown and the object that asked
 * for it. Data-driven tests feed rows through QTest columns, one of them an Act callable
 * registered as a metatype.
 */
#include "image_list/list_files.h"
#include "image_list/text_io.h"
#include "image_list/ui/entry_param_dialog.h"
#include "image_list/ui/image_slot_view.h"
#include "image_list/ui/image_window_rig.h"
#include "image_list/ui/list_export_window.h"
#include "link/app_paths.h"
#include "support/queued_input.h"
#include "support/readable_texts.h"
#include "support/test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using namespace kvx;
using namespace kvx::test;

namespace {

// Runs answer on the entry dialog once it is up (it is modal).
void whenDialogShows(const std::function<void(EntryParamDialog &)> &answer)
{
    // A zero-delay timer fires only once an event loop runs, which here is the dialog's own modal
    // loop, so the dialog is already the active modal widget. On a failed QVERIFY the lambda
    // returns early without answering.
    QTimer::singleShot(0, [answer] {
        auto *d = qobject_cast<EntryParamDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        answer(*d);
    });
}

// Aborts the run with the missing name instead of returning null, so a renamed widget stops the
// test at the lookup rather than at a later null dereference.
template <typename T> T *childOf(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no child %s", qPrintable(name));
    return c;
}

// An action in the list window and the window expected to ask.
using Act = std::function<QObject *(ImageListWindow *)>;

} // namespace

// Lets Act serve as a QTest column type in the data-driven dialog test.
Q_DECLARE_METATYPE(Act)

class TestImageListWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so a list kept in temp.iml by an earlier
    // shut-down never seeps into the next test.
    void init() { QFile::remove(programFile(QStringLiteral("temp.iml"))); }

    // The columns pair a series option with the page choices the window's combo boxes then offer;
    // option 0 expects the window to refuse to open.
    void theSeriesOptionDecidesWhetherAndHowTheWindowOpens_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("choices");
        QTest::newRow("no flash memory") << 0 << 0;
        QTest::newRow("sixteen pages") << 1 << 17;
        QTest::newRow("one page") << 2 << 2;
        QTest::newRow("older series") << 3 << 9;
    }
    void theSeriesOptionDecidesWhetherAndHowTheWindowOpens()
    {
        QFETCH(int, option);
        QFETCH(int, choices);
        StartedWindow s;
        s.window.OptSeries_Click(option);
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        // With option 0 the call only shows the message; the main window stays up and the list
        // window never appears.
        if (option == 0) {
            QCOMPARE(s.dialogs.shown, QStringList{QStringLiteral("VX-5200 has no FROM.")});
            QVERIFY(!w->isVisible());
            QVERIFY(s.window.isVisible());
            return;
        }
        QVERIFY(s.dialogs.shown.isEmpty());
        QVERIFY(w->isVisible());
        // For any other option the list window takes the main window's place on screen.
        QVERIFY(!s.window.isVisible());
        QCOMPARE(childOf<QComboBox>(w, "CmbPage_7")->count(), choices);
        QCOMPARE(w->usageFrame(), usageFrameFor(option, s.window.encoder().New5290()));
        QCOMPARE(childOf<QWidget>(w, "Frame2")->isVisible(), option == 3);
        QCOMPARE(w->windowTitle(), QStringLiteral("Image Label List"));

        // A series change while the window is up lays it out anew; an entry keeps a
        // memory the new choices lack.
        s.window.imageList().replaceEntries({bitmapEntry(QStringLiteral("/x/a.bmp"), 8, 8, QStringLiteral("RAM"))});
        // Option 1 switches to 3 and expects 9 choices; options 2 and 3 switch to 1 and expect 17.
        // The entry's RAM must survive either new layout.
        s.window.OptSeries_Click(option == 1 ? 3 : 1);
        QCOMPARE(childOf<QComboBox>(w, "CmbPage_0")->count(), option == 1 ? 9 : 17);
        QCOMPARE(childOf<QComboBox>(w, "CmbPage_0")->currentText(), QStringLiteral("RAM"));
    }

    void everyWayOutBringsBackTheMainWindowAndRefreshesTheList_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close menu") << "Close_";
        QTest::newRow("Door key") << "Toolbar1_Door";
        QTest::newRow("title bar") << "";
    }
    void everyWayOutBringsBackTheMainWindowAndRefreshesTheList()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        StartedWindow s;
        s.window.OptSeries_Click(1);
        ImageListWindow *w = imageWindow(s.window);
        // The main window comes back where the user left it, even when the window
        // system, while it is hidden, puts its client area at the frame's place.
        s.window.move(140, 90);
        // Taken while the main window is still framed. setPosition() on the QWindow places its
        // client area, so the next call moves the client to where the frame's corner was.
        const QPoint frame = s.window.frameGeometry().topLeft();
        w->showWindow();
        s.window.windowHandle()->setPosition(frame);
        QCoreApplication::processEvents();
        // Removed so that the final check proves leaving the window wrote the file again.
        QFile::remove(programFile(QStringLiteral("Imgpath.tmp")));
        dropFiles(w, {makeBitmap(dir, QStringLiteral("one.bmp"), 8, 8)});
        // Attached after the drop, so only the refresh made on the way out is counted.
        QSignalSpy changed(&s.window.imageList(), &ImageList::changed);
        // An empty way stands for the title bar: close() goes through the same close event as its
        // close box.
        if (way.isEmpty())
            w->close();
        else
            childOf<QAction>(w, way)->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(s.window.isVisible());
        QCOMPARE(s.window.frameGeometry().topLeft(), frame);
        QVERIFY(changed.count() >= 1); // the main window's image choices refill
        QCOMPARE(s.window.imageList().comboItems(), QStringList{QStringLiteral("Image0000 [one.bmp]")});
        QVERIFY(QFile::exists(programFile(QStringLiteral("Imgpath.tmp"))));
    }

    void droppedFilesGoInInTheirOrder()
    {
        QTemporaryDir dir;
        StartedWindow s;
        s.window.OptSeries_Click(1);
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        ImageList &list = s.window.imageList();
        const QString a = makeBitmap(dir, QStringLiteral("a.bmp"), 8, 8);
        const QString b = makeBitmap(dir, QStringLiteral("b.bmp"), 16, 8);
        const QString c = makeBitmap(dir, QStringLiteral("c.bmp"), 24, 8);
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        writeFile(text, "not a bitmap");
        // Beside the slots: appended; a missing file and a text file are passed over.
        dropFiles(w, {a, text, dir.filePath(QStringLiteral("gone.bmp")), b});
        // After two appended entries the selection is index 2, counting from 0: the blank slot
        // past them.
        QCOMPARE(list.comboItems(), (QStringList{"Image0000 [a.bmp]", "Image0001 [b.bmp]"}));
        QCOMPARE(list.imgSelected(), 2);
        QVERIFY(s.dialogs.shown.isEmpty());
        // On a thumbnail: inserted at that entry, in order.
        dropFiles(childOf<QWidget>(w, "Image1"), {c, a});
        // Dropping c and a on slot 1 inserts them at indices 1 and 2 and pushes b to 3. The Image
        // numbers follow the order of adding, not the position.
        QCOMPARE(list.comboItems(),
                 (QStringList{"Image0000 [a.bmp]", "Image0002 [c.bmp]", "Image0003 [a.bmp]", "Image0001 [b.bmp]"}));
        QCOMPARE(list.entry(1).imgCheck, 1);
        QCOMPARE(list.entry(1).imgMemory, QStringLiteral("FROM"));
        // On the frame of a slot past the list: at the end, the blank slot selected.
        dropFiles(childOf<QWidget>(w, "Frame_6"), {b});
        // Frame_6 lies past the four entries, so b is appended at index 4; selection 5 is the
        // blank slot, drawn in Frame_5 with the view at the top.
        QCOMPARE(list.imgCount(), 5);
        QCOMPARE(list.entry(4).imgFileName, QStringLiteral("b.bmp"));
        QCOMPARE(list.imgSelected(), 5);
        QCOMPARE(childOf<QLineEdit>(w, "Resolution_4")->text(), QStringLiteral("16x8"));
        QCOMPARE(childOf<QWidget>(w, "Frame_5")->property("selected").toBool(), true);
    }

    void theSlotViewFollowsTheScrollBar()
    {
        QTemporaryDir dir;
        StartedWindow s;
        s.window.OptSeries_Click(1);
        const QString wide = makeBitmap(dir, QStringLiteral("wide.bmp"), 256, 64);
        QList<ImageListEntry> entries;
        for (int i = 0; i < 20; ++i) {
            ImageListEntry e = bitmapEntry(wide, 256, 64);
            e.imgLabel = QStringLiteral("L%1").arg(i);
            entries << e;
        }
        s.window.imageList().replaceEntries(entries);
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        auto *scroll = childOf<QScrollBar>(w, "VScroll1");
        // Twenty entries plus the blank slot in eight visible slots give a maximum of 20 + 1 - 8 =
        // 13.
        QCOMPARE(scroll->maximum(), 13);
        QCOMPARE(childOf<QLineEdit>(w, "Text1_0")->text(), QStringLiteral("20"));
        scroll->setValue(5);
        QCOMPARE(s.window.imageList().imgTop(), 5);
        // Slot numbers count from 1: with the top at 5, slot 0 shows entry 5, numbered 6 and
        // labelled L5.
        QCOMPARE(childOf<QLabel>(w, "LblNum_0")->text(), QStringLiteral("6"));
        QCOMPARE(childOf<QLineEdit>(w, "txtLabel_0")->text(), QStringLiteral("L5"));
        QCOMPARE(childOf<QLineEdit>(w, "txtAdrs_7")->text(), QStringLiteral("24576")); // entry 12 of 2048 bytes each
        QCOMPARE(w->slotView()->thumbnailGeometry(0), QRect(0, 5, 89, 22));
        QVERIFY(childOf<QWidget>(w, "Image0")->isVisibleTo(w));
        // A click on a slot's number selects its entry; editing a label writes it back.
        QTest::mouseClick(childOf<QWidget>(w, "LblNum_2"), Qt::LeftButton);
        // Slot 2 with the top at 5 is entry 7.
        QCOMPARE(s.window.imageList().imgSelected(), 7);
        // Puts the cursor at the end, so the typed keys append and the label becomes L7xy.
        childOf<QLineEdit>(w, "txtLabel_2")->end(false);
        QTest::keyClicks(childOf<QLineEdit>(w, "txtLabel_2"), QStringLiteral("xy"));
        QCOMPARE(s.window.imageList().entry(7).imgLabel, QStringLiteral("L7xy"));
        // Removing near the end pulls the page back.
        scroll->setValue(13);
        s.window.imageList().replaceEntries(entries.mid(0, 10));
        // Ten entries give 10 + 1 - 8 = 3, and the value 13 is pulled down to that maximum. Slot 7
        // is then index 10, the blank slot.
        QCOMPARE(scroll->maximum(), 3);
        QCOMPARE(scroll->value(), 3);
        QCOMPARE(childOf<QLabel>(w, "LblNum_7")->text(), QString()); // the blank slot
        // A label typed there stays in its box and in the list, key after key.
        QTest::keyClicks(childOf<QLineEdit>(w, "txtLabel_7"), QStringLiteral("Ab"));
        QCOMPARE(childOf<QLineEdit>(w, "txtLabel_7")->text(), QStringLiteral("Ab"));
        // Typing in the blank slot makes index 10 an entry holding the label.
        QCOMPARE(s.window.imageList().entry(10).imgLabel, QStringLiteral("Ab"));
    }

    // The selected entry's slot is light blue, the others have the desktop's button
    // colour: the texts stand out from either, under a dark desktop and after the
    // desktop turns light while the window is up.
    void theSlotsTextsStandOutSelectedOrNot()
    {
        const QPalette desktop = QApplication::palette();
        // The guard restores the desktop palette even when a QVERIFY returns early, so later tests
        // see the original colours.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
        QApplication::setPalette(darkDesktop());
        QTemporaryDir dir;
        StartedWindow s;
        s.window.OptSeries_Click(1);
        const ImageListEntry entry = bitmapEntry(makeBitmap(dir, QStringLiteral("p.bmp"), 16, 8), 16, 8);
        s.window.imageList().replaceEntries({entry, entry, entry});
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        // The posted click is delivered only by the event loop, hence processEvents() before the
        // selection is checked.
        postClick(childOf<QWidget>(w, "LblNum_1"));
        QCoreApplication::processEvents();
        QVERIFY(childOf<QWidget>(w, "Frame_1")->property("selected").toBool());
        // The dark palette is checked first; then the light one is applied while the window is
        // still up.
        for (const QPalette &shown : {darkDesktop(), lightDesktop()}) {
            QApplication::setPalette(shown);
            QCoreApplication::processEvents();
            const QStringList unreadable = unreadableTexts(*w);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
        }
    }

    void aShownVramEntryIsGreyAndKeepsThat()
    {
        StartedWindow s;
        s.window.OptSeries_Click(3);
        ImageListEntry vram = bitmapEntry(QStringLiteral("/x/v.bmp"), 40, 16, QStringLiteral("VRAM"));
        vram.imgAddress = 77;
        s.window.imageList().replaceEntries({vram});
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        // Showing the window marks the VRAM entry with check value 2, seen as a partly checked
        // box.
        QCOMPARE(s.window.imageList().entry(0).imgCheck, 2);
        QCOMPARE(childOf<QCheckBox>(w, "Check1_0")->checkState(), Qt::PartiallyChecked);
        // A VRAM entry shows no path and no page, only its address and size.
        QCOMPARE(childOf<QLineEdit>(w, "Path_0")->text(), QString());
        QCOMPARE(childOf<QLineEdit>(w, "txtPage_0")->text(), QString());
        QCOMPARE(childOf<QLineEdit>(w, "txtAdrs_0")->text(), QStringLiteral("77"));
        QCOMPARE(childOf<QLineEdit>(w, "Resolution_0")->text(), QStringLiteral("40x16"));
    }

    void theEntryDialogChecksAndStoresItsBoxes()
    {
        StartedWindow s;
        ImageList &list = s.window.imageList();
        ImageListEntry e;
        e.imgLabel = QStringLiteral("blank");
        e.imgX = 16;
        e.imgY = 8;
        ImageListEntry from = bitmapEntry(QStringLiteral("/x/f.bmp"), 24, 16);
        from.imgAddress = 5;
        list.replaceEntries({e, from});
        EntryParamDialog *d = imageWindow(s.window)->entryDialog();
        auto *memory = childOf<QComboBox>(d, "Combo1");
        auto *address = childOf<QLineEdit>(d, "txtAdrs");

        // No memory: opens as "VRAM" with the address box enabled.
        d->fill(0);
        // The entry has no memory, yet the dialog opens on VRAM.
        QCOMPARE(memory->currentText(), QStringLiteral("VRAM"));
        QVERIFY(address->isEnabled());
        memory->setCurrentText(QStringLiteral("RAM"));
        // The test calls the combo's handler itself after each setCurrentText; the address box is
        // enabled only for VRAM.
        d->Combo1_Click();
        QVERIFY(!address->isEnabled());
        memory->setCurrentText(QStringLiteral("VRAM"));
        d->Combo1_Click();
        // The trace expected: &H100 is read as 0x100 = 256, and 1 2 8 as 128 with its spaces
        // dropped.
        address->setText(QStringLiteral("&H100"));
        childOf<QLineEdit>(d, "txtX")->setText(QStringLiteral("1 2 8"));
        childOf<QLineEdit>(d, "txtY")->setText(QStringLiteral("32768"));
        childOf<QPushButton>(d, "cmdOK")->click();
        // A Y of 32768 is refused with one message and the entry is left untouched; 64 is then
        // accepted.
        QCOMPARE(s.dialogs.shown, QStringList{QStringLiteral("Value out of range.")});
        QCOMPARE(list.entry(0), e); // nothing stored
        childOf<QLineEdit>(d, "txtY")->setText(QStringLiteral("64"));
        childOf<QPushButton>(d, "cmdOK")->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(list.entry(0).imgAddress, 256);
        QCOMPARE(list.entry(0).imgX, 128);
        QCOMPARE(list.entry(0).imgY, 64);
        QCOMPARE(list.entry(0).imgMemory, QStringLiteral("VRAM"));

        // A flash entry: the address box is disabled and Set stores the values shown.
        d->fill(1);
        // For the flash entry the address box stays disabled; Set with the filled values leaves
        // the entry equal to before.
        QVERIFY(!address->isEnabled());
        QCOMPARE(childOf<QLineEdit>(d, "txtX")->text(), QStringLiteral("24"));
        const ImageListEntry before = list.entry(1);
        childOf<QPushButton>(d, "cmdOK")->click();
        QCOMPARE(list.entry(1), before);
    }

    void insertBlankKeepsTheEntryOnlyWhenSet()
    {
        StartedWindow s;
        s.window.OptSeries_Click(3);
        ImageList &list = s.window.imageList();
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        // Cancel on the dialog from InsBlank leaves the list empty.
        whenDialogShows([](EntryParamDialog &d) { childOf<QPushButton>(&d, "cmdCancel")->click(); });
        childOf<QAction>(w, "InsBlank")->trigger();
        QCOMPARE(list.imgCount(), 0);

        whenDialogShows([](EntryParamDialog &d) {
            childOf<QLineEdit>(&d, "txtAdrs")->setText(QStringLiteral("40"));
            childOf<QLineEdit>(&d, "txtX")->setText(QStringLiteral("20"));
            childOf<QLineEdit>(&d, "txtY")->setText(QStringLiteral("16"));
            childOf<QPushButton>(&d, "cmdOK")->click();
        });
        // The toolbar key opens the same dialog; Set stores the entry, and the selection moves to
        // index 1, the blank slot after it.
        childOf<QAction>(w, "Toolbar1_Ins_Blank")->trigger();
        QCOMPARE(list.imgCount(), 1);
        QCOMPARE(list.entry(0).imgMemory, QStringLiteral("VRAM"));
        QCOMPARE(list.entry(0).imgAddress, 40);
        QCOMPARE(list.entry(0).imgCheck, 2); // shown grey
        QCOMPARE(list.imgSelected(), 1);
    }

    // The keys keep the names the toolbar dispatches on; each shows a picture of the
    // program's own and, as its tool tip, the caption of the menu item doing the same.
    void theToolbarKeysShowPicturesAndTheMenuCaptions()
    {
        // The three lists run in parallel: key i goes with English and Japanese tip i.
        const QStringList keys{"New",      "Open",   "Save",      "Door", "Add",
                               "Exchange", "Insert", "Ins_Blank", "DEL",  "Convert"};
        const QStringList english{"New",      "Open",         "Save",         "Close",  "Add to End",
                                  "Exchange", "Insert Image", "Insert Blank", "Remove", "Export"};
        const QStringList japanese{"新規リスト",           "開く",         "保存",         "リスト編集終了",
                                   "最後にイメージを追加", "イメージ入替", "イメージ挿入", "空イメージを挿入",
                                   "イメージを削除",       "出力"};
        StartedWindow s;
        auto *toolbar = childOf<QToolBar>(imageWindow(s.window), "Toolbar1");
        QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Image1_Click is expected to switch the language after each pass; the third pass checks
        // that the English tips come back.
        for (const QStringList &tips : {english, japanese, english}) {
            for (qsizetype i = 0; i < keys.size(); ++i) {
                auto *a = childOf<QAction>(toolbar, "Toolbar1_" + keys[i]);
                QCOMPARE(a->text(), keys[i]);
                QVERIFY(!a->icon().pixmap(16, 16).isNull());
                QCOMPARE(a->toolTip(), tips[i]);
            }
            s.window.Image1_Click();
        }
    }

    void theConvertKeyOpensTheExportWindowModally()
    {
        QTemporaryDir dir;
        StartedWindow s;
        s.window.OptSeries_Click(1);
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        // With an empty list the key only shows a refusal, so no timer is needed here.
        childOf<QAction>(w, "Toolbar1_Convert")->trigger(); // an empty list: refused, nothing modal
        QCOMPARE(s.dialogs.shown, QStringList{QStringLiteral("No images are selected.")});

        s.window.imageList().replaceEntries({bitmapEntry(makeBitmap(dir, QStringLiteral("a.bmp"), 8, 8), 8, 8)});
        bool seen = false;
        // Checks the modal window's name and closes it, so the trigger below returns.
        QTimer::singleShot(0, [&seen] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            seen = modal->objectName() == QLatin1String("frmListExport");
            childOf<QPushButton>(modal, "cmdClose")->click();
        });
        // The menu item opens the same export window as the toolbar key.
        childOf<QAction>(w, "Export2")->trigger();
        QVERIFY(seen);
        QVERIFY(w->isVisible());
    }

    // A dialog belongs to the window whose action opened it (the list's operations to
    // the list window), so that window comes back to the front.
    void everyDialogBelongsToTheWindowThatAsked_data()
    {
        // Each row's callable performs an action and returns the object expected to be recorded as
        // the asker.
        QTest::addColumn<Act>("act");
        QTest::newRow("bitmap to add") << Act([](ImageListWindow *w) {
            childOf<QAction>(w, "Add2End")->trigger();
            return w;
        });
        // The out-of-range Y makes the dialog itself ask, not the list window.
        QTest::newRow("entry dialog's check") << Act([](ImageListWindow *w) -> QObject * {
            EntryParamDialog *d = w->entryDialog();
            d->fill(0);
            childOf<QLineEdit>(d, "txtY")->setText(QStringLiteral("32768"));
            childOf<QPushButton>(d, "cmdOK")->click();
            return d;
        });
        // The list is empty in this test, so the export window refuses and is the asker.
        QTest::newRow("export window's refusal") << Act([](ImageListWindow *w) -> QObject * {
            childOf<QAction>(w, "Export2")->trigger();
            return w->exportWindow();
        });
    }
    void everyDialogBelongsToTheWindowThatAsked()
    {
        QFETCH(Act, act);
        StartedWindow s;
        s.window.OptSeries_Click(1);
        ImageListWindow *w = imageWindow(s.window);
        w->showWindow();
        // Cleared after setup, so only the act's own request is compared.
        s.dialogs.askedBy.clear();
        QObject *asking = act(w);
        QCOMPARE(s.dialogs.askedBy, QList<QObject *>{asking});
    }

    void theListSurvivesARestartUnderItsPlainCaption()
    {
        QTemporaryDir dir;
        const QString a = makeBitmap(dir, QStringLiteral("a.bmp"), 8, 8);
        {
            StartedWindow s;
            s.window.imageList().replaceEntries({bitmapEntry(a, 8, 8)});
            s.window.close(); // the shut-down keeps the list in temp.iml
        }
        // The second start reads the list the first shut-down kept; the entry comes back labelled
        // a, and the window keeps its plain title.
        StartedWindow s(QStringLiteral("/dev/kvx-no-such-port"), {}, true);
        QCOMPARE(s.window.imageList().comboItems(), QStringList{QStringLiteral("a [a.bmp]")});
        QCOMPARE(imageWindow(s.window)->windowTitle(), QStringLiteral("Image Label List"));
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
KVX_TEST_MAIN(TestImageListWindow)
#include "tst_image_list_window.moc"
