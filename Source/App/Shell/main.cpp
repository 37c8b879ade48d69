// The program's entry: the Qt application and its translation, the start-up of
// the application object, the main window and the event loop, and the orderly
// end in which everything that needs the Qt application goes before it.

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MCommandLine.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MProcessEnd.h"
#include "App/Shell/MScriptedRun.h"
#include "App/Shell/MainWindow.h"
#include "Topics/MTopicRegistration.h"

namespace {

// A translation that does not load or install is dropped without a message.
void installTranslation(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;
}

// False on X11 and Wayland systems without a server to show a window on
// (and no other platform asked for), where the application would abort.
bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    int exitCode = 0;
    registerTopicClasses();
    registerCustomQuestionClasses();
    // Nothing is drawn with OpenGL, so the X11 platform is asked not to load
    // its GL integration (GLX and the driver libraries) at start-up; a value
    // set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    {
        // --help, --version and a wrong option answer on the console and end
        // the program before anything starts up, and before anything needs a
        // display: a console application reads the line.
        QCoreApplication console(argc, argv);
        installTranslation(console);
        ProgramInfo program;
        program.initialize();
        const MCommandLine line =
            readCommandLine(QCoreApplication::arguments(), program.titleText, program.versionText());
        if (!line.run) {
            QTextStream(line.exitCode == 0 ? stdout : stderr) << line.output;
            return line.exitCode;
        }
        if (!hasDisplay()) {
            QTextStream(stderr) << QCoreApplication::translate("main",
                                                               "%1 needs a display to show its window, and "
                                                               "there is none.  Start it from a desktop "
                                                               "session, or on a virtual screen with "
                                                               "xvfb-run.")
                                       .arg(program.titleText)
                                << Qt::endl;
            return 1;
        }
    }
    {
        QApplication application(argc, argv);
        installTranslation(application);
        const bool scripted = isScriptedRun();
        if (scripted)
            answerForScriptedRun();

        theApp().startUp();
        seedRandomFromClock();

        auto window = std::make_unique<MainWindow>();
        theApp().setMainWindow(window.get());
        QTimer::singleShot(0, window.get(), qOverload<>(&MainWindow::applicationStartup));
        // Scripted runs (smoke tests, the start-up benchmark) say on standard
        // output when each start-up step is done, start up fully and then
        // close as a user would (PLETHIC_QUIT_DELAY_MS later, default at
        // once), and say when the window has closed.
        if (scripted) {
            QObject::connect(window.get(), &MainWindow::windowPainted,
                             []() { QTextStream(stdout) << "window painted" << Qt::endl; });
            MainWindow* shown = window.get();
            QObject::connect(shown, &MainWindow::startupFinished, shown, [shown]() {
                QTextStream(stdout) << "start-up finished" << Qt::endl;
                const int delay = qBound(0, qEnvironmentVariableIntValue("PLETHIC_QUIT_DELAY_MS"), 600000);
                QTimer::singleShot(delay, shown, &QWidget::close);
            });
        }
        exitCode = application.exec();
        if (scripted) {
            QTextStream(stdout) << "window closed" << Qt::endl;
            exitCode = scriptedRunExitCode(exitCode);
        }

        window.reset();
        theApp().setMainWindow(nullptr);
        theApp().shutDown();
        endProcessAfterClose(exitCode);
    }
    return exitCode;
}
