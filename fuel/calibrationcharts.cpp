#include "fuel/calibrationcharts.h"

#include "fuel/calibrationplan.h"

using namespace QtCharts;

namespace CalibrationCharts {

namespace {

QValueAxis *firstAxis(QChart *chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis *> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

// A level beyond the level axis widens it to the range that holds it: a
// sensor reads more than its range bit says (a 4095 sensor marked 1023, or
// levels of 20 bits), and its points must stay on the chart.
void holdLevel(QChart *chart, qreal level)
{
    QValueAxis *y = verticalAxis(chart);
    if (y && level > y->max())
        y->setMax(CalibrationPlan::levelRangeHolding(level));
}

} // namespace

QChart *create(int seriesCount, QList<QLineSeries *> *series)
{
    auto *chart = new QChart();
    chart->legend()->hide();
    for (int i = 0; i < seriesCount; ++i) {
        auto *line = new QLineSeries(chart);
        chart->addSeries(line);
        QObject::connect(line, &QXYSeries::pointAdded, chart,
                         [chart, line](int index) { holdLevel(chart, line->at(index).y()); });
        if (series)
            series->append(line);
    }
    chart->createDefaultAxes();
    if (QValueAxis *x = horizontalAxis(chart)) {
        x->setLabelFormat(QStringLiteral("%i"));
        x->setTitleText(CalibrationTexts::tr("Шаг пролива"));
    }
    if (QValueAxis *y = verticalAxis(chart)) {
        y->setLabelFormat(QStringLiteral("%i"));
        y->setTitleText(CalibrationTexts::tr("Значение ДУТа"));
    }
    return chart;
}

QValueAxis *horizontalAxis(QChart *chart)
{
    return firstAxis(chart, Qt::Horizontal);
}

QValueAxis *verticalAxis(QChart *chart)
{
    return firstAxis(chart, Qt::Vertical);
}

void setRange(QChart *chart, int xMin, int xMax, int yMin, int yMax)
{
    if (QValueAxis *x = horizontalAxis(chart))
        x->setRange(xMin, xMax);
    if (QValueAxis *y = verticalAxis(chart))
        y->setRange(yMin, yMax);
    for (QAbstractSeries *added : chart->series()) {
        if (auto *line = qobject_cast<QXYSeries *>(added)) {
            for (const QPointF &point : line->pointsVector())
                holdLevel(chart, point.y());
        }
    }
}

} // namespace CalibrationCharts
