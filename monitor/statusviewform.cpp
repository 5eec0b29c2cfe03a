/*
 * Keeps the latest code of each type and decodes the one whose radio button is checked. New codes
 * and button changes all lead to decryptStatus, which hands the code to the base dialog's decode.
 * The check boxes are styled through the overridden hooks, which compare each box with the
 * tracker's masks given at construction, while edits go out as signals carrying the whole mask.
 */
#include "monitor/statusviewform.h"

#include "ui_statusviewform.h"

#include <QCheckBox>

namespace {

// The box's look against the tracker's own mask: a box that agrees keeps the
// usual pictures, one that differs shows the edited picture of its state.
QString boxStyle(bool checked, bool deviceHasBit)
{
    if (checked)
        return deviceHasBit ? QStringLiteral("QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_check.svg); }")
                            : QStringLiteral("QCheckBox::indicator:checked{ image: url(:/pict/svg/chekbox_light_check_edit.svg); }");
    // Unchecked while the tracker has the bit set is an edit; unchecked with the bit clear is
    // agreement.
    return deviceHasBit ? QStringLiteral("QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_edit.svg); }")
                        : QStringLiteral("QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light.svg); }");
}

void styleAgainst(QCheckBox *box, quint32 deviceMask)
{
    // The object name is the bit number and must be 0 to 31: a name that is no number would test
    // bit 0. Box "5" against mask 0x20 gives 1, so unchecked it looks edited.
    box->setStyleSheet(boxStyle(box->isChecked(), (deviceMask >> box->objectName().toInt()) & 1u));
}

} // namespace

StatusViewForm::StatusViewForm(QWidget *parent, quint32 statusMask, quint32 priorityMask, quint32 deviceStatusMask,
                               quint32 devicePriorityMask, bool wifiSupport)
    : StatusDecoderDialog(parent, statusMask, priorityMask),
      ui(new Ui::StatusViewForm),
      deviceStatusMask(deviceStatusMask),
      devicePriorityMask(devicePriorityMask)
{
    ui->setupUi(this);
    ui->wifiStatusRadioButton->setEnabled(wifiSupport);
    // Needs setupUi first, which creates these widgets.
    attach(ui->tableWidget, ui->modemTableWidget, ui->stackedWidget);
    ui->tableWidget->setColumnWidth(0, 220);
    ui->tableWidget->setColumnWidth(1, 150);
    ui->tableWidget->setColumnWidth(2, 78);
    ui->tableWidget->verticalHeader()->setDefaultSectionSize(24);
    ui->modemTableWidget->verticalHeader()->setDefaultSectionSize(24);
    for (QRadioButton *button : {ui->terminalStatusRadioButton, ui->modemStatusRadioButton, ui->wifiStatusRadioButton})
        connect(button, &QRadioButton::toggled, this, &StatusViewForm::decryptStatus);
    connect(ui->closeStatusCalcButton, &QPushButton::clicked, this, &QDialog::reject);
}

StatusViewForm::~StatusViewForm()
{
    // Frees only the struct of pointers; the widgets go with their Qt parents.
    delete ui;
}

void StatusViewForm::updateStatusTerminalCode(QString statusCode)
{
    // Kept even while another type is selected; it is decoded once its own button is checked.
    terminalStatusCode = statusCode;
    decryptStatus();
}

void StatusViewForm::updateStatusModemCode(QString statusCode)
{
    modemStatusCode = statusCode;
    decryptStatus();
}

void StatusViewForm::updateStatusWifiCode(QString statusCode)
{
    wifiStatusCode = statusCode;
    decryptStatus();
}

void StatusViewForm::changeStatusType(StatusCalcDef::StatusCalcMode statusMode)
{
    // The order must match the values of StatusCalcMode, which index this array.
    QRadioButton *const buttons[] = {ui->terminalStatusRadioButton, ui->modemStatusRadioButton,
                                     ui->wifiStatusRadioButton};
    // Checking a button that was not checked emits toggled and so decodes again; a mode outside
    // 0..2 leaves the selection alone.
    if (statusMode >= 0 && statusMode < 3)
        buttons[statusMode]->setChecked(true);
}

void StatusViewForm::updateCurrentMask(uint statMask, uint priority)
{
    // Only the edited masks change; the tracker's masks stay, so the boxes are still marked
    // against the values from construction.
    statusMask = statMask;
    priorityMask = priority;
    setCheckBoxses();
    setPriorityCheckBoxses();
}

void StatusViewForm::decryptStatus()
{
    // Wi-Fi is the fallback when neither of the other buttons is checked.
    StatusCode::Mode mode = StatusCode::Wifi;
    const QString *code = &wifiStatusCode;
    if (ui->terminalStatusRadioButton->isChecked()) {
        mode = StatusCode::Terminal;
        code = &terminalStatusCode;
    } else if (ui->modemStatusRadioButton->isChecked()) {
        mode = StatusCode::Modem;
        code = &modemStatusCode;
    }
    // Keeps the label from reading a code with tags in it as rich text.
    ui->statusCodeLabel->setTextFormat(Qt::PlainText);
    ui->statusCodeLabel->setText(*code);
    decode(StatusCode::fromHex(*code), mode);
    // The mask boxes are set again only for the terminal code; the modem and Wi-Fi modes leave
    // them untouched.
    if (mode == StatusCode::Terminal) {
        setCheckBoxses();
        setPriorityCheckBoxses();
        ui->tableWidget->resizeColumnsToContents();
    }
}

void StatusViewForm::styleEventBox(QCheckBox *box)
{
    styleAgainst(box, deviceStatusMask);
}

void StatusViewForm::stylePriorityBox(QCheckBox *box)
{
    styleAgainst(box, devicePriorityMask);
}

void StatusViewForm::eventMaskChanged()
{
    emit updateStatusMask(statusMask);
}

void StatusViewForm::priorityMaskChanged()
{
    emit updatePriorityMask(priorityMask);
}
