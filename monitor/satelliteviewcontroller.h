#pragma once

#include "shell/featurecontroller.h"

#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/gnssmonitorpage.h"

#include <QList>
#include <QMap>
#include <QPen>

class QGraphicsScene;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// The satellites on the GNSS monitor page: the sky plot (rebuilt from every
// "SATS" answer), a signal bar per satellite (kept while it is reported with
// a level) and the counters of active, visible and untracked satellites.
class SatelliteViewController : public FeatureController
{
    Q_OBJECT

public:
    explicit SatelliteViewController(const WindowContext &context);

    void wire() override;

    QGraphicsScene *scene() const { return satScene; }
    // The satellite numbers with a bar, in the order of the row.
    QList<int> barOrder() const;
    QProgressBar *bar(int satNumber) const;
    QLabel *barLabel(int satNumber) const;

public slots:
    void updateSats(QList<SAT_PARAMS> *satParams);

private:
    const PageView<GnssMonitorPageWidgets> ui;

    struct SatBar
    {
        QVBoxLayout *box = nullptr;
        QProgressBar *bar = nullptr;
        QLabel *label = nullptr;
    };

    void drawGrid();
    void drawSat(const SAT_PARAMS &sat);
    void createBar(int satNumber, int snr, const QString &state);
    void updateBar(int satNumber, int snr, const QString &state);
    void removeBar(int satNumber);
    void style(const SatBar &entry, int satNumber, const QString &state);

    QGraphicsScene *satScene = nullptr;
    QBrush plotBrush;
    QPen gridPen;
    QMap<QString, QPen> activePens; // by constellation name
    QMap<QString, QPen> otherPens;
    QMap<int, SatBar> satBars;
};
