#include "shell/window_return.h"
#include "shell/window_system.h"
#include "support/test_main.h"

using namespace kvx;
using Settle = WindowReturn::Settle;

// A window hidden with its frame at (527, 165) and its client area at (528, 202): a
// frame one point wide with a 37-point title bar.
class TestWindowReturn : public QObject
{
    Q_OBJECT
private slots:
    void theFrameDecidesOnceItIsKnown_data()
    {
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<QPoint>("client");
        QTest::addColumn<Settle>("settle");
        QTest::newRow("framed where it stood") << QPoint(527, 165) << QPoint(528, 202) << Settle::InPlace;
        QTest::newRow("placed anew by the window manager") << QPoint(13, 40) << QPoint(14, 77) << Settle::MoveBack;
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
        r.remember(QPoint(527, 165), QPoint(528, 202));
        QCOMPARE(r.clientPlace(), QPoint(528, 202));
        QCOMPARE(r.settle(frame, client), settle);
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
    void aWaylandDesktopWithXwaylandIsReachedThroughIt()
    {
        QFETCH(QString, environment);
        QFETCH(QString, arguments);
        QFETCH(QString, platform);
        QProcessEnvironment env;
        for (const QString &word : environment.split(' '))
            env.insert(word.section('=', 0, 0), word.section('=', 1));
        QCOMPARE(chosenPlatform(env, arguments.split(' ', Qt::SkipEmptyParts)), platform);
    }
};

KVX_TEST_MAIN(TestWindowReturn)
#include "tst_window_return.moc"
