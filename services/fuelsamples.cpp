/*
 * Picks from the wired sensors the levels a waiting tank calibration or spill control gets, and
 * maps sensor numbers to rows; a level that is absent or unreadable leaves the route set but its
 * value empty.
 */
#include "services/fuelsamples.h"

namespace FuelLevels {

std::optional<quint16> levelAt(const QList<FUEL_PARAMS> &wired, int position)
{
    if (position < 0 || position >= wired.size())
        return std::nullopt;
    bool ok = false;
    // Text that is no number from 0 to 65535 clears ok, so it gives no level rather than 0.
    const ushort level = wired.at(position).level.toUShort(&ok);
    return ok ? std::optional<quint16>(level) : std::nullopt;
}

FuelSample route(const QList<FUEL_PARAMS> &wired, const FuelSampleChoice &choice)
{
    using Route = FuelSample::Route;
    if (wired.isEmpty() || !choice.waitingForSample)
        return {};
    if (choice.tankCalibration) {
        if (choice.tank2TabCurrent)
            return {Route::Tank2, levelAt(wired, choice.fls2Position), std::nullopt};
        // Both sensors count when the second is used and the tanks communicate or there is no
        // second tank. With two separate tanks, this tab gets the first sensor alone.
        if ((choice.communicatingTanks && choice.useTank2 && choice.useFls2) || (choice.useFls2 && !choice.useTank2))
            return {Route::Both, levelAt(wired, choice.fls1Position), levelAt(wired, choice.fls2Position)};
        return {Route::Tank1, levelAt(wired, choice.fls1Position), std::nullopt};
    }
    if (choice.controlSpill) {
        if (choice.useFls2Spill)
            return {Route::Both, levelAt(wired, choice.fls1SpillPosition), levelAt(wired, choice.fls2SpillPosition)};
        return {Route::Tank1, levelAt(wired, choice.fls1SpillPosition), std::nullopt};
    }
    return {};
}

int rowOf(Kind kind, const QString &number)
{
    struct Range
    {
        Kind kind;
        int first;
        int rows;
    };
    static const Range ranges[] = {{Kind::Wired, 0, 7}, {Kind::Ble, 7, 8}, {Kind::Input, 15, 4}, {Kind::FmsCan, 19, 4}};
    bool ok = false;
    const int n = number.toInt(&ok);
    for (const Range &range : ranges) {
        // Numbers run on across the kinds while rows start at 0 in each: Ble "9" gives row 2 (9 -
        // 7), Wired "7" gives -1.
        if (range.kind == kind)
            return ok && n >= range.first && n < range.first + range.rows ? n - range.first : -1;
    }
    return -1;
}

} // namespace FuelLevels
