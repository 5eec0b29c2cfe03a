#pragma once

#include <QList>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

// The line charts of the calibration page: sensor level against step
// number, one series per sensor, two value axes shared by the series.
namespace CalibrationCharts {

// A chart without legend holding `seriesCount` line series (children of the
// chart, returned in *series in order) and its two axes, labelled
// "Шаг пролива" and "Значение ДУТа" with whole-number labels. The level axis
// grows to the sensor range that holds every point added.
QtCharts::QChart *create(int seriesCount, QList<QtCharts::QLineSeries *> *series);

QtCharts::QValueAxis *horizontalAxis(QtCharts::QChart *chart);
QtCharts::QValueAxis *verticalAxis(QtCharts::QChart *chart);
// The ranges asked for; the level axis still holds the points already there.
void setRange(QtCharts::QChart *chart, int xMin, int xMax, int yMin, int yMax);

} // namespace CalibrationCharts
