#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The RS-485 fuel level sensors that the group lls_adreses lists, as the
// rest of the program offers them: the data-source lists of the tank
// calibration and the control spill, the sensor list of the smoothing
// set-up, the sensor count and the source map. Pure.
namespace FuelSources {

constexpr int SensorCount = 7;

struct Entry
{
    QString text;
    int data = -1;
};

// The translated parts of the entries' texts.
struct Texts
{
    QString source;  // "LLS"
    QString address; // " (адр: "
    QString sensor;  // "ДУТ "
};

struct Lists
{
    bool listed = false;       // false: no sensors (the "-" form, or no RS-485 page)
    QVector<Entry> sources;    // fls1Source, fls2Source, fls1SpillSource, fls2SpillSource alike
    QVector<Entry> sensors;    // flsComboBox: the empty entry, then data = the address
    int count = 0;             // llsFlsCount
    QMap<int, bool> sourceMap; // position -> delivers a reading (none yet)
};

// `hasField(n)` says whether the page has the address field of position n.
Lists build(const QJsonObject &group, bool rs485PageShown, const Texts &texts,
            const std::function<bool(int)> &hasField = {});

// Whether the tank calibration row is shown after the fill: hidden without
// sensors; with no tracker connected it keeps its visibility (nothing);
// otherwise hidden exactly when the calibration is switched off.
std::optional<bool> calibrationRowShown(bool listed, bool connected, bool calibrationDisabled);

} // namespace FuelSources
