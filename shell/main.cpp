/*
 * Runs the program from command line to exit code. Start options are read first, because two of
 * them end the run early: one only logs a line, the other shows the help text. Otherwise logging,
 * proxy, splash, fonts and plugin paths are prepared before the main window is built, since its
 * constructor already uses them. The window lives in an inner block, so its destructor still finds
 * the message handler, the log file and the debug console in place.
 */
#include "core/apppaths.h"
#include "shell/debugconsole.h"
#include "core/logging.h"
#include "catalogue/catalogue_check.h"
#include "shell/mainwindow.h"
#include "core/prompt.h"
#include "shell/promptbox.h"
#include "shell/startup.h"
#include "shell/terminationwatcher.h"

#include <QApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QNetworkProxy>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplashScreen>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kSplashSize = 374;

// The pixmap starts out transparent, so parts the drawing leaves unpainted, or an SVG that fails
// to load, show nothing instead of random pixels. Needs the application object, as pixmaps do.
QPixmap renderSplash(const QString &svgPath)
{
    QPixmap pixmap(kSplashSize, kSplashSize);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svgPath);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

void registerFonts()
{
    for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"}) {
        // A negative id means the font was refused; start-up goes on with whatever fonts are
        // available.
        if (QFontDatabase::addApplicationFont(QLatin1String(path)) < 0)
            qWarning() << "Font not loaded:" << path;
    }
}

// The PDF viewer's protected-mode switch lives in the Windows registry; on
// this system there is nothing to repair.
void applyAcrobatProtectedModeFix()
{
    qInfo() << "-acrobat_fix: no PDF viewer settings to repair on this system";
}

} // namespace

int main(int argc, char *argv[])
{
    // The rounding policy and the attributes below take effect only if set before the QApplication
    // is constructed.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QCoreApplication::setApplicationName(QStringLiteral("Конфигуратор Орвик7ХХ"));
    QCoreApplication::setOrganizationName(QStringLiteral("Веларис"));

    QApplication app(argc, argv);
    installPromptBoxes();
    // A request to end that comes before the event loop runs (start-up runs
    // short nested loops) is remembered; quit() alone would be lost.
    bool terminationRequested = false;
    // Declared after the flag its handler captures by reference, so it is destroyed first and
    // cannot write to a dead variable.
    TerminationWatcher terminationWatcher;
    QObject::connect(&terminationWatcher, &TerminationWatcher::terminationRequested, &app,
                     [&terminationRequested] {
                         terminationRequested = true;
                         QCoreApplication::quit();
                     });

    const StartOptions options = parseStartOptions(QCoreApplication::arguments());
    // Without its log file the program starts all the same, and says why.
    QString logFailure;
    if (options.log) {
        const QString path = Logging::logFilePath(QDate::currentDate());
        QString reason;
        if (!Logging::openLogFile(path, &reason)) {
            logFailure = QStringLiteral("The log file %1 cannot be opened: %2").arg(path, reason);
            std::fprintf(stderr, "%s\n", logFailure.toLocal8Bit().constData());
        }
    }

    if (options.action == StartOptions::Action::AcrobatFix) {
        // This branch returns before the general handler installation further down, so it installs
        // its own when a log file is open.
        if (Logging::isLoggingToFile())
            qInstallMessageHandler(Logging::logMessageHandler);
        applyAcrobatProtectedModeFix();
        return 0;
    }
    if (options.action == StartOptions::Action::Help) {
        // No translation is installed yet: the box shows the source text.
        Prompt::information(nullptr, QCoreApplication::translate("main", "Информация"),
                            startHelpText());
        return 0;
    }

    if (Logging::isLoggingToFile() || options.console)
        qInstallMessageHandler(Logging::logMessageHandler);

    QNetworkProxy::setApplicationProxy(proxyFromSettings());

    const SeasonalArt art = seasonalArt(QDate::currentDate());
    QSplashScreen splash(renderSplash(art.splash));
    QApplication::setWindowIcon(QIcon(art.windowIcon));
    splash.show();

    registerFonts();

    QPlainTextEdit *console = nullptr;
    ClearConsoleDelPressedEventFilter *consoleFilter = nullptr;
    if (options.console) {
        console = createDebugConsole(&consoleFilter);
        Logging::setDebugConsole(console);
        console->show();
        // The failure went to stderr before the console existed; it is repeated here, now that the
        // handler and the console are both set.
        if (!logFailure.isEmpty())
            qWarning().noquote() << logFailure + QStringLiteral("/C:12");
    }

    // Must precede the window, whose constructor opens the catalogue. Each call prepends, so the
    // program's folder ends up searched before its sqldrivers subfolder.
    QCoreApplication::addLibraryPath(QDir(AppPaths::programDir()).filePath(QStringLiteral("sqldrivers")));
    QCoreApplication::addLibraryPath(AppPaths::programDir());

    int exitCode = 0;
    {
        MainWindow window;
        // An unusable window left its constructor before the link was created, and postShowInit()
        // would dereference that null pointer.
        if (!window.isUsable()) {
            qInstallMessageHandler(nullptr);
            Logging::closeLogFile();
            return CatalogueDamagedExitCode;
        }
        if (console) {
            QObject::connect(&window, &MainWindow::closeDebugLog, console, &QWidget::close);
            // Emitted at the end of the window's destructor, after the closing banner. The console
            // is detached from logging before its deletion is scheduled, so later messages do not
            // reach it.
            QObject::connect(&window, &MainWindow::deleteDebugLog, console, [console, consoleFilter] {
                Logging::setDebugConsole(nullptr);
                console->deleteLater();
                consoleFilter->deleteLater();
            });
        }
        // False changes nothing: the constructor has already hidden these rows.
        window.setFilesPageVisible(options.filesPage);

        // Shown first: finish() waits until the window is on screen.
        window.show();
        qDebug() << "Main window shown";
        splash.finish(&window);
        window.postShowInit();
        // After an early request exec() is skipped, exitCode stays 0 and the window is destroyed
        // as usual.
        if (!terminationRequested)
            exitCode = app.exec();
    }

    // Messages raised while statics are torn down go to Qt's default output.
    qInstallMessageHandler(nullptr);
    Logging::closeLogFile();
    return exitCode;
}
