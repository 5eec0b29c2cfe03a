#pragma once

#include <QString>

// How the tracker sits in the vehicle, from its raw accelerometer readings:
// tilt angles, the rotation that shows its 3D model the same way up (by
// model, from a table), the mounting angles read back from that rotation,
// and the verdict on them.
namespace Mounting {

struct Angles
{
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Rotation
{
    float x = 0;
    float y = 0;
    float z = 0;
};

// Whole degrees away from the expected mounting.
struct Position
{
    int xpos = 0;
    int zpos = 0;
};

enum class Verdict { Good, Undesirable, Bad };

// Readings as decimal integers; text that is no number counts as 0.
Angles tiltAngles(const QString &x, const QString &y, const QString &z);
Rotation modelRotation(const QString &devType, const Angles &angles);
Position mountingPosition(const QString &devType, const Rotation &rotation);
// Bad above 75 degrees on either axis, good up to 30 on both, undesirable between.
Verdict verdict(const Position &position);

} // namespace Mounting
