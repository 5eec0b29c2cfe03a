#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

// The connections between the main window, its form, the tracker link, the
// device catalogue, the timers and the event filters, as one table.
//
// Each row names its two ends; the window resolves the names to objects. A row
// is connected only when both objects exist and both methods exist in this
// build, so features join the wiring as soon as their slots and signals are
// declared. Every connection is direct (all objects live in the GUI thread);
// signals with a result are synchronous queries answered by their one slot.
namespace Wiring {

// The groups in the order the constructor makes them.
enum class Stage {
    Settings,     // tank calibration options and operator presets
    StatusBits,   // the status-bit query to the catalogue
    Filters,      // history filters, Enter-key chain, group-box resize filters
    Link,         // DeviceInterface both ways, and most form widgets
    StatusRecord, // status record and the read button
    Timers,       // the four timers and the Bluetooth radio notice
    Console,      // console context menu
    FuelSensors,  // fuel sensor widgets
    Spill,        // vehicle-info timer, spill options, external CAN base choice
    CanCurrent,   // the eleven CAN current-value connections
    ToolButtons,  // the command buttons of the title strip
};

struct Row
{
    Stage stage;
    const char *sender;   // end name, see MainWindow::wiringEnd
    const char *signal;   // signature without the SIGNAL() prefix
    const char *receiver;
    const char *method;   // slot or signal signature
};

// Every row of the window's wiring.
const QList<Row> &rows();

struct Made
{
    const Row *row;
    QMetaObject::Connection handle;
};

// Connects the rows of one stage whose ends resolve and whose methods exist.
QList<Made> connectStage(Stage stage, const std::function<QObject *(const QString &)> &resolve);

} // namespace Wiring
