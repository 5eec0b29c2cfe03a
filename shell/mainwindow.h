#pragma once

#include <QMainWindow>
#include <QTranslator>

// Model identification
#include "commands/records.h"
#include "link/devstates.h"
#include <QList>
#include <QString>
namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QSceneLoader;
}
class DeviceInterface;
class ModelFormApplier;
// End of model identification

class DB_Worker;

// The one top-level window of the configurator: frameless, fixed 960 x 600.
// This is its frame; the pages, the tracker link and the features are built
// into it by their own folders.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Makes the tracker file-system page reachable ("-fs").
    void setFilesPageVisible(bool visible);
    // Work that needs the window on screen; runs once after the first show.
    void postShowInit();
    // False when the device catalogue could not be used: the user has been
    // told and the program must end.
    bool isUsable() const { return usable; }

signals:
    void closeDebugLog();
    void deleteDebugLog();

protected:
    void closeEvent(QCloseEvent *event) override;

    // Model identification (catalogue/mainwindow_catalogue.cpp)
public slots:
    // Sets the window up for the identified model and firmware: title and
    // labels, option words, firmware group, pages and model-dependent
    // widgets, 3D model, firmware-update offer.
    void setCurrentFwVer(DEVICE_PARAMS params);

public:
    // Set by setCurrentFwVer, read by the other features.
    QString lastFwVer;             // firmware version of the tracker
    QString devType;               // model code ("710_B")
    QString fwVer;                 // device type string as reported ("Orvik710.B")
    bool hostingSupport = false;
    bool keySupport = false;
    bool fwSupported = false;      // writing and status polling refuse while false
    bool multiCommands = false;
    QList<int> statusCmdList;
    int statusCmdCount = 0;
    quint32 statusBitMask = 0;
    int inputsCount = 0;
    int outputsCount = 0;
    bool allFls = false;
    int netListMaxCount = 64;
    bool wifiSupport = false;
    int fmtVer = 0;

private:
    // Used by setCurrentFwVer; owned and kept up to date elsewhere.
    DevStates globalState = DEV_DISCONNECTED;
    DeviceInterface *deviceInterface = nullptr;
    QString canBaseVersion;
    Qt3DRender::QSceneLoader *terminalSceneLoader = nullptr;
    Qt3DCore::QTransform *terminalTransform = nullptr;
    // End of model identification

private:
    void readSettings();
    void installTranslation();

    DB_Worker *dbWorker = nullptr;
    bool usable = true;
    QString appDirPath;
    QString language;
    QTranslator translator;
    int statusPollInterval = 0;
    int savedStatusPollInterval = 0;
    QString scriptDirectory;
    QString snapshotDirectory;
    QString extCanBaseProgPath;
    bool statusSurvey = true;
    bool autoContinuationEnabled = false;
    int autoContinuationTime = 0;
    bool noReadCfg = false;
    bool no3d = false;
    bool filesPageVisible = false;
};
