/*
 * Checks that choosing a model in the main window's model list leaves every affected widget as the
 * pure planners seriesLayout and revisionBFeatures say it should be. A choice is made as
 * chooseModel makes it: it sets the list's text and the revision-B box, then calls the list's
 * click handler. The plan is then computed from the window's own encoder and state, and compared
 * with the controls, lists, title, tutorial window and option buttons. Other cases follow what
 * survives or resets across series switches: the series option, a chosen character table, duty
 * adjustment, the colour option, the title and the window's size. One case runs every listed model
 * with both revision settings and expects nothing sent, logged or shown.
 */
#include "shell/model_list.h"
#include "shell/series_layout.h"
#include "shell/settings_files.h"
#include "support/started_window.h"
#include "support/test_main.h"
#include "tutorial/ui/tutorial_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QWindow>

using namespace kvx;
using namespace kvx::test;

namespace {

// Calls back at each window state the window system reports for a window.
struct StateSpy : QObject
{
    // Installs itself as the window's event filter; Qt drops the filter when the spy is destroyed,
    // so it only watches for as long as the spy lives in its scope.
    StateSpy(QWindow *w, std::function<void(QWindow *)> seen) : seen(std::move(seen)) { w->installEventFilter(this); }
    bool eventFilter(QObject *w, QEvent *e) override
    {
        // Only changes that come from the window system count; state changes the program makes on
        // its own are not spontaneous and are ignored.
        if (e->type() == QEvent::WindowStateChange && e->spontaneous())
            seen(static_cast<QWindow *>(w));
        // Returning false lets the event reach the window as usual, so the spy never alters the
        // window's behaviour.
        return false;
    }
    std::function<void(QWindow *)> seen;
};

// Sets both the list's text and the revision-B box before calling the click handler directly, so
// the handler sees the model and the revision together as one choice.
void chooseModel(StartedWindow &s, const QString &model, bool revisionB)
{
    s.child<QComboBox>(QStringLiteral("HinmeiList"))->setCurrentText(model);
    s.child<QCheckBox>(QStringLiteral("Chk_B"))->setChecked(revisionB);
    s.window.HinmeiList_Click();
}

// The main window's own control of that name (the tutorial has controls of the same names).
QWidget *ownControl(MainWindow &window, const QString &name)
{
    // Searches every descendant of that name and returns the first whose top-level window is the
    // main window itself; returns null when only another window's control carries the name.
    for (QWidget *w : window.findChildren<QWidget *>(name))
        if (w->window() == &window)
            return w;
    return nullptr;
}

// Switched off by the program itself, whatever its frame.
bool switchedOn(QWidget *w)
{
    // Qt sets WA_ForceDisabled only on a widget disabled by its own setEnabled(false), not on one
    // greyed out by a disabled parent, so a control inside a disabled frame still counts as
    // switched on.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

// Collects the item texts in list order, so a whole list compares with one QCOMPARE.
QStringList items(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Reads the inputs from the window after the choice, so the plan describes the state the window
// actually ended in, including the title it already has.
LayoutInputs inputsOf(MainWindow &w)
{
    LayoutInputs in;
    in.moduleSeri = w.encoder().moduleSeri();
    in.dotWidth = w.encoder().moduleDotX();
    in.dotHeight = w.encoder().moduleDotY();
    in.uiLanguage = w.state().UILanguage;
    in.windowTitle = w.windowTitle();
    return in;
}

} // namespace

class TestSeriesLayoutWindow : public QObject
{
    Q_OBJECT
private slots:
    // Two models per series: those ending in 21K take the older series branch of the test, the
    // others the newer, each with and without revision B.
    void choosingAModelLaysOutTheWidgets_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("revisionB");
        QTest::newRow("newer") << "VX160X80_52K" << false;
        QTest::newRow("newer B") << "VX128X64_52K" << true;
        QTest::newRow("older") << "VX256X16_21K" << false;
        QTest::newRow("older B") << "VX384x32_21K" << true;
    }
    void choosingAModelLaysOutTheWidgets()
    {
        QFETCH(QString, model);
        QFETCH(bool, revisionB);
        StartedWindow s;
        // From the other series first, so that every control really changes.
        chooseModel(s, model.endsWith("21K") ? "VX140X32_52K" : "VX256x64_21K", !revisionB);
        chooseModel(s, model, revisionB);
        // Planned only after the second choice, from the encoder values that choice left behind.
        const SeriesLayoutPlan plan = seriesLayout(inputsOf(s.window));

        for (const ControlFlag &f : plan.enabled) {
            QWidget *w = ownControl(s.window, f.name);
            // Every control the layout names is on the window, except the revision-B
            // box's separate label (its caption is the box's own).
            QVERIFY2(w || f.name == QLatin1String("Label35"), qPrintable(f.name));
            // Label35 may be absent; any control that is present must match its planned on/off
            // state.
            if (w)
                QVERIFY2(switchedOn(w) == f.on, qPrintable(f.name));
        }
        // Every preset text must name a line edit on the main window itself and must hold exactly
        // the planned text.
        for (const PresetText &t : plan.texts) {
            auto *box = qobject_cast<QLineEdit *>(ownControl(s.window, t.name));
            QVERIFY2(box, qPrintable(t.name));
            QCOMPARE(box->text(), t.text);
        }
        // The twin of the LED count follows it.
        QCOMPARE(s.child<QLineEdit>("Text11")->text(), plan.textOf("TxtNoOfLED").value());
        // The font size list must hold exactly the planned sizes in order, and every row expects
        // 6x8 to end up selected.
        QCOMPARE(items(s.child<QComboBox>("ListSize")), plan.fontSizes.items);
        QCOMPARE(s.child<QComboBox>("ListSize")->currentText(), QStringLiteral("6x8"));
        QCOMPARE(items(s.child<QComboBox>("MagunifiedList")), plan.magnification.items);
        QCOMPARE(items(s.child<QComboBox>("CharacterCodeList")), plan.codeTables.items);
        QCOMPARE(s.child<QSlider>("BrightSlider")->minimum(), plan.brightMinimum);
        // Passes when RGB is checked or when the plan does not ask for RGB, so without chooseRgb
        // the colour option may be left as it was.
        QCOMPARE(s.child<QRadioButton>("OptRGB")->isChecked() || !plan.chooseRgb, true);
        QCOMPARE(s.window.windowTitle(), plan.windowTitle);
        QCOMPARE(s.program.tutorWindow()->windowTitle(), plan.tutorCaption);
        // Each tutorial topic button, found by its topic number on the tutorial window, must be
        // enabled exactly as the plan says.
        for (const auto &[topic, on] : plan.tutorTopics)
            QCOMPARE(s.program.tutorWindow()
                         ->findChild<QWidget *>(QStringLiteral("IndexCommandButton_%1").arg(topic))
                         ->isEnabled(),
                     on);
        // The older series selects series option 3, the newer one option 0.
        QCOMPARE(s.child<QRadioButton>(plan.olderSeries ? "OptSeries_3" : "OptSeries_0")->isChecked(), true);
        // The character editor's size handler ran for the chosen size.
        QVERIFY(s.child<QRadioButton>(QStringLiteral("FontSizeOption_%1").arg(plan.fontSizeOption))->isChecked());
        // The action option selected must be the one the plan names.
        QVERIFY(s.child<QRadioButton>(QStringLiteral("OptAction_%1").arg(plan.actionOption))->isChecked());
        // The dot-size boxes show the encoder's module dot width and height as plain numbers.
        QCOMPARE(s.child<QLineEdit>("Text4")->text(), QString::number(s.window.encoder().moduleDotX()));
        QCOMPARE(s.child<QLineEdit>("Text5")->text(), QString::number(s.window.encoder().moduleDotY()));

        // Revision-B features are planned from the series and the window's yUnit, apart from the
        // layout; here every named control must exist, with no exception for a label.
        const RevisionBPlan b = revisionBFeatures(s.window.encoder().moduleSeri(), s.window.yUnit());
        for (const ControlFlag &f : b.enabled) {
            QWidget *w = ownControl(s.window, f.name);
            QVERIFY2(w, qPrintable(f.name));
            QVERIFY2(switchedOn(w) == f.on, qPrintable(f.name));
        }
        // The second tab of SSTab4 is usable exactly when revision B was chosen.
        QCOMPARE(s.child<QTabWidget>("SSTab4")->isTabEnabled(1), revisionB);
        // The handler must not leave the list-updating flag raised once it returns.
        QVERIFY(!s.window.state().ListUpdating);
    }

    // An older model forces option 3 and a newer model defaults to option 0. Once the user picks
    // option 2 on the newer series, another newer model keeps it. Going back to the older series
    // sets 3 again.
    void seriesOptionFollowsTheSeriesAndComesBack()
    {
        StartedWindow s;
        chooseModel(s, "VX256X32_21K", false);
        QCOMPARE(s.window.seriesOption(), 3);
        chooseModel(s, "VX140X32_52K", false);
        QCOMPARE(s.window.seriesOption(), 0);
        QVERIFY(s.child<QRadioButton>("OptSeries_0")->isChecked());
        s.click("OptSeries_2");
        chooseModel(s, "VX128X32_52K", false);
        QCOMPARE(s.window.seriesOption(), 2);
        chooseModel(s, "VX256X32_21K", false);
        QCOMPARE(s.window.seriesOption(), 3);
        QVERIFY(s.child<QRadioButton>("OptSeries_3")->isChecked());
    }

    // The older series offers 11 code tables, UserFont among them, and another older model keeps
    // that choice. The newer series offers 10, so the selection falls back to PC437(USA Euro std).
    void userFontFallsBackOnTheNewerSeries()
    {
        StartedWindow s;
        chooseModel(s, "VX256X32_21K", false);
        auto *tables = s.child<QComboBox>("CharacterCodeList");
        QCOMPARE(tables->count(), 11);
        tables->setCurrentText("UserFont");
        chooseModel(s, "VX256x64_21K", false);
        QCOMPARE(tables->currentText(), QStringLiteral("UserFont"));
        chooseModel(s, "VX140X32_52K", false);
        QCOMPARE(tables->count(), 10);
        QCOMPARE(tables->currentText(), QStringLiteral("PC437(USA Euro std)"));
    }

    // Choosing the same model twice in a row must give the same title, so the series text is never
    // appended to a title that already carries it.
    void everyModelChoiceSendsNothingAndNeverStacksTheTitle()
    {
        StartedWindow s;
        QSignalSpy sent(&s.window.link(), &Link::commandSent);
        QSignalSpy logged(&s.window.commandLog(), &CommandLog::logged);
        for (const QString &model : ModelList()) {
            for (bool revB : {false, true}) {
                chooseModel(s, model, revB);
                const QString title = s.window.windowTitle();
                chooseModel(s, model, revB);
                QCOMPARE(s.window.windowTitle(), title);
            }
        }
        // Across all these choices, no command reaches the link or the command log, and no dialog
        // is shown.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(logged.count(), 0);
        QCOMPARE(s.dialogs.shown.size(), 0);

        // The language is switched on the state directly; the title only follows it at the next
        // model choice.
        s.window.state().UILanguage = QStringLiteral("Japanese");
        chooseModel(s, "VX256X32_21K", false);
        QCOMPARE(s.window.windowTitle(), QStringLiteral("KVX35P V3.30.3 /2100 ダイレクトモード"));
        s.window.state().UILanguage = QStringLiteral("English");
        chooseModel(s, "VX140X32_52K", false);
        QCOMPARE(s.window.windowTitle(), QStringLiteral("KVX35P V3.30.3 /5200 Mode"));
    }

    void newerSeriesClearsDutyAdjustmentAndKeepsTheColourOption()
    {
        StartedWindow s;
        chooseModel(s, "VX256X32_21K", false);
        // On the older series, ticking the first duty box also ticks the second.
        s.click("chkDutyAdjust_0");
        QVERIFY(s.child<QCheckBox>("chkDutyAdjust_1")->isChecked());
        s.child<QRadioButton>("OptR")->setChecked(true);
        // Switching to the newer series clears both duty boxes but leaves the R colour option as
        // the user set it.
        chooseModel(s, "VX140X32_52K", false);
        QVERIFY(!s.child<QCheckBox>("chkDutyAdjust_0")->isChecked());
        QVERIFY(!s.child<QCheckBox>("chkDutyAdjust_1")->isChecked());
        QVERIFY(s.child<QRadioButton>("OptR")->isChecked());
        chooseModel(s, "VX256X32_21K", false);
        // Returning to the older series selects RGB again.
        QVERIFY(s.child<QRadioButton>("OptRGB")->isChecked());
        QVERIFY(!s.child<QCheckBox>("chkDutyAdjust_0")->isChecked()); // not ticked again
    }

    // The window is the size it opens at for its language and series, also when the
    // switches brought it there; a resize past its size hints (as a desktop may) lasts
    // until the user comes back from the tutorial, and it never maximises.
    void theWindowKeepsTheSizeItOpensAt_data()
    {
        // Both languages crossed with both series, so each window size is compared in all four
        // combinations.
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<bool>("older");
        QTest::newRow("English, 5200") << false << false;
        QTest::newRow("English, 2100") << false << true;
        QTest::newRow("Japanese, 5200") << true << false;
        QTest::newRow("Japanese, 2100") << true << true;
    }
    void theWindowKeepsTheSizeItOpensAt()
    {
        QFETCH(bool, japanese);
        QFETCH(bool, older);
        // A port path that does not exist, shared by both starts so they differ only in language
        // and series.
        const QString port = QStringLiteral("/dev/kvx-no-such-port");
        // Makes a setup callback for StartedWindow that saves settings with this port, the given
        // language and a model of the given series.
        const auto startIn = [port](bool ja, bool old) {
            return [=](MainWindow &) {
                ConfigSettings c = defaultConfigSettings();
                c.port = port;
                c.language = ja ? "Japanese" : "English";
                c.model = old ? "VX256X32_21K" : "VX140X32_52K";
                QVERIFY(saveConfig(c).ok);
            };
        };
        // The reference size comes from a window started directly in the wanted language and
        // series; the temporary is destroyed at the end of the statement.
        const QSize opened = StartedWindow(port, startIn(japanese, older)).window.size();
        // This window starts in the opposite language and series and is brought to the wanted ones
        // by the language switch and a model choice.
        StartedWindow s(port, startIn(!japanese, !older));
        s.window.Image1_Click();
        chooseModel(s, older ? "VX256X32_21K" : "VX140X32_52K", false);
        QCOMPARE(s.window.size(), opened);

        // Resizing through the QWindow goes past the widget's size hints, as a desktop may; QTRY
        // waits for the window system to apply it.
        s.window.windowHandle()->resize(1700, 950);
        QTRY_COMPARE(s.window.size(), QSize(1700, 950));
        // Going to the tutorial and waiting until it really has focus, then activating the main
        // window again, must bring back the opened size.
        s.program.tutorWindow()->showTutorial();
        QTRY_VERIFY(QGuiApplication::focusWindow() == s.program.tutorWindow()->windowHandle());
        s.window.activateWindow();
        QTRY_COMPARE(s.window.size(), opened);
        // Maximised anyway (Qt's own title bar asks for it on a Wayland compositor, which
        // ends a program whose maximised window keeps another size than the one given),
        // it takes the size given until it is normal again.
        QSize given;
        // given is the geometry the window system hands the maximised window; taken is what the
        // window's minimum and maximum sizes let it keep.
        QSize taken;
        StateSpy spy(s.window.windowHandle(), [&](QWindow *w) {
            if (w->windowStates() & Qt::WindowMaximized) {
                given = w->geometry().size();
                // For example, with a maximum of 1000x600, a given 1920x1040 would be taken as
                // 1000x600 and fail the check below, so the limits must open up while maximised.
                taken = given.expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
            }
        });
        // Maximising is asked from inside the program, but the spy only records the spontaneous
        // state change the window system sends back.
        s.window.showMaximized();
        QTRY_VERIFY(given.isValid());
        QCOMPARE(taken, given);
        // Once the window is normal again, the maximum size returns to the opened size and so does
        // the window.
        QTRY_COMPARE(s.window.maximumSize(), opened);
        QVERIFY(s.window.mainWindowNormal());
        QCOMPARE(s.window.size(), opened);
    }

    // These models carry a LED count of their own, written after the layout's preset: 20 for
    // VX512x32_21K, mirrored in Text11, and 8 for VX384x32_21K.
    void modelsWithTheirOwnLedCountSetItAfterTheLayout()
    {
        StartedWindow s;
        chooseModel(s, "VX512x32_21K", false);
        QCOMPARE(s.child<QLineEdit>("TxtNoOfLED")->text(), QStringLiteral("20"));
        QCOMPARE(s.child<QLineEdit>("Text11")->text(), QStringLiteral("20"));
        chooseModel(s, "VX384x32_21K", false);
        QCOMPARE(s.child<QLineEdit>("TxtNoOfLED")->text(), QStringLiteral("8"));
    }
};

KVX_TEST_MAIN(TestSeriesLayoutWindow)
#include "tst_series_layout_window.moc"
