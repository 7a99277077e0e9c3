/*
 * Builds the display panels' widgets and connects each one to one of four panel objects, which
 * hold the state: m_windows, m_modes, m_actions and m_power. The panels cover screen actions,
 * user-window sizing and selection, a layout preview, window, draw and write modes, scroll speed,
 * brightness and the screen saver. A user action calls the panel's handler, and then a show method
 * reads the panel state back into the widgets. That refresh runs under QSignalBlocker, or only
 * changes what differs, so it never calls a handler again. The windows panel can also ask for a
 * refresh through its DrawWindowLayout callback, which exists only while this object lives.
 * WindowLayoutView repaints from the encoder's dot size and the windows panel whenever it is
 * updated.
 */
#include "panels/ui/display_panels_ui.h"
#include "shell/ui/named_widgets.h"

#include "link/vx5200.h"
#include "panels/ui/user_win_dialog.h"
#include "shell/panel_context.h"
#include "shell/shell_state.h"
#include "shell/ui/clickable_label.h"
#include "shell/ui/panel_host.h"
#include "shell/ui/readable_colour.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kvx {

namespace {

// The colour of each user window: its preview outline, label and selection option
// (each in a shade that stands out from its ground).
const QColor WindowColours[4] = {QColor(255, 128, 0), QColor(0, 255, 0), QColor(0, 255, 255), QColor(255, 0, 255)};
// The same colours lightened halfway to white, behind black text.
const QColor WindowTints[4] = {QColor(255, 191, 128), QColor(128, 255, 128), QColor(128, 255, 255),
                               QColor(255, 128, 255)};

// The colours that show the reverse mode and the display power.
const QColor ActiveColour(255, 128, 128);   // reverse on; display on
const QColor PowerOffColour(128, 128, 128); // display off
const QColor TimedOffColour(255, 255, 1);   // display switching itself off

// The number boxes of these panels are narrow.
QLineEdit *numberBox(const QString &name, const QString &text)
{
    QLineEdit *e = box(name, text);
    // Caps the box at 60 pixels so it stays narrow whatever its text.
    e->setMaximumWidth(60);
    return e;
}

// A number box that stands among words and always shows three digits.
QLineEdit *valueBox(const QString &name, const QString &text)
{
    QLineEdit *e = numberBox(name, text);
    // The minimum is the width of three zeros in the box's own font, plus 12 pixels for the frame
    // and margins, so a three-digit value is never clipped.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    return e;
}

// A screen action that reads as two lines, its start button at the end of the second.
void twoLines(QGroupBox *frame, std::initializer_list<QWidget *> first, std::initializer_list<QWidget *> second,
              QPushButton *start)
{
    // Each line ends in a stretch, so its widgets pack to the left instead of spreading across the
    // frame.
    const auto line = [](std::initializer_list<QWidget *> widgets) {
        auto *row = new QHBoxLayout;
        for (QWidget *w : widgets)
            row->addWidget(w);
        row->addStretch(1);
        return row;
    };
    auto *grid = new QGridLayout(frame);
    grid->addLayout(line(first), 0, 0);
    grid->addLayout(line(second), 1, 0);
    // The start button takes column 1 of the second row only, so it sits at the end of the second
    // line and the first line runs under nothing.
    grid->addWidget(start, 1, 1);
}

} // namespace

// ---------------------------------------------------------------- preview

WindowLayoutView::WindowLayoutView(const VX5200 &encoder, const UserWindowsPanel &windows, QWidget *parent)
    : QWidget(parent), m_encoder(encoder), m_windows(windows)
{
    setObjectName(QStringLiteral("WindowLayoutView"));
    setMinimumSize(120, 60);
}

void WindowLayoutView::paintEvent(QPaintEvent *)
{
    // The layout is worked out again on every paint from the widget's current size and the
    // module's dot size, so a resize or a window change only needs update().
    const WindowLayout layout =
        windowLayout(QSizeF(size()), m_encoder.moduleDotX(), m_encoder.moduleDotY(), m_windows.layoutWindows());
    // When the layout reports it can't be drawn, nothing is painted, not even the base outline.
    if (!layout.drawn)
        return;
    QPainter p(this);
    auto outline = [&](const QRectF &r, const QColor &colour, bool current, const QString &text) {
        // The selected window gets a 3-pixel pen and every other window 1 pixel; its label is
        // centred inside its rectangle.
        p.setPen(QPen(colour, current ? 3 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.drawText(r, Qt::AlignCenter, text);
    };
    // The base window is window 0 of the panel's numbering and is drawn in the palette's text
    // colour rather than a window colour.
    outline(layout.base, palette().color(QPalette::WindowText), m_windows.currentWindow() == 0, m_windows.label(0));
    // Each window in a shade of its colour that stands out from the ground.
    const QColor ground = palette().color(QPalette::Window);
    // Outline i (0 to 3) is user window i + 1 in the panel's numbering, which is the numbering of
    // currentWindow and label; windows the layout marks as not shown are skipped.
    for (int i = 0; i < 4; ++i) {
        if (layout.shown[size_t(i)])
            outline(layout.windows[size_t(i)], readableShade(WindowColours[i], ground),
                    m_windows.currentWindow() == i + 1, m_windows.label(i + 1));
    }
}

// ---------------------------------------------------------------- building

DisplayPanelsUi::DisplayPanelsUi(PanelHost &host)
    : QObject(host.hostWindow()), m_host(host), m_windows(host.panelContext()), m_modes(host.panelContext(), m_windows),
      m_actions(host.panelContext()), m_power(host.panelContext())
{
    setObjectName(QStringLiteral("DisplayPanelsUi"));
    // Each build method creates and wires its own frame; their order here is the order of
    // m_frames.
    m_frames = {buildScreenActions(), buildUserWindowSizing(), buildWindowSelection(),
                buildWindowLayout(),  buildWindowModes(),      buildScrollSpeed(),
                buildDrawModes(),     buildWriteModes(),       buildControls()};

    // Lets the windows panel ask for a full refresh after changing its own state; cleared in the
    // destructor so the panel keeps no call into this object once its destruction starts.
    m_windows.DrawWindowLayout = [this] { showUserWindows(); };
    // The timer list is filled before the first showPower, and every show method runs once so the
    // widgets start out matching the panels' state.
    setPowerOffTimer();
    showUserWindows();
    showModes();
    showPower();
}

DisplayPanelsUi::~DisplayPanelsUi()
{
    m_windows.DrawWindowLayout = nullptr;
}

QWidget *DisplayPanelsUi::buildUserWindowSizing()
{
    auto *sizing = frame(QStringLiteral("UserWindowFrame"), QStringLiteral("User Window Sizing"));
    auto *grid = new QGridLayout(sizing);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    grid->addWidget(label(QStringLiteral("Label14"), QStringLiteral("Enable")), 0, 0, 1, 2);
    const char *heads[4] = {"Label16", "Label13", "Label17", "Label18"};
    const char *headTexts[4] = {"Left", "Top", "Width", "Height"};
    const char *units[4] = {"Label12", "Label19", "Label20", "Label21"};
    const char *unitTexts[4] = {"Dots", "Bytes", "Dots", "Bytes"};
    // Columns 0 and 1 hold each row's number and Enable box, so the four heads start at column 2;
    // row 0 carries the heads and row 1 the units.
    for (int b = 0; b < 4; ++b) {
        grid->addWidget(label(QLatin1String(heads[b]), QLatin1String(headTexts[b])), 0, b + 2);
        grid->addWidget(label(QLatin1String(units[b]), QLatin1String(unitTexts[b])), 1, b + 2);
    }
    const char *boxNames[4] = {"UserWindowLeftBox", "UserWindowTopBox", "UserWindowWidthBox", "UserWindowHeightBox"};
    for (int i = 0; i < 4; ++i) {
        auto *number = label(QStringLiteral("Label15_%1").arg(i), QString::number(i + 1));
        number->setAlignment(Qt::AlignCenter);
        QFont f = number->font();
        f.setPointSize(7);
        number->setFont(f);
        grid->addWidget(number, i + 2, 0);
        // Sizing rows use 0-based user-window indices (row i is User i + 1), while selection and
        // preview use 0 for the base window.
        m_regist[size_t(i)] = new QCheckBox;
        m_regist[size_t(i)]->setObjectName(QStringLiteral("UserWindowRegistCheck_%1").arg(i));
        // Room around the box for its row's colour to show.
        m_regist[size_t(i)]->setMinimumSize(22, 20);
        grid->addWidget(m_regist[size_t(i)], i + 2, 1);
        // Each row's number and Enable box carry its window's colour, as the
        // selection options and the preview do.
        fillBackground(number, WindowTints[i]);
        fillBackground(m_regist[size_t(i)], WindowTints[i]);
        // clicked, unlike toggled, fires only for the user, so setChecked in showUserWindows never
        // reaches the panel.
        connect(m_regist[size_t(i)], &QCheckBox::clicked, this, [this, i](bool ticked) {
            m_windows.UserWindowRegistCheck_Click(i, ticked);
            showUserWindows();
        });
        for (int b = 0; b < 4; ++b) {
            // The name joins the column's box name and the row, so column 1 of row 2 is
            // "UserWindowTopBox_2".
            QLineEdit *e = numberBox(QStringLiteral("%1_%2").arg(QLatin1String(boxNames[b])).arg(i), QString());
            // A mouse press on any of the sixteen boxes is caught by eventFilter, which may open
            // the sizing dialog for that row.
            e->installEventFilter(this);
            m_boxes[size_t(i)][size_t(b)] = e;
            grid->addWidget(e, i + 2, b + 2);
            // textEdited fires only for typing, not for setText, so the refresh that follows
            // doesn't feed the text back in; b is cast to the Box enum in the column order Left,
            // Top, Width, Height.
            connect(e, &QLineEdit::textEdited, this, [this, i, b](const QString &text) {
                m_windows.UserWindowBox_Change(i, UserWindowsPanel::Box(b), text);
                showUserWindows();
            });
        }
    }
    return sizing;
}

QWidget *DisplayPanelsUi::buildWindowSelection()
{
    auto *selection = frame(QStringLiteral("WindowSelectFrame"), QStringLiteral("User Window Selection"));
    auto *selLayout = new QVBoxLayout(selection);
    auto *group = new QButtonGroup(selection);
    // Option 0 is the base window and options 1 to 4 the user windows; the button group id equals
    // the index, and option i takes colour i - 1 to match the sizing rows.
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(i == 0 ? QStringLiteral("Base") : QStringLiteral("User%1").arg(i));
        r->setObjectName(QStringLiteral("WindowSelectOption_%1").arg(i));
        QFont f = r->font();
        f.setPointSize(8);
        r->setFont(f);
        if (i > 0)
            showTextColour(r, WindowColours[i - 1]);
        group->addButton(r, i);
        selLayout->addWidget(r);
        m_select[size_t(i)] = r;
        connect(r, &QRadioButton::clicked, this, [this, i] {
            m_windows.WindowSelectOption_Click(i);
            showUserWindows();
        });
    }
    selLayout->addStretch(1);
    return selection;
}

QWidget *DisplayPanelsUi::buildWindowLayout()
{
    auto *layoutFrame = frame(QStringLiteral("WindowLayoutFrame"), QStringLiteral("Window Layout"));
    auto *layoutBox = new QVBoxLayout(layoutFrame);
    layoutBox->setContentsMargins(2, 2, 2, 2);
    // The view is given no parent here; adding it to the layout parents it to the frame.
    m_preview = new WindowLayoutView(m_host.encoder(), m_windows);
    layoutBox->addWidget(m_preview);
    return layoutFrame;
}

QWidget *DisplayPanelsUi::buildWindowModes()
{
    auto *g = frame(QStringLiteral("WindowModeFrame"), QStringLiteral("Windows Action Selection"));
    auto *grid = new QGridLayout(g);
    const QString captions[4] = {QStringLiteral("Over"), QStringLiteral("V Scroll"), QStringLiteral("H Scroll"),
                                 QStringLiteral("H Scrl Ready")};
    // Over, V Scroll and H Scroll side by side in the upper row; H Scrl Ready, which
    // only revision-B modules know, below them at the right.
    for (int i = 0; i < 4; ++i) {
        // Three buttons fill columns 0 to 2 of the upper row; the fourth goes to row 1, column 2,
        // spanning two columns.
        m_windowMode[size_t(i)] = button(QStringLiteral("WindowModeCommandButton_%1").arg(i), captions[i]);
        if (i < 3)
            grid->addWidget(m_windowMode[size_t(i)], 0, i);
        else
            grid->addWidget(m_windowMode[size_t(i)], 1, 2, 1, 2);
        // The modes panel was given the windows panel, so each mode button is followed by a
        // refresh of the window widgets and the preview.
        connect(m_windowMode[size_t(i)], &QPushButton::clicked, this, [this, i] {
            m_modes.WindowModeCommandButton_Click(i);
            showUserWindows();
        });
    }
    // Equal stretch on all four columns keeps the upper buttons the same width.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    // Room under the upper row, so that it stands clearly in the frame's upper half.
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(4, 4, 4, 8);
    return g;
}

QWidget *DisplayPanelsUi::buildScrollSpeed()
{
    auto *speed = new QWidget;
    speed->setObjectName(QStringLiteral("ScrollSpeedArea"));
    auto *grid = new QGridLayout(speed);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *down = new ClickableLabel(QStringLiteral("<"));
    down->setObjectName(QStringLiteral("Label37"));
    auto *up = new ClickableLabel(QStringLiteral(">"));
    up->setObjectName(QStringLiteral("Label38"));
    m_scrollSpeed = new QSlider(Qt::Horizontal);
    m_scrollSpeed->setObjectName(QStringLiteral("WindowScrollSlider"));
    // With tracking off, valueChanged fires only when a drag ends, so the panel gets one change
    // per drag rather than one per step.
    m_scrollSpeed->setRange(WindowModesPanel::SpeedMinimum, WindowModesPanel::SpeedMaximum);
    m_scrollSpeed->setTracking(false);
    m_scrollSpeed->setValue(WindowModesPanel::SpeedMinimum);
    // The caption over the slider, the unit under its right end.
    grid->addWidget(label(QStringLiteral("Label23"), QStringLiteral("Horiz. Scroll Speed")), 0, 0, 1, 3);
    grid->addWidget(down, 1, 0);
    grid->addWidget(m_scrollSpeed, 1, 1);
    grid->addWidget(up, 1, 2);
    grid->addWidget(label(QStringLiteral("Label24"), QStringLiteral("(n-1)xT mS/dots")), 2, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    connect(m_scrollSpeed, &QSlider::valueChanged, this, [this](int v) { m_modes.WindowScrollSlider_Change(v); });
    connect(down, &ClickableLabel::clicked, this, [this] {
        // The arrow labels change the speed inside the panel; the slider is then set with its
        // signals blocked, so WindowScrollSlider_Change isn't called a second time.
        m_modes.Label37_Click();
        setWindowScrollSlider(m_modes.scrollSpeed());
    });
    connect(up, &ClickableLabel::clicked, this, [this] {
        m_modes.Label38_Click();
        setWindowScrollSlider(m_modes.scrollSpeed());
    });
    return speed;
}

QWidget *DisplayPanelsUi::buildDrawModes()
{
    auto *g = frame(QStringLiteral("DrawModeFrame"), QStringLiteral("Drawing Mode"));
    auto *grid = new QGridLayout(g);
    auto *group = new QButtonGroup(g);
    const QString captions[4] = {QStringLiteral("OVER"), QStringLiteral("OR"), QStringLiteral("AND"),
                                 QStringLiteral("EX-OR")};
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(captions[i]);
        r->setObjectName(QStringLiteral("DrawModeOption_%1").arg(i));
        group->addButton(r, i);
        // Two columns: OVER and OR in row 0, AND and EX-OR in row 1.
        grid->addWidget(r, i / 2, i % 2);
        m_drawMode[size_t(i)] = r;
        // The panel receives the option's caption as well as its index.
        connect(r, &QRadioButton::clicked, this, [this, i, r] { m_modes.DrawModeOption_Click(i, r->text()); });
    }
    // setChecked doesn't emit clicked, so this initial choice isn't reported to the panel.
    m_drawMode[0]->setChecked(true);
    m_reverse = button(QStringLiteral("ReverseCommandButton"), QStringLiteral("Reverse"));
    grid->addWidget(m_reverse, 2, 0, 1, 2);
    connect(m_reverse, &QPushButton::clicked, this, [this] {
        m_modes.ReverseCommandButton_Click();
        // showModes recolours the Reverse button from the panel's reverse state.
        showModes();
    });
    return g;
}

QWidget *DisplayPanelsUi::buildWriteModes()
{
    auto *g = frame(QStringLiteral("BaseWindowWriteModeFrame"), QStringLiteral("Base Window Definition"));
    auto *v = new QVBoxLayout(g);
    auto *group = new QButtonGroup(g);
    const QString captions[2] = {QStringLiteral("Display Screen"), QStringLiteral("All Memory")};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(captions[i]);
        r->setObjectName(QStringLiteral("BaseWindowWriteModeOption_%1").arg(i));
        group->addButton(r, i);
        v->addWidget(r);
        m_writeMode[size_t(i)] = r;
        connect(r, &QRadioButton::clicked, this,
                [this, i, r] { m_modes.BaseWindowWriteModeOption_Click(i, r->text()); });
    }
    m_writeMode[0]->setChecked(true);
    return g;
}

QWidget *DisplayPanelsUi::buildControls()
{
    auto *g = frame(QStringLiteral("ControlFrame"), QStringLiteral("Power Controls"));
    auto *v = new QVBoxLayout(g);
    auto *h = new QHBoxLayout;
    auto *init = button(QStringLiteral("InitializeCommandButton"), QStringLiteral("Initialize"));
    h->addWidget(init);
    // The module initialisation (and the reset of every panel) is wired by the window.
    h->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Brightness")));
    m_bright = new QSlider(Qt::Horizontal);
    m_bright->setObjectName(QStringLiteral("BrightSlider"));
    // Brightness runs from 1 to the panel's maximum and starts at the maximum; a page step of 1
    // makes a click on the groove move one step, and tracking off sends only the released value.
    m_bright->setRange(1, PowerPanel::BrightMaximum);
    m_bright->setValue(PowerPanel::BrightMaximum);
    m_bright->setTracking(false);
    m_bright->setPageStep(1);
    m_bright->setTickPosition(QSlider::TicksBelow);
    h->addWidget(m_bright, 1);
    connect(m_bright, &QSlider::valueChanged, this, [this](int n) { m_power.BrightSlider_Change(n); });
    v->addLayout(h);
    // The screen saver is one of the display's power controls.
    v->addWidget(buildScreenSaver());
    return g;
}

QWidget *DisplayPanelsUi::buildScreenSaver()
{
    auto *g = frame(QStringLiteral("ScreenSaverFrame"), QStringLiteral("ScreenSaver"));
    auto *grid = new QGridLayout(g);
    auto *fullOn = button(QStringLiteral("FullOnCommandButton"), QStringLiteral("All On"));
    auto *fullOff = button(QStringLiteral("FullOffCommandButton"), QStringLiteral("All Off"));
    auto *reverse4 = button(QStringLiteral("Reverse4CommandButton"), QStringLiteral("Reverse "));
    m_dispPower = button(QStringLiteral("DispPowerCommandButton"), QStringLiteral("Power"));
    QFont f = m_dispPower->font();
    f.setPointSize(7);
    m_dispPower->setFont(f);
    auto *cancel = button(QStringLiteral("ScreenSaverCancelCommandButton"), QStringLiteral("Cancel"));
    auto *timerLabel = label(QStringLiteral("Label39"), QStringLiteral("Timer"));
    m_offTimer = new QComboBox;
    m_offTimer->setObjectName(QStringLiteral("ListOffTimer"));
    grid->addWidget(fullOn, 0, 0);
    grid->addWidget(fullOff, 0, 1);
    grid->addWidget(reverse4, 0, 2);
    grid->addWidget(m_dispPower, 1, 0);
    grid->addWidget(cancel, 1, 1);
    auto *timer = new QHBoxLayout;
    timer->addWidget(timerLabel);
    timer->addWidget(m_offTimer, 1);
    grid->addLayout(timer, 1, 2);
    connect(fullOn, &QPushButton::clicked, this, [this] { m_power.FullOnCommandButton_Click(); });
    connect(fullOff, &QPushButton::clicked, this, [this] { m_power.FullOffCommandButton_Click(); });
    connect(reverse4, &QPushButton::clicked, this, [this] { m_power.Reverse4CommandButton_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_power.ScreenSaverCancelCommandButton_Click();
        showPower();
    });
    connect(m_dispPower, &QPushButton::clicked, this, [this] {
        // The panel is told whether the timer list is enabled and which entry it shows; the button
        // is then recoloured from the resulting power state.
        m_power.DispPowerCommandButton_Click(m_offTimer->isEnabled(), m_offTimer->currentText());
        showPower();
    });
    return g;
}

QWidget *DisplayPanelsUi::buildScreenActions()
{
    // The page returned by tabPage must already have a layout, since the frames are added through
    // page->layout().
    QWidget *page = tabPage();
    auto *wait = frame(QStringLiteral("WaitFrame"), QStringLiteral("Delay"));
    auto *wl = new QGridLayout(wait);
    m_waitSlider = new QSlider(Qt::Horizontal);
    m_waitSlider->setObjectName(QStringLiteral("WaitSlider"));
    // The number label starts at WaitStart and then follows the slider through valueChanged;
    // tracking stays on, so it changes while dragging.
    m_waitSlider->setRange(ScreenActionsPanel::WaitMinimum, ScreenActionsPanel::WaitMaximum);
    m_waitSlider->setValue(ScreenActionsPanel::WaitStart);
    m_waitLabel = label(QStringLiteral("Label40"), QString::number(ScreenActionsPanel::WaitStart));
    auto *shorter = button(QStringLiteral("Shorter"), QStringLiteral("Short"));
    auto *longer = button(QStringLiteral("Longer"), QStringLiteral(">Long"));
    auto *waitStart = button(QStringLiteral("WaitCommandButton"), QStringLiteral("Start"));
    wl->addWidget(shorter, 0, 0);
    wl->addWidget(m_waitSlider, 0, 1);
    wl->addWidget(longer, 0, 2);
    wl->addWidget(m_waitLabel, 0, 3);
    wl->addWidget(waitStart, 0, 4);
    connect(m_waitSlider, &QSlider::valueChanged, m_waitLabel,
            [this](int v) { m_waitLabel->setText(QString::number(v)); });
    // Shorter_Click and Longer_Click are given the current value and return the new one; setting
    // it moves the slider and, through valueChanged, the label.
    connect(shorter, &QPushButton::clicked, this,
            [this] { m_waitSlider->setValue(ScreenActionsPanel::Shorter_Click(m_waitSlider->value())); });
    connect(longer, &QPushButton::clicked, this,
            [this] { m_waitSlider->setValue(ScreenActionsPanel::Longer_Click(m_waitSlider->value())); });
    connect(waitStart, &QPushButton::clicked, this,
            [this] { m_actions.WaitCommandButton_Click(m_waitSlider->value()); });

    auto *scroll = frame(QStringLiteral("ScrollFrame"), QStringLiteral("Scroll"));
    // Defaults: 4 bytes shifted, 140 repetitions, speed 1; the panel is given the raw texts, not
    // numbers.
    m_scrollShift = valueBox(QStringLiteral("ScrollShiftBox"), QStringLiteral("4"));
    m_scrollRepetition = valueBox(QStringLiteral("ScrollRepetitionBox"), QStringLiteral("140"));
    m_scrollSpeedBox = valueBox(QStringLiteral("ScrollSpeedBox"), QStringLiteral("1"));
    auto *scrollStart = button(QStringLiteral("ScrollCommandButton"), QStringLiteral("Start"));
    twoLines(scroll,
             {m_scrollShift, label(QStringLiteral("Label26"), QStringLiteral("bytes x ")), m_scrollRepetition,
              label(QStringLiteral("Label27"), QStringLiteral("times / ("))},
             {m_scrollSpeedBox, label(QStringLiteral("ScrollTimeLabel"), QStringLiteral("x 14 mSec)"))}, scrollStart);
    connect(scrollStart, &QPushButton::clicked, this, [this] {
        m_actions.ScrollCommandButton_Click(m_scrollShift->text(), m_scrollRepetition->text(),
                                            m_scrollSpeedBox->text());
    });

    auto *blink = frame(QStringLiteral("BlinkFrame"), QStringLiteral("Blink Rate"));
    m_blinkPattern = new QComboBox;
    m_blinkPattern->setObjectName(QStringLiteral("BlinkPatternList"));
    m_blinkPattern->addItems({QStringLiteral("Nomal"), QStringLiteral("Blank"), QStringLiteral("Reverse")});
    // The third pattern, Reverse, is selected at the start.
    m_blinkPattern->setCurrentIndex(2);
    m_blinkNormal = valueBox(QStringLiteral("BlinkNormalTimeBox"), QStringLiteral("20"));
    m_blinkEvent = valueBox(QStringLiteral("BlinkEventTimeBox"), QStringLiteral("10"));
    m_blinkRepetition = valueBox(QStringLiteral("BlinkRepetitionBox"), QStringLiteral("3"));
    auto *blinkStart = button(QStringLiteral("BlinkCommandButton"), QStringLiteral("Start"));
    twoLines(blink,
             {m_blinkPattern, label(QString(), QStringLiteral("(")), m_blinkNormal,
              label(QString(), QStringLiteral("/")), m_blinkEvent,
              label(QStringLiteral("Label32"), QStringLiteral(")x 14mS"))},
             {m_blinkRepetition, label(QStringLiteral("BlinkTimesLabel"), QStringLiteral("times"))}, blinkStart);
    connect(blinkStart, &QPushButton::clicked, this, [this] {
        // The event time is passed before the normal time, the reverse of their order on screen.
        m_actions.BlinkCommandButton_Click(m_blinkPattern->currentIndex(), m_blinkPattern->currentText(),
                                           m_blinkEvent->text(), m_blinkNormal->text(), m_blinkRepetition->text());
    });

    page->layout()->addWidget(wait);
    page->layout()->addWidget(scroll);
    page->layout()->addWidget(blink);
    return page;
}

// ---------------------------------------------------------------- behaviour

bool DisplayPanelsUi::eventFilter(QObject *watched, QEvent *event)
{
    // On a press in any sizing box, the row holding it is handed to openUserWin; the event is
    // still passed on, so the box receives its press as usual.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 4; ++i)
            for (QLineEdit *e : m_boxes[size_t(i)])
                if (e == watched)
                    openUserWin(i);
    }
    return QObject::eventFilter(watched, event);
}

void DisplayPanelsUi::openUserWin(int index)
{
    // The windows panel decides whether this row may open the dialog.
    if (!m_windows.opensDialog(index))
        return;
    // The dialog is created once, on first use, parented to the host window, and reused; its
    // language and OK connections are made only then, so they are never doubled.
    if (!m_dialog) {
        m_dialog = new UserWinDialog(m_host.state(), m_host.hostWindow());
        connect(&m_host, &PanelHost::languageChanged, m_dialog, &UserWinDialog::retranslate);
        // OK hands the row and its four values to the panel, and the widgets are then refreshed
        // from the panel's state.
        connect(m_dialog, &UserWinDialog::okClicked, this, [this](int i, const UserWindowBoxes &values) {
            m_windows.UserWin_OK(i, values);
            showUserWindows();
        });
    }
    // The dialog opens filled with the row's current box texts.
    m_dialog->openFor(index, m_windows.boxes(index));
}

void DisplayPanelsUi::showUserWindows()
{
    for (int i = 0; i < 4; ++i) {
        // Blocked so that setting the tick reports nothing back.
        const QSignalBlocker block(m_regist[size_t(i)]);
        m_regist[size_t(i)]->setChecked(m_windows.registered(i));
        const UserWindowBoxes &b = m_windows.boxes(i);
        const QString texts[4] = {b.left, b.top, b.width, b.height};
        for (int k = 0; k < 4; ++k) {
            QLineEdit *e = m_boxes[size_t(i)][size_t(k)];
            // A box is rewritten only when its text differs, so the box being typed in keeps its
            // cursor, since setText would move it to the end.
            if (e->text() != texts[k]) {
                const QSignalBlocker blockBox(e);
                e->setText(texts[k]);
            }
        }
    }
    // currentWindow is 0 to 4 and indexes the five options; checking one in the exclusive group
    // unchecks the rest.
    m_select[size_t(m_windows.currentWindow())]->setChecked(true);
    m_preview->update();
}

void DisplayPanelsUi::showModes()
{
    // The Reverse button shows ActiveColour while reverse is on and an invalid QColor otherwise.
    showFaceColour(m_reverse, m_modes.reverseOn() ? ActiveColour : QColor());
}

void DisplayPanelsUi::showPower()
{
    // Each of the three power states has its own button colour.
    switch (m_power.power()) {
    case PowerPanel::Power::On: showFaceColour(m_dispPower, ActiveColour); break;
    case PowerPanel::Power::Off: showFaceColour(m_dispPower, PowerOffColour); break;
    case PowerPanel::Power::TimedOff: showFaceColour(m_dispPower, TimedOffColour); break;
    }
}

void DisplayPanelsUi::setWindowScrollSlider(int value)
{
    // Blocked so that a value set from the panel isn't sent back to it as a user change.
    const QSignalBlocker block(m_scrollSpeed);
    m_scrollSpeed->setValue(value);
}

void DisplayPanelsUi::DrawWindowLayout()
{
    showUserWindows();
}

void DisplayPanelsUi::setPowerOffTimer()
{
    const QSignalBlocker block(m_offTimer);
    m_offTimer->clear();
    // The list's items depend on the language setting and are rebuilt from the first entry, with
    // no signal while it changes.
    m_offTimer->addItems(PowerPanel::powerOffTimerItems(m_host.state().japanese()));
    m_offTimer->setCurrentIndex(0);
}

void DisplayPanelsUi::resetControls()
{
    // The panels reset first; the widgets are then set from them or forced to their defaults with
    // signals blocked, so nothing flows back into the panels.
    m_windows.resetControls();
    m_modes.resetControls();
    m_power.resetControls();
    {
        // The draw and write modes go back to their first options, as when they were built.
        const QSignalBlocker a(m_drawMode[0]);
        m_drawMode[0]->setChecked(true);
        const QSignalBlocker b(m_writeMode[0]);
        m_writeMode[0]->setChecked(true);
    }
    setWindowScrollSlider(m_modes.scrollSpeed());
    {
        const QSignalBlocker block(m_bright);
        // Brightness returns to the maximum without calling BrightSlider_Change.
        m_bright->setValue(PowerPanel::BrightMaximum);
    }
    showUserWindows();
    showModes();
    showPower();
}

} // namespace kvx
