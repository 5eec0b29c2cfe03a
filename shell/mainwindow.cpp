#include "shell/mainwindow.h"

#include "catalogue/catalogue_check.h"
#include "catalogue/db_worker.h"
#include "shell/apppaths.h"
#include "shell/settings.h"
#include "shell/version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QLocale>

namespace {

// __DATE__ reads like "Dec 17 2026" (a day below 10 is padded with a blank).
QString buildDate()
{
    const QString text = QString::fromLatin1(__DATE__).simplified();
    const QDate date = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(960, 600);
    appDirPath = QCoreApplication::applicationDirPath();

    // The banners stay on one line each, so that every line of a log file
    // carries its kind and time stamp.
    qDebug().noquote() << "-----------------Configurator started-----------------";
    qDebug().noquote() << QStringLiteral("Version: %1 revision: %2 build date: %3")
                              .arg(QLatin1String(AppVersion::version),
                                   QLatin1String(AppVersion::revision), buildDate());

    dbWorker = new DB_Worker(this);
    if (!checkCatalogueAtStart(dbWorker, this)) {
        usable = false;
        return;
    }

    installTranslation();
    readSettings();
    qDebug() << "Configurator settings read OK!";

    const QStringList arguments = QCoreApplication::arguments();
    no3d = arguments.contains(QStringLiteral("-no3d"));
    noReadCfg = arguments.contains(QStringLiteral("-noreadcfg"));
    qDebug() << "Variables init OK!";
    qDebug() << "App constructor end, start enumerate devices...";
}

MainWindow::~MainWindow()
{
    qDebug().noquote() << "-----------------Configurator closed.-----------------";
    emit deleteDebugLog();
}

void MainWindow::installTranslation()
{
    language = settingValue(QStringLiteral("Language"), QStringLiteral("lang")).toString();
    // A missing translation leaves the Russian source texts; nothing to report.
    translator.load(AppPaths::shippedPath(QStringLiteral("translations/") + language
                                          + QStringLiteral(".qm")),
                    QStringLiteral("."));
    QCoreApplication::installTranslator(&translator);
}

void MainWindow::readSettings()
{
    const QString tank = QStringLiteral("TankCalibration");
    autoContinuationEnabled = settingValue(tank, QStringLiteral("AutoContinuationEnable")).toBool();
    autoContinuationTime = settingValue(tank, QStringLiteral("AutoContinuationTime")).toInt();

    const QString device = QStringLiteral("Device");
    statusPollInterval = settingValue(device, QStringLiteral("GetStatusTime")).toInt();
    savedStatusPollInterval = statusPollInterval;
    scriptDirectory = settingValue(device, QStringLiteral("ScriptDirectory")).toString();
    snapshotDirectory = settingValue(device, QStringLiteral("SnapshotDirectory")).toString();
    extCanBaseProgPath = settingValue(device, QStringLiteral("ExtCanBaseProgPath")).toString();

    statusSurvey = settingValue(QStringLiteral("Survey"), QStringLiteral("Status")).toBool();
}

void MainWindow::setFilesPageVisible(bool visible)
{
    filesPageVisible = visible;
}

void MainWindow::postShowInit()
{
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "Close event received" << "/C:16";
    emit closeDebugLog();
    event->accept();
}
