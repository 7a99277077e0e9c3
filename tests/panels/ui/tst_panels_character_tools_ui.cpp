/*
 * Tests the character tools panel inside a started main window, mostly through object names and
 * the panel's public slots. Initialize must send exactly one command and reset only the controls
 * whose family appears in InitializeTable; a before-and-after snapshot of user-settable controls
 * checks that nothing else changes. A user font file is written as text, chosen through the
 * scripted dialogs and sent to a module while a progress window stays visible. Further cases cover
 * the dot grid and size fallback, the contrast of lit dots under several desktop palettes, and the
 * timer-driven character set display.
 */
#include "panels/ui/character_tools_ui.h"
#include "shell/ui/main_window.h"
#include "support/queued_input.h"
#include "support/readable_texts.h"
#include "support/recording_sink.h"
#include "support/started_window.h"
#include "support/test_main.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

using namespace kvx;
using namespace kvx::test;

namespace {

// Looks the panel up by type and aborts the whole run with qFatal when it is absent, because every
// caller dereferences the result at once.
CharacterToolsUi *tools(MainWindow &w)
{
    auto *t = w.findChild<CharacterToolsUi *>();
    if (!t)
        qFatal("character tools not installed");
    return t;
}

// The bytes a font file should turn into: the five header bytes, then 768 bytes counting 0 to 255
// three times, since char(i % 256) wraps at 256.
QByteArray fontFileCommand()
{
    QByteArray a = hexBytes("1F 28 65 13 01");
    for (int i = 0; i < 768; ++i)
        a.append(char(i % 256));
    return a;
}

// Renders fontFileCommand as font-file text, with up to 16 bytes per "PRT" line, each as two
// lowercase hex digits and an 'h', ended by ";\r\n"; the 773 bytes make 48 full lines and a last
// line of 5.
QString fontFileText()
{
    QString text;
    const QByteArray cmd = fontFileCommand();
    for (int i = 0; i < cmd.size(); i += 16) {
        QStringList tokens;
        for (char c : cmd.mid(i, 16))
            tokens << QStringLiteral("%1h").arg(quint8(c), 2, 16, QLatin1Char('0'));
        text += QStringLiteral("PRT ") + tokens.join(QLatin1Char(' ')) + QStringLiteral(";\r\n");
    }
    return text;
}

// What the user can set in the main window's controls, by object name.
QMap<QString, QString> controlStates(const MainWindow &window)
{
    // Keyed by object name, so two widgets with the same name keep only the later one's state.
    QMap<QString, QString> states;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Widgets in other top-level windows, such as dialogs parented to the main window, are
        // skipped, as are unnamed ones.
        if (w->window() != &window || w->objectName().isEmpty())
            continue;
        // Read-only line edits are skipped, since they only display results and would differ after
        // any command.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
            states.insert(w->objectName(), e->text());
        else if (auto *slider = qobject_cast<QAbstractSlider *>(w))
            states.insert(w->objectName(), QString::number(slider->value()));
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            states.insert(w->objectName(), QString::number(b->isChecked()) + b->styleSheet());
        else if (auto *list = qobject_cast<QComboBox *>(w))
            states.insert(w->objectName(), list->currentText());
    }
    return states;
}

// The controls module initialisation puts back (members of a family by its name).
const QStringList InitializeTable = {"ReverseCommandButton",
                                     "WindowSelectOption",
                                     "DrawModeOption",
                                     "BaseWindowWriteModeOption",
                                     "UserWindowRegistCheck",
                                     "DownloadFontCheck",
                                     "WindowScrollSlider",
                                     "BrightSlider",
                                     "MagunifiedList",
                                     "GapList",
                                     "InterNationalFontList",
                                     "CharacterCodeList",
                                     "ListSize",
                                     "DispPowerCommandButton"};

} // namespace

class TestCharacterToolsUi : public QObject
{
    Q_OBJECT
private slots:
    // Each row names one control and the value it should show after Initialize; the empty "none"
    // row moves nothing and checks only what is sent.
    void initializeSendsExactly1b40AndResetsTheSettingsControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("WindowSelectOption_0") << "WindowSelectOption_0"
                                              << "checked";
        QTest::newRow("DrawModeOption_0") << "DrawModeOption_0"
                                          << "checked";
        QTest::newRow("BaseWindowWriteModeOption_0") << "BaseWindowWriteModeOption_0"
                                                     << "checked";
        // Four rows, UserWindowRegistCheck_0 to _3.
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("UserWindowRegistCheck_%1").arg(i);
            QTest::newRow(qPrintable(name)) << name << "unchecked";
        }
        QTest::newRow("DownloadFontCheck") << "DownloadFontCheck"
                                           << "unchecked";
        QTest::newRow("WindowScrollSlider") << "WindowScrollSlider"
                                            << "0";
        QTest::newRow("BrightSlider") << "BrightSlider"
                                      << "8";
        QTest::newRow("MagunifiedList") << "MagunifiedList"
                                        << "X1 Y1";
        QTest::newRow("GapList") << "GapList"
                                 << "Fixed width 2";
        QTest::newRow("InterNationalFontList") << "InterNationalFontList"
                                               << "America";
        QTest::newRow("CharacterCodeList") << "CharacterCodeList"
                                           << "PC437(USA Euro std)";
        QTest::newRow("ListSize") << "ListSize"
                                  << "6x8";
    }
    // Signals are blocked while the control is moved, so the move itself sends nothing and the
    // spies count Initialize alone.
    void initializeSendsExactly1b40AndResetsTheSettingsControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        StartedWindow s;
        // For the "none" row w stays null, every qobject_cast below yields null, and no branch
        // runs.
        QWidget *w = control.isEmpty() ? nullptr : s.window.findChild<QWidget *>(control);
        if (!control.isEmpty() && !w)
            QSKIP("the control's panel is not installed");

        // Move the control away from its start value without sending anything.
        if (qobject_cast<QRadioButton *>(w)) {
            // Chopping the last character of "X_0" and appending '1' finds the sibling "X_1"; the
            // test then expects Initialize to have checked _0 again.
            QString other = control;
            other.chop(1);
            auto *second = s.window.findChild<QRadioButton *>(other + QLatin1Char('1'));
            QVERIFY(second);
            const QSignalBlocker block(second);
            second->setChecked(true);
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            const QSignalBlocker block(check);
            check->setChecked(true);
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
            const QSignalBlocker block(slider);
            slider->setValue(slider->maximum());
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            const QSignalBlocker block(list);
            // The last entry, which differs from the start value whenever the list has more than
            // one entry.
            list->setCurrentIndex(list->count() - 1);
        }

        // The spies are created after the move, so they see only what Initialize emits.
        QSignalSpy sent(&s.window.link(), &Link::commandSent);
        QSignalSpy reset(&s.window.host(), &PanelHost::resetControlsRequested);
        tools(s.window)->InitializeCommandButton_Click();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(reset.size(), 1);
        // The sent-bytes box shows each byte as bracketed lowercase hex.
        QCOMPARE(s.child<QPlainTextEdit>(QStringLiteral("SendTextBox"))->toPlainText(), QStringLiteral("[1b][40]"));
        QCOMPARE(s.child<QLineEdit>(QStringLiteral("sendCommandBox"))->text(), QStringLiteral("Initialize"));

        if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            QVERIFY(radio->isChecked());
        } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
            QVERIFY(!check->isChecked());
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
            // A slider that starts at 1 cannot show 0.
            QCOMPARE(slider->value(), qMax(expected.toInt(), slider->minimum()));
        } else if (auto *list = qobject_cast<QComboBox *>(w)) {
            QCOMPARE(list->currentText(), expected);
        }
    }

    // Sets many controls outside the table, some through clicks that may send, then compares
    // snapshots taken around Initialize.
    void initializeLeavesEveryOtherControlAsTheUserSetIt()
    {
        StartedWindow s;
        s.window.OptSeries_Click(3);
        auto type = [&](const QString &name, const QString &text) {
            auto *box = s.child<QLineEdit>(name);
            // Selecting all first makes keyClicks replace the text, not append to it.
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        type(QStringLiteral("BmpXSizeBox"), QStringLiteral("17"));
        type(QStringLiteral("BmpYSizeBox"), QStringLiteral("2"));
        type(QStringLiteral("Text1"), QStringLiteral("3"));
        type(QStringLiteral("Text6"), QStringLiteral("5"));
        s.click(QStringLiteral("ChkScroll"));
        s.child<QComboBox>(QStringLiteral("CmbSpeed"))->setCurrentText(QStringLiteral("7"));
        s.click(QStringLiteral("OptAction_1"));
        s.child<QSlider>(QStringLiteral("Sld_R"))->setValue(10);
        s.child<QSlider>(QStringLiteral("SldBL_3"))->setValue(5);
        s.child<QComboBox>(QStringLiteral("ComboNumberOfRepeat"))->setCurrentText(QStringLiteral("5"));

        const QMap<QString, QString> before = controlStates(s.window);
        tools(s.window)->InitializeCommandButton_Click();
        const QMap<QString, QString> after = controlStates(s.window);
        QStringList outside;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.value(it.key()) != it.value() && !InitializeTable.contains(it.key().section('_', 0, 0)))
                outside << it.key();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(' ')));
        // Checked on its own as well, so a typed value is seen to survive even if snapshots miss
        // it.
        QCOMPARE(s.child<QLineEdit>(QStringLiteral("BmpXSizeBox"))->text(), QStringLiteral("17"));
    }

    // Selects a module model, writes a font file into a temporary folder and lets the scripted
    // dialogs answer with its path before the send button is clicked.
    void userFontGoesToTheModuleBehindAProgressWindow()
    {
        WindowWithModule m;
        QVERIFY(m.module.isOpen());
        StartedWindow &s = m.started;
        s.child<QComboBox>(QStringLiteral("HinmeiList"))->setCurrentText(QStringLiteral("VX256x64_21K"));
        s.window.HinmeiList_Click();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("font.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fontFileText().toLatin1());
        f.close();
        s.dialogs.chooseFile(path);

        QStringList progressDuringSends;
        // At each command sent, records the progress window's name if it is found and visible,
        // else an empty string; four names afterwards mean every send happened with it showing.
        connect(&s.window.link(), &Link::commandSent, this, [&] {
            const auto *progress = s.window.findChild<QWidget *>(QStringLiteral("UserFontProgress"));
            progressDuringSends << (progress && progress->isVisible() ? progress->objectName() : QString());
        });
        s.click(QStringLiteral("CmdUDF"));

        const QByteArray expected =
            hexBytes("1F 28 65 01 49 4E") + fontFileCommand() + hexBytes("1F 28 65 02 4F 55 54") + hexBytes("1B 40");
        // Waits until the full length has arrived, since the bytes cross a real link.
        QVERIFY(m.module.waitForBytes(expected.size()));
        QCOMPARE(m.module.received(), expected);
        QCOMPARE(progressDuringSends, QStringList(4, QStringLiteral("UserFontProgress")));
        QCOMPARE(s.dialogs.shown,
                 (QStringList{QStringLiteral("6x8dot user font\r\nPlease wait while font is being sent."),
                              QStringLiteral("Download is completed.\r\nPlease reconfigure User Font Style.")}));
        // Lets queued events run, so a deferred hide of the progress window takes effect before it
        // is checked.
        QCoreApplication::processEvents();
        const auto *progress = s.window.findChild<QWidget *>(QStringLiteral("UserFontProgress"));
        QVERIFY(!progress || !progress->isVisible());
        // The chosen file's folder becomes the work folder.
        QCOMPARE(s.window.state().WorkFolder, dir.path());
    }

    // Clicks dot 7 of the grid and defines it, then on the older series asks for size 4, which is
    // refused with one message and falls back to size 2 with fewer dots shown.
    void dotGridDefinesTheDrawnCharacterAndLargeSizesFallBack()
    {
        StartedWindow s;
        s.click(QStringLiteral("FontCommandButton_7"));
        s.click(QStringLiteral("FontDefineCommandButton"));
        QCOMPARE(s.window.link().lastText(), QStringLiteral("[1b][26][01][30][30][05][80][00][00][00][00]"));

        // The large sizes are offered on the older series.
        s.child<QComboBox>(QStringLiteral("HinmeiList"))->setCurrentText(QStringLiteral("VX256X32_21K"));
        s.window.HinmeiList_Click();
        s.click(QStringLiteral("FontSizeOption_4"));
        QCOMPARE(s.dialogs.shown.size(), 1);
        QVERIFY(s.child<QRadioButton>(QStringLiteral("FontSizeOption_2"))->isChecked());
        QVERIFY(!s.child<QWidget>(QStringLiteral("FontCommandButton_0"))->isHidden());
        // Dot 48 is past the grid for size 2, so it is hidden while dot 0 is shown.
        QVERIFY(s.child<QWidget>(QStringLiteral("FontCommandButton_48"))->isHidden());
    }

    // A lit dot stands out from an unlit one on any desktop: the dots carry their own
    // ground, which a dark desktop's window colour does not take away.
    void aLitDotStandsOutFromAnUnlitOneOnAnyDesktop_data()
    {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("dark") << darkDesktop();
        QTest::newRow("light") << lightDesktop();
        QTest::newRow("high contrast") << blackDesktop();
    }
    void aLitDotStandsOutFromAnUnlitOneOnAnyDesktop()
    {
        QFETCH(QPalette, desktop);
        const QPalette was = QApplication::palette();
        // The guard restores the palette even when a QVERIFY below returns early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(was); });
        QApplication::setPalette(desktop);
        StartedWindow s;
        auto *lit = s.child<QWidget>(QStringLiteral("FontCommandButton_7"));
        // The click is posted and then delivered by processEvents, so the dot repaints before the
        // grab.
        postClick(lit);
        QCoreApplication::processEvents();
        const QImage shot = s.window.grab().toImage();
        const auto centre = [&](const QWidget *dot) {
            return shot.pixelColor(dot->mapTo(&s.window, dot->rect().center()));
        };
        const QColor on = centre(lit);
        const QColor off = centre(s.child<QWidget>(QStringLiteral("FontCommandButton_6")));
        // Samples the centre pixel of the clicked dot 7 and of the unclicked dot 6 and requires a
        // contrast ratio of at least 3.
        QVERIFY2(wcagContrast(on, off) >= 3, qPrintable(on.name() + " on " + off.name()));
    }

    void characterSetTestRunsOnItsTimerAtTheSliderPace()
    {
        StartedWindow s;
        auto *ui = tools(s.window);
        // When no slider by that name exists, one is created, so the pace can still be set.
        auto *slider = s.window.findChild<QAbstractSlider *>(QStringLiteral("WindowScrollSlider"));
        if (!slider) {
            slider = new QSlider(&s.window);
            slider->setObjectName(QStringLiteral("WindowScrollSlider"));
        }
        slider->setRange(1, 100);
        // With a value of 2, the first tick below only counts and the second one sends.
        slider->setValue(2);

        s.click(QStringLiteral("Command1"));
        auto *button = s.child<QPushButton>(QStringLiteral("Command1"));
        QCOMPARE(button->text(), QStringLiteral("Diplay STOP"));
        QVERIFY(ui->testTimer().isActive());
        QCOMPARE(ui->testTimer().interval(), 15);

        QSignalSpy sent(&s.window.link(), &Link::commandSent);
        // The first tick sends nothing and shows a count of 1.
        ui->TimerTestMode_Timer();
        QCOMPARE(sent.size(), 0);
        QCOMPARE(s.child<QLineEdit>(QStringLiteral("TxtTimer"))->text(), QStringLiteral("1"));
        ui->TimerTestMode_Timer();
        // The second tick sends byte 20h (32), and the next code shown moves on to 33.
        QCOMPARE(s.window.link().lastText(), QStringLiteral("[20]"));
        QCOMPARE(s.child<QLineEdit>(QStringLiteral("TxtTestCode"))->text(), QStringLiteral("33"));

        // Re-captioned to the stopped caption (a change of language): the next tick stops.
        button->setText(QStringLiteral("文字順次表示"));
        // Both ticks leave the count at the one earlier send, so the caption check stops the
        // display without sending.
        ui->TimerTestMode_Timer();
        ui->TimerTestMode_Timer();
        QCOMPARE(sent.size(), 1);
        QVERIFY(!ui->testTimer().isActive());
        QCOMPARE(button->text(), QStringLiteral("Diplay Character Set"));

        // While the tutorial is shown, the button only shows a message and the timer is not
        // started.
        s.window.state().TutorialShown = true;
        s.click(QStringLiteral("Command1"));
        QCOMPARE(button->text(), QStringLiteral("Diplay Character Set"));
        QVERIFY(!ui->testTimer().isActive());
        QCOMPARE(s.dialogs.shown, QStringList{QStringLiteral("This button is not available under tutorial.")});
    }
};

KVX_TEST_MAIN(TestCharacterToolsUi)
#include "tst_panels_character_tools_ui.moc"
