/*
 * Reads the device catalogue and the CAN base, two SQLite files opened read-only on separate
 * connections. For a device, getFwGroup() turns model code and firmware version into a group name,
 * and setCurrentFwGroup() loads that group's table, which the command, page and element lookups
 * then read from memory. The other catalogue lookups open the connection on demand and leave it
 * open. Closing or reopening it costs the loaded group its rows, so forgetGroup() has to come
 * first. The CAN base calls need initExtCanBase() before them, and setLang() picks the language
 * variant of tables and columns.
 */
#include "catalogue/db_worker.h"

#include "core/naturalcompare.h"
#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// A connection of its own lets the CAN base be closed and exchanged while devices.db stays open.
const char canBaseConnection[] = "canBaseDB";

// A name from a table without columns per language (operators, vehicles,
// script errors) in the interface's language where the translations know it
// (the context "Catalogue"); any other name is data and shown as it is.
QString catalogueName(const QString &name)
{
    // translate() returns its source text when it knows no translation, so unknown names pass
    // through unchanged. The UTF-8 copy is a temporary that lives until the call has returned.
    return name.isEmpty() ? name : QCoreApplication::translate("Catalogue", name.toUtf8().constData());
}

// Group table columns (read by position).
enum GroupColumn {
    // The numbers are positions in the table: the status commands stand between the Russian and
    // the English elements, so a column inserted in the middle would shift the ones after it.
    CommandColumn = 0,
    PageColumn = 1,
    ElementsRuColumn = 2,
    StatusCommandColumn = 3,
    ElementsEnColumn = 4,
    ElementsEsColumn = 5,
};

// A log line with the console colour tag the message handler understands.
void logTagged(const QString &text, int colour)
{
    // "DB check OK" with colour 17 becomes "DB check OK/C:17".
    qDebug().noquote() << text + QStringLiteral("/C:%1").arg(colour);
}

QString cellText(const QSqlTableModel *model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

// Needed beside cellText(), which turns NULL into an empty text, and beside toInt(), which turns
// it into 0.
bool cellIsNull(const QSqlTableModel *model, int row, int column)
{
    return model->data(model->index(row, column)).isNull();
}

// The catalogue files are read-only data: never let SQLite create or change them.
void useReadOnly(QSqlDatabase &db, const QString &path)
{
    // Both settings take effect at the next open(). With the read-only option a missing file makes
    // open() fail, where SQLite would otherwise create an empty database.
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
}

} // namespace

DB_Worker::DB_Worker(QObject *parent)
    : QObject(parent)
{
    // Without a name this takes Qt's default connection; a second DB_Worker would replace the
    // first one's, which the destructor allows for.
    database = new QSqlDatabase(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")));
    useReadOnly(*database, devicesDbPath());
}

DB_Worker::~DB_Worker()
{
    // The group model reads through the connection and has to go before it is closed.
    forgetGroup();
    deinitExtCanBase();
    database->close();
    // Remove the default connection only while it is still this object's.
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    // The driver pointer tells whose connection now holds the default name; passing false keeps
    // the lookup from opening it. The handle is deleted before removeDatabase(), which expects no
    // handle in use.
    const bool ours = QSqlDatabase::database(connection, false).driver() == database->driver();
    delete database;
    database = nullptr;
    if (ours)
        QSqlDatabase::removeDatabase(connection);
}

QString DB_Worker::devicesDbPath()
{
    return AppPaths::shippedPath(QStringLiteral("devices.db"));
}

QString DB_Worker::canBaseDownloadPath()
{
    return AppPaths::writablePath(QStringLiteral("sharedbase.db"));
}

QString DB_Worker::canBaseDbPath()
{
    // A downloaded base goes before the shipped one as soon as the file exists. The choice is made
    // anew on each call, but a connection that is already open stays with its file until
    // deinitExtCanBase().
    const QString downloaded = canBaseDownloadPath();
    if (QFileInfo::exists(downloaded))
        return downloaded;
    return AppPaths::shippedPath(QStringLiteral("sharedbase.db"));
}

// The main window shows these texts, so they are translated in its context.
QString DB_Worker::checkDbFailureTitle()
{
    return QCoreApplication::translate("MainWindow", "Ошибка");
}

QString DB_Worker::checkDbFailureText()
{
    return QCoreApplication::translate(
        "MainWindow", "Невозможно запустить конфигуратор, нарушена целосность файлов программы. "
                      "Выполните переустановку конфигуратора.");
}

QStringList DB_Worker::missingTables(const QStringList &tables)
{
    // The fixed tables of devices.db; the model and group tables differ by product.
    static const char *const required[] = {
        "mainInfo", "ids", "gprsList", "gpsList", "statusBits",
        "modemStatus", "wifiStatus", "scriptErrStates", "can_base",
    };
    QStringList missing;
    // contains() minds the case here although SQLite does not, so a table named "MainInfo" would
    // be reported as missing "mainInfo". The tables with a language suffix are not part of the
    // check.
    for (const char *table : required) {
        if (!tables.contains(QLatin1String(table)))
            missing.append(QLatin1String(table));
    }
    return missing;
}

// SQL cannot bind a table name as a parameter, so names that become part of a statement are
// matched against this pattern first. An empty name fails it, and so does "710.B" because of the
// dot.
bool DB_Worker::isSafeTableName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z_]+$"));
    return pattern.match(name).hasMatch();
}

bool DB_Worker::checkDb()
{
    const QString path = devicesDbPath();
    if (!QFileInfo::exists(path)) {
        qDebug().noquote() << "Database NOT exists.";
        return false;
    }
    useReadOnly(*database, path);
    if (!database->isValid()) {
        qDebug().noquote() << "DB Error: " + database->lastError().text();
        return false;
    }
    if (!database->open()) {
        qDebug().noquote() << "Error open DB.";
        qDebug().noquote() << database->lastError().text();
        return false;
    }

    // The check passes only when SQLite itself reports the file intact and
    // the tables the catalogue reads are there (an empty file is intact).
    bool intact = false;
    {
        // The query sits in a block of its own so that its statement is finished before close()
        // below.
        QSqlQuery query(*database);
        if (!query.exec(QStringLiteral("PRAGMA integrity_check;"))) {
            qDebug().noquote() << "Error DB! " + query.lastError().text();
        } else if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
            qDebug().noquote() << "Error DB! " + query.value(0).toString();
        } else if (const QStringList missing = missingTables(database->tables()); !missing.isEmpty()) {
            qDebug().noquote() << "Error DB! missing tables: " + missing.join(QStringLiteral(", "));
        } else {
            intact = true;
            logTagged(QStringLiteral("DB check OK"), 17);
        }
    }
    // The connection is left closed after a passed check too; the lookups open it again when they
    // need it.
    database->close();
    return intact;
}

QString DB_Worker::getMainInfo(QString paramName)
{
    // Reopening an open connection would drop the loaded group's rows.
    if (!database->isOpen() && !database->open()) {
        qDebug().noquote() << "DB Error: " + database->lastError().text();
        return QString();
    }
    return lastValueOf(QStringLiteral("SELECT value FROM mainInfo WHERE param = ?;"),
                       QStringLiteral("value"), paramName);
}

// "en" gives the suffix "_en", which is appended to table names ("statusBits_en") and to the
// elements column. Russian is the unsuffixed form and also the fallback for a refused code.
// Lookups read the suffix on each call, so a change applies without loading the group again.
void DB_Worker::setLang(QString lang)
{
    if (lang == QLatin1String("ru") || lang.isEmpty()) {
        langSuffix.clear();
    } else if (isSafeTableName(lang)) {
        langSuffix = QLatin1Char('_') + lang;
    } else {
        qWarning() << "Catalogue language refused:" + lang;
        langSuffix.clear();
    }
}

// Searches the model's table, "orvik" plus the code, for the row whose version range holds the
// firmware and returns the group name from its second column. An empty result means a refused
// code, no version, an unreadable table or an unsupported firmware. The group is only named here;
// setCurrentFwGroup() loads it.
QString DB_Worker::getFwGroup(QString curFwVer, QString devId)
{
    // A new identification replaces whatever group the last one loaded.
    forgetGroup();
    commandList.clear();
    statusCommandList.clear();

    const QString table = QStringLiteral("orvik") + devId;
    if (!isSafeTableName(devId)) {
        logTagged(QStringLiteral("Model code refused: ") + devId, 12);
        return QString();
    }
    if (curFwVer.isEmpty()) {
        logTagged(QStringLiteral("FW Not found"), 17);
        return QString();
    }
    // open() on an open connection closes it first, which is one reason why the group was dropped
    // above.
    if (!database->open()) {
        qDebug().noquote() << "DB Error: " + database->lastError().text();
        return QString();
    }
    qDebug().noquote() << "DataBase open OK";
    qDebug().noquote() << "Set model device: " + table;

    QString result;
    {
        QSqlTableModel model(nullptr, *database);
        model.setTable(table);
        if (!model.select()) {
            logTagged(QStringLiteral("Set model ERROR!"), 12);
            database->close();
            return QString();
        }
        // The SQLite driver cannot report the size of a result, so the model fetches rows in
        // portions and rowCount() covers only those fetched so far. Without this loop a long table
        // would be cut off.
        while (model.canFetchMore())
            model.fetchMore();
        qDebug().noquote() << "Set model OK!";

        // Every row is tested: when several ranges hold the version, the last wins.
        QStringList knownVersions;
        QList<QPair<QString, QString>> ranges;
        int hitRow = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            // "1.2-1.8" gives the bounds 1.2 and 1.8. A cell without a dash leaves the second
            // bound empty, as value() returns an empty text for a missing part.
            const QStringList bounds = cellText(&model, row, 0).split(QLatin1Char('-'));
            const QString from = bounds.value(0);
            const QString to = bounds.value(1);
            knownVersions << from << to;
            ranges.append({from, to});
            // Both bounds belong to the range. With the rows "1.0-1.9" and "1.5-2.0", version 1.5
            // lies inside the first and equals a bound of the second, so the second row is taken.
            if (naturalCompare(from, curFwVer) == 0 || naturalCompare(to, curFwVer) == 0) {
                logTagged(QStringLiteral("cur fw found explicitly!"), 10);
                hitRow = row;
            } else if (naturalCompare(from, curFwVer) < 0 && naturalCompare(to, curFwVer) > 0) {
                logTagged(QStringLiteral("cur fw found in range!"), 10);
                hitRow = row;
            }
        }

        if (hitRow < 0 && !ranges.isEmpty()) {
            // With the ranges "1.0-1.4" and "2.0-2.6" the highest version is 2.6. Firmware 1.7
            // lies in the gap below it and gets an empty result; firmware 3.0 is newer and gets
            // the row of 2.6.
            const QString highest = naturalSort(knownVersions).constLast();
            if (naturalCompare(highest, curFwVer) >= 0) {
                // Between or below the known ranges: not supported.
                database->close();
                return QString();
            }
            // Newer than everything listed: use the group of the newest firmware.
            qDebug().noquote() << "SELECTED LAST FW IN DB: " + highest;
            // Here the first row that has the highest version as a bound wins, unlike in the
            // search above.
            for (int row = 0; row < ranges.size() && hitRow < 0; ++row) {
                if (naturalCompare(ranges.at(row).first, highest) == 0
                    || naturalCompare(ranges.at(row).second, highest) == 0)
                    hitRow = row;
            }
        }

        if (hitRow < 0) {
            logTagged(QStringLiteral("FW Not found"), 17);
        } else {
            result = cellText(&model, hitRow, 1);
            logTagged(QStringLiteral("FW Group: ") + result, 17);
        }
    }
    database->close();
    return result;
}

// Loads the group's table and leaves the connection open for it. groupLoaded is set as the very
// last step, so after any early return the object answers as if it had no group: no command or
// page is supported and no element has values.
void DB_Worker::setCurrentFwGroup(QString fwGroup)
{
    // The lists and lookups belong to one group: a new group replaces them.
    forgetGroup();
    commandList.clear();
    statusCommandList.clear();
    if (!database->isOpen() && !database->open()) {
        qDebug().noquote() << "DB Error: " + database->lastError().text();
        return;
    }
    if (!isSafeTableName(fwGroup))
        return;

    groupModel = new QSqlTableModel(this, *database);
    groupModel->setTable(fwGroup);
    if (!groupModel->select())
        return;
    while (groupModel->canFetchMore())
        groupModel->fetchMore();

    for (int row = 0; row < groupModel->rowCount(); ++row) {
        // The columns are independent lists side by side in one table, so a shorter one ends in
        // NULL cells. They are skipped because toInt() would turn each into a command 0.
        if (!cellIsNull(groupModel, row, CommandColumn))
            commandList.append(groupModel->data(groupModel->index(row, CommandColumn)).toInt());
    }
    for (int row = 0; row < groupModel->rowCount(); ++row) {
        if (!cellIsNull(groupModel, row, StatusCommandColumn))
            statusCommandList.append(
                groupModel->data(groupModel->index(row, StatusCommandColumn)).toInt());
    }

    QStringList commands;
    for (int id : qAsConst(commandList))
        commands << QString::number(id);
    QStringList statusCommands;
    for (int id : qAsConst(statusCommandList))
        statusCommands << QString::number(id);
    logTagged(QStringLiteral("Supported commands: ") + commands.join(QLatin1Char(',')), 12);
    logTagged(QStringLiteral("Supported status commands: ") + statusCommands.join(QLatin1Char(',')),
              16);
    groupLoaded = true;
}

bool DB_Worker::checkSupportedCmd(int cmd)
{
    // Until a group has loaded, every command counts as unsupported.
    return groupLoaded && commandList.contains(cmd);
}

QList<int> DB_Worker::getCommandList()
{
    logTagged(QStringLiteral("*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*"), 17);
    return commandList;
}

QList<int> DB_Worker::getStatusCommandList()
{
    return statusCommandList;
}

QList<GPRS_CONFIG> DB_Worker::getProviderList()
{
    QList<GPRS_CONFIG> list;
    if (!openForLookup())
        return list;
    QSqlTableModel *model = selectWholeTable(QStringLiteral("gprsList"));
    if (!model)
        return list;
    // sort() runs the select again, which drops the rows selectWholeTable() had fetched beyond the
    // first portion; hence the second fetch loop. The order follows the names as stored, before
    // translation.
    model->sort(0, Qt::AscendingOrder);
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (cellIsNull(model, row, 0))
            continue;
        GPRS_CONFIG preset;
        preset.name = catalogueName(cellText(model, row, 0));
        preset.apn = cellText(model, row, 1);
        preset.login = cellText(model, row, 2);
        preset.password = cellText(model, row, 3);
        preset.icon = cellText(model, row, 4);
        list.append(preset);
    }
    delete model;
    return list;
}

QList<GPS_CONFIG> DB_Worker::getGpsList(QString devName)
{
    QList<GPS_CONFIG> list;
    if (!openForLookup())
        return list;
    QSqlTableModel *model = selectWholeTable(QStringLiteral("gpsList"));
    if (!model)
        return list;
    // Only English has a name column of its own; every other language starts from column 0.
    const int nameColumn = langSuffix == QLatin1String("_en") ? 1 : 0;
    model->sort(nameColumn, Qt::AscendingOrder);
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (cellIsNull(model, row, nameColumn))
            continue;
        // Column 5 ties a preset to one device model, compared exactly; NULL offers it to every
        // model.
        if (!cellIsNull(model, row, 5) && cellText(model, row, 5) != devName)
            continue;
        GPS_CONFIG preset;
        preset.name = cellText(model, row, nameColumn);
        // Other languages than those of the table: the translations' name,
        // else the English one.
        if (!langSuffix.isEmpty() && nameColumn == 0) {
            // catalogueName() hands an unknown name back unchanged, and that is how a missing
            // translation is recognised. The English name from column 1 then takes its place, or
            // the stored name stays if that cell is NULL.
            const QString translated = catalogueName(preset.name);
            preset.name = translated != preset.name || cellIsNull(model, row, 1) ? translated : cellText(model, row, 1);
        }
        preset.host = cellText(model, row, 2);
        preset.port = cellText(model, row, 3);
        preset.icon = cellText(model, row, 4);
        list.append(preset);
    }
    delete model;
    return list;
}

bool DB_Worker::checkSupportPage(QString pageName)
{
    if (!groupLoaded || !groupModel)
        return false;
    // The name must match the whole cell, including case.
    for (int row = 0; row < groupModel->rowCount(); ++row) {
        if (!cellIsNull(groupModel, row, PageColumn)
            && cellText(groupModel, row, PageColumn) == pageName)
            return true;
    }
    return false;
}

QStringList DB_Worker::getFormElements(QString elementName)
{
    if (!groupLoaded || !groupModel || elementName.isEmpty())
        return QStringList();

    // "en" and "es" select their own columns, and any other suffix starts at the Russian one. The
    // header test then moves to English if the table has no column for the language: "_de" without
    // an "elements_de" column ends at column 4.
    int column = ElementsRuColumn;
    if (langSuffix == QLatin1String("_en"))
        column = ElementsEnColumn;
    else if (langSuffix == QLatin1String("_es"))
        column = ElementsEsColumn;
    // A group without texts in the user's language answers in English.
    if (groupModel->record().indexOf(QStringLiteral("elements") + langSuffix) < 0)
        column = ElementsEnColumn;
    // A group table may be too narrow for the chosen column; this then counts as having no
    // elements.
    if (column >= groupModel->columnCount())
        return QStringList();

    // The cell is "name;value,value,...". Only a cell whose name equals the
    // asked one counts: a longer name that merely begins with it is another element.
    for (int row = 0; row < groupModel->rowCount(); ++row) {
        if (cellIsNull(groupModel, row, column))
            continue;
        const QStringList parts = cellText(groupModel, row, column).split(QLatin1Char(';'));
        if (parts.first() != elementName)
            continue;
        // "in0;a,b" gives the list a, b. A cell without a semicolon gives a list of one empty
        // text, not an empty list, so a listed element without values still differs from one that
        // is absent. The first matching row ends the search.
        return parts.value(1).split(QLatin1Char(','));
    }
    return QStringList();
}

QMap<int, STATUS_STRUCT> DB_Worker::getStatusBits()
{
    QMap<int, STATUS_STRUCT> bits;
    if (!openForLookup())
        return bits;
    // Each language has its own table; if it cannot be read the map stays empty, with no fallback
    // to another language.
    QSqlTableModel *model = selectWholeTable(QStringLiteral("statusBits") + langSuffix);
    if (!model)
        return bits;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (cellIsNull(model, row, 0))
            continue;
        STATUS_STRUCT bit;
        bit.bitNumber = model->data(model->index(row, 0)).toInt();
        bit.bitName = cellText(model, row, 1);
        bit.textClear = cellText(model, row, 2);
        bit.textSet = cellText(model, row, 3);
        bit.hasIcon = cellText(model, row, 4);
        bit.iconLabel = cellText(model, row, 5);
        bit.boldWhenSet = cellText(model, row, 6);
        bit.toolTip = cellText(model, row, 7);
        bit.rowIndex = model->data(model->index(row, 8)).toInt();
        // Keyed by the stored row position, so iterating gives the display order and not the order
        // of bit numbers. A repeated position replaces the earlier row.
        bits.insert(bit.rowIndex, bit);
    }
    delete model;
    return bits;
}

// Afterwards the plain lookups open the connection again by themselves, but the group has to be
// loaded anew with setCurrentFwGroup().
void DB_Worker::closeDb()
{
    forgetGroup();
    commandList.clear();
    statusCommandList.clear();
    if (database->isOpen()) {
        database->close();
        logTagged(QStringLiteral("Close DB"), 17);
    }
}

int DB_Worker::getIdByName(QString _name)
{
    if (!openForLookup())
        return -1;
    QSqlTableModel *model = selectWholeTable(QStringLiteral("ids"));
    if (!model)
        return -1;
    const int row = findIdsRowByName(model, _name);
    // -1 stands for an unknown name as well as for an unreadable table. The id is read before the
    // model is deleted, because the row number means nothing without it.
    const int id = row < 0 ? -1 : model->data(model->index(row, 1)).toInt();
    delete model;
    return id;
}

QString DB_Worker::getNameById(int _id)
{
    if (!openForLookup())
        return QString();
    QSqlTableModel *model = selectWholeTable(QStringLiteral("ids"));
    if (!model)
        return QString();
    QString name;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The id is compared as text, so 710 finds a cell that reads "710"; the first such row
        // wins.
        if (!cellIsNull(model, row, 1) && cellText(model, row, 1) == QString::number(_id)) {
            name = cellText(model, row, 0);
            break;
        }
    }
    delete model;
    return name;
}

QMap<QString, int> DB_Worker::getDevNameList()
{
    QMap<QString, int> names;
    if (!openForLookup())
        return names;
    QSqlTableModel *model = selectWholeTable(QStringLiteral("ids"));
    if (!model)
        return names;
    for (int row = 0; row < model->rowCount(); ++row) {
        // If a name occurs twice the later row's id stays; the map sorts the names.
        if (!cellIsNull(model, row, 0) && !cellIsNull(model, row, 1))
            names.insert(cellText(model, row, 0), model->data(model->index(row, 1)).toInt());
    }
    delete model;
    return names;
}

QString DB_Worker::getReqVerByName(QString _name)
{
    if (!openForLookup())
        return QString();
    QSqlTableModel *model = selectWholeTable(QStringLiteral("ids"));
    if (!model)
        return QString();
    const int row = findIdsRowByName(model, _name);
    // The column is found by its header and may be absent; the answer is then empty, the same as
    // for an unknown model.
    const int column = model->record().indexOf(QStringLiteral("reqVer"));
    const QString version = (row < 0 || column < 0) ? QString() : cellText(model, row, column);
    delete model;
    return version;
}

QString DB_Worker::getCMEErr(QString errCode)
{
    if (!openForLookup())
        return QString();
    // The suffix can go straight into the SQL text because setLang() accepts only codes that pass
    // isSafeTableName(); the error code itself is bound as a value.
    const QString table = QStringLiteral("cmeerr") + langSuffix;
    return lastValueOf(QStringLiteral("SELECT err_name FROM %1 WHERE err_code = ?;").arg(table),
                       QStringLiteral("err_name"), errCode);
}

QMap<int, QString> DB_Worker::getModemStatus()
{
    return readCodeTexts(QStringLiteral("modemStatus") + langSuffix);
}

QMap<int, QString> DB_Worker::getWifiStatus()
{
    return readCodeTexts(QStringLiteral("wifiStatus") + langSuffix);
}

QString DB_Worker::getErrStateName(QString errCode)
{
    if (!openForLookup())
        return QString();
    return catalogueName(lastValueOf(QStringLiteral("SELECT stateName FROM scriptErrStates WHERE stateNum = ?;"),
                                     QStringLiteral("stateName"), errCode));
}

QMap<int, QString> DB_Worker::getCanBaseData()
{
    QMap<int, QString> vehicles;
    if (!openForLookup())
        return vehicles;
    QSqlQuery query(*database);
    if (!query.exec(QStringLiteral("SELECT * FROM can_base;")))
        return vehicles;
    while (query.next()) {
        // Vehicle and option are translated one by one and joined afterwards, so the translations
        // need no entry for each combination. An empty or NULL option leaves the vehicle name
        // without brackets.
        const QString vehicle = catalogueName(query.value(QStringLiteral("vehicle")).toString());
        const QString option = catalogueName(query.value(QStringLiteral("vehicle_opt")).toString());
        vehicles.insert(query.value(QStringLiteral("id")).toInt(),
                        option.isEmpty() ? vehicle : vehicle + " (" + option + ")");
    }
    return vehicles;
}

// Opens the CAN base if it is not open yet and returns its version, or an empty text on failure. A
// repeated call keeps the open connection with its old file, so deinitExtCanBase() has to run
// before a newly downloaded base can be picked up.
QString DB_Worker::initExtCanBase()
{
    // An existing connection is reused, since adding the name again would replace it under its
    // users. Passing false leaves the opening to the code below, after the path has been set.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(canBaseConnection))
                          ? QSqlDatabase::database(QLatin1String(canBaseConnection), false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                      QLatin1String(canBaseConnection));
    const QString path = canBaseDbPath();
    if (!QFileInfo::exists(path)) {
        logTagged(QStringLiteral("Error: DB file not found at ") + path, 12);
        return QString();
    }
    if (!db.isOpen()) {
        useReadOnly(db, path);
        if (!db.open()) {
            logTagged(QStringLiteral("Error opening CAN DB: ") + db.lastError().text(), 12);
            return QString();
        }
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT db_ver FROM MainInfo"));
    if (!query.exec()) {
        logTagged(QStringLiteral("CAN DB query error: ") + query.lastError().text(), 12);
        return QString();
    }
    return query.next() ? query.value(0).toString() : QString();
}

void DB_Worker::deinitExtCanBase()
{
    if (!QSqlDatabase::contains(QLatin1String(canBaseConnection)))
        return;
    {
        // The handle lives in an inner block because removeDatabase() must not find one still in
        // use.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(canBaseConnection), false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(canBaseConnection));
}

QMap<int, QString> DB_Worker::getExtCanBaseData(int fmtVer)
{
    QMap<int, QString> programs;
    // Nothing is opened here: without an earlier initExtCanBase() the handle is invalid or closed
    // and the result is empty.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(canBaseConnection), false);
    if (!db.isValid() || !db.isOpen()) {
        qDebug().noquote() << "Error: canBaseDB is not open!";
        return programs;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("\n        SELECT ID, name, rev\n        FROM Progs\n"
                                 "        WHERE fmtVer <= :fmtVer\n        ORDER BY name ASC\n    "));
    // Selects the programs whose format version is at most the given one, so a caller that passes
    // 3 gets formats up to 3.
    query.bindValue(QStringLiteral(":fmtVer"), fmtVer);
    if (!query.exec()) {
        qDebug().noquote() << "Error fetching Progs list: " + query.lastError().text();
        return programs;
    }
    while (query.next()) {
        // Revisions 0 and 1 show the bare name; revision 3 adds " (rev 3)".
        const int rev = query.value(QStringLiteral("rev")).toInt();
        const QString name = catalogueName(query.value(QStringLiteral("name")).toString());
        programs.insert(query.value(QStringLiteral("ID")).toInt(),
                        rev < 2 ? name : name + " (rev " + QString::number(rev) + ")");
    }
    return programs;
}

ExtCanProgramData DB_Worker::getProgramDataById(int progId)
{
    ExtCanProgramData data;
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(canBaseConnection), false);
    if (!db.isValid() || !db.isOpen()) {
        qDebug().noquote() << "Error: canBaseDB is not open!";
        return data;
    }

    QSqlQuery progQuery(db);
    progQuery.prepare(QStringLiteral("SELECT prog FROM Progs WHERE ID = :id"));
    progQuery.bindValue(QStringLiteral(":id"), progId);
    if (!progQuery.exec() || !progQuery.next()) {
        qDebug().noquote() << "Error fetching program binary: " + progQuery.lastError().text();
        return data;
    }
    data.prog = progQuery.value(0).toByteArray();
    // The result is valid once the program itself has been read. If the parameter query then
    // fails, the program is still returned, with an empty parameter list.
    data.valid = true;

    QSqlQuery query(db);
    // One row comes back per parameter and bit. The left join keeps bits that have no description,
    // with empty texts, while a parameter without a row in Params is dropped. The ordering is what
    // makes each bits list ascend.
    query.prepare(QStringLiteral(
        "\n        SELECT\n            pp.pIndx,\n            p.pName,\n            p.pDesc,\n"
        "            pp.pbIndx,\n            pp.pMode,\n            pb.pbName,\n"
        "            pb.pbDesc\n        FROM pParams pp\n"
        "        JOIN Params p ON pp.pIndx = p.pIndx\n"
        "        LEFT JOIN ParamsBits pb ON pp.pIndx = pb.pIndx AND pp.pbIndx = pb.pbIndx\n"
        "        WHERE pp.ID = :id\n        ORDER BY pp.pIndx, pp.pbIndx\n    "));
    query.bindValue(QStringLiteral(":id"), progId);
    if (!query.exec()) {
        qDebug().noquote() << "Error fetching program parameters: " + query.lastError().text();
        return data;
    }

    // Folds the rows into one record per parameter. Rows (5, NULL), (7, 0) and (7, 1) give
    // parameter 5 without bits and parameter 7 with the bits 0 and 1. The parameter's own pMode
    // comes from its first row, while each bit takes that of its own row.
    QMap<int, ExtCanParam> params;
    while (query.next()) {
        const int pIndx = query.value(0).toInt();
        if (!params.contains(pIndx)) {
            ExtCanParam param;
            param.pIndx = pIndx;
            param.pName = query.value(1).toString();
            param.pDesc = query.value(2).toString();
            param.pMode = query.value(4).toBool();
            params.insert(pIndx, param);
        }
        // Tested for NULL because toInt() would make a parameter without bits look as if it had
        // bit 0.
        if (!query.value(3).isNull()) {
            ExtCanParamBit bit;
            bit.pbIndx = query.value(3).toInt();
            bit.pbName = query.value(5).toString();
            bit.pbDesc = query.value(6).toString();
            bit.pMode = query.value(4).toBool();
            params[pIndx].bits.append(bit);
        }
    }
    // values() follows the map's keys, which gives the ascending pIndx the record promises.
    data.params = params.values();
    return data;
}

// Leaves an open connection alone, because opening it again would cost the loaded group its rows.
// No lookup closes it afterwards; that is left to closeDb(), getFwGroup() and the destructor.
bool DB_Worker::openForLookup()
{
    if (database->isOpen())
        return true;
    if (database->open())
        return true;
    qDebug().noquote() << "Error open DB: " + database->lastError().text();
    return false;
}

// The whole table, every row fetched; null when the table cannot be read.
QSqlTableModel *DB_Worker::selectWholeTable(const QString &table)
{
    if (!isSafeTableName(table))
        return nullptr;
    // The caller deletes the model when done. The parent would free it only together with the
    // DB_Worker, so a forgotten one would pile up with each lookup.
    auto *model = new QSqlTableModel(this, *database);
    model->setTable(table);
    if (!model->select()) {
        delete model;
        return nullptr;
    }
    while (model->canFetchMore())
        model->fetchMore();
    return model;
}

QMap<int, QString> DB_Worker::readCodeTexts(const QString &table)
{
    QMap<int, QString> texts;
    if (!openForLookup())
        return texts;
    QSqlTableModel *model = selectWholeTable(table);
    if (!model)
        return texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Column 0 is the code and column 1 its text; rows without a code are skipped, and a
        // repeated code keeps the later text.
        if (!cellIsNull(model, row, 0))
            texts.insert(model->data(model->index(row, 0)).toInt(), cellText(model, row, 1));
    }
    delete model;
    return texts;
}

// Model names match whole, ignoring case: "Orvik710" is not "Orvik710.B".
int DB_Worker::findIdsRowByName(QSqlTableModel *model, const QString &name) const
{
    // The first matching row wins, and -1 means none.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!cellIsNull(model, row, 0)
            && cellText(model, row, 0).compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// Runs a statement with a single placeholder and returns the named column of the last row, so a
// later duplicate overrides an earlier one. A failed query and a result without rows both give an
// empty text.
QString DB_Worker::lastValueOf(const QString &sql, const QString &column, const QVariant &bound)
{
    QString value;
    QSqlQuery query(*database);
    query.prepare(sql);
    query.addBindValue(bound);
    if (!query.exec())
        return value;
    while (query.next())
        value = query.value(column).toString();
    return value;
}

// Has to run before the connection is closed or reopened. It leaves the two command lists as they
// are, and getCommandList() returns its list without asking for groupLoaded, so the callers that
// start over or close the database clear them too. The pointer is reset because this may run
// several times in a row.
void DB_Worker::forgetGroup()
{
    groupLoaded = false;
    delete groupModel;
    groupModel = nullptr;
}
