#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <optional>

// Item data of the input mode combo boxes (in<i>comboBox): one mode of an
// input as the device catalogue lists it. The configuration code reads the
// flags; their meaning is its business.
struct IN_MODE
{
    QString value;       // the configuration value of the mode
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = false;
    int output = 0;      // 1-based output whose pin this mode takes, 0: none
    bool hidden = false; // listed, but its row is hidden in the drop-down list
};
Q_DECLARE_METATYPE(IN_MODE)

// One combo box entry to add: its text, its item data (invalid: none) and
// whether its row is hidden in the drop-down list.
struct ComboEntry
{
    QString text;
    QVariant data;
    bool hiddenRow = false;
};

// One change of the main window form, addressed by object name. The model
// set-up is a list of these, carried out in order, so that later steps
// override earlier ones just as they are listed.
struct FormAction
{
    enum class Op {
        ShowRow,          // number: navigation row to show
        Visible,          // name, flag
        Enabled,          // name, flag
        PlainText,        // name, text (shown as plain text)
        ClearItems,       // name: combo box
        AddItems,         // name: combo box, entries
        Property,         // name, text: property name, value
        Height,           // name, number (x, y and width kept)
        X,                // name, number (y and size kept)
        PlaceBelow,       // name; names: widgets whose heights stack above it,
                          // y = their heights + 5; flag: take the x of names.first()
        GridRowVisible,   // name: grid layout, number: row, flag
        EnableMatching,   // name: container, text: regular expression on object names
        TableCombos,      // name: table, number: column, value: rows from 0, entries
        TableRowsVisible, // name: table, number: first row, flag (that row to the last)
        Reparent,         // name, text: new parent (geometry kept, shown)
        LayoutVisible,    // name: layout, flag (for every widget it holds)
        TerminalModel,    // text: model URL, value: scale (float)
        Hook,             // number: ModelPlan::Hook, text or value: its argument
        Warning,          // name: title, text: message
        FirmwareOffer,    // the firmware-update offer, always last
    };

    Op op;
    QString name;
    bool flag = false;
    int number = 0;
    QString text;
    QStringList names;
    QList<ComboEntry> entries;
    QVariant value;
};

// The 3D model of a tracker type.
struct TerminalModel
{
    QUrl source;
    float scale = 1.0f;
};

// What the identification of one tracker decides: the window's and the
// link's new state, and the form actions in the order they run.
struct ModelPlan
{
    // Window operations the set-up calls at its place in the order.
    enum Hook {
        GpsServiceListHook,  // text: the device type string
        StatusIconBarHook,   // the status word mask changed
        NetListFormHook,     // number: entries per network list
    };

    // Window state
    QString lastFwVer;
    QString devType;
    QString fwVer;
    QString fwGroup;
    bool fwSupported = false;
    bool hostingSupport = false;
    bool keySupport = false;
    bool multiCommands = false;
    QList<int> statusCmdList;
    quint32 statusBitMask = 0;
    int inputsCount = 0;
    int outputsCount = 0;
    bool allFls = false;
    int netListMaxCount = 64;
    bool wifiSupport = false;
    int fmtVer = 0;
    std::optional<TerminalModel> terminalModel;

    // Link state
    std::optional<int> usbPackSize; // set only for the 71x models on USB
    bool newProtocol = false;
    bool skipBleCommands = false;

    QVector<FormAction> actions;

    // What the actions leave behind, for checks without a window:
    // the last Visible / Enabled of a name (none when no action names it),
    QVariant finalVisible(const QString &name) const;
    QVariant finalEnabled(const QString &name) const;
    // the items added after the last ClearItems of a combo box,
    QList<ComboEntry> finalItems(const QString &name) const;
    // and the navigation rows shown, in the order they are shown.
    QList<int> shownRows() const;
    bool hasAction(FormAction::Op op, const QString &name = QString()) const;
};
