/*
 * Turns three accelerometer readings into a verdict on the tracker's mounting, with functions that
 * keep no state between calls. The angles from tiltAngles() go into modelRotation(), and its
 * result goes with the same model name to mountingPosition() and then to verdict(). The half and
 * full turns that modelRotation() adds for some models are taken off again in mountingPosition(),
 * so the two must change together.
 */
#include "monitor/mounting.h"

#include <QtMath>

#include <cmath>
#include <functional>

namespace Mounting {

namespace {

constexpr double Pi = 3.141592653589793;

qint64 reading(const QString &text)
{
    // 64 bits leave room for the squares in tilt(): the square of a reading above 46340 would
    // overflow a 32-bit int.
    return text.trimmed().toLongLong();
}

// atan2(a, sqrt(b² + c²)) in degrees, as the tracker's own tools compute it.
float tilt(qint64 a, qint64 b, qint64 c)
{
    const float sumOfSquares = float(b * b + c * c);
    // The root is not negative, so the angle stays within -90 to 90, and three zero readings give
    // 0.
    return float(std::atan2(double(a), double(std::sqrt(sumOfSquares))) * 180.0 / Pi);
}

struct RotationRow
{
    const char *model;
    bool exact; // the model name equals it, rather than contains it
    std::function<Rotation(const Angles &, bool upsideDown)> rotate;
};

Rotation like710(const Angles &a, bool u)
{
    return {a.x + 180, 90, u ? 180 + a.y : -a.y};
}

// The first row that matches the model gives its rotation.
const RotationRow kRotations[] = {
    {"710", false, like710},
    {"703", false, [](const Angles &a, bool u) { return Rotation{180 - a.x, 0, u ? 180 - a.y : a.y}; }},
    {"712", true, [](const Angles &a, bool u) { return Rotation{a.y, 0, (u ? 180 + a.x : -a.x) + 180}; }},
    {"714", false, [](const Angles &a, bool u) { return Rotation{(u ? 180 - a.x : a.x) + 180, 0, a.y}; }},
    {"715", false, like710},
    {"704", false, [](const Angles &a, bool u) { return Rotation{a.x, 180, u ? 180 + a.y : -a.y}; }},
};

Rotation otherModel(const Angles &a, bool u)
{
    return {-a.y, 0, u ? 180 - a.x : a.x};
}

} // namespace

Angles tiltAngles(const QString &x, const QString &y, const QString &z)
{
    const qint64 ax = reading(x);
    const qint64 ay = reading(y);
    const qint64 az = reading(z);
    return {tilt(ax, ay, az), tilt(ay, ax, az), tilt(az, ax, ay)};
}

Rotation modelRotation(const QString &devType, const Angles &angles)
{
    // A z tilt from 0 down to -1 degree still counts as upright.
    const bool upsideDown = angles.z < -1;
    for (const RotationRow &row : kRotations) {
        const QString model = QLatin1String(row.model);
        // A longer name that merely contains 712 fails its exact row and, if no other row matches,
        // ends in otherModel().
        if (row.exact ? devType == model : devType.contains(model))
            return row.rotate(angles, upsideDown);
    }
    return otherModel(angles, upsideDown);
}

Position mountingPosition(const QString &devType, const Rotation &rotation)
{
    Position position{int(std::fabs(rotation.x)), int(std::fabs(rotation.z))};
    // An upright 710 with an x tilt of -10 has rotation.x 170, and |170 - 180| gives 10. An
    // upside-down 712 with an x tilt of 10 has rotation.z 180 + 10 + 180 = 370, and |370 - 360|
    // gives 10.
    if (devType.contains(QLatin1String("710")) || devType.contains(QLatin1String("703"))
        || devType.contains(QLatin1String("715")))
        position.xpos = std::abs(position.xpos - 180);
    else if (devType == QLatin1String("712"))
        position.zpos = std::abs(position.zpos - 360);
    else if (devType.contains(QLatin1String("714")))
        position.xpos = std::abs(position.xpos - 360);
    return position;
}

Verdict verdict(const Position &position)
{
    // One axis is enough: {10, 80} is Bad, while {10, 40} passes neither test and ends as
    // Undesirable.
    if (position.xpos > 75 || position.zpos > 75)
        return Verdict::Bad;
    if (position.xpos <= 30 && position.zpos <= 30)
        return Verdict::Good;
    return Verdict::Undesirable;
}

} // namespace Mounting
