#include "can/waitcanbuslogsform.h"
#include "ui_waitcanbuslogsform.h"

#include "core/clock.h"

#include <QCloseEvent>
#include <QTimer>

WaitCanBusLogsForm::WaitCanBusLogsForm(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::WaitCanBusLogsForm),
      pollTimer(new QTimer(this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label->setStyleSheet(QStringLiteral("QLabel { font: 20px; font-family: \"PT Sans\"; }"));
    ui->canMsgCountLabel->clear();
    connect(ui->stopPushButton, &QPushButton::clicked, this, &WaitCanBusLogsForm::stop);
    connect(pollTimer, &QTimer::timeout, this, &WaitCanBusLogsForm::getCanMsgCount);
    Clock::start(pollTimer, 100);
}

WaitCanBusLogsForm::~WaitCanBusLogsForm()
{
    pollTimer->stop();
    delete ui;
}

void WaitCanBusLogsForm::setCanMsgCount(quint64 count)
{
    ui->canMsgCountLabel->setText(QString::number(count));
}

// Escape would only hide the dialog and leave the capture running without a
// Stop button: it stops the capture instead.
void WaitCanBusLogsForm::reject()
{
    stop();
}

void WaitCanBusLogsForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    stop();
}

void WaitCanBusLogsForm::stop()
{
    if (stopped)
        return;
    stopped = true;
    pollTimer->stop();
    emit stopCanBusLogs();
    hide();
    deleteLater();
}
