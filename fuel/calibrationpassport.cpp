/*
 * Builds the calibration passport as one HTML string and composes the name of its PDF. html()
 * first turns the input into a map of display texts keyed by V, then walks the general rows and
 * the rows of the scenario, which pair labels with keys, and looks each key up in that map. The
 * step tables and their charts follow, picked by the same scenario number. The row layouts hold
 * untranslated labels, so the language is settled when a page is built and not when the program
 * starts.
 */
#include "fuel/calibrationpassport.h"

#include "fuel/passportpieces.h"

#include <QDate>
#include <QDebug>
#include <QMap>
#include <QTime>
#include <QUrl>

namespace CalibrationPassport {

namespace {

using namespace PassportPieces;

// What a cell of the information table shows.
enum class V {
    // values() stores no text for None, so looking it up yields an empty string; that is how a row
    // with one filled half leaves the other half blank. A key used in a layout but not filled in
    // values() would print an empty cell in the same silent way.
    None, ContrAgent, VehicleModel, Installer1, VehicleBrand, Installer2, VehicleNum, Customer, PostCustomer,
    CalTime1, Start1, End1, PourTime1, CalTime2, Start2, End2, PourTime2,
    TankCount, Vol1, Vol2, VolBoth, Actual1, Actual2,
    TrackerSn, TrackerFw, Model1, Model2, Sn1, Sn2, Fw1, Fw2, Reset1, ResetBoth,
    Temperature, Smooth1, Smooth2, Empty1, Full1, Empty2, Full2, Lat, Lon, Cell,
    SumAlgorithm, AverageAlgorithm, Independent, Communicating,
};

// One line of the information table: two pairs of label and key, side by side. The labels are
// plain literals marked for translation, and label() translates them later. The literal itself is
// the lookup key, so even a trailing space counts, and editing one detaches it from its existing
// translation.
struct Row
{
    const char *label1;
    V value1;
    const char *label2;
    V value2;
};

// These rows come before the scenario rows for any scenario number, even one that scenarioRows()
// does not know.
const QVector<Row> generalRows = {
    {QT_TRANSLATE_NOOP("PassportTexts", "Контрагент:"), V::ContrAgent, QT_TRANSLATE_NOOP("PassportTexts", "Модель:"), V::VehicleModel},
    {QT_TRANSLATE_NOOP("PassportTexts", "Установщик 1:"), V::Installer1, QT_TRANSLATE_NOOP("PassportTexts", "Марка:"), V::VehicleBrand},
    {QT_TRANSLATE_NOOP("PassportTexts", "Установщик 2:"), V::Installer2, QT_TRANSLATE_NOOP("PassportTexts", "Гос. номер:"), V::VehicleNum},
    {QT_TRANSLATE_NOOP("PassportTexts", "Представитель заказчика:"), V::Customer, QT_TRANSLATE_NOOP("PassportTexts", "Должность:"), V::PostCustomer},
};

// Scenario 1. Only first-sensor keys appear, and this is the one layout with Reset1, a bare yes or
// no; the layouts with two sensors use ResetBoth, which names each sensor.
const QVector<Row> oneSensorRows = {
    {QT_TRANSLATE_NOOP("PassportTexts", "Общее время тарировки:"), V::CalTime1, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Время начала тарировки (UTC):"), V::Start1, QT_TRANSLATE_NOOP("PassportTexts", "Количество баков:"), V::TankCount},
    {QT_TRANSLATE_NOOP("PassportTexts", "Время окончания тарировки (UTC):"), V::End1, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака (паспорт):"), V::Vol1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Общее время проливов:"), V::PourTime1, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака (факт):"), V::Actual1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Абонентский терминал SN:"), V::TrackerSn, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа: "), V::Model1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW терминала:"), V::TrackerFw, QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа:"), V::Fw1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа:"), V::Sn1, QT_TRANSLATE_NOOP("PassportTexts", "Сброс сглаживания перед началом:"), V::Reset1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Температура топлива:"), V::Temperature, QT_TRANSLATE_NOOP("PassportTexts", "Cглаживание по окончанию:"), V::Smooth1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого:"), V::Empty1, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного:"), V::Full1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Широта:"), V::Lat, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Долгота:"), V::Lon, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Данные LBS:"), V::Cell, nullptr, V::None},
};

// One tank with two sensors (scenarios 2 and 3 differ in three rows).
QVector<Row> oneTankTwoSensorRows(bool sum)
{
    // The opening rows are the same for both algorithms except for the pour time label, whose two
    // spellings differ by a space before the colon and so are separate translation keys.
    QVector<Row> rows = {
        {QT_TRANSLATE_NOOP("PassportTexts", "Общее время тарировки:"), V::CalTime1, nullptr, V::None},
        {QT_TRANSLATE_NOOP("PassportTexts", "Время начала тарировки (UTC):"), V::Start1, QT_TRANSLATE_NOOP("PassportTexts", "Количество баков:"), V::TankCount},
        {QT_TRANSLATE_NOOP("PassportTexts", "Время окончания тарировки (UTC):"), V::End1, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака (паспорт):"), V::Vol1},
        {sum ? QT_TRANSLATE_NOOP("PassportTexts", "Общее время проливов :") : QT_TRANSLATE_NOOP("PassportTexts", "Общее время проливов:"), V::PourTime1, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака (факт):"),
         V::Actual1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Абонентский терминал SN:"), V::TrackerSn, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа 1: "), V::Model1},
    };
    // The identity and firmware blocks make up five rows in either order, so both passports have
    // fifteen rows after the general ones.
    const QVector<Row> identity = {
        {QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа 1:"), V::Sn1, QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа 2:"), V::Sn2},
    };
    const QVector<Row> firmware = {
        {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW терминала:"), V::TrackerFw, QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа 1:"), V::Fw1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа 2:"), V::Fw2, nullptr, V::None},
        {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого ДУТа 1:"), V::Empty1, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного ДУТа 1:"), V::Full1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого ДУТа 2:"), V::Empty2, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного ДУТа 2:"), V::Full2},
    };
    // The sum passport names the serial numbers before the firmware, the
    // average one after the levels.
    rows += sum ? identity + firmware : firmware + identity;
    // The algorithm cell is chosen by key and not by text: with sum set the row carries
    // SumAlgorithm, and values() supplies the translated wording.
    rows += {
        {QT_TRANSLATE_NOOP("PassportTexts", "Температура топлива:"), V::Temperature, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа 2: "), V::Model2},
        {QT_TRANSLATE_NOOP("PassportTexts", "Широта:"), V::Lat, QT_TRANSLATE_NOOP("PassportTexts", "Алгоритм расчета:"), sum ? V::SumAlgorithm : V::AverageAlgorithm},
        {QT_TRANSLATE_NOOP("PassportTexts", "Долгота:"), V::Lon, QT_TRANSLATE_NOOP("PassportTexts", "Сброс сглаживания перед началом:"), V::ResetBoth},
        {QT_TRANSLATE_NOOP("PassportTexts", "Сглаживание ДУТа 1 по окончанию:"), V::Smooth1, QT_TRANSLATE_NOOP("PassportTexts", "Сглаживание ДУТа 2 по окончанию:"), V::Smooth2},
        {QT_TRANSLATE_NOOP("PassportTexts", "Данные LBS:"), V::Cell, nullptr, V::None},
    };
    return rows;
}

// Scenario 4, where each tank has its own times, volumes and pour total. It is the only layout
// that reads the tank 2 keys CalTime2, Start2, End2, PourTime2, Vol2 and Actual2.
const QVector<Row> independentTankRows = {
    {QT_TRANSLATE_NOOP("PassportTexts", "Общее время тарировки бака 1:"), V::CalTime1, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Время начала тарировки бака 1 (UTC):"), V::Start1, QT_TRANSLATE_NOOP("PassportTexts", "Количество баков:"), V::TankCount},
    {QT_TRANSLATE_NOOP("PassportTexts", "Время окончания тарировки бака 1 (UTC):"), V::End1, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака 1 (паспорт):"), V::Vol1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Общее время проливов бака 1:"), V::PourTime1, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака 1 (факт):"), V::Actual1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Общее время тарировки бака 2:"), V::CalTime2, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Время начала тарировки бака 2 (UTC):"), V::Start2, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака 2 (паспорт):"), V::Vol2},
    {QT_TRANSLATE_NOOP("PassportTexts", "Время окончания тарировки бака 2 (UTC):"), V::End2, QT_TRANSLATE_NOOP("PassportTexts", "Объем бака 2 (факт):"), V::Actual2},
    {QT_TRANSLATE_NOOP("PassportTexts", "Общее время проливов бака 2:"), V::PourTime2, QT_TRANSLATE_NOOP("PassportTexts", "Температура топлива:"), V::Temperature},
    {QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа 1: "), V::Sn1, QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа 2: "), V::Sn2},
    {QT_TRANSLATE_NOOP("PassportTexts", "Абонентский терминал SN: "), V::TrackerSn, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа 1: "), V::Model1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW терминала:"), V::TrackerFw, QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа 1:"), V::Fw1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа 2:"), V::Fw2, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого ДУТа 1:"), V::Empty1, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного ДУТа 1:"), V::Full1},
    {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого ДУТа 2:"), V::Empty2, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного ДУТа 2:"), V::Full2},
    {QT_TRANSLATE_NOOP("PassportTexts", "Широта:"), V::Lat, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа 2: "), V::Model2},
    {QT_TRANSLATE_NOOP("PassportTexts", "Долгота:"), V::Lon, QT_TRANSLATE_NOOP("PassportTexts", "Тип баков:"), V::Independent},
    {QT_TRANSLATE_NOOP("PassportTexts", "Сброс сглаживания перед началом:"), V::ResetBoth, nullptr, V::None},
    {QT_TRANSLATE_NOOP("PassportTexts", "Сглаживание ДУТа 1 по окончанию:"), V::Smooth1, QT_TRANSLATE_NOOP("PassportTexts", "Сглаживание ДУТа 2 по окончанию:"), V::Smooth2},
    {QT_TRANSLATE_NOOP("PassportTexts", "Данные LBS:"), V::Cell, nullptr, V::None},
};

// Scenarios 5 and 6. The two tanks are calibrated as one, so the times and the actual volume come
// from the tank 1 keys, while the passport volume is the sum under VolBoth. Here the flag changes
// only the algorithm cell, not the order of the rows.
QVector<Row> communicatingTankRows(bool sum)
{
    return {
        {QT_TRANSLATE_NOOP("PassportTexts", "Общее время тарировки:"), V::CalTime1, nullptr, V::None},
        {QT_TRANSLATE_NOOP("PassportTexts", "Время начала тарировки (UTC):"), V::Start1, QT_TRANSLATE_NOOP("PassportTexts", "Количество баков:"), V::TankCount},
        {QT_TRANSLATE_NOOP("PassportTexts", "Время окончания тарировки (UTC):"), V::End1, QT_TRANSLATE_NOOP("PassportTexts", "Объем баков (паспорт):"), V::VolBoth},
        {QT_TRANSLATE_NOOP("PassportTexts", "Общее время проливов :"), V::PourTime1, QT_TRANSLATE_NOOP("PassportTexts", "Объем баков (факт):"), V::Actual1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Абонентский терминал SN:"), V::TrackerSn, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа 1: "), V::Model1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа 1:"), V::Sn1, QT_TRANSLATE_NOOP("PassportTexts", "Серийный номер ДУТа 2:"), V::Sn2},
        {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW терминала:"), V::TrackerFw, QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа 1:"), V::Fw1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Версия FW ДУТа 2:"), V::Fw2, nullptr, V::None},
        {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого ДУТа 1:"), V::Empty1, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного ДУТа 1:"), V::Full1},
        {QT_TRANSLATE_NOOP("PassportTexts", "Уровень пустого ДУТа 2:"), V::Empty2, QT_TRANSLATE_NOOP("PassportTexts", "Уровень полного ДУТа 2:"), V::Full2},
        {QT_TRANSLATE_NOOP("PassportTexts", "Температура топлива:"), V::Temperature, QT_TRANSLATE_NOOP("PassportTexts", "Модель ДУТа 2: "), V::Model2},
        {QT_TRANSLATE_NOOP("PassportTexts", "Широта:"), V::Lat, QT_TRANSLATE_NOOP("PassportTexts", "Алгоритм расчета:"), sum ? V::SumAlgorithm : V::AverageAlgorithm},
        {QT_TRANSLATE_NOOP("PassportTexts", "Долгота:"), V::Lon, QT_TRANSLATE_NOOP("PassportTexts", "Тип баков:"), V::Communicating},
        {QT_TRANSLATE_NOOP("PassportTexts", "Сброс сглаживания перед началом:"), V::ResetBoth, nullptr, V::None},
        {QT_TRANSLATE_NOOP("PassportTexts", "Сглаживание ДУТа 1 по окончанию:"), V::Smooth1, QT_TRANSLATE_NOOP("PassportTexts", "Сглаживание ДУТа 2 по окончанию:"), V::Smooth2},
        {QT_TRANSLATE_NOOP("PassportTexts", "Данные LBS:"), V::Cell, nullptr, V::None},
    };
}

// Scenarios 2 and 5 ask for the sum wording, 3 and 6 for the average one. An unknown number gives
// an empty list, which values() also uses as its test for whether there is a pour time to log.
QVector<Row> scenarioRows(int scenario)
{
    switch (scenario) {
    case 1:
        return oneSensorRows;
    case 2:
    case 3:
        return oneTankTwoSensorRows(scenario == 2);
    case 4:
        return independentTankRows;
    case 5:
    case 6:
        return communicatingTankRows(scenario == 5);
    default:
        return {};
    }
}

QString yesNo(bool on)
{
    return on ? PassportTexts::tr("Да") : PassportTexts::tr("Нет");
}

// With column 0 this gives the actual volume of a tank: the figure reached in its last step.
// Without steps, or with a last row too short, the text is empty, so the passport shows a blank
// and not a zero.
QString lastCell(const QVector<QStringList> &rows, int column)
{
    return rows.isEmpty() ? QString() : rows.constLast().value(column);
}

// Fills every key except None whatever the scenario is; the layouts alone decide which texts are
// seen. A new V therefore needs a line here as well as a place in a layout.
QMap<V, QString> values(CalibrationDocInput &in)
{
    QMap<V, QString> v;
    v[V::ContrAgent] = in.contrAgent;
    v[V::VehicleModel] = in.vehicleModel;
    v[V::Installer1] = in.installer1;
    v[V::VehicleBrand] = in.vehicleBrand;
    v[V::Installer2] = in.installer2;
    v[V::VehicleNum] = in.vehicleNum;
    v[V::Customer] = in.customer;
    v[V::PostCustomer] = in.postCustomer;
    v[V::CalTime1] = timeSpan(in.startTime1, in.endTime1);
    v[V::Start1] = in.startTime1;
    v[V::End1] = in.endTime1;
    // The pour time sits in column 5 of the tank 1 rows but in column 4 of the tank 2 rows.
    // stepTables() passes the same two numbers as time columns, so they have to change together.
    v[V::PourTime1] = pourTime(in.tank1Rows, 5);
    v[V::CalTime2] = timeSpan(in.startTime2, in.endTime2);
    v[V::Start2] = in.startTime2;
    v[V::End2] = in.endTime2;
    v[V::PourTime2] = pourTime(in.tank2Rows, 4);
    // Two independent tanks have a pour time each; the others one for the tank.
    if (in.scenario == 4) {
        // The log reads the pour times back from the map, so both must be stored before this
        // point.
        qDebug().noquote() << "Total tank 1 calibration time: " + v[V::PourTime1] + QStringLiteral("/C:17");
        qDebug().noquote() << "Total tank 2 calibration time: " + v[V::PourTime2] + QStringLiteral("/C:17");
    } else if (!scenarioRows(in.scenario).isEmpty()) {
        qDebug().noquote() << "Total tank calibration time: " + v[V::PourTime1] + QStringLiteral("/C:17");
    }
    // The count follows the useTank2 flag, not the scenario number.
    v[V::TankCount] = in.useTank2 ? QStringLiteral("2") : QStringLiteral("1");
    v[V::Vol1] = in.volTank1;
    v[V::Vol2] = in.volTank2;
    v[V::VolBoth] = bothTanksVolume(in.volTank1, in.volTank2);
    v[V::Actual1] = lastCell(in.tank1Rows, 0);
    v[V::Actual2] = lastCell(in.tank2Rows, 0);
    v[V::TrackerSn] = in.trackerSn;
    v[V::TrackerFw] = in.trackerFw;
    // Manufacturer code 1 prints a fixed name for sensor 1 in place of its model text.
    v[V::Model1] = in.flsManufacturer == 1 ? QStringLiteral("Italon") : in.fls1Model;
    v[V::Model2] = in.fls2Model;
    v[V::Sn1] = in.fls1Sn;
    v[V::Sn2] = in.fls2Sn;
    v[V::Fw1] = in.fls1.fwText;
    v[V::Fw2] = in.fls2.fwText;
    v[V::Reset1] = yesNo(in.fls1.disableBeforeCalibration);
    // Both answers share one cell, for example "ДУТ1: Да, ДУТ2: Нет" when only the first sensor
    // had its smoothing disabled.
    v[V::ResetBoth] = PassportTexts::tr("ДУТ1: ") + yesNo(in.fls1.disableBeforeCalibration)
                      + PassportTexts::tr(", ДУТ2: ") + yesNo(in.fls2.disableBeforeCalibration);
    v[V::Temperature] = in.fuelTemperature;
    v[V::Smooth1] = smoothingText(in.fls1, in.fls1.smoothRestored);
    v[V::Smooth2] = smoothingText(in.fls2, in.fls2.smoothRestored);
    v[V::Empty1] = QString::number(in.fls1.minLevel);
    v[V::Full1] = QString::number(in.fls1.maxLevel);
    v[V::Empty2] = QString::number(in.fls2.minLevel);
    v[V::Full2] = QString::number(in.fls2.maxLevel);
    v[V::Lat] = in.lat;
    v[V::Lon] = in.lon;
    v[V::Cell] = cellText(in.mcc, in.mnc, in.lac, in.cid);
    v[V::SumAlgorithm] = PassportTexts::tr("\"По сумме\"");
    v[V::AverageAlgorithm] = PassportTexts::tr("\"По среднему\"");
    v[V::Independent] = PassportTexts::tr("Независимые");
    v[V::Communicating] = PassportTexts::tr("Сообщающиеся");
    return v;
}

// A null label marks the unused half of a row and becomes an empty text without reaching tr().
QString label(const char *text)
{
    return text ? PassportTexts::tr(text) : QString();
}

// Text that is not a plain integer reads as 0: "12" gives 12, while "12.5" and an empty cell both
// give 0.
int wholeNumber(const QString &text)
{
    return text.toInt();
}

QString tankTitle(int tank)
{
    return QStringLiteral("<div style=\"max-width:1200px; margin:auto\"><p align=\"center\"><b>")
           + PassportTexts::tr("БАК №").toHtmlEscaped() + QString::number(tank) + QStringLiteral("</b></p></div>");
}

// Each list holds one width per cell: six for the one-sensor table and eight for the two-sensor
// one. A column added to a table needs an entry in both its header list and its row list.
const QList<int> headerWidths = {45, 113, 113, 151, 142, 189};
const QList<int> rowWidths = {45, 113, 151, 142, 189, 189};
const QList<int> multiHeaderWidths = {45, 113, 113, 151, 113, 151, 142, 189};
const QList<int> multiRowWidths = {45, 113, 151, 142, 151, 142, 189, 189};

// Returns a table that is still open; chart() supplies the closing part, so its result has to
// follow directly. The level and time columns are parameters because the two tanks store their
// rows differently, and the stabilization time is taken from the column right after the pour time.
QString oneSensorTable(int tank, bool titled, const QVector<QStringList> &rows, int levelColumn, int timeColumn)
{
    QString html = titled ? tankTitle(tank) : QString();
    html += tableOpening()
            + tableRow({QStringLiteral("№"), PassportTexts::tr("Пролито"), PassportTexts::tr("Объем пролива"),
                        PassportTexts::tr("Выходной сигнал ДУТ"), PassportTexts::tr("Время пролива (мин:сек)"),
                        PassportTexts::tr("Время стабилизации (мин:сек)")},
                       headerWidths, true);
    // Steps are numbered by position from 1. value() returns an empty text past the end of a short
    // row, so such a row prints 0 in the numeric cells and blanks in the time cells.
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &r = rows.at(i);
        html += tableRow({QString::number(i + 1), QString::number(wholeNumber(r.value(0))),
                          QString::number(wholeNumber(r.value(1))), QString::number(wholeNumber(r.value(levelColumn))),
                          r.value(timeColumn), r.value(timeColumn + 1)},
                         rowWidths);
    }
    return html;
}

// Also leaves the table open for chart(). Only column 0 goes through wholeNumber(); columns 1 to 6
// are printed as stored, so an empty volume or level stays blank here where oneSensorTable() would
// show 0.
QString twoSensorTable(const QVector<QStringList> &rows)
{
    QString html = tableOpening()
                   + tableRow({QStringLiteral("№"), PassportTexts::tr("Пролито"), PassportTexts::tr("Объем пролива ДУТ1"),
                               PassportTexts::tr("Выходной сигнал ДУТ1"), PassportTexts::tr("Объем пролива ДУТ2"),
                               PassportTexts::tr("Выходной сигнал ДУТ2"), PassportTexts::tr("Время пролива (мин:сек)"),
                               PassportTexts::tr("Время стабилизации (мин:сек)")},
                              multiHeaderWidths, true);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &r = rows.at(i);
        html += tableRow({QString::number(i + 1), QString::number(wholeNumber(r.value(0))), r.value(1), r.value(2),
                          r.value(3), r.value(4), r.value(5), r.value(6)},
                         multiRowWidths);
    }
    return html;
}

// The end of a step table and its chart. The picture is referred to by a
// quoted file URL, so a folder with spaces or odd characters still finds it.
QString chart(const QString &plotPath)
{
    const QUrl picture = QUrl::fromLocalFile(plotPath);
    qDebug().noquote() << "PLOT IMG PATH: " + picture.path(QUrl::FullyEncoded) + QStringLiteral("/C:18");
    // Percent-encoding comes first and HTML escaping second, since a URL may keep characters that
    // HTML reserves: a folder "a b" becomes "a%20b", and an ampersand in the path ends up as
    // "&amp;" inside the attribute.
    const QString url = picture.toString(QUrl::FullyEncoded);
    // Starts by closing the table opened by the step table function, so a chart without a table
    // before it would unbalance the markup.
    return tableClosing() + QStringLiteral("<p></p><p align=\"center\"><b>")
           + chartCaption().toHtmlEscaped() + QStringLiteral("</b></p><p align=\"center\"><img src=\"")
           + url.toHtmlEscaped() + QStringLiteral("\"></p><p></p>");
}

QString stepTables(const CalibrationDocInput &in)
{
    // The pictures are only referred to, not read here, so they must lie in plotFolder under these
    // names when the page is rendered.
    const QString plot1 = in.plotFolder + QStringLiteral("/plot.png");
    switch (in.scenario) {
    case 1:
        // Tank 1 rows keep the level in column 2 and the times in columns 5 and 6. The tank title
        // appears only when the second tank is shown.
        return oneSensorTable(1, in.tank2Shown, in.tank1Rows, 2, 5) + chart(plot1);
    case 2:
    case 3:
    case 5:
    case 6:
        return twoSensorTable(in.tank1Rows) + chart(plot1);
    case 4: {
        // Built in order: the pictures are logged as the passport names them.
        QString tables = oneSensorTable(1, in.tank2Shown, in.tank1Rows, 2, 5) + chart(plot1);
        // Tank 2 rows keep the level in column 3 and the times in columns 4 and 5.
        tables += oneSensorTable(2, in.tank2Shown, in.tank2Rows, 3, 4);
        return tables + chart(in.plotFolder + QStringLiteral("/plot_t2.png"));
    }
    default:
        return QString();
    }
}

} // namespace

// Adds up the pour times of the steps, read from the given column. Rows of 90 and 45 seconds make
// 135, printed as 00:02:15; no rows give 00:00:00.
QString pourTime(const QVector<QStringList> &rows, int column)
{
    int seconds = 0;
    for (const QStringList &row : rows)
        seconds += pourSeconds(row.value(column), true);
    // The sum is formatted as a time of day counted from midnight, so it has to stay below 24
    // hours.
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
}

// Each volume is read as an integer, and one that does not parse counts as 0: "200" and "150" give
// "350", "200" and an empty text give "200".
QString bothTanksVolume(const QString &volume1, const QString &volume2)
{
    return QString::number(volume1.toInt() + volume2.toInt());
}

QString html(CalibrationDocInput &in)
{
    const QMap<V, QString> v = values(in);
    // A stored date such as "20240305" is printed as "05.03.2024"; text that is not a valid date
    // in that form leaves the date empty.
    const QString date = QDate::fromString(in.reportDate, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd.MM.yyyy"));
    QString html = pageHead(PassportTexts::tr("ПАСПОРТ ТАРИРОВКИ"), date) + infoTableHead();
    // For an unknown scenario only the general rows remain, and stepTables() adds nothing, but the
    // page still gets its head and tail.
    for (const Row &row : generalRows + scenarioRows(in.scenario))
        html += infoTableRow(label(row.label1), v.value(row.value1), label(row.label2), v.value(row.value2));
    html += infoTableTail() + stepTables(in);
    return html + tail(3, in.installer1, in.customer, in.version, in.buildDate);
}

// Joins the parts with underscores in a fixed order, the time stamp last, before pdfFileName()
// handles the whole name. An empty part keeps its place, so a missing second installer leaves two
// underscores in a row in the joined text.
QString fileName(const CalibrationDocInput &in, const QDateTime &now)
{
    return pdfFileName(QStringList{in.vehicleNum, in.contrAgent, in.installer1, in.installer2, stamp(now)}.join(
                           QLatin1Char('_'))
                       + QStringLiteral(".pdf"));
}

} // namespace CalibrationPassport
