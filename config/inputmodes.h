#pragma once

#include "config/groupbinding.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

// The rules of the input mode combo boxes (in0comboBox .. in5comboBox): the
// mode each input shows, the partner a mode locks, which of an input's line
// edits apply, the outputs an input takes over, and the group inputs_mode
// they give. Pure: the page hands in the combo boxes as they stand and
// applies the outcome in one go, so that setting a partner never runs the
// rules again half-way.
namespace InputModes {

constexpr int InputCount = 6;

// One mode an input offers: the item data IN_MODE, its flags by their meaning.
struct Mode
{
    QString modeValue;
    bool pairsNext = false;    // takes the next input as partner, locked on the same value
    bool useLogLevels = false; // the thresholds "Логический 0" and "Логическая 1" apply
    bool useFuelRange = false; // the fuel sensor signal range applies
    bool useBounce = false;    // the debounce time applies
    int outNum = 0;            // the output this mode turns the line into, plus 1; 0: none
    bool pairedOnly = false;   // reached only through the previous input's pairing
};

// The mode an item's data holds; data that is no IN_MODE is an empty mode.
Mode fromData(const QVariant &data);

// One input's combo box as it stands.
struct Input
{
    bool present = false;
    QVector<Mode> items;
    int current = -1;
    bool enabled = true;
    // The mode the last fill gave the input, while its box still shows what
    // that fill chose: written as it was read (a mode no item carries, an
    // empty one) as long as the rules leave the box where it is.
    std::optional<QString> kept;
};

// What one input's widgets become.
struct InputView
{
    int current = -1;
    bool enabled = true;
    QMap<int, bool> listRows; // rows of the drop-down list shown (true) or hidden
    bool fieldsSet = false;   // the rules set the enabling of the input's line edits:
    bool logLevels = false;   // thresholds,
    bool fuelRange = false;   // fuel sensor signal range,
    bool bounce = false;      // debounce time
    WidgetMark mark = WidgetMark::Keep;
};

struct Change
{
    QVector<InputView> inputs; // one per input handed in
    QStringList keyValues;     // the group inputs_mode
    bool changed = false;
};

// A field of the read copy's inputs_mode.
using ReadValue = std::function<QString(const QString &field)>;

// The group rebuilt after a mode changed, with partners locked or freed.
// Every input below `inputsCount` is written: one the pairing leaves without
// a value of its own (a partner mode on input 0, a pairing whose partner
// offers no such mode) keeps the tracker's value, or shows its own mode when
// the tracker has none, so that the positional SETINPUTS line never shifts
// the later inputs.
Change change(const QVector<Input> &inputs, int inputsCount, const ReadValue &readValue);

struct Fill
{
    QVector<InputView> inputs;
    QVector<int> statusHidden;  // inputs whose status labels go: the line works as an output
    QVector<int> statusCleared; // partners whose status labels are emptied and hidden
    QVector<int> outputsTaken;  // outputs (from 0) whose controls are enabled
};

// The inputs shown as the group inputs_mode of a document says.
Fill fill(const QVector<Input> &inputs, const QJsonObject &group);

// The mode value input `input` asks for: "input<k>_mode", or for inputs 0 to
// 3 the older field aIn0, aIn1, dIn0 or dIn1 when it is set. An older value
// is a number: the catalogue mode of that value when one exists, otherwise
// the character of that code.
QString wantedMode(int input, const QJsonObject &group, const QVector<Mode> &items);

} // namespace InputModes
