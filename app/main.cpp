#include "app/programwindow.h"
#include "catalogue/catalogue_check.h"
#include "core/apppaths.h"
#include "core/logging.h"
#include "shell/debugconsole.h"
#include "core/prompt.h"
#include "core/settings.h"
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
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSplashSize = 374;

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

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// "-?", "/?" and "-help": the options go to standard output, in the
// configured language, and into the help box when there is a screen to
// show it on; nothing of the window starts.
int showStartHelp(int &argc, char *argv[], const StartOptions &options)
{
    const bool withBox = displayAvailable();
    std::unique_ptr<QCoreApplication> app;
    if (withBox)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    // "-log" before the help option still opens the day's log file.
    if (options.log)
        Logging::openLogFile(Logging::logFilePath(QDate::currentDate()), nullptr);

    QTranslator translator;
    if (translator.load(AppPaths::shippedPath(QStringLiteral("translations/") + configuredLanguage()
                                              + QStringLiteral(".qm"))))
        QCoreApplication::installTranslator(&translator);
    const QString text = startHelpText();
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
    if (withBox) {
        installPromptBoxes();
        Prompt::information(nullptr, QCoreApplication::translate("main", "Информация"), text);
    }
    Logging::closeLogFile();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QCoreApplication::setApplicationName(QStringLiteral("Конфигуратор Орвик7ХХ"));
    QCoreApplication::setOrganizationName(QStringLiteral("Веларис"));
    // The desktop entry's name: the desktop shows the entry's icon and name
    // for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVIK7XX_APP_ID));

    // Decided before the application object: the help needs no display.
    const StartOptions earlyOptions = parseStartOptions(argumentsOf(argc, argv));
    if (earlyOptions.action == StartOptions::Action::Help)
        return showStartHelp(argc, argv, earlyOptions);

    QApplication app(argc, argv);
    installPromptBoxes();
    // A request to end that comes before the event loop runs (start-up runs
    // short nested loops) is remembered; quit() alone would be lost.
    bool terminationRequested = false;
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
        if (Logging::isLoggingToFile())
            qInstallMessageHandler(Logging::logMessageHandler);
        applyAcrobatProtectedModeFix();
        return 0;
    }
    if (Logging::isLoggingToFile() || options.console)
        qInstallMessageHandler(Logging::logMessageHandler);

    // The defaults start-up writes into settings.conf go to the file together.
    auto startupWrites = std::make_unique<SettingsWriteBatch>();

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
        if (!logFailure.isEmpty())
            qWarning().noquote() << logFailure + QStringLiteral("/C:12");
    }

    QCoreApplication::addLibraryPath(QDir(AppPaths::programDir()).filePath(QStringLiteral("sqldrivers")));
    QCoreApplication::addLibraryPath(AppPaths::programDir());

    int exitCode = 0;
    {
        ProgramWindow window;
        if (!window.isUsable()) {
            qInstallMessageHandler(nullptr);
            Logging::closeLogFile();
            return CatalogueDamagedExitCode;
        }
        if (console) {
            QObject::connect(&window, &MainWindow::closeDebugLog, console, &QWidget::close);
            QObject::connect(&window, &MainWindow::deleteDebugLog, console, [console, consoleFilter] {
                Logging::setDebugConsole(nullptr);
                console->deleteLater();
                consoleFilter->deleteLater();
            });
        }
        window.setFilesPageVisible(options.filesPage);

        // Shown first: finish() waits until the window is on screen.
        window.show();
        qDebug() << "Main window shown";
        splash.finish(&window);
        // A settings file that cannot be used is told once, over the window,
        // from the event loop (never inside the work that found it).
        setSettingsProblemHandler([&window](const SettingsProblem &problem) {
            const SettingsNotice notice = settingsProblemNotice(problem);
            QTimer::singleShot(0, &window, [&window, notice] { Prompt::warning(&window, notice.title, notice.text); });
        });
        window.postShowInit();
        startupWrites.reset();
        if (!terminationRequested)
            exitCode = app.exec();
        setSettingsProblemHandler({});
    }

    // Messages raised while statics are torn down go to Qt's default output.
    qInstallMessageHandler(nullptr);
    Logging::closeLogFile();
    return exitCode;
}
