#pragma once

#include "commands/records.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// The satellite view without widgets: the constellation table, the sky plot's
// geometry, and the plan of what one "SATS" answer does to the signal bars
// and the counters. SatelliteViewController applies it to the page.
namespace SkyPlot {

struct Constellation
{
    const char *name;
    int first;      // satellite numbers first..last
    int last;
    int shownFrom;  // the shown number is the satellite number minus this
    QColor plot;    // circle colour on the plot, and the bar of an active one
    const char *activeChunk;
    const char *visibleChunk;
};

// The constellation of a satellite number, or null outside the table.
const Constellation *constellationOf(int satNumber);
// "GPS", "GLONASS", ...; empty outside the table.
QString satName(int satNumber);
// The number printed on the plot and under the bar (195 -> 3).
int shownNumber(int satNumber);

// The grid: three rings (outer first) and two lines.
QList<QRectF> gridRings();
QList<QLineF> gridLines();

// The bounding rectangle of a satellite's circle: north up, east right, the
// centre 100 - elevation pixels from the plot's middle.
QRectF circleRect(double elevation, double azimuth);
// Where its number goes: just right of the circle's left edge for one digit,
// just left of it for more.
QPointF numberPos(const QRectF &circle, int shown);

enum class Pen { Active, Other, Grid, None };
// The circle's outline: the constellation's pen by tracking state ("A"
// active, "V" or "N" other, any other letter no circle); the grid pen for
// a number outside the table.
Pen penFor(int satNumber, const QString &state);

// Highest value of a bar; a level above it fills the bar.
constexpr int BarMinimum = 10;
constexpr int BarMaximum = 51;

// How a bar and its label look for a satellite and its state. `apply` false:
// the style sheets are left as they are (a table number with an unknown letter).
struct BarLook
{
    bool apply = false;
    QString chunk;  // "#000080"
    bool bold = false;
    enum class Count { None, Active, Visible } count = Count::None;
};
BarLook barLook(int satNumber, const QString &state);
QString barStyleSheet(const QString &chunk);
QString labelStyleSheet(bool bold);

// What one answer does to the bar row, in order.
struct BarStep
{
    enum class Kind { Create, Update, Remove } kind;
    int satNumber;
    int snr = 0;
    QString state;
};

struct AnswerPlan
{
    QList<BarStep> steps;
    QList<SAT_PARAMS> plotted; // satellites with a known position, in answer order
    int active = 0;
    int visible = 0;
    int notTracked = 0;
    int spacing = 6;           // of the bar row
};

// barsShown: the satellite numbers that have a bar now. records may be null.
AnswerPlan planAnswer(const QList<int> &barsShown, const QList<SAT_PARAMS> *records);

} // namespace SkyPlot
