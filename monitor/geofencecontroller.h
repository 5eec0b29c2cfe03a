#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/geofencepage.h"
#include "link/devstates.h"
#include "monitor/kmlloader.h"

#include <QByteArray>
#include <QString>

#include <memory>

class FsRequestRouter;
class GeofenceMapController;
class QTemporaryFile;

// The geofence file: a KML file opened on the PC and shown on the map,
// uploaded byte for byte to the tracker's chosen memory as "geofence.kml",
// read back from there and shown, and what was read saved to the PC.
class GeofenceController : public FeatureController
{
    Q_OBJECT

public:
    GeofenceController(const WindowContext &context, FsRequestRouter &fileSystem, GeofenceMapController &map);
    ~GeofenceController() override;

    void wire() override;

    // The largest geofence file a tracker memory takes (-1: no limit).
    static qint64 sizeLimit(const QString &folder);

    QString openedFile() const { return kmlFilePath; }
    QByteArray trackerFile() const { return kmlData; }
    bool isBusy() const { return kmlReadRequested || kmlWriteRequested; }

public slots:
    // The four buttons of the page; the file operations ask for the file first.
    void openKmlFile();
    void saveKmlFile();
    void readFromTracker();
    void writeToTracker();
    // The same with the file already chosen. The open is true when the
    // file's read has started (away from the window's thread);
    // kmlFileOpened() tells how it ended.
    bool openKmlFileAt(const QString &path);
    void saveKmlFileAt(const QString &path);

signals:
    // A PC file whose read openKmlFileAt started: shown on the map, or not
    // (a box or a log line has said why).
    void kmlFileOpened(const QString &path, bool shown);

private:
    const PageView<GeofencePageWidgets> ui;

    QString folder() const;
    QString startFolder() const;
    bool logIn();
    bool checkGeofenceFile();
    bool geofenceFileRead();
    void existenceAnswered(bool exists);
    void continueRead(bool exists);
    void continueWrite(bool exists);
    void endRequest();
    void onRequestEnded(DevStates state);
    bool show(const KmlLoader::Result &result, bool fromTracker);

    FsRequestRouter &fileSystem;
    GeofenceMapController &map;
    bool kmlWriteRequested = false;
    bool kmlReadRequested = false;
    // The PC file last opened: what an upload sends.
    QString kmlFilePath;
    // A PC file is being read: a second one waits for no turn, it is refused.
    bool readingFile = false;
    // The window closes: a PC file read meanwhile is not shown.
    bool windowClosing = false;
    // The bytes last read from the tracker: what a save writes.
    QByteArray kmlData;
    // The bytes whose size was checked, held for the link to send.
    std::shared_ptr<QTemporaryFile> upload;
    // The tracker memory of the transfer running.
    QString transferFolder;
};
