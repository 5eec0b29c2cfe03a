#pragma once

#include "shell/programdialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace Ui {
class WaitCanBusLogsForm;
}

// The modal wait of a CAN bus log capture: a busy bar, the count of messages
// received (asked for ten times a second through getCanMsgCount()) and Stop.
// Stop, Escape and any other close all are its cancel and end the capture:
// stopCanBusLogs() is emitted once and the dialog goes away.
class WaitCanBusLogsForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit WaitCanBusLogsForm(QWidget *parent = nullptr);
    ~WaitCanBusLogsForm() override;

    // Stop, and the count as shown.
    QPushButton *stopButton() const;
    QLabel *countLabel() const;

public slots:
    void setCanMsgCount(quint64 count);

signals:
    void stopCanBusLogs();
    void getCanMsgCount();

private:
    void stop();

    Ui::WaitCanBusLogsForm *ui;
    QTimer *pollTimer;
};
