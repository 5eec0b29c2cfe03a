/*
 * Works out everything the satellite page shows, without touching a widget. A satellite number is
 * looked up in one constellation table, which supplies its name, printed number and colours.
 * planAnswer() turns a list of records into the satellites to plot, ordered bar steps and
 * counters, using barLook() to decide what counts as active or visible. The functions keep no
 * state between calls, so the caller passes in the bars that exist.
 */
#include "monitor/skyplot.h"

#include <QLineF>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace SkyPlot {

namespace {

// Ranges include both ends and don't overlap, so the first match is the only one. Numbers in the
// gaps, such as 60, belong to no constellation. The fourth value is subtracted for display: 401 is
// shown as 1, while 65 stays 65.
const Constellation kConstellations[] = {
    {"GPS", 1, 32, 0, QColor(0, 0, 128), "#000080", "#000040"},
    {"WAAS", 33, 54, 0, QColor(0, 128, 0), "#008000", "#004000"},
    {"GLONASS", 65, 96, 0, QColor(128, 0, 0), "#800000", "#400000"},
    {"QZSS", 193, 200, 192, QColor(0, 128, 128), "#008080", "#004040"},
    {"GALILEO", 301, 364, 300, QColor(128, 128, 0), "#808000", "#404000"},
    {"BeiDou", 401, 464, 400, QColor(128, 128, 128), "#808080", "#404040"},
};

const char kBlack[] = "#000000";

// The plot's centre as the circles are placed (their top-left corner).
constexpr double Origin = 195.0;
constexpr double Radius = 100.0;

} // namespace

const Constellation *constellationOf(int satNumber)
{
    for (const Constellation &entry : kConstellations) {
        if (satNumber >= entry.first && satNumber <= entry.last)
            return &entry;
    }
    return nullptr;
}

QString satName(int satNumber)
{
    const Constellation *entry = constellationOf(satNumber);
    return entry ? QLatin1String(entry->name) : QString();
}

int shownNumber(int satNumber)
{
    const Constellation *entry = constellationOf(satNumber);
    return entry ? satNumber - entry->shownFrom : satNumber;
}

QList<QRectF> gridRings()
{
    // The outer ring is 211 wide, so it closes on the lines' ends.
    return {QRectF(95, 95, 211, 211), QRectF(130, 130, 140, 140), QRectF(165, 165, 70, 70)};
}

QList<QLineF> gridLines()
{
    return {QLineF(200, 305, 200, 95), QLineF(305, 200, 95, 200)};
}

QRectF circleRect(double elevation, double azimuth)
{
    // The distance is negative for elevations below 100, and the signs below rely on that.
    // Elevation 0 at azimuth 90 gives -100 and sin(-90°) = -1, so x = 295 and y = 195, at the
    // right; azimuth 0 gives x = 195 and y = 95, at the top.
    const double distance = elevation - Radius;
    const double angle = azimuth * M_PI / 180.0;
    const double x = Origin + distance * std::sin(-angle);
    const double y = Origin + distance * std::cos(angle);
    return QRectF(x, y, 14, 14);
}

QPointF numberPos(const QRectF &circle, int shown)
{
    return QPointF(circle.x() + (shown < 10 ? 1 : -1), circle.y() - 2);
}

Pen penFor(int satNumber, const QString &state)
{
    // The table check comes before the state, so an unlisted number gets a grid-coloured circle
    // whatever its letter.
    if (!constellationOf(satNumber))
        return Pen::Grid;
    if (state == QLatin1String("A"))
        return Pen::Active;
    if (state == QLatin1String("V") || state == QLatin1String("N"))
        return Pen::Other;
    return Pen::None;
}

BarLook barLook(int satNumber, const QString &state)
{
    BarLook look;
    const Constellation *entry = constellationOf(satNumber);
    if (!entry) {
        // Unlisted numbers get a plain black bar for any state and are left out of the active and
        // visible counts.
        look.apply = true;
        look.chunk = QLatin1String(kBlack);
        return look;
    }
    if (state == QLatin1String("A")) {
        look = {true, QLatin1String(entry->activeChunk), true, BarLook::Count::Active};
    } else if (state == QLatin1String("V")) {
        look = {true, QLatin1String(entry->visibleChunk), false, BarLook::Count::Visible};
    } else if (state == QLatin1String("N")) {
        // Counts as neither active nor visible; planAnswer() counts this state from the record
        // itself.
        look = {true, QLatin1String(kBlack), false, BarLook::Count::None};
    }
    return look;
}

QString barStyleSheet(const QString &chunk)
{
    return QStringLiteral("QProgressBar { border: 1px solid grey; } QProgressBar::chunk { background-color: %1; }")
        .arg(chunk);
}

QString labelStyleSheet(bool bold)
{
    return bold ? QStringLiteral("font: bold 13px; font-family: \"PT Sans\";")
                : QStringLiteral("font: 13px; font-family: \"PT Sans\";");
}

AnswerPlan planAnswer(const QList<int> &barsShown, const QList<SAT_PARAMS> *records)
{
    AnswerPlan plan;
    // A working copy of the bar row, updated as steps are planned. If a satellite appears twice in
    // one answer, its second record sees the bar the first one created and becomes an Update, not
    // a second Create.
    QSet<int> bars(barsShown.cbegin(), barsShown.cend());
    QSet<int> seen;
    auto count = [&plan](const BarLook &look) {
        if (look.count == BarLook::Count::Active)
            ++plan.active;
        else if (look.count == BarLook::Count::Visible)
            ++plan.visible;
    };

    const QList<SAT_PARAMS> none;
    for (const SAT_PARAMS &sat : records ? *records : none) {
        // A record with both angles at 0 is left off the plot but still takes part in the bars and
        // counters.
        if (sat.azimuth > 0 || sat.elevation > 0)
            plan.plotted.append(sat);
        seen.insert(sat.satNumber);
        // Counted whether or not the satellite has a bar, unlike the active and visible totals.
        if (sat.navSystem == QLatin1String("N"))
            ++plan.notTracked;
        if (bars.contains(sat.satNumber)) {
            plan.steps.append({BarStep::Kind::Update, sat.satNumber, sat.snr, sat.navSystem});
            count(barLook(sat.satNumber, sat.navSystem));
            // A level of 0 ends an existing bar, but its state has been counted by then: a bar
            // with state "V" and level 0 adds one to visible and is then removed. Without a bar,
            // level 0 plans nothing.
            if (sat.snr == 0) {
                plan.steps.append({BarStep::Kind::Remove, sat.satNumber, 0, QString()});
                bars.remove(sat.satNumber);
            }
        } else if (sat.snr >= 1) {
            plan.steps.append({BarStep::Kind::Create, sat.satNumber, sat.snr, sat.navSystem});
            count(barLook(sat.satNumber, sat.navSystem));
            bars.insert(sat.satNumber);
        }
    }

    // Bars of satellites the answer no longer names go, in number order.
    QList<int> stale;
    // Bars created above are in `seen` too, so only older bars can be stale. With null records
    // nothing is seen, and every bar is removed.
    for (int number : qAsConst(bars)) {
        if (!seen.contains(number))
            stale.append(number);
    }
    // QSet has no defined order; sorting makes the removal steps predictable.
    std::sort(stale.begin(), stale.end());
    for (int number : qAsConst(stale))
        plan.steps.append({BarStep::Kind::Remove, number, 0, QString()});

    // Only the visible count matters, not the active one: 25 keeps the spacing at 6, 26 narrows it
    // to 2.
    plan.spacing = plan.visible > 25 ? 2 : 6;
    return plan;
}

} // namespace SkyPlot
