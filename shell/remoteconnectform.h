#pragma once

#include "shell/programdialog.h"

#include <QPoint>
#include <QString>

namespace Ui {
class RemoteConnectForm;
}

// Asks for the IMEI of a far tracker and its password, and hands them on to
// open the configuration server link. Frameless, dragged by its title bar;
// "Отмена", Escape and the window's close are its cancel.
class RemoteConnectForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit RemoteConnectForm(QWidget *parent = nullptr);
    ~RemoteConnectForm() override;

signals:
    void connectToServer(const QString &imei, const QString &password);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectToTracker();

    Ui::RemoteConnectForm *ui;
    QString openedImei; // the IMEI remembered when the dialog opened
    QPoint dragOffset;
};
