#pragma once

#include "shell/configaccess.h"

#include "catalogue/catalogue_records.h"
#include "commands/changedsetcheck.h"
#include "config/configdocument.h"
#include "config/configfile.h"
#include "config/fileopengate.h"
#include "config/simpinswitch.h"
#include "form/pageview.h"
#include "form/pagewidgets/extcanbasepage.h"
#include "form/pagewidgets/fotocampage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/scriptpage.h"
#include "form/pagewidgets/serverpage.h"
#include "form/pagewidgets/simpage.h"
#include "form/pagewidgets/systempage.h"
#include "form/pagewidgets/tachopage.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class AuthenticationForm;
class CanBaseUpload;
class QComboBox;
class CanInterfaceEdits;
class ConfigBridge;
class ConfigForm;
class DevicePageHooks;
class FsRequestRouter;
class InterfacePageHooks;
class IoPageHooks;
class ModelSetupController;
class NetListEditor;
class SensorPageHooks;
class QTemporaryDir;
class ScriptAccess;
class QTimer;

// The tracker's configuration in the window: the read copy (what the tracker
// or a file holds; the link fills it), the working copy (what the pages
// show) and the changed set (the groups that differ from the read copy; the
// link's writer takes it); the pages filled from it and their change
// tracking (config/README.md); reading, refreshing and writing; the prompt
// after a refused password; the tracker password and SIM PIN results, and
// the operator presets; and the bridge the QML pages reach.
class ConfigController : public ConfigAccess
{
    Q_OBJECT

public:
    ConfigController(const WindowContext &context, FsRequestRouter &fileSystem, ModelSetupController &modelSetup,
                     ScriptAccess &scripts);
    ~ConfigController() override;

    void wire() override;
    void reset() override;
    void retranslate() override;

    const QJsonObject &readCopy() const override { return document.readCopy(); }
    const QJsonObject &workingCopy() const override { return document.working(); }
    const QJsonObject &changes() const { return document.changed(); }
    void setChanges(const QJsonObject &changes) { *document.changedSetObject() = changes; }
    bool hasChanges() const override { return document.hasChanges(); }
    bool trackerShown() const override { return configurationShown; }
    // A configuration write is on its way (its uploads first, then its groups).
    bool writeRunning() const;
    // The tracker holds this value now: the read copy says so.
    void setReadValue(const QString &group, const QString &field, const QString &value) override;
    // A field of the read copy as text; empty when the group or field is missing.
    QString getCurConfigParam(const QString &confName, const QString &paramName) const override;

    ConfigForm &pages() { return *form; }
    // A group rebuilt by a page's own rules (the BLE tables): stored as the
    // form stores its groups.
    void storeGroup(const QString &group, const QStringList &keyValues, bool changed) override;
    void bindMaskBoxes(int number, const QString &group, const QString &field,
                       const QVector<QCheckBox *> &boxes) override;
    void bindBleSensorCells(QTableWidget *table) override;
    void bindListenerCells(QTableWidget *table) override;
    void rebuildGroup(int number) override;
    std::optional<QString> keptText(const QWidget *widget) const override;
    void showUnedited(QWidget *widget) override;
    void emptyCells(const QList<QWidget *> &cells) override;
    QMap<int, bool> &flsSourceMap() override;
    // Asked before a write whether another external CAN base program goes first.
    void setCanBaseUpload(CanBaseUpload *upload) { canBaseUpload = upload; }

    // The hooks of the sensor pages, with the counts and the fuel source map of the last fill.
    SensorPageHooks &sensorPages() { return *sensorHooks; }
    // The edit states of CAN0 and CAN1 and the values they run.
    CanInterfaceEdits &canInterfaces() override { return *canEdits; }
    ConfigBridge &qmlBridge() { return *bridge; }
    // The network lists of the SIM page (re-stored after a file load).
    NetListEditor &networkLists() { return *netLists; }

    // Edits of the form are tracked (marked, put in the changed set) only
    // while this is on: off while a read or a firmware upload runs, or the
    // language changes; the fill switches it on again.
    void setTracking(bool on) override;
    // Hands the changed set to the link's writer, without asking.
    void writeChanges();

    // The SIM (0 or 1) of the PIN operation in progress, -1 when none.
    int pinSim() const { return pins->sim(); }
    void setPinSim(int sim) { pins->setSim(sim); }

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
    void extCanBaseUploadEnded() override;
    // The new tracker password of the system page: checked, asked, then sent.
    void changePasswordAsked();
    // The same without the question (the QML system page).
    void setNewPass(const QString &newPass);
    // The user edited the new password: it may be sent.
    void passUiChanged(const QString &text);
    // The "permanent connection" box was clicked: remote configuration is
    // switched at the tracker at once (on only with a password of its own).
    void useRemoteConfig(bool checked);
    // Resets the tracker's tamper sensor.
    void clearTamperState();
    // Live values of the Modbus parameters, by row.
    void updateModbusValues(const QMap<int, QString> &values);
    // The "statusMask" group edited in a status viewer.
    void storeStatusMaskGroup(const QStringList &keyValues, bool changed) override;

    // Configuration files (config/configfiles_slots.cpp). The open and save
    // buttons ask for a path; openConfFile is true when the file's read has
    // started (it is read away from the window's thread, which keeps
    // answering meanwhile; configFileOpened() tells how it ended; a second
    // file is refused while one is read),
    // saveConfFile when it was written (or, with a tracker whose autorun
    // script goes into the file, once its read has started); it asks before
    // replacing a file
    // unless the save dialog has asked already (replaceConfirmed).
    // sendConfFile writes the documents-folder copy without asking.
    void openFileSlot();
    bool openConfFile(QString filePath);
    void saveFileSlot();
    bool saveConfFile(QString filePath, bool replaceConfirmed = false);
    void sendConfFile();

signals:
    // Told once the link has been asked.
    void startWriteConfiguration(QJsonObject *changed);
    // The saved configuration's script has been read from the tracker.
    void scriptToSaveReadOk();

    // The script a loaded configuration carries is to go up to the tracker
    // before the write (scriptFromCfgWriteOk() of the script page ends it).
    void scriptUploadNeeded(QString path);
    // The tracker is asked to take a new password.
    void changePassword(QString newPass);
    // The tracker is asked to switch remote configuration on or off.
    void setupRemoteConfig(bool state);
    // A file whose read openConfFile started has been dealt with: applied,
    // or not (a box or a log line has said why).
    void configFileOpened(const QString &path, bool applied);

private:
    const PageView<SystemPageWidgets, SimPageWidgets, ServerPageWidgets, ScriptPageWidgets, ExtCanBasePageWidgets,
                   TachoPageWidgets, FotocamPageWidgets, FrameWidgets> ui;

    void fillProviderBoxes();
    // The server presets rebuilt for a model: the maker's, the catalogue's, "other".
    void setGpsServiceList(const QString &deviceType);
    QList<GPS_CONFIG> gpsServices(const QString &deviceType) const;
    void retranslateGpsServices();
    struct ServerPresetBox
    {
        QComboBox *box;
        const char *name, *host, *port; // the combo box, and its server's fields
    };
    QVector<ServerPresetBox> serverPresetBoxes() const;
    void fill(const QJsonObject &document);
    void onPasswordChanged(DevStates state);
    void onRemoteConfigSwitched(DevStates state);
    bool pauseTracking(DevStates state);
    void onLinkLost(DevStates state);
    void onReadStarted(DevStates state);
    void onGroupStored();
    bool newPasswordAllowed(const QString &password);
    // False when the password was not sent (the state line says why).
    // The change goes once the link is free: then `sent` runs, or `notSent`.
    void sendNewPassword(const QString &password, std::function<void()> sent = {},
                         std::function<void()> notSent = {});
    bool writeBeforeClosing();
    // A write confirmed waits in the queue for the link.
    bool writeWaiting() const;
    bool closeAroundTheWrite();
    // Edits not written are dropped only when the user says so.
    bool discardChanges();
    // Work kept aside meets the read of a tracker: kept as the changes to
    // write, or dropped, as the user chooses.
    void offerKept();
    struct KeptWork;
    QString keptQuestion(const KeptWork &work) const;
    bool readScriptToSave();
    bool scriptToSaveRead();

    // Configuration files (config/configfiles_slots.cpp).
    void wireFiles();
    FileOpenGate::Verdict fileTarget() const;
    void refuseFileWhileBusy();
    bool applyFile(const QString &filePath, const ConfigFile::Parsed &parsed);
    bool applyConnected(const QJsonObject &loaded);
    void applyOffline(const QJsonObject &loaded);
    bool offerFilePassword(const QString &password, bool thenRemoteConfig);
    bool fileSwitchesRemoteConfigOn(const QJsonObject &loaded) const;
    void offerRemoteConfig();
    void afterFileApplied(const QJsonObject &loaded);
    ConfigFile::SaveKeys fileKeys() const;
    bool startScriptRead();
    void scriptReadEnded();
    bool writeConfFile(const QString &filePath, const std::optional<QJsonObject> &script);
    std::optional<QJsonObject> canProgramToSave() const;

    // The write, in steps (config/configcontroller_write.cpp).
    enum class WriteStep { None, Script, CanBase };
    bool startScriptUpload();
    void afterScript();
    void afterCanBase();
    void abandonWrite(const QString &reason);
    void waitFor(WriteStep step, int boundMs);

    FsRequestRouter &fileSystem;
    ModelSetupController &modelSetup;
    ScriptAccess &scripts;
    CanBaseUpload *canBaseUpload = nullptr;
    ConfigDocument document;
    ConfigForm *form = nullptr;
    // Where the user sees each field, for the write's refusals.
    FieldPlaces fieldPlaces;
    ConfigBridge *bridge = nullptr;
    DevicePageHooks *devicePages = nullptr;
    NetListEditor *netLists = nullptr;
    CanInterfaceEdits *canEdits = nullptr;
    std::unique_ptr<IoPageHooks> ioHooks;
    std::unique_ptr<SensorPageHooks> sensorHooks;
    std::unique_ptr<InterfacePageHooks> interfaceHooks;
    // The next password prompt first says that the last password was wrong.
    bool wrongPassword = false;
    QPointer<AuthenticationForm> passwordPrompt;
    SimPinSwitch *pins = nullptr;
    QList<GPRS_CONFIG> providerList;
    QList<GPS_CONFIG> serverPresets;
    std::optional<QString> gpsDeviceType; // whose servers the lists offer
    // A configuration save waits for the script it holds.
    bool waitFsAuth = false;
    QByteArray savedFileBody;
    // The wait of a save for that script, while it runs, its bound and the
    // file it is for.
    bool waitingForScript = false;
    QString pendingSavePath;
    // Remote configuration a file switches on is offered once the tracker
    // holds the file's password: after the change is answered, when the
    // window is ready again.
    enum class RemoteConfigOffer { None, AfterPassword, WhenReady };
    RemoteConfigOffer remoteConfigOffer = RemoteConfigOffer::None;

    // The pages show a configuration file opened with no tracker.
    bool offlineFile = false;
    // A configuration file is being read.
    bool readingFile = false;
    // The window closes: a file read meanwhile is not applied.
    bool windowClosing = false;
    // Work not written that the window's reset would drop, asked about once
    // the next read is in: that configuration, edited (whole), or the changed
    // groups of a tracker that went away (only those, so that another
    // tracker gets none of the old one's other values as changes).
    struct KeptWork
    {
        QJsonObject values;
        bool fromFile = false;
        QString serial; // the tracker the edits were made for
        bool chosen = false; // kept by the user's answer: shown over the read without asking again
    };
    bool keepForRead = false; // the read to come keeps the edits as changes over it
    std::optional<KeptWork> kept;

    WriteStep writeStep = WriteStep::None;
    QTimer *writeWait = nullptr;
    QTimer *scriptReadBound = nullptr; // the bound of a save's wait for the script
    // The private folder a configuration's script is written to before it goes up.
    std::unique_ptr<QTemporaryDir> scriptFolder;
    bool wholeReadRunning = false;   // a configuration read runs (not a page's few values)
    bool configurationShown = false; // the last whole read is on the pages, its tracker still there
};
