#pragma once

#include "shell/featurecontroller.h"

#include "catalogue/catalogue_records.h"
#include "config/configdocument.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class AuthenticationForm;
class CanInterfaceEdits;
class ConfigBridge;
class ConfigForm;
class FsRequestRouter;
class InterfacePageHooks;
class IoPageHooks;
class ModelSetupController;
class SensorPageHooks;
class QTemporaryDir;
class ScriptController;
class QTimer;

// The tracker's configuration in the window: the read copy (what the tracker
// or a file holds; the link fills it), the working copy (what the pages
// show) and the changed set (the groups that differ from the read copy; the
// link's writer takes it); the pages filled from it and their change
// tracking (config/README.md); reading, refreshing and writing; the prompt
// after a refused password; the tracker password and SIM PIN results, and
// the operator presets; and the bridge the QML pages reach.
class ConfigController : public FeatureController
{
    Q_OBJECT

public:
    ConfigController(const WindowContext &context, FsRequestRouter &fileSystem, ModelSetupController &modelSetup,
                     ScriptController &scripts);
    ~ConfigController() override;

    void wire() override;
    void reset() override;

    const QJsonObject &readCopy() const { return document.readCopy(); }
    const QJsonObject &workingCopy() const { return document.working(); }
    const QJsonObject &changes() const { return document.changed(); }
    void setChanges(const QJsonObject &changes) { *document.changedSetObject() = changes; }
    bool hasChanges() const { return document.hasChanges(); }
    // The tracker holds this value now: the read copy says so.
    void setReadValue(const QString &group, const QString &field, const QString &value);
    // A field of the read copy as text; empty when the group or field is missing.
    QString getCurConfigParam(const QString &confName, const QString &paramName) const;

    ConfigForm &pages() { return *form; }
    // A group rebuilt by a page's own rules (the BLE tables): stored as the
    // form stores its groups.
    void storeGroup(const QString &group, const QStringList &keyValues, bool changed);

    // The hooks of the sensor pages, with the counts and the fuel source map of the last fill.
    SensorPageHooks &sensorPages() { return *sensorHooks; }
    // The edit states of CAN0 and CAN1 and the values they run.
    CanInterfaceEdits &canInterfaces() { return *canEdits; }
    ConfigBridge &qmlBridge() { return *bridge; }

    // Edits of the form are tracked (marked, put in the changed set) only
    // while this is on: off while a read or a firmware upload runs, or the
    // language changes; the fill switches it on again.
    void setTracking(bool on);
    // Hands the changed set to the link's writer, without asking.
    void writeChanges();

    // The SIM (0 or 1) of the PIN operation in progress, -1 when none.
    int pinSim() const { return pinSimIndex; }
    void setPinSim(int sim) { pinSimIndex = sim; }

public slots:
    // The end of every command-list exchange of the link.
    void readXmlBuffer(QStringList noAnswerList);
    // The configuration read again from the tracker.
    void readConfig();
    // A tracker that stopped answering is read again; otherwise trackers are searched.
    void refreshDeviceList();
    // Asks, then writes the changed set (a configuration's script and another
    // external CAN base program go first). False when nothing was started.
    bool writeConfig();
    // The tracker refused the password: the user is asked for the right one.
    void authenticationRequest();
    // The external CAN base program that a write sent first has gone up (or failed).
    void extCanBaseUploadEnded();

signals:
    // Requests to the link.
    void startReadConfiguration();
    void startWriteConfiguration(QJsonObject *changed);
    void enumerateDevices();
    void disconnectDevice();
    void getFileFromDevice(QString devFilePath, QString pcFilePath, int offset, QByteArray *arr);
    // The saved configuration's script has been read from the tracker.
    void scriptToSaveReadOk();

    // A configuration read has started: the CAN pages' edit states go back to idle.
    void readStarted();
    // A configuration read has ended (or another exchange): the CAN pages
    // show what the tracker runs.
    void readEnded();
    // The script a loaded configuration carries is to go up to the tracker
    // before the write (scriptFromCfgWriteOk() of the script page ends it).
    void scriptUploadNeeded(QString path);
    // A write begins: another external CAN base program goes first. True when
    // an upload started (endUploadExtCanBaseProg() of its page ends it).
    bool extCanBaseUploadNeeded();

private:
    void fillProviderBoxes();
    void fill(const QJsonObject &document);
    void onPinResult(DevStates state);
    void onPasswordChanged(DevStates state);
    void onRemoteConfigSwitched(DevStates state);
    bool pauseTracking(DevStates state);
    void onLinkLost(DevStates state);
    void onReadStarted(DevStates state);
    void onGroupStored();
    bool writeBeforeClosing();
    bool readScriptToSave();
    bool scriptToSaveRead();

    // The write, in steps (config/configcontroller_write.cpp).
    enum class WriteStep { None, Script, CanBase };
    bool startScriptUpload();
    void afterScript();
    void afterCanBase();
    void abandonWrite(const QString &reason);
    void waitFor(WriteStep step, int boundMs);

    FsRequestRouter &fileSystem;
    ModelSetupController &modelSetup;
    ScriptController &scripts;
    ConfigDocument document;
    ConfigForm *form = nullptr;
    ConfigBridge *bridge = nullptr;
    CanInterfaceEdits *canEdits = nullptr;
    std::unique_ptr<IoPageHooks> ioHooks;
    std::unique_ptr<SensorPageHooks> sensorHooks;
    std::unique_ptr<InterfacePageHooks> interfaceHooks;
    // The next password prompt first says that the last password was wrong.
    bool wrongPassword = false;
    QPointer<AuthenticationForm> passwordPrompt;
    int pinSimIndex = -1;
    QList<GPRS_CONFIG> providerList;
    // A configuration save waits for the script it holds.
    bool waitFsAuth = false;
    QByteArray savedFileBody;

    WriteStep writeStep = WriteStep::None;
    QTimer *writeWait = nullptr;
    // The private folder a configuration's script is written to before it goes up.
    std::unique_ptr<QTemporaryDir> scriptFolder;
};
