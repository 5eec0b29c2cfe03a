#pragma once

#include "monitor/statusdecoderdialog.h"

namespace Ui {
class StatusViewForm;
}

// The live status viewer: decodes the tracker's current terminal, modem or
// Wi-Fi code again whenever a new one arrives, and shows the event and
// priority masks as check boxes marked against the tracker's own masks.
// Every edited mask is reported.
class StatusViewForm : public StatusDecoderDialog
{
    Q_OBJECT

public:
    StatusViewForm(QWidget *parent, quint32 statusMask, quint32 priorityMask, quint32 deviceStatusMask,
                   quint32 devicePriorityMask, bool wifiSupport);
    ~StatusViewForm() override;

    Ui::StatusViewForm *form() const { return ui; }

public slots:
    void updateStatusTerminalCode(QString statusCode);
    void updateStatusModemCode(QString statusCode);
    void updateStatusWifiCode(QString statusCode);
    void changeStatusType(StatusCalcDef::StatusCalcMode statusMode);
    void updateCurrentMask(uint statMask = 0, uint priorityMask = 0);
    void decryptStatus();

private:
    void styleEventBox(QCheckBox *box) override;
    void stylePriorityBox(QCheckBox *box) override;
    void eventMaskChanged() override;
    void priorityMaskChanged() override;

    Ui::StatusViewForm *ui;
    QString terminalStatusCode;
    QString modemStatusCode;
    QString wifiStatusCode;
    quint32 deviceStatusMask;
    quint32 devicePriorityMask;
};
