#pragma once

#include <QMainWindow>

class QGridLayout;

// A separate, resizable window that shows one widget of a page enlarged (the
// CAN scan table, the history table, the map). The owner takes the widget
// back into its page when formClosed() arrives.
class ResizableTableForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit ResizableTableForm(QWidget *parent = nullptr);

    void addWidget(QWidget *widget);

signals:
    void formClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QGridLayout *grid = nullptr;
};
