/*
 * Judges a tracker's settings and readings against a fixed table of checks and turns each into a
 * row with the value, a verdict, a note and advice. Catalogue holds one table for the tracker and
 * one for its fuel sensors, both built on first use and kept. In each, the first entry whose test
 * holds decides, so the order of the entries is part of the logic. buildSysCheckList() also works
 * out whether a report is allowed, which llsReportRows() leaves alone. configuredFuelSensors()
 * stands apart and only counts addresses in the configuration.
 */
#include "history/syscheck.h"

#include "core/naturalcompare.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <functional>

// The bound is inclusive: a sensor with exactly this version passes, because its verdict needs a
// comparison below zero.
const char minimumLlsFirmware[] = "2.0.0";

QString sysCheckIcon(SysCheckState state)
{
    switch (state) {
    case SysCheckState::Ok:
        return QStringLiteral(":/pict/ok.png");
    case SysCheckState::Warning:
        return QStringLiteral(":/pict/warning.png");
    case SysCheckState::Failure:
        return QStringLiteral(":/pict/failure.png");
    }
    // Reached only by a value that no case names. Without a default label the compiler can warn
    // when a new state gets no icon.
    return QString();
}

namespace {

using Input = SysCheckInput;
using S = SysCheckState;
using Test = std::function<bool(const Input &)>;
using Text = std::function<QString(const Input &)>;

const QString crlf = QStringLiteral("\r\n");

// One verdict of a check: the first whose test holds decides. A null note or
// recommendation leaves that cell without an item; "" gives an empty item.
struct Outcome
{
    // Runs only if the tests of all earlier outcomes failed, so it may rely on their opposites.
    Test when;
    S state;
    // This and the recommendation are untranslated source texts; Catalogue::cell() translates them
    // when a row is built.
    const char *note = nullptr;
    const char *recommendation = nullptr;
    // A chosen outcome with this set forbids the whole report, not just its own row.
    bool blocks = false;
    Text recommendationTail = nullptr; // appended to the recommendation
};

struct Check
{
    const char *parameter;
    Text result;
    // Each list in the table ends with a test that always holds, so a row always gets a verdict.
    // Keep that when adding a check: with no match the row would keep its initial state.
    QVector<Outcome> outcomes;
    // An empty function means the row is shown unconditionally; test it before calling, since
    // calling an empty std::function throws.
    Test shown = nullptr; // the row is left out while this is false
};

// A verdict on one fuel sensor of the sensor report.
struct SensorVerdict
{
    // Takes the sensor alone, not the whole input, and there is no blocking flag beside it: a bad
    // sensor does not forbid the report.
    std::function<bool(const LLS_REPORT &)> when;
    S state;
    const char *note;
    const char *recommendation;
};

bool always(const Input &)
{
    return true;
}

int number(const QString &text)
{
    return text.toInt(); // not a number: 0
}

// Holds for any input, so it belongs at the end of a list; entries after it would never be
// reached.
Outcome okOutcome()
{
    return {always, S::Ok};
}

bool serverUnset(const Input::Server &server)
{
    // The port is compared as text, so a host with port "0" counts as unset just like an empty
    // one.
    return server.host.isEmpty() || server.port.isEmpty() || server.port == QLatin1String("0");
}

QString hostAndPort(const Input::Server &server)
{
    return server.host + QLatin1Char(':') + server.port;
}

bool coordinatesMissing(const Input &in)
{
    // Empty or unreadable text converts to 0.0 and so counts as missing. Both values must be zero:
    // a point on the equator with a longitude of 30 is accepted.
    return in.latitude.toDouble() == 0.0 && in.longitude.toDouble() == 0.0;
}

QString satellitePart(const Input &in, int index)
{
    // Empty parts are kept so that "/6" still has its 6 at index 1. An index beyond the last part
    // gives an empty text, which number() turns into 0.
    return in.satellites.split(QLatin1Char('/'), Qt::KeepEmptyParts).value(index);
}

int satelliteSum(const Input &in)
{
    // "7/4" gives 11, the top of the warning band that starts at 5; "7/5" gives 12 and passes, and
    // "2/2" gives 4 and fails.
    return number(satellitePart(in, 0)) + number(satellitePart(in, 1));
}

QString temperatureText(const Input &in)
{
    // Keeps what precedes the first space, so "36.5 C" gives "36.5"; a text without a space is
    // returned whole.
    return in.internalTemp.section(QLatin1Char(' '), 0, 0);
}

double temperature(const Input &in)
{
    // Below -9 or above 79 is a failure, then below 5 or from 39 up a warning, so 38.9 passes and
    // 39 does not. Unreadable text gives 0 and therefore a warning.
    return temperatureText(in).toDouble();
}

bool moduleMissing(const QString &module)
{
    // Both an empty text and the literal "NONE" mean that no version was obtained.
    return module.isEmpty() || module == QLatin1String("NONE");
}

// The texts of the list, in the translation context "SysCheckList".
class Catalogue
{
    Q_DECLARE_TR_FUNCTIONS(SysCheckList)

public:
    static const QVector<Check> &checks();
    static const QVector<SensorVerdict> &sensorVerdicts();
    static QString sensorLines(const LLS_REPORT &sensor);
    static QString sensorParameter(int position) { return tr("ДУТ LLS ") + QString::number(position); }

    static std::optional<QString> cell(const char *text)
    {
        // Null and "" are kept apart: the first leaves the cell without an item, the second gives
        // it an item with empty text.
        if (!text)
            return std::nullopt;
        return *text ? tr(text) : QString(QLatin1String(""));
    }

private:
    static QString onOff(bool on) { return on ? tr("Включён") : tr("Выключен"); }
    static QString networkLines(const Input &in);
    static QVector<Outcome> protocolOutcomes(Input::Server Input::*server);
};

// The member pointer selects which server the tests read, so one set of verdicts serves the main,
// alternative and additional server. The lambdas capture it by value and stay valid after this
// function returns.
QVector<Outcome> Catalogue::protocolOutcomes(Input::Server Input::*server)
{
    // QT_TR_NOOP only marks the text for extraction. The pointers refer to string literals, which
    // last for the whole run, so the outcomes may keep them.
    const char *note = QT_TR_NOOP("Не рекомендуемый протокол");
    const char *advice = QT_TR_NOOP("Для экономии трафика задайте протокол \"Wialon Combine\" в конфигураторе "
                                    "на странице \"Серверы\"");
    return {
        {[server](const Input &in) { return (in.*server).protocolValue == QVariant(2); }, S::Ok},
        {[server](const Input &in) { return (in.*server).protocolValue == QVariant(7); }, S::Warning, note},
        {always, S::Failure, note, advice, true},
    };
}

QString Catalogue::networkLines(const Input &in)
{
    const NET_INFO &net = in.net;
    QString text = QStringLiteral("Имя сети: ") + net.network + crlf + QStringLiteral("Mcc: ") + net.mcc + crlf
                   + QStringLiteral("Mnc: ") + net.mnc + crlf + QStringLiteral("Lac: ") + net.lac + crlf
                   + QStringLiteral("Cid: ") + net.cid;
    if (!net.rssi.isEmpty())
        text += crlf + QStringLiteral("RSSI: ") + net.rssi + crlf;
    if (!net.net.isEmpty())
        text += tr("Сеть: ") + net.net;
    return text;
}

const QVector<Check> &Catalogue::checks()
{
    // These pointers are needed only while the table is first built; the table copies them, and
    // the literals behind them outlive the call.
    const char *support = QT_TR_NOOP("Обратитесь в техническую поддержку");
    const char *gnss = QT_TR_NOOP("Проверьте место установки терминала, при необходимости измените место. "
                                  "Контролировать качество приема GNSS сигнала можно в конфигураторе на "
                                  "странице \"GNSS монитор.\"");
    const char *sim = QT_TR_NOOP("Проверьте коректность установки SIM карты");
    const char *roaming = QT_TR_NOOP("Необходимо включить роуминг");
    // Used where a recommendation item should exist but carry no text; nullptr would leave the
    // item out.
    const char *empty = "";

    // Built once, and its order is the order of the rows. The tr() calls sit inside the lambdas
    // and so run for every list, which lets a language change take effect without rebuilding the
    // table.
    static const QVector<Check> list = {
        {QT_TR_NOOP("Терминал"), [](const Input &in) { return tr("Орвик") + in.devType; }, {okOutcome()}},

        {QT_TR_NOOP("Серийный номер"), [](const Input &in) { return in.serial; },
         {{[](const Input &in) { return in.serial.size() != 8; }, S::Failure,
           QT_TR_NOOP("Ошибка серийного номера"), support, true},
          {[](const Input &in) { return in.serial.startsWith(QLatin1String("1811")); }, S::Warning,
           QT_TR_NOOP("Партия 1811"), QT_TR_NOOP("Необходимо проверить танталовые конденсаторы")},
          okOutcome()}},

        {QT_TR_NOOP("IMEI"), [](const Input &in) { return in.imei; },
         {{[](const Input &in) { return in.imei.size() != 15; }, S::Failure, QT_TR_NOOP("Ошибка IMEI"),
           QT_TR_NOOP("Если это новый терминал или после сброса на заводские настройки, необходимо вставить "
                      "SIM карту и дождаться регистрации в сети. В другом случае обратитесь в техническую "
                      "поддержку"),
           true},
          okOutcome()}},

        {QT_TR_NOOP("Дата и время UTC"), [](const Input &in) { return in.date + QLatin1Char(' ') + in.time; },
         {{[](const Input &in) {
               // Only the last two characters count: a date ending in "24" is accepted, as is any
               // ending from 20 to 79. An empty or unreadable date gives 0 and fails.
               const int year = number(in.date.right(2));
               return year < 20 || year > 79;
           },
           S::Failure, QT_TR_NOOP("Невалидная дата"), empty, true},
          okOutcome()}},

        // Missing coordinates block the report only just after the tracker's
        // start (see earlyCoordinates).
        {QT_TR_NOOP("Координаты"),
         [](const Input &in) { return tr("Широта: ") + in.latitude + tr(", Долгота: ") + in.longitude; },
         {{coordinatesMissing, S::Failure, QT_TR_NOOP("Невалидные координаты"), gnss}, okOutcome()}},

        {QT_TR_NOOP("Версия FW терминала"), [](const Input &in) { return in.firmware; },
         {{[](const Input &in) { return naturalCompare(in.firmware, in.requiredFirmware) < 0; }, S::Failure,
           QT_TR_NOOP("Не актуальная версия прошивки"),
           QT_TR_NOOP("Произведите обновление прошивки терминала до версии не ниже "), true,
           [](const Input &in) { return in.requiredFirmware; }},
          okOutcome()}},

        {QT_TR_NOOP("FW GSM модуля"), [](const Input &in) { return in.net.gsmModule; },
         {{[](const Input &in) { return moduleMissing(in.net.gsmModule); }, S::Failure,
           QT_TR_NOOP("Ошибка получения версии прошивки GSM модуля"), support, true},
          okOutcome()}},

        {QT_TR_NOOP("FW GNSS модуля"), [](const Input &in) { return in.net.navModule; },
         {{[](const Input &in) {
               // Comes before the test for a missing module, so these two models pass even when no
               // module version was reported.
               return in.devModelName == QLatin1String("Orvik701v2")
                      || in.devModelName == QLatin1String("Orvik702v4");
           },
           S::Ok, QT_TR_NOOP("Модем Quectel MC60")},
          {[](const Input &in) { return moduleMissing(in.net.navModule); }, S::Failure,
           QT_TR_NOOP("Ошибка получения версии прошивки GNSS модуля"), support, true},
          {[](const Input &in) {
               // Whole-string matches: a version that merely begins like one of these is not
               // accepted here. The list is static so that it is built once.
               static const QStringList current = {"B06V16SIM68M_96", "B07V01SIM868_96", "B09V01SIM68M_96"};
               return current.contains(in.net.navModule);
           },
           S::Ok},
          {[](const Input &in) {
               // The pattern is not anchored: "Orvik71" followed by a digit may stand anywhere in
               // the name, so "Orvik712v3" matches. Such models pass with any version text,
               // provided the module was not found missing above.
               static const QRegularExpression family(QStringLiteral("Orvik71\\d"));
               return family.match(in.devModelName).hasMatch();
           },
           S::Ok},
          {always, S::Failure, QT_TR_NOOP("Устаревшая версии прошивки GNSS модуля"),
           QT_TR_NOOP("Необходимо обновить прошивку GNSS модуля"), true}}},

        {QT_TR_NOOP("Спутники"),
         [](const Input &in) {
             return QStringLiteral("GPS: ") + satellitePart(in, 0) + QStringLiteral(", GLONASS: ")
                    + satellitePart(in, 1);
         },
         {{[](const Input &in) { return satelliteSum(in) < 5; }, S::Failure,
           QT_TR_NOOP("Критическое количество спутников"), gnss},
          {[](const Input &in) { return satelliteSum(in) <= 11; }, S::Warning,
           QT_TR_NOOP("Низкое количество спутников"), gnss},
          okOutcome()}},

        {QT_TR_NOOP("Основной сервер"), [](const Input &in) { return hostAndPort(in.mainServer); },
         {{[](const Input &in) {
               // With a nonzero port, the gateway's address is accepted here only with hosting
               // support; its host name is accepted either way, by this verdict or the next.
               const Input::Server &s = in.mainServer;
               return in.hostingSupport && (s.host == in.gatewayHost || s.host == in.gatewayAddress)
                      && s.port != QLatin1String("0");
           },
           S::Ok},
          {[](const Input &in) {
               return in.mainServer.host == in.gatewayHost || in.mainServer.port == QLatin1String("0");
           },
           S::Ok},
          {[](const Input &in) { return in.mainServer.host == in.eraGlonassAddress; }, S::Warning,
           QT_TR_NOOP("Используется сервер «ЭРА-ГЛОНАСС»")},
          {always, S::Failure, QT_TR_NOOP("Не настроен основной сервер телематики"),
           QT_TR_NOOP("Задайте адрес и порт сервера телематики Веларис в конфигураторе на странице \"Серверы\""),
           true}}},

        {QT_TR_NOOP("Альтернативный сервер"), [](const Input &in) { return hostAndPort(in.altServer); },
         {{[](const Input &in) { return serverUnset(in.altServer); }, S::Ok},
          {always, S::Warning, QT_TR_NOOP("Настроен альтернативный сервер телематики"),
           QT_TR_NOOP("Проверьте необходимость настройки альтернативного сервера")}}},

        {QT_TR_NOOP("Дополнительный сервер"), [](const Input &in) { return hostAndPort(in.thirdServer); },
         {{[](const Input &in) { return serverUnset(in.thirdServer); }, S::Ok},
          {always, S::Warning, QT_TR_NOOP("Настроен дополнительный сервер телематики"),
           QT_TR_NOOP("Проверьте необходимость настройки дополнительного сервера")}}},

        {QT_TR_NOOP("Протокол основного сервера"), [](const Input &in) { return in.mainServer.protocolText; },
         protocolOutcomes(&Input::mainServer)},
        {QT_TR_NOOP("Протокол альтернативного сервера"), [](const Input &in) { return in.altServer.protocolText; },
         protocolOutcomes(&Input::altServer)},
        {QT_TR_NOOP("Протокол дополнительного сервера"),
         [](const Input &in) { return in.thirdServer.protocolText; }, protocolOutcomes(&Input::thirdServer)},

        {QT_TR_NOOP("Прорисовка маршрута"),
         [](const Input &in) {
             // Joining a list puts breaks only between the lines, so the cell does not end in an
             // empty one.
             return QStringList{tr("Минимальная скрость км/ч: ") + in.speedMin, tr("Угол в градусах: ") + in.angle,
                                tr("Расстояние м: ") + in.distance, tr("Изменение скорости км/ч: ") + in.speedChange,
                                tr("Минимум между точками м: ") + in.minBetweenPoints,
                                tr("Динамический угол: ") + in.thresholdSpeed}
                 .join(crlf);
         },
         {okOutcome()}},

        {QT_TR_NOOP("Период записи"),
         [](const Input &in) { return tr("В движении сек: ") + in.periodMin + crlf + tr("На стоянке сек: ") + in.periodMax; },
         {{[](const Input &in) { return number(in.periodMax) >= 181; }, S::Warning,
           QT_TR_NOOP("Большой период записи на стоянке"),
           QT_TR_NOOP("Рекомедованый период для ТС с ДУТ не более 180 секунд")},
          okOutcome()}},

        {QT_TR_NOOP("Температура"), temperatureText,
         {{[](const Input &in) { return temperature(in) < -9 || temperature(in) > 79; }, S::Failure,
           QT_TR_NOOP("Критическое температура терминала"), nullptr, true},
          {[](const Input &in) { return temperature(in) < 5 || temperature(in) >= 39; }, S::Warning,
           QT_TR_NOOP("Нежелательная температура терминала")},
          okOutcome()}},

        {QT_TR_NOOP("Активная SIM карта"),
         [](const Input &in) { return QStringLiteral("ICCID: ") + in.net.iccid + crlf + QStringLiteral("IMSI: ") + in.net.imsi; },
         {{[](const Input &in) { return in.net.iccid.isEmpty() || in.net.imsi.isEmpty(); }, S::Failure,
           QT_TR_NOOP("Ошибка SIM карты"), sim, true},
          okOutcome()}},

        {QT_TR_NOOP("Параметры GSM"), networkLines,
         {{[](const Input &in) {
               // An IMSI starts with the three-digit country code, followed here by a two-digit
               // network code, so five characters identify the operator. This has to precede the
               // failure below, or such a card could be reported as an error instead of a warning.
               return in.net.netmon == QLatin1String("1") && in.net.imsi.left(5) == QLatin1String("25077");
           },
           S::Warning, QT_TR_NOOP("SIM карта ЭРА Глонасс")},
          {[](const Input &in) {
               // Any netmon value but "1", an empty one included, fails here. The operator name is
               // searched without regard to case, so its spelling in the tracker's reply does not
               // matter.
               return in.net.netmon != QLatin1String("1")
                      || in.net.network.contains(QLatin1String("beeline"), Qt::CaseInsensitive);
           },
           S::Failure, QT_TR_NOOP("Ошибка параметров GSM"), sim, true},
          okOutcome()}},

        {QT_TR_NOOP("Роуминг на SIM0"), [](const Input &in) { return onOff(in.roamingSim0); },
         {{[](const Input &in) { return !in.roamingSim0; }, S::Failure, QT_TR_NOOP("Роуминг на SIM0 выключен"),
           roaming, true},
          okOutcome()}},

        {QT_TR_NOOP("Роуминг на SIM1"), [](const Input &in) { return onOff(in.roamingSim1); },
         {{[](const Input &in) { return !in.roamingSim1; }, S::Failure, QT_TR_NOOP("Роуминг на SIM1 выключен"),
           roaming, true},
          okOutcome()},
         [](const Input &in) { return in.sim1Shown; }},

        {QT_TR_NOOP("Удаленное конфигурирование"),
         [](const Input &in) { return in.remoteConfig ? tr("Постоянное подключение") : tr("Выключено"); },
         {{[](const Input &in) { return in.remoteConfig; }, S::Warning,
           QT_TR_NOOP("Постоянное соединение с сервером конфигурирования"),
           QT_TR_NOOP("При постоянном соединении с сервером конфигурирования увеличивается расход трафика, "
                      "используейте сессионные подключения при необходимости удаленного конфигурирования")},
          okOutcome()}},

        {QT_TR_NOOP("Режим заряда АКБ"),
         [](const Input &in) { return in.fastCharge ? tr("Быстрый заряд") : tr("Медленный заряд"); },
         {{[](const Input &in) { return in.fastCharge; }, S::Warning, QT_TR_NOOP("Включен быстрый заряд"),
           QT_TR_NOOP("Проверьте необходимость в быстром заряде АКБ")},
          okOutcome()},
         [](const Input &in) { return in.akbShown; }},

        {QT_TR_NOOP("Привязка терминала к DRCID"),
         [](const Input &in) {
             // Compared as text, so an empty value or "03" counts as different from 3. The verdict
             // below makes the same comparison and must change together with it.
             return in.userDrcId != QLatin1String("3") ? tr("DRCID не равен 3") : tr("DRCID равен 3");
         },
         {{[](const Input &in) { return in.userDrcId != QLatin1String("3"); }, S::Warning,
           QT_TR_NOOP("Терминал должен быть привязан к DRCID = 3"),
           QT_TR_NOOP("Неодходимо на странице \"Система\" в настройке \"Привязка терминала\" указать параметр "
                      "\"ID пользователя\" 3")},
          okOutcome()}},

        {QT_TR_NOOP("Положение терминала"),
         [](const Input &in) {
             return in.accValuesOk ? tr("Хорошее положение терминала") : tr("Плохое положение терминала");
         },
         {{[](const Input &in) { return !in.accValuesOk; }, S::Warning,
           QT_TR_NOOP("Рекомендуется изменить положение терминала"),
           QT_TR_NOOP("Для изменения положения терминала используйте подсказки на странице \"GNSS монитор\"")},
          okOutcome()}},
    };
    return list;
}

const QVector<SensorVerdict> &Catalogue::sensorVerdicts()
{
    const char *page = QT_TR_NOOP("Обновите прошивку ДУТ в конфигураторе на странице \"ДУТы LLS\"");
    // The missing and the unknown sensor come before the version comparison, so they are reported
    // as such and not as outdated. Outdated firmware in turn hides the smoothing warning until it
    // is updated. The last entry always holds and leaves note and recommendation without items.
    static const QVector<SensorVerdict> verdicts = {
        {[](const LLS_REPORT &s) { return s.type == QLatin1String("NONE"); }, S::Warning,
         QT_TR_NOOP("Отсутствует связь с ДУТ"), QT_TR_NOOP("Проверьте подключение ДУТ к терминалу")},
        {[](const LLS_REPORT &s) { return s.type == QLatin1String("UNKNOWN"); }, S::Warning,
         QT_TR_NOOP("Неизвестная модель ДУТ"), nullptr},
        {[](const LLS_REPORT &s) { return naturalCompare(s.fw, QLatin1String(minimumLlsFirmware)) < 0; },
         S::Warning, QT_TR_NOOP("Неактуальная версия FW ДУТ"), page},
        {[](const LLS_REPORT &s) { return s.mode == QLatin1String("I"); }, S::Warning,
         QT_TR_NOOP("Установлено интеллектуальное сглаживание"),
         QT_TR_NOOP("Настройте сглаживание в конфигураторе на странице \"ДУТы LLS\"")},
        {[](const LLS_REPORT &) { return true; }, S::Ok, nullptr, nullptr},
    };
    return verdicts;
}

QString Catalogue::sensorLines(const LLS_REPORT &sensor)
{
    return QStringList{tr("Адрес: ") + sensor.addr,
                       tr("Модель: ") + sensor.type,
                       QStringLiteral("S/N: ") + sensor.sn,
                       tr("Версия FW: ") + sensor.fw,
                       tr("Режим: ") + sensor.mode,
                       tr("Уровень сглаживания: ") + sensor.level,
                       tr("Уровень пустого: ") + sensor.lo,
                       tr("Уровень полного: ") + sensor.hi}
        .join(crlf);
}

SysCheckRow runCheck(const Check &check, const Input &input)
{
    SysCheckRow row;
    // The table holds source texts, so the translation happens here, in the context of Catalogue.
    row.parameter = Catalogue::tr(check.parameter);
    row.result = check.result(input);
    for (const Outcome &outcome : check.outcomes) {
        // The first match ends the search: a seven-character serial starting with "1811" gets the
        // length failure and never reaches the batch warning.
        if (!outcome.when(input))
            continue;
        row.state = outcome.state;
        row.note = Catalogue::cell(outcome.note);
        row.recommendation = Catalogue::cell(outcome.recommendation);
        // The tail is added after translation, so a value such as the required version is not part
        // of the text to be looked up. Without a recommendation there is nothing to append to, and
        // dereferencing the empty optional would be undefined.
        if (row.recommendation && outcome.recommendationTail)
            *row.recommendation += outcome.recommendationTail(input);
        row.blocks = outcome.blocks;
        break;
    }
    return row;
}

} // namespace

SysCheckList buildSysCheckList(const SysCheckInput &input)
{
    SysCheckList list;
    for (const Check &check : Catalogue::checks()) {
        // A hidden check is not evaluated at all, so it cannot block either: roaming switched off
        // on SIM1 does not matter while sim1Shown is false.
        if (check.shown && !check.shown(input))
            continue;
        list.rows.append(runCheck(check, input));
        // Nothing here sets reportAllowed back to true, so one blocking row settles it whatever
        // the later ones say. The loop still goes on, because all rows are to be listed.
        if (list.rows.last().blocks)
            list.reportAllowed = false;
    }
    // The coordinates row itself never blocks; this does, while uptime is below 300. "299" without
    // coordinates forbids the report, "300" does not. An empty or unreadable uptime counts as 0
    // and so as early.
    list.earlyCoordinates = coordinatesMissing(input) && number(input.net.uptime) < 300;
    if (list.earlyCoordinates)
        list.reportAllowed = false;
    return list;
}

QVector<SysCheckRow> llsReportRows(const QList<LLS_REPORT> &sensors)
{
    QVector<SysCheckRow> rows;
    for (int i = 0; i < sensors.size(); ++i) {
        const LLS_REPORT &sensor = sensors.at(i);
        SysCheckRow row;
        // The number is the position in the list, starting at 0, and not the sensor's address,
        // which appears among the result lines.
        row.parameter = Catalogue::sensorParameter(i);
        row.result = Catalogue::sensorLines(sensor);
        for (const SensorVerdict &verdict : Catalogue::sensorVerdicts()) {
            // The same first-match rule as in runCheck(), applied to one sensor.
            if (verdict.when(sensor)) {
                row.state = verdict.state;
                row.note = Catalogue::cell(verdict.note);
                row.recommendation = Catalogue::cell(verdict.recommendation);
                break;
            }
        }
        rows.append(row);
    }
    return rows;
}

int configuredFuelSensors(const QJsonObject &configuration)
{
    // A missing or wrongly typed entry becomes an empty object, whose addresses all read as empty,
    // so the count ends at 0.
    const QJsonObject addresses = configuration.value(QStringLiteral("lls_adreses")).toObject();
    // "-" in the first slot settles the answer at 0, whatever the other slots hold.
    if (addresses.value(QStringLiteral("lls_adr0")).toString() == QLatin1String("-"))
        return 0;
    int count = 0;
    // Counts the non-empty texts in lls_adr0 to lls_adr6; the comparison adds 1 or 0. Addresses
    // "1", "2" and five empty texts give 2. A JSON number is not a string, so toString() returns
    // an empty text and the slot is not counted.
    for (int n = 0; n <= 6; ++n)
        count += !addresses.value(QStringLiteral("lls_adr%1").arg(n)).toString().isEmpty();
    return count;
}
