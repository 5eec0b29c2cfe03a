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

} // namespace

QChart *create(int seriesCount, QList<QLineSeries *> *series)
{
    auto *chart = new QChart();
    chart->legend()->hide();
    for (int i = 0; i < seriesCount; ++i) {
        auto *line = new QLineSeries(chart);
        chart->addSeries(line);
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
}

} // namespace CalibrationCharts
