/*
 * Builds the character tools: a dot-matrix editor for download characters with size options and
 * Define, Delete and Clear buttons, and a row with the user-font button, the character-set test
 * button, its code box and a tick count. The widgets forward clicks to the panels held as members
 * and then redraw from those panels' state through showDot, showSize and showTest, so the panels
 * hold the state. ProgressWindow gives the user-font send a progress dialog and a wait cursor
 * between begin and end. The test runs on m_timer, whose interval switches between the design and
 * running values as the test starts and stops.
 */
#include "panels/ui/character_tools_ui.h"

#include "link/link.h"
#include "link/send_run.h"
#include "shell/ui/panel_host.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvx {

namespace {

// The dots carry their own ground, so a lit dot stands out on any desktop.
const char *const LitDot = "background-color: rgb(0, 0, 192); border: 1px solid gray;";
const char *const UnlitDot = "background-color: white; border: 1px solid gray;";

QPushButton *namedButton(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

} // namespace

// A dialog still open at destruction is closed, and its wait cursor is popped.
ProgressWindow::~ProgressWindow()
{
    end();
}

void ProgressWindow::begin(const QString &label, int steps)
{
    // A second begin replaces the first dialog, which keeps the override-cursor pushes and pops
    // paired.
    end();
    // An empty cancel text gives the dialog no cancel button. The range runs from 0 to steps, one
    // advance per step.
    m_dialog = new QProgressDialog(label, QString(), 0, steps, m_owner);
    m_dialog->setObjectName(QStringLiteral("UserFontProgress"));
    // Not modal: a modal progress dialog runs every event at each step (a timer could
    // send in the middle of the font) and its modality would keep the main window's
    // close request out. The rounds of the send hold the user's input instead.
    m_dialog->setMinimumDuration(0);
    // The dialog stays open and keeps its value when the last step is reached; only end closes it.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
    m_dialog->show();
    // Paired with the restore in end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One round of the send's event handling lets the dialog draw before the first step.
    SendRun::runRound();
}

void ProgressWindow::advance()
{
    // Without a dialog begun, a step is ignored.
    if (m_dialog)
        m_dialog->setValue(m_dialog->value() + 1);
}

void ProgressWindow::end()
{
    // The null check keeps a second end from popping a cursor it never pushed.
    if (!m_dialog)
        return;
    QApplication::restoreOverrideCursor();
    m_dialog->close();
    m_dialog->deleteLater();
    // Cleared so that advance and a later end see no dialog.
    m_dialog = nullptr;
}

CharacterToolsUi::CharacterToolsUi(PanelHost &host)
    : QObject(host.hostWindow()), m_host(host), m_download(host.panelContext()),
      m_init(host.panelContext(), [&host] { host.requestControlReset(); }), m_progress(host.hostWindow()),
      m_userFont(
          host.panelContext(), [this] { InitializeCommandButton_Click(); }, &m_progress),
      m_test(host.panelContext(), [&host] {
          // The test reads the window scroll slider, or 1 when no such slider exists. The init
          // panel asks the host for a control reset, and the user-font panel calls back into the
          // init button and reports through m_progress.
          const auto *slider = host.hostWindow()->findChild<QAbstractSlider *>(QStringLiteral("WindowScrollSlider"));
          return slider ? slider->value() : 1;
      })
{
    // ---- download-character editor ----
    auto *frame = new QGroupBox(QStringLiteral("ASCII Font Download(upto 16)"));
    frame->setObjectName(QStringLiteral("DlFontDefineFrame"));
    auto *row = new QHBoxLayout(frame);

    auto *matrix = new QWidget;
    matrix->setObjectName(QStringLiteral("FontMatrix"));
    auto *grid = new QGridLayout(matrix);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < DotGrid::Count; ++i) {
        auto *dot = namedButton(QStringLiteral("FontCommandButton_%1").arg(i), QString());
        dot->setFixedSize(14, 14);
        dot->setFlat(true);
        // No dot keeps the focus frame after a click.
        dot->setFocusPolicy(Qt::NoFocus);
        dot->setStyleSheet(QLatin1String(UnlitDot));
        // Laid out column by column with index 0 at the bottom: dot i goes to column i / Rows and
        // to row i % Rows counted from the bottom. So dot Rows starts the second column at the
        // bottom.
        grid->addWidget(dot, DotGrid::Rows - 1 - i % DotGrid::Rows, i / DotGrid::Rows);
        // The panel changes the dot first, and the button is then redrawn from the panel's grid.
        connect(dot, &QPushButton::clicked, this, [this, i] {
            m_download.FontCommandButton_Click(i);
            showDot(i);
        });
        m_dots[std::size_t(i)] = dot;
    }
    row->addWidget(matrix);

    auto *sizes = new QGroupBox(QStringLiteral("Size"));
    sizes->setObjectName(QStringLiteral("FontSizeFrame"));
    // Two columns of three, so the frame is no taller than the dot grid.
    auto *sizeGrid = new QGridLayout(sizes);
    const QStringList sizeCaptions = {QStringLiteral(" 5x7"),  QStringLiteral(" 7x8"),  QStringLiteral(" 6x8"),
                                      QStringLiteral(" 8x16"), QStringLiteral("16x32"), QStringLiteral("12x24")};
    for (int i = 0; i < DownloadCharacterPanel::SizeOptionCount; ++i) {
        auto *option = new QRadioButton(sizeCaptions[i]);
        option->setObjectName(QStringLiteral("FontSizeOption_%1").arg(i));
        // Options 0 to 2 fill the first column and options 3 to 5 the second.
        sizeGrid->addWidget(option, i % 3, i / 3);
        // showSize then checks whatever option the panel holds, so a size the panel does not take
        // shows as not taken. It also hides the dots outside the chosen size.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            m_download.FontSizeOption_Click(i);
            showSize();
        });
        m_sizes[std::size_t(i)] = option;
    }
    row->addWidget(sizes);

    auto *buttons = new QGridLayout;
    auto *codeLabel = new QLabel(QStringLiteral("Code"));
    codeLabel->setObjectName(QStringLiteral("Label33"));
    m_code = new QLineEdit(QStringLiteral("30"));
    m_code->setObjectName(QStringLiteral("FontCodeTextBox"));
    m_code->setMaximumWidth(48);
    auto *define = namedButton(QStringLiteral("FontDefineCommandButton"), QStringLiteral("Define"));
    auto *remove = namedButton(QStringLiteral("FontDeleteCommandButton"), QStringLiteral("Delete"));
    auto *clear = namedButton(QStringLiteral("FontClearCommandButton"), QStringLiteral("Clear"));
    buttons->addWidget(codeLabel, 0, 0);
    buttons->addWidget(m_code, 0, 1);
    buttons->addWidget(define, 1, 0, 1, 2);
    buttons->addWidget(remove, 2, 0, 1, 2);
    buttons->addWidget(clear, 3, 0, 1, 2);
    buttons->setRowStretch(4, 1);
    row->addLayout(buttons);
    // The code box text goes to the panel as typed.
    connect(define, &QPushButton::clicked, this, [this] { m_download.FontDefineCommandButton_Click(m_code->text()); });
    connect(remove, &QPushButton::clicked, this, [this] { m_download.FontDeleteCommandButton_Click(m_code->text()); });
    // Clear can change any dot, so every dot is redrawn.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_download.FontClearCommandButton_Click();
        for (int i = 0; i < DotGrid::Count; ++i)
            showDot(i);
    });
    m_frames.downloadCharacter = frame;

    // ---- user font and character-set test ----
    auto *tools = new QWidget;
    auto *toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(0, 0, 0, 0);
    auto *udf = namedButton(QStringLiteral("CmdUDF"), QStringLiteral("UDF"));
    connect(udf, &QPushButton::clicked, this, &CharacterToolsUi::CmdUDF_Click);
    m_command1 = namedButton(QStringLiteral("Command1"), m_test.caption());
    connect(m_command1, &QPushButton::clicked, this, &CharacterToolsUi::Command1_Click);
    m_testCode = new QLineEdit(m_test.testCode());
    m_testCode->setObjectName(QStringLiteral("TxtTestCode"));
    m_testCode->setMaximumWidth(48);
    // Only the user's edits reach the test, because showTest's setText does not emit textEdited.
    connect(m_testCode, &QLineEdit::textEdited, this, [this](const QString &text) { m_test.setTestCode(text); });
    m_testTimer = new QLineEdit(QStringLiteral("0"));
    m_testTimer->setObjectName(QStringLiteral("TxtTimer"));
    m_testTimer->setReadOnly(true);
    m_testTimer->setMaximumWidth(40);
    toolRow->addWidget(udf);
    toolRow->addWidget(m_command1);
    toolRow->addWidget(m_testCode);
    toolRow->addWidget(m_testTimer);
    toolRow->addStretch(1);
    m_frames.toolRow = tools;

    m_timer.setObjectName(QStringLiteral("TimerTestMode"));
    // The idle interval. Command1_Click switches to RunningInterval once the test runs, and
    // showTest puts it back on stop.
    m_timer.setInterval(CharacterSetTest::DesignInterval);
    connect(&m_timer, &QTimer::timeout, this, &CharacterToolsUi::TimerTestMode_Timer);
    // A lost link stops the test, so it does not go on by itself once the user is
    // on-line again.
    connect(&host.link(), &Link::portLost, this, [this] {
        m_test.stop();
        showTest();
    });

    // A starting tick only; showSize then checks the panel's option and hides the dots outside
    // that size.
    m_sizes[0]->setChecked(true);
    showSize();
}

void CharacterToolsUi::showDot(int index)
{
    // A lit dot is drawn blue and any other dot white, following the panel's grid.
    m_dots[std::size_t(index)]->setStyleSheet(QLatin1String(m_download.grid().lit(index) ? LitDot : UnlitDot));
}

void CharacterToolsUi::showSize()
{
    const int size = m_download.sizeOption();
    m_sizes[std::size_t(size)]->setChecked(true);
    for (int i = 0; i < DotGrid::Count; ++i)
        m_dots[std::size_t(i)]->setVisible(DownloadCharacterPanel::dotVisible(size, i));
}

void CharacterToolsUi::InitializeCommandButton_Click()
{
    m_init.InitializeCommandButton_Click();
}

void CharacterToolsUi::CmdUDF_Click()
{
    m_userFont.CmdUDF_Click();
}

void CharacterToolsUi::Command1_Click()
{
    // The test decides whether it now runs. The timer starts only if it does, and showTest stops
    // the timer otherwise.
    m_test.Command1_Click();
    if (m_test.running()) {
        m_timer.setInterval(CharacterSetTest::RunningInterval);
        m_timer.start();
    }
    showTest();
}

void CharacterToolsUi::TimerTestMode_Timer()
{
    // A button re-captioned to the stopped caption (a change of language) ends the run.
    if (CharacterSetTest::isStoppedCaption(m_command1->text()))
        m_test.stop();
    // A tick after a stop still goes to the test, and showTest then halts the timer.
    m_test.TimerTestMode_Timer();
    showTest();
}

void CharacterToolsUi::showTest()
{
    // A stopped test's timer stands still.
    if (!m_test.running()) {
        m_timer.stop();
        m_timer.setInterval(CharacterSetTest::DesignInterval);
    }
    m_command1->setText(m_test.caption());
    // Written only when different, so the cursor stays where the user is typing.
    if (m_testCode->text() != m_test.testCode())
        m_testCode->setText(m_test.testCode());
    // Shows the test's tick count on every redraw.
    m_testTimer->setText(QString::number(m_test.tickCount()));
}

} // namespace kvx
