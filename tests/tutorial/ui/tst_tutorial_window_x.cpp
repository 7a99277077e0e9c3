// The tutorial and the focus as a desktop sees them: on an X server of its own under a
// window manager (openbox in the suite; the binary run on a display of its own tries
// another, KDE's say), which grants or refuses what the program asks. The user's
// acts come as a task bar or pager sends them (EWMH requests to the window manager);
// another application is a window of the test's own that is not Qt's.

#include "shell/ui/qt_user_dialogs.h"
#include "support/queued_input.h"
#include "tutorial/fake_tutorial_host.h"
#include "tutorial/ui/tutorial_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

using namespace kvx;
using kvx::test::FakeTutorialHost;

namespace {

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

xcb_window_t xId(const QWidget *w)
{
    return xcb_window_t(w->windowHandle()->winId());
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return a;
}

xcb_atom_t atom(const char *name)
{
    return atom(connection(), name);
}

// A window's property of 32-bit items (windows or atoms).
QList<quint32> windowProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_ATOM_ANY, 0, 16), nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply));
        values = QList<quint32>(items, items + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_window_t focusNow()
{
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    return focus;
}

bool viewable(xcb_window_t w)
{
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), w), nullptr);
    const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return shown;
}

bool focusComesTo(xcb_window_t w)
{
    // A window manager on a busy machine may take its time.
    return QTest::qWaitFor([w] { return focusNow() == w; }, 15000);
}

// A request to the window manager as a task bar or pager sends it for the user.
void askWindowManager(const char *request, xcb_window_t window, quint32 first, quint32 second = 0)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(request);
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(connection(), 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection());
}

constexpr quint32 FromATaskBar = 2;

// The user brings a window up from the task bar (after its desktop, as a task bar does).
void bringUp(xcb_window_t w)
{
    askWindowManager("_NET_ACTIVE_WINDOW", w, FromATaskBar, XCB_CURRENT_TIME);
}

// Where the window manager keeps the windows of the desktops not shown mapped (as KDE's
// does), only the root window tells which desktop the user looks at: made to say so.
void goToDesktop(quint32 desktop, bool keptMapped = false)
{
    if (!keptMapped)
        return askWindowManager("_NET_CURRENT_DESKTOP", root(), desktop, XCB_CURRENT_TIME);
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL,
                        32, 1, &desktop);
    xcb_flush(connection());
}

// Counts the program's requests to activate a window (an application's, not a task
// bar's) since the last count, as a client listening on the root window sees them.
struct ActivationRequests
{
    ActivationRequests()
    {
        const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root(), XCB_CW_EVENT_MASK, &mask);
        count();
    }
    ~ActivationRequests() { xcb_disconnect(c); }
    int count()
    {
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        int n = 0;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
            n += (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == atom("_NET_ACTIVE_WINDOW")
                && m->data.data32[0] == 1;
            std::free(e);
        }
        return n;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
};

// Another application's window, brought up by the user.
struct OtherApplication
{
    OtherApplication() : id(xcb_generate_id(connection()))
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
        xcb_create_window(connection(), XCB_COPY_FROM_PARENT, id, screen->root, 900, 400, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection(), id);
        xcb_flush(connection());
        // Managed first: the window manager takes no request for a window it does not know.
        [[maybe_unused]] const bool managed = QTest::qWaitFor(
            [this] { return windowProperty(connection(), id, atom("WM_STATE")).value(0) == NormalState; });
        bringUp(id);
    }
    ~OtherApplication()
    {
        xcb_destroy_window(connection(), id);
        xcb_flush(connection());
    }
    static constexpr quint32 NormalState = 1;
    xcb_window_t id;
};

struct Fixture
{
    Fixture()
    {
        main.resize(300, 200);
        main.show();
        window = new TutorialWindow(&host, &dialogs, &main);
        window->setRecordPath(dir.filePath("enma.tmp"));
        // The user opens it from the main window.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&main);
        window->showTutorial();
        host.tutorialShown = host.tutorialWaiting = true;
        // Mapped, and with that its request for the focus sent (Qt asks once a window
        // asked to be active is mapped): what the test asks of the window manager from
        // here on comes after it.
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window);
    }

    QTemporaryDir dir;
    QWidget main;
    FakeTutorialHost host;
    QtUserDialogs dialogs;
    TutorialWindow *window = nullptr;
};

// The window manager is up: it says so on the root window.
bool windowManagerRuns()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    bool up = false;
    for (int i = 0; i < 100 && !xcb_connection_has_error(c) && !up; ++i) {
        const xcb_window_t r = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        up = !windowProperty(c, r, atom(c, "_NET_SUPPORTING_WM_CHECK")).isEmpty();
        if (!up)
            QTest::qSleep(100);
    }
    xcb_disconnect(c);
    return up;
}

} // namespace

class TestTutorialWindowOnX : public QObject
{
    Q_OBJECT
private slots:
    // What the server is told of the tutorial: a window of the main window (transient
    // for it, which keeps it above the main window), of no kind a window manager hides
    // while another application is active (KDE's hides utility windows, tool bars and
    // menus then).
    void theTutorialStaysInSightBesideAnotherApplication()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        QCOMPARE(windowProperty(connection(), xId(f.window), XCB_ATOM_WM_TRANSIENT_FOR), QList<quint32>{xId(&f.main)});
        const QList<quint32> kinds = windowProperty(connection(), xId(f.window), atom("_NET_WM_WINDOW_TYPE"));
        QVERIFY(!kinds.isEmpty());
        for (const char *hidden :
             {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_MENU"})
            QVERIFY2(!kinds.contains(atom(hidden)), hidden);
        // And so it stays while the user is in another application.
        QVERIFY(focusComesTo(xId(f.window)));
        OtherApplication other;
        QVERIFY(focusComesTo(other.id));
        QTest::qWait(500);
        QVERIFY(viewable(xId(f.window)));
    }

    // The user went to another application while a command went out: the tutorial
    // comes up and judges the command, and the other application keeps the focus.
    // (Qt hears of the focus gone only a while later; the X server knows it at once.)
    void aCommandEndingWhileTheUserIsInAnotherApplicationLeavesTheFocusThere()
    {
        Fixture f;
        QVERIFY(focusComesTo(xId(f.window)));
        const int runs = f.host.engineRuns;
        OtherApplication other;
        QVERIFY(focusComesTo(other.id));
        f.host.send([](VX5200 &e) { return e.InitializeDisplay(); });
        f.window->showTutorial();
        QCOMPARE(f.host.engineRuns, runs + 1);
        QTest::qWait(1000);
        QCOMPARE(focusNow(), other.id);
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.host.engineRuns, runs + 1);
    }

    // A dialog of the main window is closed from another desktop (by the task bar's
    // menu): nothing asks for the focus then, nor when the user later brings the
    // tutorial up from the task bar; also where the window manager keeps the windows of
    // the desktop not shown mapped.
    void aDialogClosedFromAnotherDesktopTakesNoFocusLater_data()
    {
        QTest::addColumn<bool>("keptMapped");
        QTest::newRow("unmapped") << false;
        QTest::newRow("kept mapped") << true;
    }
    void aDialogClosedFromAnotherDesktopTakesNoFocusLater()
    {
        QFETCH(bool, keptMapped);
        Fixture f;
        ActivationRequests requests;
        // The tutorial has come up; the user goes back to the main window.
        QVERIFY(focusComesTo(xId(f.window)));
        bringUp(xId(&f.main));
        QVERIFY(focusComesTo(xId(&f.main)));
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            goToDesktop(1, keptMapped);
            QVERIFY(QTest::qWaitFor(
                [] { return windowProperty(connection(), root(), atom("_NET_CURRENT_DESKTOP")).value(0) == 1; }));
            // Most window managers unmap what is not on the desktop shown.
            [[maybe_unused]] const bool hidden =
                keptMapped || QTest::qWaitFor([&] { return !viewable(xId(&f.main)); }, 1000);
            requests.count();
            askWindowManager("_NET_CLOSE_WINDOW", xId(box), XCB_CURRENT_TIME, FromATaskBar);
        });
        f.dialogs.askFor(&f.main, QStringLiteral("A question of the main window"), UserDialogs::Buttons::Ok,
                         UserDialogs::Icon::None, {});
        QTest::qWait(300);
        QCOMPARE(requests.count(), 0);
        goToDesktop(0, keptMapped);
        bringUp(xId(f.window));
        QVERIFY(focusComesTo(xId(f.window)));
        QTest::qWait(1000);
        QCOMPARE(focusNow(), xId(f.window));
    }
};

int main(int argc, char *argv[])
{
    // A fresh home, as every test has; the platform is X.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    if (!windowManagerRuns()) {
        std::fprintf(stderr, "no window manager on the display\n");
        return 1;
    }
    QApplication app(argc, argv);
    TestTutorialWindowOnX tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_tutorial_window_x.moc"
