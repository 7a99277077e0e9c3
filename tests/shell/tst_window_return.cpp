/*
 * Tests three pieces of window placement. WindowReturn remembers a hidden window's frame and
 * client rectangles, then either judges where it was shown again (settle) or moves a remembered
 * place back onto the screens present now (keepOnScreens); remember must come before either.
 * chosenPlatform picks a platform list from the environment and the command-line arguments.
 */
#include "shell/window_return.h"
#include "shell/window_system.h"
#include "support/test_main.h"

using namespace kvx;
using Settle = WindowReturn::Settle;

// Screens as "NAME x y width height" separated by ';'.
static QList<ScreenArea> screens(const QString &layout)
{
    // Each ';'-separated entry is split on spaces, and the one rectangle it makes is passed twice
    // to ScreenArea.
    QList<ScreenArea> list;
    for (const QString &screen : layout.split(';')) {
        const QStringList w = screen.split(' ');
        const QRect r(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
        list.append({w[0], r, r});
    }
    return list;
}

// A window hidden with its frame at (527, 165) and its client area at (528, 202): a
// frame one point wide with a 37-point title bar.
class TestWindowReturn : public QObject
{
    Q_OBJECT
private slots:
    // The remembered frame is offset (1, 37) from the client; a moved window keeping that offset
    // must move back, while a frame equal to the client or offset (1, 20) leaves the frame
    // unknown.
    void theFrameDecidesOnceItIsKnown_data()
    {
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<QPoint>("client");
        QTest::addColumn<Settle>("settle");
        QTest::newRow("framed where it stood") << QPoint(527, 165) << QPoint(528, 202) << Settle::InPlace;
        QTest::newRow("placed anew by the window manager") << QPoint(13, 40) << QPoint(14, 77) << Settle::MoveBack;
        // The frame stands exactly 37 higher, at 128 = 165 − 37, with the client where the frame
        // was.
        QTest::newRow("lifted by its title bar") << QPoint(527, 128) << QPoint(528, 165) << Settle::MoveBack;
        // Taking either for the frame's place would move the window by the frame.
        QTest::newRow("mapped, no frame reported yet") << QPoint(528, 202) << QPoint(528, 202) << Settle::FrameUnknown;
        QTest::newRow("another frame offset") << QPoint(527, 165) << QPoint(528, 185) << Settle::FrameUnknown;
    }
    void theFrameDecidesOnceItIsKnown()
    {
        QFETCH(QPoint, frame);
        QFETCH(QPoint, client);
        QFETCH(Settle, settle);
        WindowReturn r;
        // Frame 402 × 338 around a client of 400 × 300 gives 1 point on each side, with 338 − 300
        // = 38 made of the 37-point title bar and 1 point below.
        r.remember(QRect(527, 165, 402, 338), QRect(528, 202, 400, 300));
        QCOMPARE(r.clientPlace(), QPoint(528, 202));
        QCOMPARE(r.settle(frame, client), settle);
    }

    // A window of 400 x 300 with its frame, hidden with its frame at `hidden` on the
    // screens then, shown again on the screens now; `home` the window it stands beside.
    void aPlaceNoLongerOnTheScreensGivesWay_data()
    {
        QTest::addColumn<QPoint>("hidden");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QRect>("home");
        QTest::addColumn<QPoint>("frame");
        const QString panel = "PANEL 0 0 1366 768", right = panel + ";BIG 1366 0 1920 1080";
        const QString left = "BIG 0 0 1920 1080;PANEL 1920 0 1366 768", other = panel + ";SMALL 1366 0 1024 768";
        QTest::newRow("on a screen still there") << QPoint(100, 100) << right << panel << QRect() << QPoint(100, 100);
        QTest::newRow("partly off a screen") << QPoint(1200, -10) << panel << panel << QRect() << QPoint(1200, -10);
        // The big screen is gone, so x becomes 1366 − 400 = 966 and the frame's right edge meets
        // the panel's.
        QTest::newRow("partly on one unplugged") << QPoint(1200, 100) << right << panel << QRect() << QPoint(966, 100);
        // The window stood 80 points into PANEL (2000 − 1920); with PANEL now at 0 it stands at
        // 80.
        QTest::newRow("on a screen that moved") << QPoint(2000, 100) << left << panel << QRect() << QPoint(80, 100);
        // SMALL now ends at 1366 + 1024 = 2390, so the place becomes (2390 − 400, 768 − 300) =
        // (1990, 468).
        QTest::newRow("off every screen") << QPoint(2500, 900) << right << other << QRect() << QPoint(1990, 468);
        // The home rectangle lies on PANEL, so the window goes to PANEL's corner at (966, 468).
        QTest::newRow("off every screen, beside the main window")
            << QPoint(2500, 900) << right << other << QRect(13, 40, 1340, 688) << QPoint(966, 468);
    }
    void aPlaceNoLongerOnTheScreensGivesWay()
    {
        QFETCH(QPoint, hidden);
        QFETCH(QString, then);
        QFETCH(QString, now);
        QFETCH(QRect, home);
        QFETCH(QPoint, frame);
        // The client of 398 × 278 sits 1 point in from the sides and 21 from the top of the 400 ×
        // 300 frame.
        const QPoint offset(1, 21);
        WindowReturn r;
        r.remember(QRect(hidden, QSize(400, 300)), QRect(hidden + offset, QSize(398, 278)), screens(then));
        r.keepOnScreens(screens(now), QSize(398, 278), home);
        QCOMPARE(r.clientPlace() - offset, frame);
    }

    // Where windows stand where the program puts them: the environment as "NAME=value"
    // words, the arguments after the program's name.
    void aWaylandDesktopWithXwaylandIsReachedThroughIt_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("platform");
        const QString wayland = "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 XDG_CURRENT_DESKTOP=KDE";
        const QString xwayland = wayland + " DISPLAY=:1";
        QTest::newRow("Wayland session with Xwayland") << xwayland << ""
                                                       << "xcb;wayland";
        QTest::newRow("Wayland session without Xwayland") << wayland << ""
                                                          << "";
        QTest::newRow("X session") << "XDG_SESSION_TYPE=x11 DISPLAY=:0"
                                   << ""
                                   << "";
        const QString chosen = xwayland + " QT_QPA_PLATFORM=wayland";
        QTest::newRow("the user's QT_QPA_PLATFORM") << chosen << ""
                                                    << "";
        QTest::newRow("a -platform argument") << xwayland << "-platform wayland"
                                              << "";
        QTest::newRow("a --platform argument") << xwayland << "--platform offscreen"
                                               << "";
    }
    // Each word is split at its first '=', and section('=', 1) keeps any later '=' in the value.
    void aWaylandDesktopWithXwaylandIsReachedThroughIt()
    {
        QFETCH(QString, environment);
        QFETCH(QString, arguments);
        QFETCH(QString, platform);
        QProcessEnvironment env;
        for (const QString &word : environment.split(' '))
            env.insert(word.section('=', 0, 0), word.section('=', 1));
        // SkipEmptyParts turns an empty arguments string into an empty list, not a list holding
        // one empty string.
        QCOMPARE(chosenPlatform(env, arguments.split(' ', Qt::SkipEmptyParts)), platform);
    }
};

KVX_TEST_MAIN(TestWindowReturn)
#include "tst_window_return.moc"
