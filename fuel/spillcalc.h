#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

// The arithmetic of a control spill: the expected volume and the deviation
// of each confirmed portion, the server's volume in the hosting answer, and
// the distance between two places.
namespace SpillCalc {

// Volumes and deviations: general notation, six significant digits.
QString number(double value);

// One confirmed portion. E is the volume expected in the tank, D the
// deviation in litres (positive when the server shows a smaller change than
// the portions add up to), P the deviation in percent.
struct Portion
{
    double expected = 0;
    double deviation = 0;
    QStringList cells; // the seven cells of the spill table row
};
// `step` 0 is the first confirmation: the server's volume is taken as the
// expected one. Later steps drain or fill `portion` litres.
Portion confirm(int step, bool drain, double server, double expectedBefore, double portion, quint32 level1,
                quint32 level2);
// P as text; "-" when the server volume or the expected one is 0 (no ratio).
QString percentText(double server, double expected);
// The last deviation as percent of the tank volume text (0 for a tank that
// reads as no number or 0).
double tankDeviation(double deviation, const QString &tankVolume);
// The tank volume of a spill: a whole number of litres above 0, small enough
// for the portion arithmetic; none for any other text ("12.5", "-5", "0",
// digits beyond the range).
std::optional<qint64> tankVolume(const QString &text);
// The portion of a tank: 40 % of the volume, divided by the number of
// portions when that is at least 1 (whole numbers, truncated); "0" for a
// volume that tankVolume() refuses.
QString portionVolume(const QString &tankVolume, const QString &steps);

// The text of the matching sensor of a vehicle-state answer: the virtual
// level of two sensors, or the last "RS485[n]" sensor; empty when none.
QString serverDraft(const QJsonArray &sensors, bool twoSensors);
// The last "<number> л" of the text; none when there is none.
std::optional<double> serverVolume(const QString &draft);
// The colour of an answer `delaySeconds` after its request.
QString delayColour(qint64 delaySeconds);

// Metres between two places given in decimal degrees (a sphere of 6372795 m).
double distance(double lat1, double lon1, double lat2, double lon2);

} // namespace SpillCalc
