#pragma once

#include "shell/featurecontroller.h"

#include "catalogue/catalogue_records.h"
#include "link/devstates.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

class FsRequestRouter;
class QSignalMapper;

// The tracker's configuration in the window: the read copy (what the tracker
// or a file holds; the link fills it), the working copy (what the pages
// show) and the changed set (the groups that differ from the read copy; the
// link's writer takes it), the form's change tracking, the tracker password
// and SIM PIN results, and the operator presets.
class ConfigController : public FeatureController
{
    Q_OBJECT

public:
    ConfigController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;
    void reset() override;

    const QJsonObject &readCopy() const { return configFromDevice; }
    const QJsonObject &workingCopy() const { return workingConfig; }
    const QJsonObject &changes() const { return changedConfig; }
    void setChanges(const QJsonObject &changes) { changedConfig = changes; }
    bool hasChanges() const { return !changedConfig.isEmpty(); }
    // The tracker holds this value now: the read copy says so.
    void setReadValue(const QString &group, const QString &field, const QString &value);
    // A field of the read copy as text; empty when the group or field is missing.
    QString getCurConfigParam(const QString &confName, const QString &paramName) const;

    // Edits of the form are tracked (marked, put in the changed set) only
    // while this is on: off while a read or a firmware upload runs.
    void setTracking(bool on);
    // Hands the changed set to the link's writer.
    void writeChanges();

    // The SIM (0 or 1) of the PIN operation in progress, -1 when none.
    int pinSim() const { return pinSimIndex; }
    void setPinSim(int sim) { pinSimIndex = sim; }

public slots:
    // The end of every command-list exchange of the link.
    void readXmlBuffer(QStringList noAnswerList);

signals:
    // Requests to the link.
    void startWriteConfiguration(QJsonObject *changed);
    void getFileFromDevice(QString devFilePath, QString pcFilePath, int offset, QByteArray *arr);
    // The saved configuration's script has been read from the tracker.
    void scriptToSaveReadOk();

    // The pages are to show the read copy.
    void fillNeeded();
    // A configuration read has started: the CAN pages' edit states go back to idle.
    void readStarted();
    // A write begins: the chosen external CAN base program goes first.
    void extCanBaseUploadNeeded();

private:
    void fillProviderBoxes();
    void onPinResult(DevStates state);
    void onPasswordChanged(DevStates state);
    void onRemoteConfigSwitched(DevStates state);
    bool pauseTracking(DevStates state);
    void onLinkLost(DevStates state);
    void onReadStarted(DevStates state);
    bool writeBeforeClosing();
    bool readScriptToSave();
    bool scriptToSaveRead();

    FsRequestRouter &fileSystem;
    QJsonObject configFromDevice;
    QJsonObject workingConfig;
    QJsonObject changedConfig;
    QSignalMapper *changeConfigMapper = nullptr;
    QSignalMapper *editConfigMapper = nullptr;
    // The next password prompt first says that the last password was wrong.
    bool wrongPassword = false;
    int pinSimIndex = -1;
    QList<GPRS_CONFIG> providerList;
    // A configuration save waits for the script it holds.
    bool waitFsAuth = false;
    QByteArray savedFileBody;
};
