#pragma once

#include "catalogue/catalogue_records.h"
#include "monitor/statuscode.h"
#include "shell/programdialog.h"

#include <QMap>

#include <functional>

class QCheckBox;
class QStackedWidget;
class QTableWidget;

namespace StatusCalcDef {
enum StatusCalcMode { TERMINAL_STATUS_MODE = 0, MODEM_STATUS_MODE = 1, WIFI_STATUS_MODE = 2 };
}

// Where the decoder takes the texts of the bits and lines from (the device catalogue).
struct StatusTexts
{
    std::function<QMap<int, STATUS_STRUCT>()> statusBits;
    std::function<QMap<int, QString>()> modemStatus;
    std::function<QMap<int, QString>()> wifiStatus;
};

// What the status calculator and the status viewer share: a frameless
// window that decodes a status code into the terminal table (one row per
// supported bit, with an event and a priority check box) or the modem/Wi-Fi
// list, and keeps its copies of the event and priority masks.
class StatusDecoderDialog : public ProgramDialog
{
    Q_OBJECT

public:
    StatusDecoderDialog(QWidget *parent, quint32 statusMask, quint32 priorityMask);

    quint32 eventMask() const { return statusMask; }
    quint32 priorities() const { return priorityMask; }
    // The event (or priority) check box of a bit; null when its row is not built.
    QCheckBox *eventBox(int bit) const;
    QCheckBox *priorityBox(int bit) const;
    // Set before the first decode.
    void setTexts(StatusTexts source) { textSource = std::move(source); }

public slots:
    void setSupportStatusMask(uint statMask);
    void setServSettings(bool mainEmpty, bool altEmpty, bool thirdEmpty);
    void setCheckBoxses();
    void setPriorityCheckBoxses();
    void changeStatusMask();
    void changePriorityMask();
    void clearTable();

signals:
    void updateStatusMask(uint mask);
    void updatePriorityMask(uint mask);

protected:
    // The widgets of the derived form.
    void attach(QTableWidget *terminal, QTableWidget *lines, QStackedWidget *pages);
    void decode(quint32 word, StatusCode::Mode mode);
    // The viewer marks boxes that differ from the tracker; the calculator does not.
    virtual void styleEventBox(QCheckBox *) {}
    virtual void stylePriorityBox(QCheckBox *) {}
    // After the event mask was recomputed from the boxes.
    virtual void eventMaskChanged() {}
    // After a click on a priority box.
    virtual void priorityMaskChanged() {}

    quint32 statusMask = 0;
    quint32 priorityMask = 0;
    quint32 supportMask = 0;
    StatusCode::Servers servers;

private:
    void showTerminalRows(const QVector<StatusCode::Row> &rows);
    QCheckBox *holderBox(const QString &holderName) const;
    void addHolders(int row, int bit);

    QTableWidget *terminalTable = nullptr;
    QTableWidget *lineTable = nullptr;
    QStackedWidget *pageStack = nullptr;
    StatusTexts textSource;
};
