#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QStringList>

namespace Ui {
class SelectDeviceForm;
}

// The small frameless dialog in which the user picks one of several trackers
// (USB ports found by a search, or Bluetooth devices as a search finds them).
// It reports only the row; what the row means is the link's business.
// Every way out deletes the dialog (later, through the event loop); Escape
// and the window manager's close count as "Отмена".
class SelectDeviceForm : public QDialog
{
    Q_OBJECT

public:
    SelectDeviceForm(QWidget *parent, const QStringList &lines);
    ~SelectDeviceForm() override;

    void appendDevice(const QString &line);

    void reject() override;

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
    void cancel();

    Ui::SelectDeviceForm *ui;
    int selectedIndex = -1;
    bool answered = false;
    int pressX = 0;
    int pressY = 0;
};
