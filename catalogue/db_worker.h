#pragma once

#include "catalogue/catalogue_records.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;
class QSqlTableModel;

// The device catalogue: answers questions about the connected tracker model
// and firmware from devices.db (shipped beside the program, only ever read),
// and reads the CAN program base sharedbase.db through a second connection.
//
// devices.db lives beside the program (AppPaths::shippedPath). sharedbase.db
// is replaced by downloads, so the copy under the writable root
// (AppPaths::writablePath) is used when it exists; until the first download
// the development copy shipped beside the program is read instead. Both files
// are opened read-only; a download always goes to canBaseDownloadPath().
//
// Several slots are answered through direct signal connections and used as
// synchronous calls: everything runs in the GUI thread.
class DB_Worker : public QObject
{
    Q_OBJECT

public:
    explicit DB_Worker(QObject *parent = nullptr);
    ~DB_Worker() override;

    static QString devicesDbPath();
    static QString canBaseDbPath();       // the file initExtCanBase() opens
    static QString canBaseDownloadPath(); // where a downloaded base belongs

    // The message the window shows before it quits when checkDb() fails.
    static QString checkDbFailureTitle();
    static QString checkDbFailureText();

    // True for a name that may be spliced into SQL as a table name.
    static bool isSafeTableName(const QString &name);
    // The fixed tables of devices.db that `tables` lacks.
    static QStringList missingTables(const QStringList &tables);

public slots:
    bool checkDb();
    QString getMainInfo(QString paramName);
    void setLang(QString lang);
    QString getFwGroup(QString curFwVer, QString devId);
    void setCurrentFwGroup(QString fwGroup);
    bool checkSupportedCmd(int cmd);
    QList<int> getCommandList();
    QList<int> getStatusCommandList();
    QList<GPRS_CONFIG> getProviderList();
    QList<GPS_CONFIG> getGpsList(QString devName);
    bool checkSupportPage(QString pageName);
    QStringList getFormElements(QString elementName);
    QMap<int, STATUS_STRUCT> getStatusBits();
    void closeDb();
    int getIdByName(QString _name);
    QString getNameById(int _id);
    QMap<QString, int> getDevNameList();
    QString getReqVerByName(QString _name);
    QString getCMEErr(QString errCode);
    QMap<int, QString> getModemStatus();
    QMap<int, QString> getWifiStatus();
    QString getErrStateName(QString errCode);
    QMap<int, QString> getCanBaseData();

    QString initExtCanBase();
    void deinitExtCanBase();
    QMap<int, QString> getExtCanBaseData(int fmtVer);
    ExtCanProgramData getProgramDataById(int progId);

private:
    bool openForLookup();
    QSqlTableModel *selectWholeTable(const QString &table);
    QMap<int, QString> readCodeTexts(const QString &table);
    int findIdsRowByName(QSqlTableModel *model, const QString &name) const;
    QString lastValueOf(const QString &sql, const QString &column, const QVariant &bound);
    void forgetGroup();

    QSqlDatabase *database = nullptr;
    QSqlTableModel *groupModel = nullptr;
    bool groupLoaded = false;
    QList<int> commandList;
    QList<int> statusCommandList;
    QString langSuffix;
};
