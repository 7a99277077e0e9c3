// What a long macro costs while the module sets the pace: the program (main window and
// macro editor, no splash, fresh HOME) on a pseudo-terminal whose reader, another
// process, reads at the line rate of the chosen baud rate (one byte is 10 bit times).
// Before the play the bench fills the pseudo-terminal's queue, so the program's writes
// meet a full queue and wait for the reader (which frees room a few hundred bytes at a
// time). The macro, lines of three bytes
// ("PRT 41h 42h 43h"), is played from the editor's Play, clicked through the window
// system's queue. For each size: the play's wall time, the rate reached against the
// line rate, the process's CPU time over the wall time and the CPU time per byte. The
// cost per byte should not grow with the macro's length.
// Figures depend on the machine's load: run it when the machine is quiet.
//
//   QT_QPA_PLATFORM=offscreen bench_macro_play_cost [lines ...] [baud=N ...]
//   xvfb-run -a bench_macro_play_cost [lines ...] [baud=N ...]
// (by default 2500 and 10000 lines at 9600 and 38400 baud)

#include "macro_editor/ui/edit_form.h"
#include "shell/macro_player.h"
#include "support/pty_module.h"
#include "support/queued_input.h"
#include "support/started_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace kvx;

namespace {

// The process's CPU time in user space and in the kernel, in seconds.
struct CpuTime
{
    double user = 0;
    double system = 0;
    static CpuTime now()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return {double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6,
                double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) / 1e6};
    }
};

qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A module that reads at a line rate: a pseudo-terminal pair whose master side a child
// process reads at `bytesPerSecond`, a few bytes every millisecond, from the moment it
// starts. Its CPU time is not the program's.
class LineRateModule
{
public:
    LineRateModule()
    {
        char name[256] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0 || !test::makeRawTerminal(m_master)
            || !test::makeRawTerminal(m_slave))
            return;
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        fcntl(m_master, F_SETFD, FD_CLOEXEC);
        fcntl(m_slave, F_SETFD, FD_CLOEXEC);
        m_slavePath = QString::fromLocal8Bit(name);
    }
    ~LineRateModule()
    {
        stopReader();
        for (int fd : {m_master, m_slave})
            if (fd >= 0)
                ::close(fd);
    }
    LineRateModule(const LineRateModule &) = delete;
    LineRateModule &operator=(const LineRateModule &) = delete;

    QString slavePath() const { return m_slavePath; }

    // Writes filler into the slave side until the queue refuses more; returns its size.
    // Byte by byte, as the program writes: the queue holds more of such small writes.
    qint64 fillQueue()
    {
        const int fd = ::open(m_slavePath.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        const char filler = 0;
        qint64 total = 0;
        for (;;) {
            const ssize_t n = ::write(fd, &filler, 1);
            if (n > 0) {
                total += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        ::close(fd);
        return total;
    }

    // The reader starts reading at the line rate.
    bool startReader(int bytesPerSecond)
    {
        int control[2];
        int result[2];
        if (::pipe(control) != 0 || ::pipe(result) != 0)
            return false;
        m_child = ::fork();
        if (m_child < 0)
            return false;
        if (m_child == 0) {
            ::close(control[1]);
            ::close(result[0]);
            readerLoop(control[0], result[1], bytesPerSecond);
            ::_exit(0);
        }
        ::close(control[0]);
        ::close(result[1]);
        m_control = control[1];
        m_result = result[0];
        return true;
    }

    // Stops the reader once it has read what is queued; returns all it read.
    qint64 stopReader()
    {
        if (m_child <= 0)
            return -1;
        ::close(m_control);
        qint64 total = -1;
        if (::read(m_result, &total, sizeof total) != ssize_t(sizeof total))
            total = -1;
        ::close(m_result);
        int status = 0;
        ::waitpid(m_child, &status, 0);
        m_child = -1;
        return total;
    }

private:
    void readerLoop(int control, int result, int bytesPerSecond)
    {
        char buf[65536];
        qint64 total = 0;
        const qint64 start = monotonicNs();
        for (;;) {
            // The control pipe closes: the play is over; the rest is read at once.
            pollfd p{control, POLLIN, 0};
            if (::poll(&p, 1, 1) > 0)
                break;
            const qint64 due = (monotonicNs() - start) * bytesPerSecond / 1'000'000'000 - total;
            if (due <= 0)
                continue;
            const ssize_t n = ::read(m_master, buf, size_t(qMin<qint64>(due, sizeof buf)));
            if (n > 0)
                total += n;
        }
        for (;;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                total += n;
                continue;
            }
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0)
                break;
        }
        [[maybe_unused]] const ssize_t w = ::write(result, &total, sizeof total);
    }

    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    pid_t m_child = -1;
    int m_control = -1;
    int m_result = -1;
};

QString macro(int lines)
{
    QStringList text;
    text.reserve(lines);
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("PRT 41h 42h 43h");
    return text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

struct Figures
{
    bool ok = false;
    bool openFailed = false;
    double wallS = 0;
    double cpuShare = 0;
    double userShare = 0;
    double cpuUsPerByte = 0;
    double rateShare = 0;
};

Figures playOnce(int baud, int lines)
{
    Figures f;
    const qint64 bytes = qint64(lines) * 3;
    LineRateModule module;
    if (module.slavePath().isEmpty()) {
        std::printf("no pseudo-terminal\n");
        return f;
    }
    test::StartedWindow s(module.slavePath(), [baud](MainWindow &w) {
        w.findChild<QComboBox *>(QStringLiteral("CommSettingsList"))
            ->setCurrentText(QStringLiteral("%1,n,8,1").arg(baud));
    });
    if (!s.window.link().serialOpen()) {
        // (Another program may hold the device's lock file for a moment.)
        std::printf("the program did not open %s\n", qPrintable(module.slavePath()));
        f.openFailed = true;
        return f;
    }
    s.window.state().MacroText = macro(lines);
    test::postClick(s.child<QPushButton>(QStringLiteral("EditCommandButton")));
    runFor(300);
    auto *editor = s.window.findChild<EditForm *>(QStringLiteral("EditForm"));
    if (!editor || !editor->isVisible()) {
        std::printf("the macro editor did not open\n");
        return f;
    }
    auto *play = editor->findChild<QPushButton *>(QStringLiteral("PlayCommandButton"));
    MacroPlayer &player = s.window.player();

    const qint64 filler = module.fillQueue();
    if (filler <= 0 || !module.startReader(baud / 10)) {
        std::printf("the module's queue could not be filled\n");
        return f;
    }
    QEventLoop loop;
    bool started = false;
    const auto connection = QObject::connect(&player, &MacroPlayer::stateChanged, &loop, [&] {
        started = started || player.running();
        if (started && !player.running())
            loop.quit();
    });
    // A play that does not end is given up after ten times its line time.
    QTimer::singleShot(int(bytes * 10'000 / (baud / 10)) + 10'000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const CpuTime cpu0 = CpuTime::now();
    wall.start();
    test::postClick(play);
    loop.exec();
    const CpuTime cpu1 = CpuTime::now();
    const double cpu = cpu1.user + cpu1.system - cpu0.user - cpu0.system;
    f.wallS = double(wall.nsecsElapsed()) / 1e9;
    QObject::disconnect(connection);
    const bool ended = started && !player.running();
    const qint64 read = module.stopReader();
    if (!ended || read != filler + bytes || !s.dialogs.shown.isEmpty()) {
        std::printf("%d baud, %d lines: %s, the module read %lld of %lld bytes, messages: %s\n", baud, lines,
                    ended ? "ended" : "DID NOT END", static_cast<long long>(read - filler),
                    static_cast<long long>(bytes), qPrintable(s.dialogs.shown.join(QStringLiteral(" | "))));
        return f;
    }
    f.ok = true;
    f.cpuShare = 100.0 * cpu / f.wallS;
    f.userShare = 100.0 * (cpu1.user - cpu0.user) / f.wallS;
    f.cpuUsPerByte = 1e6 * cpu / double(bytes);
    f.rateShare = 100.0 * double(bytes) / (f.wallS * baud / 10);
    editor->close();
    s.window.close();
    runFor(100);
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(var);
    QApplication app(argc, argv);
    std::vector<int> sizes;
    std::vector<int> bauds;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("baud="))
            bauds.push_back(arg.mid(5).toInt());
        else if (arg.toInt() > 0)
            sizes.push_back(arg.toInt());
    }
    if (sizes.empty())
        sizes = {2500, 10000};
    if (bauds.empty())
        bauds = {9600, 38400};
    std::printf("platform %s, event dispatcher %s, Qt %s; lines of 3 bytes played from the editor into a full "
                "queue read at the line rate\n",
                qPrintable(QGuiApplication::platformName()),
                QAbstractEventDispatcher::instance()->metaObject()->className(), qVersion());
    std::printf("  baud   lines   bytes  wall s  of line rate  CPU share  (user)  CPU per byte\n");
    bool allOk = true;
    for (int baud : bauds) {
        double firstPerByte = 0;
        for (int lines : sizes) {
            Figures f = playOnce(baud, lines);
            for (int tries = 1; f.openFailed && tries < 5; ++tries) {
                runFor(1000);
                f = playOnce(baud, lines);
            }
            allOk = allOk && f.ok;
            std::printf("%6d  %6d  %6d  %6.1f  %11.1f%%  %8.1f%%  %5.1f%%  %7.1f us", baud, lines, lines * 3, f.wallS,
                        f.rateShare, f.cpuShare, f.userShare, f.cpuUsPerByte);
            if (firstPerByte > 0)
                std::printf("  (%.2f x that of %d lines)", f.cpuUsPerByte / firstPerByte, sizes.front());
            else
                firstPerByte = f.cpuUsPerByte;
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return allOk ? 0 : 1;
}
