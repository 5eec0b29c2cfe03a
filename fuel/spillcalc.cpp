/*
 * Computes the figures of a control spill in free functions that keep no data between calls. A
 * sensor list becomes a text in serverDraft and a volume in serverVolume; confirm turns a volume
 * into a table row. The expected volume it returns is what the next step takes as expectedBefore,
 * so the steps must be confirmed in order.
 */
#include "fuel/spillcalc.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace SpillCalc {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString percentText(double server, double expected)
{
    if (server == 0 || expected == 0)
        return QStringLiteral("-");
    // The larger volume is divided by the smaller, so for positive volumes the result carries no
    // sign: 110 against 100 and 100 against 110 both give 10.
    const double percent = server > expected ? (server / expected - 1) * 100 : (expected / server - 1) * 100;
    return number(percent);
}

Portion confirm(int step, bool drain, double server, double expectedBefore, double portion, quint32 level1,
                quint32 level2)
{
    Portion p;
    QString percent;
    if (step == 0) {
        p.expected = server;
        p.deviation = 0;
        percent = QStringLiteral("0");
    } else {
        p.expected = drain ? expectedBefore - portion : expectedBefore + portion;
        // Draining 50 from 500 expects 450, and a server value of 460 gives +10. Filling 50 into
        // 500 expects 550, and 540 gives +10 as well.
        p.deviation = drain ? server - p.expected : p.expected - server;
        percent = percentText(server, p.expected);
    }
    p.cells = QStringList{number(portion), QString::number(level1), QString::number(level2), number(server),
               number(p.expected), number(p.deviation), percent};
    return p;
}

double tankDeviation(double deviation, const QString &tankVolume)
{
    const double volume = tankVolume.toDouble();
    return volume == 0 ? 0 : deviation / volume * 100;
}

std::optional<qint64> tankVolume(const QString &text)
{
    // Room for the 40 % of the portion without overflow.
    constexpr qint64 largest = std::numeric_limits<qint64>::max() / 40;
    // toLongLong alone would accept a sign, such as "+5"; the pattern refuses it.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    bool number = false;
    const QString trimmed = text.trimmed();
    const qint64 litres = digits.match(trimmed).hasMatch() ? trimmed.toLongLong(&number) : 0;
    if (!number || litres <= 0 || litres > largest)
        return std::nullopt;
    return litres;
}

QString portionVolume(const QString &tankVolume, const QString &steps)
{
    const int count = steps.toInt();
    // The qualified name is needed because the parameter hides the function. Multiplying before
    // dividing keeps whole litres: 1000 gives 400, and three portions give 133 each.
    qint64 portion = SpillCalc::tankVolume(tankVolume).value_or(0) * 40 / 100;
    // A steps text that is no number reads as 0 and leaves the 40 % undivided.
    if (count >= 1)
        portion /= count;
    return QString::number(portion);
}

QString serverDraft(const QJsonArray &sensors, bool twoSensors)
{
    static const QRegularExpression rs485(QStringLiteral("RS485\\[\\d+\\]"));
    const QString virtualLevel = QStringLiteral("Уровень топлива (Виртуальный)");
    QString text;
    for (const QJsonValue &element : sensors) {
        const QJsonObject sensor = element.toObject();
        const QString name = sensor.value(QStringLiteral("name")).toString();
        if (twoSensors ? name.contains(virtualLevel) : rs485.match(name).hasMatch())
            text = sensor.value(QStringLiteral("value")).toVariant().toString();
    }
    return text;
}

std::optional<double> serverVolume(const QString &draft)
{
    static const QRegularExpression litres(QStringLiteral("(\\d+[\\.\\d]*) л"));
    std::optional<double> volume;
    for (auto it = litres.globalMatch(draft); it.hasNext();)
        volume = it.next().captured(1).toDouble();
    return volume;
}

QString delayColour(qint64 delaySeconds)
{
    // Each bound belongs to the later colour: 9 is green, 10 orange, 30 red.
    if (delaySeconds <= 0)
        return QStringLiteral("black");
    if (delaySeconds < 10)
        return QStringLiteral("green");
    if (delaySeconds < 30)
        return QStringLiteral("orange");
    return QStringLiteral("red");
}

double distance(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double radius = 6372795;
    const double toRadians = M_PI / 180;
    const double f1 = lat1 * toRadians, f2 = lat2 * toRadians;
    const double delta = (lon2 - lon1) * toRadians;
    const double a = std::cos(f2) * std::sin(delta);
    const double b = std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(delta);
    const double y = std::sqrt(a * a + b * b);
    const double x = std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(delta);
    // The atan2 form keeps its precision for places close together, where the arc cosine of x
    // alone would lose digits.
    return std::atan2(y, x) * radius;
}

} // namespace SpillCalc
