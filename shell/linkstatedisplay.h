#pragma once

#include "link/devstates.h"

#include <QFlags>
#include <QString>

// What the window shows and allows for each link state, as a table without
// widgets. The window applies a row in this order: banner in the log, the
// state's own reaction (flags, chains, timers), the state line, the controls,
// the message box, and last the follow-up state.
namespace LinkStateDisplay {

// The command controls a state switches on or off.
enum Control {
    ReadConfig = 0x001,
    Restart = 0x002,
    ExtraSend = 0x004,
    SaveFile = 0x008,
    Refresh = 0x010,
    NavigationList = 0x020,
    EraseMem = 0x040,
    UpdateFw = 0x080,
    WriteConfig = 0x100,
    RemoteConfig = 0x200,
    Bluetooth = 0x400,
};
Q_DECLARE_FLAGS(Controls, Control)

// The controls a running exchange takes away, and the service buttons.
constexpr Controls::Int ExchangeControls = ReadConfig | Restart | ExtraSend | SaveFile | Refresh | NavigationList;
constexpr Controls::Int ServiceButtons = EraseMem | UpdateFw;

// Colour of the state line's icon.
enum class Light { None = -1, Grey = 0, Green = 1, Yellow = 2, Red = 3 };

enum class BoxKind { None, Information, Warning, Critical };

// The state the reaction ends in.
enum class Then { Stay, Ready, Disconnected };

struct Row
{
    DevStates state;
    const char *banner = nullptr; // log banner label; nullptr: none
    int dashesBefore = 0;
    int dashesAfter = 0;
    Light light = Light::None;
    const char *lineText = nullptr;       // source texts, context "MainWindow"
    const char *remoteLineText = nullptr; // over the configuration server, when it differs
    const char *btLineText = nullptr;     // over Bluetooth, when it differs
    Controls::Int enable = 0;
    Controls::Int disable = 0;
    BoxKind box = BoxKind::None;
    const char *boxTitle = nullptr;
    const char *boxText = nullptr;
    Then then = Then::Stay;
};

// The row of a state; nullptr for the values that are only stored
// (DEV_READ_STATUS, the reserved ones, the BLE record states, unknown values).
const Row *rowFor(int state);

// The banner line of a row: dashes, the label, dashes, between line breaks.
QString bannerText(const Row &row);

// The state line's text for the transport in use (translated).
QString lineTextFor(const Row &row, bool remote, bool bluetooth);

// Icon of the state line by light.
QString lightIcon(Light light);

} // namespace LinkStateDisplay

Q_DECLARE_OPERATORS_FOR_FLAGS(LinkStateDisplay::Controls)
