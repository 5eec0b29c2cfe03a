#pragma once

#include <QMainWindow>
#include <QTranslator>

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
