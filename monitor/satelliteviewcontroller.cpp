/*
 * Shows satellite reports on the page as a sky plot, a row of level bars and three counters. Each
 * updateSats() redraws the plot from nothing, then asks SkyPlot::planAnswer() how the existing
 * bars must change and carries out its steps in order. The geometry, colours and counting rules
 * come from SkyPlot; this class owns the widgets and scene items. `satBars` records which
 * satellites have a bar and must stay in step with the layout row.
 */
#include "monitor/satelliteviewcontroller.h"

#include "commands/deviceinterface.h"
#include "monitor/skyplot.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

SatelliteViewController::SatelliteViewController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("satellites")),
      ui(context.ui),
      plotBrush(QColor(213, 219, 228)),
      gridPen(Qt::black, 1)
{
    // One number from each constellation's range fetches its table entry; a number outside the
    // table would give null and crash on the next line. A constellation added to the table needs a
    // number here too, or its circles get a default pen.
    for (int number : {1, 33, 65, 193, 301, 401}) {
        const SkyPlot::Constellation *entry = SkyPlot::constellationOf(number);
        activePens.insert(QLatin1String(entry->name), QPen(entry->plot, 2));
        otherPens.insert(QLatin1String(entry->name), QPen(entry->plot, 1));
    }
    satScene = new QGraphicsScene(ui->satsView);
    satScene->setBackgroundBrush(plotBrush);
    ui->satsView->setScene(satScene);
    // HighQualityAntialiasing is obsolete in Qt 5.15: Antialiasing does its work.
    ui->satsView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawGrid();
    ui->satsLayout->setSpacing(10);
}

void SatelliteViewController::wire()
{
    connect(link, &DeviceInterface::updateSats, this, &SatelliteViewController::updateSats);
}

QList<int> SatelliteViewController::barOrder() const
{
    QList<int> order;
    for (int i = 0; i < ui->satsLayout->count(); ++i) {
        // The map is sorted by satellite number, while the row is in order of creation, so the
        // order is read from the layout by matching each item to its box.
        for (auto it = satBars.cbegin(); it != satBars.cend(); ++it) {
            if (it->box == ui->satsLayout->itemAt(i))
                order.append(it.key());
        }
    }
    return order;
}

QProgressBar *SatelliteViewController::bar(int satNumber) const
{
    // A satellite without a bar yields a default entry, so the result is null.
    return satBars.value(satNumber).bar;
}

QLabel *SatelliteViewController::barLabel(int satNumber) const
{
    return satBars.value(satNumber).label;
}

void SatelliteViewController::drawGrid()
{
    // The rings are filled, so they must be added from the outermost inwards; in the other order
    // the large ring would cover the small ones. The lines come last to stay on top.
    for (const QRectF &ring : SkyPlot::gridRings())
        satScene->addEllipse(ring, gridPen, plotBrush);
    for (const QLineF &line : SkyPlot::gridLines())
        satScene->addLine(line, gridPen);
}

void SatelliteViewController::drawSat(const SAT_PARAMS &sat)
{
    const QRectF circle = SkyPlot::circleRect(sat.elevation, sat.azimuth);
    const int shown = SkyPlot::shownNumber(sat.satNumber);
    auto *number = new QGraphicsTextItem(QString::number(shown));
    QFont font = number->font();
    font.setPixelSize(8);
    number->setFont(font);
    number->setPos(SkyPlot::numberPos(circle, shown));
    number->setToolTip(SkyPlot::satName(sat.satNumber));
    // The scene takes ownership of the item, and the clear() in updateSats() deletes it. The
    // number is shown even when the state gives no circle below.
    satScene->addItem(number);

    const QString name = SkyPlot::satName(sat.satNumber);
    switch (SkyPlot::penFor(sat.satNumber, sat.navSystem)) {
    case SkyPlot::Pen::Active: satScene->addEllipse(circle, activePens.value(name)); break;
    case SkyPlot::Pen::Other: satScene->addEllipse(circle, otherPens.value(name)); break;
    case SkyPlot::Pen::Grid: satScene->addEllipse(circle, gridPen); break;
    case SkyPlot::Pen::None: break;
    }
}

void SatelliteViewController::updateSats(QList<SAT_PARAMS> *satParams)
{
    // Clearing removes the grid along with the satellites, so it is drawn again first, beneath the
    // new circles.
    satScene->clear();
    drawGrid();
    // The plan starts from the bars that exist now. Its steps must run in the given order, since
    // one satellite can have an Update followed by a Remove.
    const SkyPlot::AnswerPlan plan = SkyPlot::planAnswer(satBars.keys(), satParams);
    for (const SAT_PARAMS &sat : plan.plotted)
        drawSat(sat);
    for (const SkyPlot::BarStep &step : plan.steps) {
        switch (step.kind) {
        case SkyPlot::BarStep::Kind::Create: createBar(step.satNumber, step.snr, step.state); break;
        case SkyPlot::BarStep::Kind::Update: updateBar(step.satNumber, step.snr, step.state); break;
        case SkyPlot::BarStep::Kind::Remove: removeBar(step.satNumber); break;
        }
    }
    ui->satsLayout->setSpacing(plan.spacing);
    ui->countActiveSatLbl->setText(QString::number(plan.active));
    // Visible here includes the active ones: 8 active and 5 merely visible show as 13.
    ui->countVisibleSatLbl->setText(QString::number(plan.active + plan.visible));
    ui->countNotTrackedSatLbl->setText(QString::number(plan.notTracked));
}

void SatelliteViewController::createBar(int satNumber, int snr, const QString &state)
{
    SatBar entry;
    entry.box = new QVBoxLayout;
    entry.label = new QLabel(QString::number(SkyPlot::shownNumber(satNumber)));
    entry.bar = new QProgressBar;
    entry.bar->setOrientation(Qt::Vertical);
    entry.bar->setMinimum(SkyPlot::BarMinimum);
    entry.bar->setMaximum(SkyPlot::BarMaximum);
    entry.bar->setMaximumWidth(150);
    entry.bar->setMinimumWidth(15);
    entry.bar->setMinimumHeight(100);
    entry.bar->setToolTip(SkyPlot::satName(satNumber));
    entry.label->setAlignment(Qt::AlignCenter);
    entry.label->setMaximumWidth(150);
    entry.label->setMinimumWidth(15);
    // QProgressBar ignores a value above its maximum, so the level is capped: 60 fills the bar at
    // 51, while the format set below still prints 60.
    entry.bar->setValue(qMin(snr, SkyPlot::BarMaximum));
    style(entry, satNumber, state);
    entry.bar->setFormat(QString::number(snr));
    entry.bar->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    entry.box->addWidget(entry.bar);
    entry.box->addWidget(entry.label);
    satBars.insert(satNumber, entry);
    // A new bar always goes to the right end of the row.
    ui->satsLayout->addLayout(entry.box);
}

void SatelliteViewController::updateBar(int satNumber, int snr, const QString &state)
{
    // The bar must exist, otherwise the entry holds null pointers. planAnswer() meets this by
    // planning Update only for satellites that have a bar at that point.
    const SatBar entry = satBars.value(satNumber);
    entry.bar->setValue(qMin(snr, SkyPlot::BarMaximum));
    entry.bar->setFormat(QString::number(snr));
    style(entry, satNumber, state);
}

// Widgets go through the event loop; the row gives up the box at once.
void SatelliteViewController::removeBar(int satNumber)
{
    const SatBar entry = satBars.take(satNumber);
    // Removing the box from the row deletes neither it nor its widgets, so all three are released
    // below. The map entry is already gone, so a later Create for this number starts afresh.
    ui->satsLayout->removeItem(entry.box);
    entry.bar->deleteLater();
    entry.label->deleteLater();
    entry.box->deleteLater();
}

void SatelliteViewController::style(const SatBar &entry, int satNumber, const QString &state)
{
    const SkyPlot::BarLook look = SkyPlot::barLook(satNumber, state);
    // An unknown state letter leaves the previous colours in place.
    if (!look.apply)
        return;
    entry.bar->setStyleSheet(SkyPlot::barStyleSheet(look.chunk));
    entry.label->setStyleSheet(SkyPlot::labelStyleSheet(look.bold));
}
