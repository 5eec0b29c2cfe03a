#pragma once

#include <QMainWindow>

namespace Ui {
class ViewMapForm;
}

// The big map window: an ordinary resizable top-level window that holds the
// geofence map while it is moved off the page. Closing it with its frame
// reports formClosed(); the map then goes back to the page.
class ViewMapForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit ViewMapForm(QWidget *parent = nullptr);
    ~ViewMapForm() override;

    void addWidget(QWidget *widget);

signals:
    void formClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::ViewMapForm *ui;
};
