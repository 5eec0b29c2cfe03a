/*
 * Builds the two documents of a control spill from one SpillDocInput: the passport as HTML and the
 * CSV file as bytes. Both draw on the same rows, but the passport shows seven cells behind a row
 * number, the CSV six without one. The functions return texts and names and leave the writing to
 * their caller. Order matters in one place: html may set the mode letter of the sensor records
 * through smoothingText, and body writes that letter out.
 */
#include "fuel/spilldocs.h"

#include "fuel/passportpieces.h"
#include "fuel/spillcalc.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace {

using namespace PassportPieces;

QString levels(quint32 level)
{
    return QString::number(level);
}

QString joinedName(const QString &prefix, const SpillDocInput &in, const QDateTime &now, const char *suffix)
{
    // An empty part keeps its underscore, so the parts stay in their places: a missing installer2
    // shows as two underscores in a row. The texts are still raw here; both fileName functions
    // clean the joined name as a whole.
    return prefix + QStringList{in.vehicleNum, in.contrAgent, in.installer1, in.installer2, stamp(now)}.join(
                        QLatin1Char('_'))
           + QLatin1String(suffix);
}

QString rowsTable(const QVector<QStringList> &rows)
{
    // Both lists need eight widths, one for the row number and one for each of the seven cells.
    static const QList<int> headerWidths = {45, 113, 113, 151, 113, 151, 142, 189};
    static const QList<int> rowWidths = {45, 113, 151, 142, 151, 142, 189, 189};
    QString html = tableOpening()
                   + tableRow({QStringLiteral("№"), PassportTexts::tr("Объём порции"), PassportTexts::tr("Значение ДУТ1"),
                               PassportTexts::tr("Значение ДУТ2"), PassportTexts::tr("Значение сервера, л"),
                               PassportTexts::tr("Ожидаемое значение, л"), PassportTexts::tr("Отклонение, л"),
                               PassportTexts::tr("Отклонение, %")},
                              headerWidths, true);
    // Row numbers start at 1. mid(0, 7) drops cells beyond the seventh, and a shorter row just
    // yields fewer cells.
    for (int i = 0; i < rows.size(); ++i)
        html += tableRow(QStringList{QString::number(i + 1)} + rows.at(i).mid(0, 7), rowWidths);
    return html + tableClosing();
}

} // namespace

namespace SpillPassport {

QString deviationColour(double percent)
{
    // The sign does not matter and the bound itself stays black: 1.5 is black, -1.6 is red.
    return std::fabs(percent) > 1.5 ? QStringLiteral("red") : QStringLiteral("black");
}

QString html(SpillDocInput &in)
{
    // "20240305" becomes "05.03.2024". A text that does not fit gives an invalid date, whose text
    // is empty.
    const QString date = QDate::fromString(in.reportDate, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd.MM.yyyy"));
    QString html = pageHead(PassportTexts::tr("ПАСПОРТ ПРОЛИВА"), date) + infoTableHead();
    // Appends to html by reference, so the order of the calls below is the order of the rows in
    // the passport.
    const auto row = [&html](const QString &l1, const QString &v1, const QString &l2, const QString &v2) {
        html += infoTableRow(l1, v1, l2, v2);
    };
    row(PassportTexts::tr("Контрагент:"), in.contrAgent, PassportTexts::tr("Модель:"), in.vehicleModel);
    row(PassportTexts::tr("Установщик 1:"), in.installer1, PassportTexts::tr("Марка:"), in.vehicleBrand);
    row(PassportTexts::tr("Установщик 2:"), in.installer2, PassportTexts::tr("Гос. номер:"), in.vehicleNum);
    row(PassportTexts::tr("Представитель заказчика:"), in.customer, PassportTexts::tr("Должность:"), in.postCustomer);
    row(PassportTexts::tr("Время начала пролива (UTC):"), in.startTime, PassportTexts::tr("Время окончания пролива (UTC):"), in.endTime);
    row(PassportTexts::tr("Общее время пролива:"), timeSpan(in.startTime, in.endTime), PassportTexts::tr("Метод пролива:"),
        in.drain ? PassportTexts::tr("Сливом топлива") : PassportTexts::tr("Заливом топлива"));
    // The temperature is taken from sensor 1, also when two sensors are in use.
    row(PassportTexts::tr("Объем бака с сервера:"), in.volTank, PassportTexts::tr("Температура топлива:"), QString::number(in.fls1.temperature));
    row(PassportTexts::tr("Абонентский терминал SN:"), in.trackerSn, PassportTexts::tr("Версия FW терминала:"), in.trackerFw);
    // For manufacturer 1 a fixed name replaces the model text of sensor 1; sensor 2 is printed
    // with its stored text.
    row(PassportTexts::tr("Модель ДУТа 1: "), in.flsManufacturer == 1 ? QStringLiteral("Italon") : in.fls1Model,
        PassportTexts::tr("Модель ДУТа 2: "), in.fls2Model);
    row(PassportTexts::tr("Серийный номер ДУТа 1:"), in.fls1Sn, PassportTexts::tr("Серийный номер ДУТа 2:"), in.fls2Sn);
    row(PassportTexts::tr("Версия FW ДУТа 1:"), in.fls1.fwText, PassportTexts::tr("Версия FW ДУТа 2:"), in.fls2.fwText);
    row(PassportTexts::tr("Уровень пустого ДУТа 1 до:"), levels(in.fls1.minLevelBefore), PassportTexts::tr("Уровень полного ДУТа 1 до:"),
        levels(in.fls1.maxLevelBefore));
    // Only the level rows of sensor 2 depend on useFls2. The model, serial number, firmware and
    // smoothing rows hold both sensors side by side and are printed either way.
    if (in.useFls2)
        row(PassportTexts::tr("Уровень пустого ДУТа 2 до:"), levels(in.fls2.minLevelBefore), PassportTexts::tr("Уровень полного ДУТа 2 до:"),
            levels(in.fls2.maxLevelBefore));
    row(PassportTexts::tr("Уровень пустого ДУТа 1 после:"), levels(in.fls1.minLevel), PassportTexts::tr("Уровень полного ДУТа 1 после:"),
        levels(in.fls1.maxLevel));
    if (in.useFls2)
        row(PassportTexts::tr("Уровень пустого ДУТа 2 после:"), levels(in.fls2.minLevel), PassportTexts::tr("Уровень полного ДУТа 2 после:"),
            levels(in.fls2.maxLevel));
    // With true for `restored`, only a level of 0 reads as not set. This call is why `in` is not
    // const.
    row(PassportTexts::tr("Сглаживание ДУТа 1 по окончанию:"), smoothingText(in.fls1, true), PassportTexts::tr("Сглаживание ДУТа 2 по окончанию:"),
        smoothingText(in.fls2, true));
    row(PassportTexts::tr("Широта:"), in.lat, PassportTexts::tr("Долгота:"), in.lon);
    row(PassportTexts::tr("Данные LBS:"), cellText(in.mcc, in.mnc, in.lac, in.cid), QString(), QString());
    html += infoTableTail() + rowsTable(in.rows);

    // value() returns an empty text beyond the end of a list, so a spill without rows still prints
    // this paragraph, just without figures. Cells 5 and 6 are the deviation in litres and in
    // percent, in the order SpillCalc::confirm fills them.
    const QStringList last = in.rows.isEmpty() ? QStringList() : in.rows.constLast();
    html += QStringLiteral("<p style=\"color:black\">")
            + (PassportTexts::tr("Итоговое отклонение от пролива ") + last.value(6) + QStringLiteral("%, ") + last.value(5)
               + QStringLiteral("л"))
                  .toHtmlEscaped()
            + QStringLiteral("</p>");
    // arg() is applied to the opening tag alone, before the text is joined on, so the percent
    // signs in the text cannot be taken for placeholders.
    html += QStringLiteral("<p style=\"color:%1\">").arg(deviationColour(in.tankDeviation))
            + (PassportTexts::tr("Итоговое отклонение от бака ") + SpillCalc::number(in.tankDeviation) + QStringLiteral("%"))
                  .toHtmlEscaped()
            + QStringLiteral("</p><p></p>");
    // The contractor's signature line gets installer1, not contrAgent.
    return html + tail(2, in.installer1, in.customer, in.version, in.buildDate);
}

QString fileName(const SpillDocInput &in, const QDateTime &now)
{
    return pdfFileName(joinedName(PassportTexts::tr("Паспорт_контрольного_пролива_"), in, now, ".pdf"));
}

} // namespace SpillPassport

namespace SpillCsv {

namespace {

QStringList sensorLine(const FLS_PARAMS &s)
{
    // The eleven fields are told apart only by position: the levels from before come ahead of the
    // present ones, empty before full.
    return {s.type, s.sn, s.fwText, QString::number(s.inNum), QString::number(quint16(s.adr)),
            levels(s.minLevelBefore), levels(s.maxLevelBefore), levels(s.minLevel), levels(s.maxLevel),
            s.smoothTypeText, QString::number(s.smoothLevel)};
}

} // namespace

QByteArray body(const SpillDocInput &in)
{
    const QTime now = QTime::fromString(in.trackerTime, QStringLiteral("hh:mm:ss"));
    QByteArray text;
    text += csvHeaderLine({in.useFls2 ? QStringLiteral("2") : QStringLiteral("1"),
                           in.drain ? QStringLiteral("-") : QStringLiteral("+"), QString::number(in.fls1.temperature),
                           in.volTank});
    text += csvHeaderLine({in.lat, in.lon, in.mcc, in.mnc, in.lac, in.cid});
    // Date and time run together: "20240305" and "14:07:09" give "20240305140709". An unreadable
    // tracker time leaves the date alone.
    text += csvHeaderLine({in.reportDateForCsv,
                           in.reportDate + (now.isValid() ? now.toString(QStringLiteral("hhmmss")) : QString()),
                           in.trackerSn, in.trackerFw, in.version});
    text += csvHeaderLine(sensorLine(in.fls1));
    // This line shifts what follows: the rows start after five lines with one sensor and after six
    // with two. The first field of the body, 1 or 2, tells a reader which.
    if (in.useFls2)
        text += csvHeaderLine(sensorLine(in.fls2));
    text += csvHeaderLine({SpillCalc::number(in.tankDeviation)});
    // The cut after six cells leaves out the percent text. These rows end without the trailing ";"
    // that the lines above carry.
    for (const QStringList &row : in.rows)
        text += csvDataRow(row.mid(0, 6));
    return text;
}

QByteArray file(const SpillDocInput &in)
{
    // The check value covers the body's bytes as they stand, so anything that changes them has to
    // happen inside body.
    return withCheckLine(body(in));
}

QString fileName(const SpillDocInput &in, const QDateTime &now)
{
    // Built from the same parts and stamp as the passport's name, so the two files of one spill
    // can be matched by name.
    return csvFileName(joinedName(PassportTexts::tr("Контрольный_пролив_"), in, now, ".csv"));
}

} // namespace SpillCsv
