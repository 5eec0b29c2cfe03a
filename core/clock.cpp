/*
 * Puts a replaceable "now" and a period scale between callers and Qt's clock and timers. Both
 * settings live in function-local statics shared by the whole process: now() and today() ask the
 * first, ms() multiplies by the second, and the timer helpers go through ms(). A setting is read
 * at the moment of the call, so changing the scale leaves timers already started as they were.
 */
#include "core/clock.h"

#include <QtGlobal>

#include <cmath>

namespace Clock {

namespace {

std::function<QDateTime()> &nowSource()
{
    static std::function<QDateTime()> source;
    return source;
}

double initialScale()
{
    bool ok = false;
    const double fromEnvironment = qEnvironmentVariable("ORVIK7XX_TIME_SCALE").toDouble(&ok);
    return ok && fromEnvironment > 0 ? fromEnvironment : 1.0;
}

double &currentScale()
{
    static double value = initialScale();
    return value;
}

} // namespace

QDateTime now()
{
    return nowSource() ? nowSource()() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

int ms(int realMs)
{
    if (realMs <= 0)
        return 0;
    // Rounded up so that a positive period never becomes 0: 250 ms at scale 0.001 is 0.25 and runs
    // as 1. The upper clamp keeps the cast to int defined when a large scale passes INT_MAX.
    const double scaled = std::ceil(realMs * currentScale());
    return scaled < 1 ? 1 : scaled > INT_MAX ? INT_MAX : int(scaled);
}

double scale()
{
    return currentScale();
}

void start(QTimer *timer, int realMs)
{
    timer->start(ms(realMs));
}

void singleShot(int realMs, const QObject *context, std::function<void()> action)
{
    QTimer::singleShot(ms(realMs), context, std::move(action));
}

void setNowSource(std::function<QDateTime()> source)
{
    nowSource() = std::move(source);
}

void setScale(double value)
{
    currentScale() = value > 0 ? value : 1.0;
}

} // namespace Clock
