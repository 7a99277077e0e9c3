#include "app/program_windows.h"
#include "shell/ui/session_signals.h"
#include "shell/window_system.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QTimer>

#include <exception>
#include <vector>

namespace {

// Every handler is expected to deal with its own failures; should one still let an
// exception out, the program says so and goes on instead of ending with the user's
// unsaved work.
class Application : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            report(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            report(QStringLiteral("unknown error"));
        }
        return false;
    }

private:
    static void report(const QString &what)
    {
        qCritical("Unhandled error in an event handler: %s", qPrintable(what));
        QTimer::singleShot(0, [what] {
            QMessageBox::warning(nullptr, QApplication::applicationName(),
                                 QStringLiteral("Error has been detected.\n%1").arg(what));
        });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    kvx::catchSessionSignals();
    // The platform goes to Qt as an argument: the programs this one starts (the system
    // information) get the environment it was given.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QByteArray platform = kvx::chosenPlatform(QProcessEnvironment::systemEnvironment(), arguments).toLocal8Bit();
    char platformOption[] = "-platform";
    std::vector<char *> args(argv, argv + argc);
    if (!platform.isEmpty())
        args.insert(args.end(), {platformOption, platform.data()});
    args.push_back(nullptr);
    int count = int(args.size()) - 1;
    Application app(count, args.data());
    QApplication::setApplicationName(QStringLiteral("KVX35P"));
    QApplication::setOrganizationName(QStringLiteral("Telmarin"));
    // Secondary windows may be the only ones shown (the image list hides the main
    // window); the program ends when the main window shuts down.
    QApplication::setQuitOnLastWindowClosed(false);
    kvx::ProgramWindows windows;
    if (!windows.mainWindow().startUp())
        return 0;
    return app.exec();
}
