/*
 * Shows a running message count and turns every rejection of the dialog into one stop request. A
 * timer started in the constructor asks for the count, and the answer comes back through
 * setCanMsgCount().
 */
#include "can/waitcanbuslogsform.h"
#include "ui_waitcanbuslogsform.h"

#include "core/clock.h"

#include <QTimer>

WaitCanBusLogsForm::WaitCanBusLogsForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::WaitCanBusLogsForm),
      pollTimer(new QTimer(this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label->setStyleSheet(QStringLiteral("QLabel { font: 20px; font-family: \"PT Sans\"; }"));
    ui->canMsgCountLabel->clear();
    connect(ui->stopPushButton, &QPushButton::clicked, this, &QDialog::reject);
    // Hooked to rejected() and not to the button, so that Escape, which QDialog also turns into
    // reject(), ends the capture too.
    connect(this, &QDialog::rejected, this, &WaitCanBusLogsForm::stop);
    connect(pollTimer, &QTimer::timeout, this, &WaitCanBusLogsForm::getCanMsgCount);
    Clock::start(pollTimer, 100);
}

WaitCanBusLogsForm::~WaitCanBusLogsForm()
{
    pollTimer->stop();
    // Frees only the struct of pointers; the widgets belong to the dialog.
    delete ui;
}

QPushButton *WaitCanBusLogsForm::stopButton() const
{
    return ui->stopPushButton;
}

QLabel *WaitCanBusLogsForm::countLabel() const
{
    return ui->canMsgCountLabel;
}

void WaitCanBusLogsForm::setCanMsgCount(quint64 count)
{
    ui->canMsgCountLabel->setText(QString::number(count));
}

void WaitCanBusLogsForm::stop()
{
    pollTimer->stop();
    emit stopCanBusLogs();
}
