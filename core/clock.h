#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

// The one place long-running flows (calibration, spill, searches, update
// checks, idle limits) take the time and their periods from, so that tests
// can fix "now" and run minutes of waiting in milliseconds.
//
// Periods are written in real milliseconds and passed through ms(); the
// scale is 1 in the program and smaller in tests (setScale(), or the
// environment variable ORVIK7XX_TIME_SCALE for the real program driven by a
// test).
namespace Clock {

QDateTime now();
QDate today();

// A period of `realMs` milliseconds as the timers should run it (at least 1).
int ms(int realMs);
double scale();

// Starts `timer` for `realMs` scaled milliseconds.
void start(QTimer *timer, int realMs);

// Calls `action` once after `realMs` scaled milliseconds, unless `context`
// is gone by then.
void singleShot(int realMs, const QObject *context, std::function<void()> action);

// For tests: a fixed or moving "now" (an empty function restores the system
// clock) and the period scale (1 restores real time).
void setNowSource(std::function<QDateTime()> source);
void setScale(double scale);

} // namespace Clock
