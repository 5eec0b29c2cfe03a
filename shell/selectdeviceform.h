#pragma once

#include "shell/programdialog.h"

#include <QModelIndex>
#include <QStringList>

namespace Ui {
class SelectDeviceForm;
}

// The small frameless dialog in which the user picks one of several trackers
// (USB ports found by a search, or Bluetooth devices as a search finds them).
// It reports only the row; what the row means is the link's business.
// "Отмена", Escape and the window's close are its cancel.
class SelectDeviceForm : public ProgramDialog
{
    Q_OBJECT

public:
    SelectDeviceForm(QWidget *parent, const QStringList &lines);
    ~SelectDeviceForm() override;

    void appendDevice(const QString &line);

signals:
    void selectDeviceIndex(int index);
    void selectionCanceled();

public slots:
    void setCurrentIndex(const QModelIndex &index);
    void sendCurrentIndex(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void sendSelected();

    Ui::SelectDeviceForm *ui;
    int selectedIndex = -1;
    int pressX = 0;
    int pressY = 0;
};
