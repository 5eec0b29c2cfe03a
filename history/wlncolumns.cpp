/*
 * Turns the cells of history records into the named values of a WLN line. table() fixes which
 * column feeds which parameter, resolve() matches that list against the columns of one header, and
 * appendValue() writes a cell by the rule kept with its position. Parameter names are put together
 * in resolve(), so writing a value needs neither the table nor the header map.
 */
#include "history/wlncolumns.h"

#include "history/historyexport.h"

namespace WlnColumns {

const QVector<Row> &table()
{
    using R = Rule;
    // Row order is output order, so moving a row moves its value in the line. A column may stand
    // in two rows: from the Ain0 cell "1 (2345)", in1 gets 1 and adc1 gets 2345. Families that
    // share a parameter prefix use separate number ranges: temp1 to temp15 come from Ft, 16 to 19
    // from 1wT, 28 to 31 from RfidT and 32 to 45 from IqTemp. A new row has to keep clear of
    // these.
    static const QVector<Row> rows = {
        {"Status", "param1", R::HexStatus},
        {"Uext", "param8"},
        {"Uakb", "param9"},
        {"Ain0", "in1", R::InputState},
        {"Ain1", "in2", R::InputState},
        {"Din0", "in3", R::InputState},
        {"Din1", "in4", R::InputState},
        {"Ain0", "adc1", R::InputValue},
        {"Ain1", "adc2", R::InputValue},
        {"Din0", "counter1", R::InputValue},
        {"Din1", "counter2", R::InputValue},
        {"Fuel", "fuel", R::Text, 0, 20, 1},
        {"Ft", "temp", R::Text, 0, 14, 1},
        {"1wT", "temp", R::Text, 0, 3, 16},
        {"iBut", "driver_code1"},
        {"Temp", "param10"},
        {"AccX", "param16"},
        {"AccY", "param17"},
        {"AccZ", "param18"},
        {"Can", "can", R::Text, 0, 90, 0},
        {"Rssi", "param7"},
        {"Odm", "param11"},
        {"IncX", "param13"},
        {"IncY", "param14"},
        {"IncZ", "param15"},
        {"Vib", "param19"},
        {"RfidC0", "param20"},
        {"RfidR0", "param21"},
        {"RfidC1", "param22"},
        {"RfidR1", "param23"},
        {"RfidC2", "param24"},
        {"RfidR2", "param25"},
        {"RfidC3", "param26"},
        {"RfidR3", "param27"},
        {"IqFlags", "param40"},
        {"IqTemp", "temp", R::Text, 0, 13, 32},
        {"IqRpm", "param41"},
        {"IqConf", "param42"},
        {"IqState0", "param43"},
        {"IqState1", "param44"},
        {"IqState2", "param45"},
        {"IqAdc0", "param46"},
        {"IqAdc1", "param47"},
        {"IqMh0", "param48"},
        {"IqMh1", "param49"},
        {"IqMh2", "param50"},
        {"IqTime0", "param51"},
        {"IqTime1", "param52"},
        {"IqTime2", "param53"},
        {"IqAlarm", "param54"},
        {"Amx", "param", R::Text, 0, 31, 64},
        {"Ble", "param", R::Text, 0, 63, 128},
        {"RfidT", "temp", R::Text, 0, 3, 28},
        {"Mcc", "mcc"},
        {"Mnc", "mnc"},
        {"Lac", "lac"},
        {"Cid", "cell_id"},
        {"BleId", "driver_code", R::Text, 0, 3, 8},
        {"Mdb", "param", R::Text, 0, 31, 256},
        {"TMode", "param384"},
        {"TTime", "param385"},
        {"TFlags", "param386"},
        {"TSpeed", "param387"},
        {"TDist", "param388"},
        {"TTrip", "param389"},
        {"TCard1", "param390"},
        {"TCard2", "param391"},
        {"TCtime1", "param392"},
        {"TCtime2", "param393"},
        {"TCnum1", "driver_code16"},
        {"TCnum2", "driver_code17"},
        {"Geo", "param30"},
        {"CStamp", "param31"},
        {"CChan", "param32"},
        {"MaxAcc", "param36"},
        {"MaxBrk", "param37"},
        {"MaxCrn", "param38"},
        {"MaxVrt", "param39"},
        {"Fuel23", "fuel24"},
        {"Can", "can", R::Text, 96, 103, 0},
    };
    return rows;
}

QVector<Parameter> resolve(const QHash<QString, int> &columnMap)
{
    QVector<Parameter> parameters;
    auto add = [&](const QString &column, const QString &name, Rule rule) {
        // A column the map lacks reads as 0, so the one test below drops it together with a column
        // mapped to 0.
        const int position = columnMap.value(column, 0);
        if (position > 0)
            parameters.append({position, name, rule});
    };
    for (const Row &row : table()) {
        const QString column = QLatin1String(row.column);
        const QString parameter = QLatin1String(row.parameter);
        // A single row keeps the default first of -1. Families may start at 0, so 0 could not
        // serve as the mark.
        if (row.first < 0) {
            add(column, parameter, row.rule);
            continue;
        }
        // Both ends are included: Ft with 0, 14 and offset 1 runs from Ft0 as temp1 to Ft14 as
        // temp15. Each number is looked up by itself, so a header may have gaps in a family.
        for (int n = row.first; n <= row.last; ++n)
            add(column + QString::number(n), parameter + QString::number(n + row.offset), row.rule);
    }
    return parameters;
}

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only; QChar::isDigit() would also accept the digits of other scripts.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The cell without spaces and without every "(digits)": "1 (2345)" -> "1".
void inputState(const QString &cell, QString &out)
{
    const int size = cell.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = cell.at(i);
        if (c == QLatin1Char(' '))
            continue;
        if (c == QLatin1Char('(')) {
            // Spaces are gone before the parentheses are looked at.
            int j = i + 1;
            int digits = 0;
            for (; j < size && (isDigit(cell.at(j)) || cell.at(j) == QLatin1Char(' ')); ++j)
                digits += cell.at(j) != QLatin1Char(' ');
            // Only digits closed by a ")" are dropped. "()", "(12" and "(1a)" fail this test and
            // stay in the output.
            if (digits > 0 && j < size && cell.at(j) == QLatin1Char(')')) {
                // Now on the ")"; the loop's ++i steps past it.
                i = j;
                continue;
            }
        }
        out.append(c);
    }
}

// The cell without spaces, without every "digits(" and without ")":
// "1 (2345)" -> "2345".
void inputValue(const QString &cell, QString &out)
{
    const int size = cell.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = cell.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char(')'))
            continue;
        if (isDigit(c)) {
            // The run of digits (spaces inside it are gone first).
            int j = i;
            while (j < size && (isDigit(cell.at(j)) || cell.at(j) == QLatin1Char(' ')))
                ++j;
            // In "1 (2345)" the first run, "1 ", stops at the "(" at index 2 and is dropped with
            // it. The next run, 2345, stops at the ")" and is copied below.
            if (j < size && cell.at(j) == QLatin1Char('(')) {
                i = j;
                continue;
            }
            for (; i < j; ++i) {
                if (cell.at(i) != QLatin1Char(' '))
                    out.append(cell.at(i));
            }
            // i equals j here, the first character after the run. One step back lets the loop's
            // ++i land on it; otherwise that character would be skipped.
            --i;
            continue;
        }
        out.append(c);
    }
}

} // namespace

void appendValue(HistoryExport::ExportBuffer &out, Rule rule, const QString &cell, QString &scratch)
{
    switch (rule) {
    case Rule::Text:
        out.append(cell);
        return;
    case Rule::HexStatus: {
        bool ok = false;
        // "1F" gives 31. An empty cell or text that is not hexadecimal clears ok, and 0 is written
        // so that the parameter still has a number.
        const int status = cell.toInt(&ok, 16);
        out.appendNumber(ok ? status : 0);
        return;
    }
    case Rule::InputState:
    case Rule::InputValue:
        // The helpers only append, so the value of the previous cell has to go first. resize(0)
        // keeps the allocated memory for reuse, which clear() would give up.
        scratch.resize(0);
        if (rule == Rule::InputState)
            inputState(cell, scratch);
        else
            inputValue(cell, scratch);
        out.append(scratch);
        return;
    }
}

} // namespace WlnColumns
