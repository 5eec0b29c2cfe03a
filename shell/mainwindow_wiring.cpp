#include "shell/mainwindow.h"

#include "catalogue/db_worker.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

// The window's connections (shell/signalwiring.cpp) and the names of their
// ends: "window", "link", "catalogue", the object name of a form widget, a
// timer or an event filter (filters are named "<widget>.<kind>Filter"), and
// two parts of widgets: "cmdLine.lineEdit" and "historyTable.verticalScrollBar".
QObject *MainWindow::wiringEnd(const QString &name) const
{
    if (name == QLatin1String("window"))
        return const_cast<MainWindow *>(this);
    if (name == QLatin1String("link"))
        return deviceInterface;
    if (name == QLatin1String("catalogue"))
        return dbWorker;
    if (name == QLatin1String("cmdLine.lineEdit")) {
        auto *cmdLine = widget<QComboBox>(QStringLiteral("cmdLine"));
        return cmdLine ? cmdLine->lineEdit() : nullptr;
    }
    if (name == QLatin1String("historyTable.verticalScrollBar")) {
        auto *table = widget<QAbstractScrollArea>(QStringLiteral("historyTable"));
        return table ? table->verticalScrollBar() : nullptr;
    }
    return findChild<QObject *>(name);
}

void MainWindow::wire(Wiring::Stage stage)
{
    const auto made = Wiring::connectStage(stage, [this](const QString &name) { return wiringEnd(name); });
    for (const Wiring::Made &connection : made) {
        connections.append({QLatin1String(connection.row->sender), QLatin1String(connection.row->signal),
                            QLatin1String(connection.row->receiver), QLatin1String(connection.row->method),
                            connection.handle});
    }
}

// The resize filters of the two group boxes lay out their table and buttons.
namespace {

void layoutTableGroupBox(QWidget *box, QWidget *table, QWidget *buttons)
{
    if (!box || !table)
        return;
    table->setGeometry(10, 25, box->width() - 10, box->height() - 65);
    if (buttons)
        buttons->setGeometry(buttons->x(), table->height() + 30, buttons->width(), buttons->height());
}

} // namespace

void MainWindow::layoutCanScanGroupBox()
{
    layoutTableGroupBox(widget<QWidget>(QStringLiteral("canScanGroupBox")),
                        widget<QWidget>(QStringLiteral("canScanTableWidget")),
                        widget<QWidget>(QStringLiteral("canScanButtonsGroupBox")));
}

void MainWindow::layoutHistoryGroupBox()
{
    layoutTableGroupBox(widget<QWidget>(QStringLiteral("historyGroupBox")),
                        widget<QWidget>(QStringLiteral("historyTable")),
                        widget<QWidget>(QStringLiteral("historyButtonGroupBox")));
}
