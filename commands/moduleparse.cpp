#include "moduleparse.h"

#include "commands/answertext.h"

#include <QDebug>
#include <QRegularExpression>

#include <limits>

namespace ModuleParse {

namespace {

// Decimal integer of a part, 0 when missing or unreadable.
int number(const QStringList &parts, int index)
{
    return AnswerText::part(parts, index).toInt();
}

// A decimal integer of a part in 64 bits: 0 when missing or no number; a
// number too long for 64 bits gives the largest value of its sign.
qint64 wideNumber(const QStringList &parts, int index)
{
    const QString text = AnswerText::part(parts, index).trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return value;
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    if (!digits.match(text).hasMatch())
        return 0;
    return text.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                             : std::numeric_limits<qint64>::max();
}

} // namespace

std::optional<LBS_PARAMS> netmon(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("NETMON")))
        return std::nullopt;
    static const struct
    {
        const char *key;
        QString LBS_PARAMS::*field;
    } keys[] = {
        {"Mcc=", &LBS_PARAMS::Mcc}, {"Mnc=", &LBS_PARAMS::Mnc},   {"Lac=", &LBS_PARAMS::Lac},
        {"Cid=", &LBS_PARAMS::Cid}, {"RSSI=", &LBS_PARAMS::RSSI}, {"Net=", &LBS_PARAMS::Net},
    };
    LBS_PARAMS params;
    const QString rest = AnswerText::removeText(answer, QStringLiteral("NETMON="));
    if (rest == QLatin1String("0"))
        return params; // not registered: the start values
    params.valid = true;
    for (const QString &item : AnswerText::values(rest)) {
        for (const auto &key : keys) {
            if (AnswerText::contains(item, QLatin1String(key.key))) {
                params.*key.field = QString(item).remove(QLatin1String(key.key));
                break;
            }
        }
    }
    return params;
}

std::optional<MODEM_STATUS> gsmStatus(const QString &answer)
{
    static const QRegularExpression state(
        QStringLiteral("([-]*\\d+)\\,State=(\\w{10})\\,CMEErr=([-]*\\d+)\\,CMSErr=([-]*\\d+)"));
    if (!AnswerText::contains(answer, QStringLiteral("GSMSTATUS")))
        return std::nullopt;
    MODEM_STATUS status;
    const QString rest = AnswerText::removeText(answer, QStringLiteral("GSMSTATUS="));
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(rest, state)) {
        status.statusCode = m.captured(1).toInt();
        status.State = m.captured(2);
        status.CMEErr = m.captured(3);
        status.CMSErr = m.captured(4);
    }
    return status;
}

QString normalisedSerial(const QString &serial)
{
    if (serial.isEmpty() || serial == QLatin1String("0"))
        return serial;
    return QString::number(serial.toULongLong()).rightJustified(6, QLatin1Char('0'));
}

std::optional<QList<LLS_REPORT>> llsReport(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("LLSREPORT")))
        return std::nullopt;
    const QString rest = AnswerText::removeText(answer, QStringLiteral("LLSREPORT")).remove(QLatin1Char(' '));
    qDebug().noquote() << QStringLiteral("LLS: ") + rest;
    const QStringList items = AnswerText::values(rest);

    static const struct
    {
        const char *key;
        QString LLS_REPORT::*field;
    } keys[] = {
        {"Addr", &LLS_REPORT::addr}, {"Type", &LLS_REPORT::type},   {"Sn", &LLS_REPORT::sn},
        {"Fw", &LLS_REPORT::fw},     {"Mode", &LLS_REPORT::mode},   {"Level", &LLS_REPORT::level},
        {"Lo", &LLS_REPORT::lo},     {"Hi", &LLS_REPORT::hi},
    };
    QList<LLS_REPORT> report;
    for (int slot = 0; slot <= 6; ++slot) {
        // The first item that names key<slot>= gives the value.
        auto valueOf = [&](const char *key, bool *found) {
            const QString pattern = QLatin1String(key) + QString::number(slot) + QLatin1Char('=');
            for (const QString &item : items) {
                if (item.contains(pattern)) {
                    *found = true;
                    return QString(item).remove(pattern);
                }
            }
            *found = false;
            return QString();
        };
        bool hasAddress = false;
        valueOf("Addr", &hasAddress);
        if (!hasAddress)
            continue;
        LLS_REPORT sensor;
        for (const auto &key : keys) {
            bool found = false;
            sensor.*key.field = valueOf(key.key, &found);
        }
        sensor.sn = normalisedSerial(sensor.sn);
        report.append(sensor);
    }
    return report;
}

std::optional<BBOX_PARAMS> bboxParams(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("BBOX")))
        return std::nullopt;
    const QStringList parts = AnswerText::values(AnswerText::removeText(answer, QStringLiteral("BBOX=")));
    BBOX_PARAMS params;
    params.recordCount = wideNumber(parts, 0);
    params.allRecords = wideNumber(parts, 1);
    return params;
}

std::optional<BBOX_REC_COUNTS> bboxCounts(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("BBOX")))
        return std::nullopt;
    const QStringList parts = AnswerText::values(QString(answer).remove(QStringLiteral("BBOX=")));
    BBOX_REC_COUNTS counts;
    counts.mainCount = number(parts, 2);
    counts.altCount = number(parts, 3);
    counts.thirdCount = number(parts, 4);
    return counts;
}

std::optional<QStringList> historyHeader(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("HISTORY")))
        return std::nullopt;
    return AnswerText::values(AnswerText::removeText(answer, QStringLiteral("HISTORY=")));
}

std::optional<QStringList> historyRecords(const QString &answer)
{
    if (!AnswerText::contains(answer, QStringLiteral("HISTORY")))
        return std::nullopt;
    return answer.split(QLatin1Char('|'), Qt::KeepEmptyParts);
}

NET_INFO networkInfo(const QString &answer)
{
    static const QRegularExpression modules(
        QStringLiteral("GSMMODULE=\"(\\w+)\"\\|NAVMODULE=\"([\\w\\.\\-]+)\""));
    static const QRegularExpression network(QStringLiteral(
        "ICCID=([0-9A-F]+)\\|IMSI=(\\d+)\\|NETWORK=\"(.+)\"\\|NETMON=(\\d+)"
        "(,Mcc=(\\d+))*(,Mnc=(\\d+))*(,Lac=(\\d+))*(,Cid=(\\d+))*(,RSSI=(-\\d+))*(,Net=(\\w+))*"));
    static const QRegularExpression uptime(QStringLiteral("\\|UPTIME=(\\d+)"));

    NET_INFO info;
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(answer, modules)) {
        info.gsmModule = m.captured(1);
        info.navModule = m.captured(2);
    }
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(answer, network)) {
        qDebug().noquote() << QStringLiteral("reg exp full: ") + m.captured(1);
        info.iccid = m.captured(1).remove(QLatin1Char('F'));
        info.imsi = m.captured(2);
        info.network = m.captured(3);
        info.netmon = m.captured(4);
        if (info.netmon != QLatin1String("0")) {
            info.mcc = m.captured(6);
            info.mnc = m.captured(8);
            info.lac = m.captured(10);
            info.cid = m.captured(12);
            info.rssi = m.captured(14);
            info.net = m.captured(16);
        } else {
            info.mcc = info.mnc = info.lac = info.cid = QStringLiteral("0");
        }
    }
    for (const QRegularExpressionMatch &m : AnswerText::matchAll(answer, uptime))
        info.uptime = m.captured(1);
    return info;
}

} // namespace ModuleParse
