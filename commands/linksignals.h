#pragma once

#include "commands/records.h"
#include "link/devstates.h"
#include "link/linkquestion.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// What the link tells the rest of the program: the signals of DeviceInterface,
// which derives from this class. Connect to them through DeviceInterface
// (&DeviceInterface::statusReaded); only the link emits them.
class LinkSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // ---- USB discovery ----
    void selectDevice(QStringList ports);
    void hideRefreshButton(bool hide);
    void checkGetStatusState();
    void openBtDev(QString key);
    // ---- end of USB discovery ----

    // ---- Bluetooth ----
    void scanBtDevs();
    // One line for the open selection dialog.
    void appendDeviceToBtList(QString line);
    // Whether a Bluetooth radio is there (the window's Bluetooth button follows it).
    void btRadioFound(bool found);
    // ---- end of Bluetooth ----

    void changeDeviceStatus(DevStates state);
    // A question for the user, or a notice to show (see the comment of DeviceInterface).
    void questionRaised(const LinkQuestion &question);
    // The open question `id` needs no answer any more: the link was lost or a
    // new read began.
    void questionDropped(int id);
    void deviceAnswerWaitCancel();
    void printToTerminal(const QString &html);
    // A configuration read (or a list of reads a page asked) has ended;
    // `noAnswerList` names, by keyword, the reads whose groups it did not
    // get: answered "Not supported!", not answered, or not in a usable form.
    void parceAnswerComplite(const QStringList &noAnswerList);
    void setProgress(int maximum);
    void setProgressValue(int value);
    void syslogCmdRecv();
    // The switch-off of switchDebugOutputOff() is over: answered, or not
    // within its time-out.
    void debugOutputOffEnded();
    void updateModemStatus(MODEM_STATUS status);
    // A complete answer, just before it is dispatched under the outstanding
    // request; for observers such as the benchmark and the tests.
    void answerComplete(quint16 commandId, const QString &answer);
    // The answer to the request `id` has been handled (shown, or dropped when
    // nothing handles it) and nothing was asked again: who asked may step on.
    void answerHandled(quint16 id);

    // Identification and login.
    void setCurrentFwVer(DEVICE_PARAMS params);
    void authenticationFail();
    void updateImei(QString imei);
    void updateBootVer(QString bootVer);

    // Readings.
    void statusReaded(DEVICE_STATUS *status);
    void fuelParams(QList<FUEL_PARAMS> fuel, QList<BLE_FUEL_PARAMS> bleFuel, QList<IN_FUEL_PARAMS> inFuel,
                    QList<FMS_CAN_FUEL_PARAMS> fmsCanFuel, CAN_BASE_FUEL_PARAMS canBaseFuel);
    void oneWireStatus(ONEWIRE_STATUS status);
    void updateAccValues(ACC_VALUES values);
    void updateCanLogData(CANLOG_DATA data);
    void updateIQFreezeParams(IQFREEZE_PARAMS params);
    void updateFmsData(FMS_DATA data);
    void updateRfid(QList<RFID_PARAMS> keys);
    void updatePowerParams(POWER_PARAMS params);
    void updateLlsReport(QList<LLS_REPORT> *report);
    void updateSats(QList<SAT_PARAMS> *sats);
    void updateLbsParams(LBS_PARAMS params);
    void updateWifiStatus(WIFI_STATUS status);
    void updateTachoValues(TACHO_VALUES values);
    void answerNetInfo(NET_INFO info);
    void updateBleIdValues(QList<BLE_ID_VALUE> values);
    void updateCanBaseValues(CAN_BASE_VALUES values);
    void updateEcoConfig(ECO_CONFIG config);
    void updateEcoValues(ECO_VALUES values);
    void updateWifiBssidList(QList<WIFI_BSSID_PARAMS> list);
    void updateBboxRecords(BBOX_REC_COUNTS counts);
    void updateInternalTemp(QString temp);
    void updateOdometr(QString value);
    void analogInput(QString value);
    void updateAccVibValue(QString value);
    void setOutputState(QString outState, int outNum);
    void updateOut1State(QString state);
    void updateOutputsStates(QStringList states);
    void updateGeoValues(QString first, QString second);
    void updateCanValues(QMap<int, QString> values);
    void updateBleSensors(QMap<int, QString> first, QMap<int, QString> second, QMap<int, QString> third);
    void updateAmxValues(QMap<QString, QString> values);
    void updateModbusValues(QMap<int, QString> values);
    void updateCanBaseParamMask(QString mask);
    void updateExtCanBaseValues(QMap<QString, QString> values);
    void detectCanBaseTs(QString vehicle);

    // Fuel sensors through the RS-485 pass-through; tracker file checks.
    void updateFlsInfo(QString answer);
    void updateFlsSmooth(QString answer);
    void updateItalonFlsLevels(QString answer);
    void answerSetSmoothing(QString _answer);
    void answerSetFlsMinLevel(QString _answer);
    void answerSetFlsMaxLevel(QString _answer);
    void answerCheckFile(int fileSize, uint crc);

    // Files and scripts.
    void fsAuthorizationRequest();
    void setRootDirectories(QList<QStringList> roots);
    void answerDirectoryList(QStringList entries);
    void answerCheckExistFile(bool exists);
    // The tracker refused an "RmFile" (a removal succeeds with DEV_FILE_REMOVED).
    void fileRemoveRefused();
    void checkUpdateFileAnswer(bool exists, int size);
    void getFwHeaderAnswer(QString version);
    void setScriptState(QString state, QString scriptPath);
    void setSnapshotFilePath(QString path);

    // History.
    void setHistoryColumnHeader(QStringList header);
    void answerBboxParams(BBOX_PARAMS params);
    void setRecordParams(QStringList record);

    // BLE scan.
    void answerGetBleScanStatus(int bleDevCount);
    void answerGetBleScanRecord(BLE_DEV_PARAMS device);

    // CAN.
    void setCanBaud(QString baud);
    void setCanBaudError();
    void setCan1Baud(QString baud);
    void setCan1BaudError();
    void updateCanIdCount(int count);
    void addCanScanParams(QList<CAN_SCAN_PARAMS> params);
    void currentCanFilterUpdated(bool status, QMap<quint32, can_flt_t> canFilterChanges = {});
    void currentCanPusherUpdated(bool status, QMap<quint32, can_push_t> canPusherChanges = {});
    void currentCanBaseProgUpdated(bool status, uint prog = 0);
    void can0CurrentParamsSet(bool status, can_params_t canParams = {});
    void can1CurrentParamsSet(bool status, can_params_t canParams = {});
    void currentCanFilterDiscart(bool status);
    void currentCanPusherDiscart(bool status);
    void currentCanBaseProgDiscart(bool status);
    void can0CurrentParamsReset(bool status);
    void can1CurrentParamsReset(bool status);
};
