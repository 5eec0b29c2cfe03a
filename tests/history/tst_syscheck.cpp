/*
 * Tests how a tracker's settings and readings become a list of verdict rows, and how those rows
 * survive a trip through the on-screen table. The check-list tests start from one passing input,
 * change a few fields and look rows up by their Russian parameter name. The data-driven tests take
 * their cases from the function of the same name ending in _data, which QtTest runs first. Sensor
 * rows come from a separate builder and join the check list only in the table test. Texts are
 * compared literally, so new wording in the checker needs the same change here.
 */
#include "history/syscheck.h"
#include "history/sysinfotable.h"

#include <QTableWidget>

#include <QHeaderView>
#include <QtTest>

#include <functional>

using Tweak = std::function<void(SysCheckInput &)>;
// QtTest keeps test data as QVariant, so a function object and the state enum must be known
// metatypes before they can be columns.
Q_DECLARE_METATYPE(Tweak)
Q_DECLARE_METATYPE(SysCheckState)

namespace {

// A tracker that passes every check.
SysCheckInput goodTracker()
{
    // The tests rely on this input being fully clean: checks() demands that each row other than
    // the tweaked one stays Ok. A new check therefore needs a passing value here too.
    SysCheckInput in;
    in.devType = "710";
    in.devModelName = "Orvik710";
    in.serial = "12345678";
    in.imei = "861234567890123";
    in.firmware = "3.2.1";
    in.requiredFirmware = "3.2.0";
    in.date = "17.12.26";
    in.time = "12:00:00";
    in.latitude = "55.751244";
    in.longitude = "37.618423";
    in.satellites = "9/7";
    // The reading carries a unit and an HTML entity. The expected result is the bare number 25, so
    // the suffix has to be dropped before the value is compared or shown.
    in.internalTemp = "25 C&#176;";
    in.accValuesOk = true;
    in.gatewayHost = "gateway.example.net";
    in.gatewayAddress = "192.0.2.10";
    in.eraGlonassAddress = "192.0.2.20";
    // The host equals gatewayHost, which is what makes the main server pass. The last value is the
    // protocol, and 2 is the accepted one.
    in.mainServer = {"gateway.example.net", "20332", "Wialon Combine", 2};
    // The two spare servers pass because they are not set up: one has an empty port and the other
    // has port 0, and neither has a host.
    in.altServer = {"", "", "Wialon Combine", 2};
    in.thirdServer = {"", "0", "Wialon Combine", 2};
    in.speedMin = "5";
    in.angle = "10";
    in.distance = "500";
    in.speedChange = "10";
    in.minBetweenPoints = "20";
    in.thresholdSpeed = "30";
    in.periodMin = "30";
    in.periodMax = "120";
    in.roamingSim0 = in.roamingSim1 = true;
    in.userDrcId = "3";
    in.net.gsmModule = "EC21EFAR06A03M4G";
    in.net.navModule = "B09V01SIM68M_96";
    in.net.iccid = "8970199000000000123";
    in.net.imsi = "250020000000123";
    in.net.network = "MegaFon";
    in.net.netmon = "1";
    in.net.mcc = "250";
    in.net.mnc = "2";
    in.net.lac = "1234";
    in.net.cid = "5678";
    // Uptime is in seconds. It matters only together with missing coordinates, where 600 still
    // allows the report and 120 does not.
    in.net.uptime = "600";
    in.net.rssi = "-67";
    in.net.net = "LTE";
    return in;
}

// Finds the first row with this parameter name, or nullptr. The pointer leads into the list passed
// in, so that list must be a named object that outlives it, not a temporary.
const SysCheckRow *rowOf(const SysCheckList &list, const QString &parameter)
{
    for (const SysCheckRow &row : list.rows) {
        if (row.parameter == parameter)
            return &row;
    }
    return nullptr;
}

// Keeps the order of the list, so callers can also test which row follows which.
QStringList parameters(const SysCheckList &list)
{
    QStringList names;
    for (const SysCheckRow &row : list.rows)
        names.append(row.parameter);
    return names;
}

// Short names keep the long data tables below readable.
const SysCheckState ok = SysCheckState::Ok;
const SysCheckState warning = SysCheckState::Warning;
const SysCheckState failure = SysCheckState::Failure;

} // namespace

// QtTest calls the private slots in the order they are declared. A slot ending in _data supplies
// rows to its partner and is not run as a test itself.
class TestSysCheck : public QObject
{
    Q_OBJECT

private slots:
    void aGoodTrackerPassesEveryCheck();
    void checks_data();
    void checks();
    void hiddenGroupsLeaveTheirRowOut();
    void sensorRows_data();
    void sensorRows();
    void sensorRowsNumberedByPosition();
    void tableKeepsMissingCells();
    void recommendationsFitThePage();
};

void TestSysCheck::aGoodTrackerPassesEveryCheck()
{
    const SysCheckList list = buildSysCheckList(goodTracker());
    // Neither optional group is hidden in this input, so the count is the full 26. Hiding both of
    // them gives 24 in a later test.
    QCOMPARE(list.rows.size(), 26);
    QVERIFY(list.reportAllowed);
    QVERIFY(!list.earlyCoordinates);
    for (const SysCheckRow &row : list.rows) {
        QVERIFY2(row.state == ok, qPrintable(row.parameter));
        // Both fields are optionals. A passing row must leave them absent, not just empty, because
        // the table and the report tell the two apart.
        QVERIFY2(!row.note && !row.recommendation, qPrintable(row.parameter));
    }
    // The model name goes in with Latin letters and comes out with the brand part in Cyrillic,
    // while the digits stay.
    QCOMPARE(list.rows.first().result, QStringLiteral("Орвик710"));
    // Settings that share one row are joined with CRLF. The report later turns these breaks into
    // line breaks or commas.
    QCOMPARE(rowOf(list, "Прорисовка маршрута")->result,
             QStringLiteral("Минимальная скрость км/ч: 5\r\nУгол в градусах: 10\r\nРасстояние м: 500\r\n"
                            "Изменение скорости км/ч: 10\r\nМинимум между точками м: 20\r\nДинамический угол: 30"));
    QCOMPARE(rowOf(list, "Период записи")->result, QStringLiteral("В движении сек: 30\r\nНа стоянке сек: 120"));
    QCOMPARE(rowOf(list, "Параметры GSM")->result,
             QStringLiteral("Имя сети: MegaFon\r\nMcc: 250\r\nMnc: 2\r\nLac: 1234\r\nCid: 5678\r\nRSSI: -67\r\n"
                            "Сеть: LTE"));
    QCOMPARE(rowOf(list, "Активная SIM карта")->result,
             QStringLiteral("ICCID: 8970199000000000123\r\nIMSI: 250020000000123"));
    QCOMPARE(rowOf(list, "Температура")->result, QStringLiteral("25"));
    QCOMPARE(rowOf(list, "Координаты")->result, QStringLiteral("Широта: 55.751244, Долгота: 37.618423"));
}

// Each case changes the good input and names the single row that should react, with its state, its
// note and whether the report may still be made. Boundary values come in pairs on both sides of a
// limit.
void TestSysCheck::checks_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<SysCheckState>("state");
    QTest::addColumn<QString>("note"); // "-": no note cell
    QTest::addColumn<bool>("reportAllowed");

    // Takes plain literals and converts them as UTF-8, since the parameter names and notes are
    // Cyrillic. The tweak is only stored here and runs later in checks().
    auto row = [](const char *name, Tweak tweak, const char *parameter, SysCheckState state, const char *note,
                  bool allowed) {
        QTest::newRow(name) << tweak << QString::fromUtf8(parameter) << state << QString::fromUtf8(note) << allowed;
    };
    const char *serial = "Серийный номер";
    // A serial has exactly 8 characters, so 7, 9 and 0 all fail and block the report.
    row("serial of 7", [](SysCheckInput &in) { in.serial = "1234567"; }, serial, failure, "Ошибка серийного номера", false);
    row("serial of 9", [](SysCheckInput &in) { in.serial = "123456789"; }, serial, failure, "Ошибка серийного номера", false);
    row("serial empty", [](SysCheckInput &in) { in.serial.clear(); }, serial, failure, "Ошибка серийного номера", false);
    // The length is right and only the leading 1811 matters, so this is a warning that leaves the
    // report allowed.
    row("batch 1811", [](SysCheckInput &in) { in.serial = "18110042"; }, serial, warning, "Партия 1811", true);
    // An IMEI has 15 digits. Removing one gives 14 and adding one gives 16, and both are refused.
    row("IMEI of 14", [](SysCheckInput &in) { in.imei.chop(1); }, "IMEI", failure, "Ошибка IMEI", false);
    row("IMEI of 16", [](SysCheckInput &in) { in.imei += "4"; }, "IMEI", failure, "Ошибка IMEI", false);

    const char *date = "Дата и время UTC";
    // The last part of the date is a two-digit year. 20 to 79 is the accepted range, tested at
    // both ends: 19 and 80 fail, 20 and 79 pass.
    row("year 19", [](SysCheckInput &in) { in.date = "31.12.19"; }, date, failure, "Невалидная дата", false);
    row("year 80", [](SysCheckInput &in) { in.date = "01.01.80"; }, date, failure, "Невалидная дата", false);
    row("year 20", [](SysCheckInput &in) { in.date = "01.01.20"; }, date, ok, "-", true);
    row("year 79", [](SysCheckInput &in) { in.date = "01.01.79"; }, date, ok, "-", true);

    const char *place = "Координаты";
    // One zero coordinate is a real place on the equator or the prime meridian. The row fails when
    // both are zero.
    row("latitude 0 only", [](SysCheckInput &in) { in.latitude = "0.000000"; in.longitude = "37.5"; }, place, ok, "-", true);
    // The verdict is the same in this case and the next, but only the early one stops the report.
    // After 120 seconds a position may still be on its way, while after 600 the report goes out
    // without it.
    row("no coordinates, started 2 minutes ago", [](SysCheckInput &in) { in.latitude = in.longitude = "0.000000"; in.net.uptime = "120"; },
        place, failure, "Невалидные координаты", false);
    row("no coordinates after 10 minutes", [](SysCheckInput &in) { in.latitude = in.longitude = "0"; in.net.uptime = "600"; },
        place, failure, "Невалидные координаты", true);

    const char *firmware = "Версия FW терминала";
    row("old firmware", [](SysCheckInput &in) { in.firmware = "3.1.9"; }, firmware, failure, "Не актуальная версия прошивки", false);
    // An empty required version switches the comparison off, so even 0.0.1 passes.
    row("no required version", [](SysCheckInput &in) { in.firmware = "0.0.1"; in.requiredFirmware.clear(); }, firmware, ok, "-", true);
    // A missing firmware text counts as outdated as long as a version is required, which here is
    // 3.2.0.
    row("no firmware text", [](SysCheckInput &in) { in.firmware.clear(); }, firmware, failure, "Не актуальная версия прошивки", false);
    // Version parts compare as numbers: 10 is above 9, so 3.10.0 satisfies 3.9.0. Compared as
    // text, "1" sorts before "9" and the case would fail.
    row("digit runs as numbers", [](SysCheckInput &in) { in.firmware = "3.10.0"; in.requiredFirmware = "3.9.0"; }, firmware, ok, "-", true);

    row("GSM module NONE", [](SysCheckInput &in) { in.net.gsmModule = "NONE"; }, "FW GSM модуля", failure,
        "Ошибка получения версии прошивки GSM модуля", false);
    const char *gnss = "FW GNSS модуля";
    // The one case here where a passing row still has a note. For this model the value NONE is
    // accepted, so the model has to be considered before the module text.
    row("MC60 model", [](SysCheckInput &in) { in.devModelName = "Orvik701v2"; in.net.navModule = "NONE"; }, gnss, ok,
        "Модем Quectel MC60", true);
    // The model is still Orvik710, so the leniency for 71x models in the next case does not cover
    // an empty module text.
    row("GNSS module missing", [](SysCheckInput &in) { in.net.navModule.clear(); }, gnss, failure,
        "Ошибка получения версии прошивки GNSS модуля", false);
    // The same module text X01 passes on a 714 and fails on a 702, so the model alone decides
    // between these two cases.
    row("71x with any module", [](SysCheckInput &in) { in.devModelName = "Orvik714"; in.net.navModule = "X01"; }, gnss, ok, "-", true);
    row("old module elsewhere", [](SysCheckInput &in) { in.devModelName = "Orvik702"; in.net.navModule = "X01"; }, gnss, failure,
        "Устаревшая версии прошивки GNSS модуля", false);

    const char *sats = "Спутники";
    // The text holds the GPS count, a slash and the GLONASS count. 4/0 is critical, 6/5 with 11 in
    // all is low, and 8/4 with 12 passes. Even the critical case does not block the report.
    row("4 and 0 satellites", [](SysCheckInput &in) { in.satellites = "4/0"; }, sats, failure, "Критическое количество спутников", true);
    row("6 and 5 satellites", [](SysCheckInput &in) { in.satellites = "6/5"; }, sats, warning, "Низкое количество спутников", true);
    row("8 and 4 satellites", [](SysCheckInput &in) { in.satellites = "8/4"; }, sats, ok, "-", true);
    // Without a slash the second count is missing. The 7 is still judged and gives a warning, not
    // a parse failure.
    row("one count only", [](SysCheckInput &in) { in.satellites = "7"; }, sats, warning, "Низкое количество спутников", true);

    const char *server = "Основной сервер";
    row("gateway host, port 0", [](SysCheckInput &in) { in.mainServer.port = "0"; }, server, ok, "-", true);
    row("any host, port 0", [](SysCheckInput &in) { in.mainServer.host = "10.0.0.1"; in.mainServer.port = "0"; }, server, ok, "-", true);
    // The host is the gateway's numeric address instead of its name. It is accepted only with
    // hostingSupport set, as the next case shows by leaving the flag off.
    row("gateway address with hosting", [](SysCheckInput &in) { in.mainServer.host = "192.0.2.10"; in.hostingSupport = true; },
        server, ok, "-", true);
    row("gateway address without hosting", [](SysCheckInput &in) { in.mainServer.host = "192.0.2.10"; }, server, failure,
        "Не настроен основной сервер телематики", false);
    // This address matches eraGlonassAddress, so it earns a warning instead of the failure that
    // another foreign host gets.
    row("ERA-GLONASS", [](SysCheckInput &in) { in.mainServer.host = "192.0.2.20"; }, server, warning,
        "Используется сервер «ЭРА-ГЛОНАСС»", true);
    row("another server", [](SysCheckInput &in) { in.mainServer.host = "10.0.0.1"; }, server, failure,
        "Не настроен основной сервер телематики", false);
    // A host alone does not count as a configured server, because the port is still empty. The
    // next case adds a port and gets the warning.
    row("alternative without port", [](SysCheckInput &in) { in.altServer.host = "10.0.0.1"; }, "Альтернативный сервер", ok, "-", true);
    row("alternative set", [](SysCheckInput &in) { in.altServer = {"10.0.0.1", "20332", "", 2}; }, "Альтернативный сервер", warning,
        "Настроен альтернативный сервер телематики", true);
    // Port 1 is used because this server's resting value is "0", which means not set just as an
    // empty port does.
    row("additional set", [](SysCheckInput &in) { in.thirdServer = {"10.0.0.1", "1", "", 2}; }, "Дополнительный сервер", warning,
        "Настроен дополнительный сервер телематики", true);

    // The protocol cases are spread over the three servers, each with its own row. Value 7 only
    // warns, while 3 fails and blocks the report.
    row("protocol 7", [](SysCheckInput &in) { in.mainServer.protocolValue = 7; }, "Протокол основного сервера", warning,
        "Не рекомендуемый протокол", true);
    row("protocol 3", [](SysCheckInput &in) { in.altServer.protocolValue = 3; }, "Протокол альтернативного сервера", failure,
        "Не рекомендуемый протокол", false);
    // The protocol is a QVariant, so the text "2" must count the same as the number 2. An invalid
    // QVariant, as in the next case, is a failure.
    row("protocol as text 2", [](SysCheckInput &in) { in.thirdServer.protocolValue = QStringLiteral("2"); },
        "Протокол дополнительного сервера", ok, "-", true);
    row("no current protocol", [](SysCheckInput &in) { in.thirdServer.protocolValue = QVariant(); },
        "Протокол дополнительного сервера", failure, "Не рекомендуемый протокол", false);

    // 180 seconds is the longest parking period without a warning, so 181 is the first to get one.
    row("parking 180 s", [](SysCheckInput &in) { in.periodMax = "180"; }, "Период записи", ok, "-", true);
    row("parking 181 s", [](SysCheckInput &in) { in.periodMax = "181"; }, "Период записи", warning,
        "Большой период записи на стоянке", true);

    const char *temp = "Температура";
    // The values sit on the edges of the bands: -10 and 80 fail, -9 to 4 and 39 to 79 warn, and 5
    // to 38 pass.
    const struct
    {
        const char *value;
        SysCheckState state;
    } temperatures[] = {{"-10", failure}, {"80", failure}, {"-9", warning}, {"4", warning},
                        {"39", warning},  {"79", warning}, {"5", ok},       {"38", ok}};
    for (const auto &t : temperatures) {
        const QString value = QString::fromLatin1(t.value);
        // The note and the permission follow from the state: a failing temperature blocks the
        // report, a warning does not.
        const char *note = t.state == failure   ? "Критическое температура терминала"
                           : t.state == warning ? "Нежелательная температура терминала"
                                                : "-";
        // The lambda captures value by copy. It runs later in checks(), when the loop variable is
        // long gone.
        QTest::newRow(qPrintable("temperature " + value))
            << Tweak([value](SysCheckInput &in) { in.internalTemp = value + " C&#176;"; }) << QString::fromUtf8(temp)
            << t.state << QString::fromUtf8(note) << (t.state != failure);
    }

    row("no IMSI", [](SysCheckInput &in) { in.net.imsi.clear(); }, "Активная SIM карта", failure, "Ошибка SIM карты", false);
    const char *gsm = "Параметры GSM";
    // The IMSI decides before the network name does. The same operator name with an ordinary IMSI
    // fails in the next case, while here the row only warns.
    row("ERA-GLONASS SIM on beeline", [](SysCheckInput &in) { in.net.imsi = "250770000000001"; in.net.network = "BEELINE"; },
        gsm, warning, "SIM карта ЭРА Глонасс", true);
    row("beeline", [](SysCheckInput &in) { in.net.network = "Beeline RU"; }, gsm, failure, "Ошибка параметров GSM", false);
    // The network name and cell values are still filled in. Only netmon changes, and that is
    // enough to fail the row.
    row("not registered", [](SysCheckInput &in) { in.net.netmon = "0"; }, gsm, failure, "Ошибка параметров GSM", false);

    row("roaming off on SIM0", [](SysCheckInput &in) { in.roamingSim0 = false; }, "Роуминг на SIM0", failure,
        "Роуминг на SIM0 выключен", false);
    row("roaming off on SIM1", [](SysCheckInput &in) { in.roamingSim1 = false; }, "Роуминг на SIM1", failure,
        "Роуминг на SIM1 выключен", false);
    row("permanent remote configuration", [](SysCheckInput &in) { in.remoteConfig = true; }, "Удаленное конфигурирование",
        warning, "Постоянное соединение с сервером конфигурирования", true);
    row("fast charge", [](SysCheckInput &in) { in.fastCharge = true; }, "Режим заряда АКБ", warning, "Включен быстрый заряд", true);
    // The good input has 3, the value the note asks for. Another id warns but does not block.
    row("DRCID 2", [](SysCheckInput &in) { in.userDrcId = "2"; }, "Привязка терминала к DRCID", warning,
        "Терминал должен быть привязан к DRCID = 3", true);
    row("bad position", [](SysCheckInput &in) { in.accValuesOk = false; }, "Положение терминала", warning,
        "Рекомендуется изменить положение терминала", true);
}

// Runs one case: build the good input, apply the tweak, build the list and compare the named row.
// The closing loop catches a check that reacts to a field it should not depend on.
void TestSysCheck::checks()
{
    QFETCH(Tweak, tweak);
    QFETCH(QString, parameter);
    QFETCH(SysCheckState, state);
    QFETCH(QString, note);
    QFETCH(bool, reportAllowed);

    SysCheckInput input = goodTracker();
    tweak(input);
    const SysCheckList list = buildSysCheckList(input);
    const SysCheckRow *row = rowOf(list, parameter);
    // QVERIFY leaves the function when the row is missing, so the comparisons below never follow a
    // null pointer.
    QVERIFY(row);
    QCOMPARE(row->state, state);
    // An absent note reads as "-", so a note that is present but empty would not match and the
    // case would fail.
    QCOMPARE(row->note.value_or(QStringLiteral("-")), note);
    // The report is held back either by the row itself or by the early-coordinates flag of the
    // list. One of them must explain a refusal, and neither may be set when the report is allowed.
    QCOMPARE(row->blocks || list.earlyCoordinates, !reportAllowed);
    QCOMPARE(list.reportAllowed, reportAllowed);
    QCOMPARE(list.rows.size(), 26);
    // Only the row looked at changes.
    for (const SysCheckRow &other : list.rows)
        QVERIFY2(&other == row || other.state == ok, qPrintable(other.parameter));
}

// First checks that a hidden group removes its row instead of leaving an empty one, then looks at
// details of several faults at once.
void TestSysCheck::hiddenGroupsLeaveTheirRowOut()
{
    SysCheckInput input = goodTracker();
    input.sim1Shown = false;
    input.akbShown = false;
    const QStringList names = parameters(buildSysCheckList(input));
    QCOMPARE(names.size(), 24);
    // With SIM1 hidden, the row right after SIM0 is the one that normally follows SIM1, so no gap
    // remains.
    QCOMPARE(names.at(names.indexOf("Роуминг на SIM0") + 1), QStringLiteral("Удаленное конфигурирование"));
    QVERIFY(!names.contains("Режим заряда АКБ"));

    // Details of single outcomes.
    input = goodTracker();
    // The input was reset above, so both groups are shown again and only these four faults are
    // present.
    input.date = "01.01.19";
    input.firmware = "3.0.0";
    input.satellites = "7";
    input.internalTemp = "90 C";
    const SysCheckList list = buildSysCheckList(input);
    // For a bad date the recommendation exists but is empty. That differs from no recommendation,
    // and the table has to keep the difference.
    QCOMPARE(rowOf(list, "Дата и время UTC")->recommendation, std::optional<QString>(QString()));
    // The advice quotes requiredFirmware, here 3.2.0, and not the installed 3.0.0.
    QCOMPARE(*rowOf(list, "Версия FW терминала")->recommendation,
             QStringLiteral("Произведите обновление прошивки терминала до версии не ниже 3.2.0"));
    // A single count is taken as GPS, and the GLONASS part is left blank instead of showing 0.
    QCOMPARE(rowOf(list, "Спутники")->result, QStringLiteral("GPS: 7, GLONASS: "));
    QVERIFY(!rowOf(list, "Температура")->recommendation);
    QCOMPARE(sysCheckIcon(rowOf(list, "Температура")->state), QStringLiteral(":/pict/failure.png"));
}

// Cases for the fuel level sensors. Where several faults are present, the expected note shows
// which one wins.
void TestSysCheck::sensorRows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<SysCheckState>("state");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("recommendation"); // "-": none
    const QString old = "Неактуальная версия FW ДУТ";
    const QString update = "Обновите прошивку ДУТ в конфигураторе на странице \"ДУТы LLS\"";
    // The limit is 2.0.0: 1.9.9 is too old and 2.0.0 passes.
    QTest::newRow("1.9.9") << "LLS20160" << "1.9.9" << "F" << warning << old << update;
    QTest::newRow("2.0.0") << "LLS20160" << "2.0.0" << "F" << ok << "-" << "-";
    QTest::newRow("2.0.1") << "LLS20160" << "2.0.1" << "F" << ok << "-" << "-";
    // Parts compare as numbers here too. As text, "10" would sort before "2" and be reported as
    // old.
    QTest::newRow("10.0.0") << "LLS20160" << "10.0.0" << "F" << ok << "-" << "-";
    QTest::newRow("no firmware") << "LLS20160" << "" << "F" << warning << old << update;
    // All three faults are present: no answer, old firmware and mode I. Only the missing
    // connection is reported, since the other values mean little without it.
    QTest::newRow("no answer beats old firmware") << "NONE" << "1.0.0" << "I" << warning << "Отсутствует связь с ДУТ"
                                                  << "Проверьте подключение ДУТ к терминалу";
    // The unknown model also hides the old firmware 1.0.0, and the row offers no advice.
    QTest::newRow("unknown model") << "UNKNOWN" << "1.0.0" << "F" << warning << "Неизвестная модель ДУТ" << "-";
    QTest::newRow("intelligent smoothing") << "LLS20160" << "2.1.0" << "I" << warning
                                           << "Установлено интеллектуальное сглаживание"
                                           << "Настройте сглаживание в конфигураторе на странице \"ДУТы LLS\"";
    QTest::newRow("lower-case i") << "LLS20160" << "2.1.0" << "i" << ok << "-" << "-";
}

void TestSysCheck::sensorRows()
{
    QFETCH(QString, type);
    QFETCH(QString, firmware);
    QFETCH(QString, mode);
    QFETCH(SysCheckState, state);
    QFETCH(QString, note);
    QFETCH(QString, recommendation);
    LLS_REPORT sensor;
    sensor.addr = "1";
    sensor.type = type;
    sensor.sn = "123456";
    sensor.fw = firmware;
    sensor.mode = mode;
    sensor.level = "3";
    sensor.lo = "0";
    sensor.hi = "4095";
    // One sensor gives exactly one row, whatever is wrong with it.
    const QVector<SysCheckRow> rows = llsReportRows({sensor});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).state, state);
    QCOMPARE(rows.at(0).note.value_or("-"), note);
    QCOMPARE(rows.at(0).recommendation.value_or("-"), recommendation);
    // Holds for each case, including the sensor that does not answer: a sensor row may warn but
    // does not stop the report.
    QVERIFY(!rows.at(0).blocks);
    // The result repeats the values as received, even an empty firmware. The three-argument arg()
    // fills all places in one pass, so a value containing a percent sign is not expanded again.
    QCOMPARE(rows.at(0).result, QStringLiteral("Адрес: 1\r\nМодель: %1\r\nS/N: 123456\r\nВерсия FW: %2\r\nРежим: %3\r\n"
                                               "Уровень сглаживания: 3\r\nУровень пустого: 0\r\nУровень полного: 4095")
                                    .arg(type, firmware, mode));
}

void TestSysCheck::sensorRowsNumberedByPosition()
{
    // The tracker reports the sensors of slots 0 and 2; the rows count from 0.
    LLS_REPORT first, third;
    first.addr = "1";
    third.addr = "3";
    const QVector<SysCheckRow> rows = llsReportRows({first, third});
    QCOMPARE(rows.size(), 2);
    // The addresses are 1 and 3, yet the names end in 0 and 1, so the number comes from the
    // position in the vector.
    QCOMPARE(rows.at(0).parameter, QStringLiteral("ДУТ LLS 0"));
    QCOMPARE(rows.at(1).parameter, QStringLiteral("ДУТ LLS 1"));
    QVERIFY(llsReportRows({}).isEmpty());
}

// Writes rows into the table, reads them back as report lines and expects the same content, with
// absent cells still absent.
void TestSysCheck::tableKeepsMissingCells()
{
    // Starts with three rows and a visible column 1, so that clear() has something to remove and
    // something to hide.
    QTableWidget table(3, 6);
    table.setColumnWidth(1, 80);
    SysInfoTable::clear(&table);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(table.isColumnHidden(1));

    SysCheckInput input = goodTracker();
    input.date = "01.01.19"; // an empty recommendation item
    input.serial = "18110042";
    // The default LLS_REPORT adds a sensor row at the end, so both kinds of row go through the
    // same table code.
    const QVector<SysCheckRow> rows = buildSysCheckList(input).rows + llsReportRows({LLS_REPORT()});
    SysInfoTable::appendRows(&table, rows);
    SysInfoTable::fitSensorRows(&table);
    QCOMPARE(table.columnWidth(4), 150);

    const QVector<SysReportLine> lines = SysInfoTable::lines(&table);
    QCOMPARE(lines.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(lines.at(i).icon, sysCheckIcon(rows.at(i).state));
        QCOMPARE(lines.at(i).parameter, std::optional<QString>(rows.at(i).parameter));
        QCOMPARE(lines.at(i).result, std::optional<QString>(rows.at(i).result));
        // Compares optionals: nullopt must not come back as an empty string, nor the other way
        // round.
        QCOMPARE(lines.at(i).note, rows.at(i).note);
        QCOMPARE(lines.at(i).recommendation, rows.at(i).recommendation);
        // Column 0 shows an icon and no text, so the icon path that lines() returns cannot come
        // from the cell's text.
        QVERIFY(!table.item(i, 0)->icon().isNull());
        QVERIFY(table.item(i, 0)->text().isEmpty());
    }
    // These indexes pin the row order as well: the serial is row 1 and the date is row 3, counted
    // from 0.
    QCOMPARE(lines.at(1).note, std::optional<QString>("Партия 1811"));
    QCOMPARE(lines.at(3).recommendation, std::optional<QString>(QString()));
    QCOMPARE(lines.last().icon, QStringLiteral(":/pict/warning.png"));
}

// The recommendations of a tracker with faults are read whole on the page:
// their column ends inside the table, and rows of long advice wrap.
void TestSysCheck::recommendationsFitThePage()
{
    QTableWidget table(0, 6);
    table.resize(696, 336); // the page's table
    // Without eliding, Qt does not shorten long text with dots, so advice that does not fit has to
    // wrap.
    table.setTextElideMode(Qt::ElideNone);
    table.verticalHeader()->setVisible(false);
    // A hidden widget gets its resize only when it is shown. Without this the viewport width
    // measured below would not match the size set above.
    table.show();
    SysInfoTable::clear(&table);
    SysCheckInput input = goodTracker();
    // Four faults give advice of different lengths, so the longest can be picked as the hardest to
    // fit.
    input.date = "01.01.19";
    input.firmware = "3.1.0";
    input.periodMin = "600";
    input.mainServer = {"", "", "Wialon Combine", 2};
    const QVector<SysCheckRow> rows = buildSysCheckList(input).rows;
    SysInfoTable::appendRows(&table, rows);
    SysInfoTable::fitCheckList(&table);
    // -1 means no advice found yet. The test for it comes first in the condition, so
    // rows.at(longest) is never called with -1.
    int longest = -1;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).recommendation && (longest < 0 || rows.at(row).recommendation->size()
                                                               > rows.at(longest).recommendation->size()))
            longest = row;
    }
    QVERIFY(longest >= 0);
    // Makes sure the test has a point: on one line the longest advice is wider than its column, so
    // it can be read whole only if it wraps.
    QVERIFY(table.fontMetrics().horizontalAdvance(*rows.at(longest).recommendation) > table.columnWidth(5));
    // The right edge of the last column in viewport coordinates. If it lies beyond the viewport
    // width, part of the advice can be reached only by scrolling.
    const int right = table.horizontalHeader()->sectionViewportPosition(5) + table.columnWidth(5);
    QVERIFY2(right <= table.viewport()->width(), qPrintable(QString::number(right)));
    // A row taller than the default shows that the wrapped lines were given room.
    QVERIFY(table.rowHeight(longest) > table.verticalHeader()->defaultSectionSize());
}

// Supplies main() with an application object, which the table widgets need. The moc file is
// included below because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestSysCheck)
#include "tst_syscheck.moc"
