#pragma once

#include "catalogue/modelsetup_plan.h"
#include "commands/records.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DB_Worker;

// The option words of a model as "WHO" reports them ("CAN CAN1 WIFI KEY").
class OptionWords
{
public:
    explicit OptionWords(const QString &text = QString()) : text(text) {}

    // Anywhere in the text, ignoring case ("can1" mentions "CAN").
    bool mentions(const QString &word) const;
    // Anywhere in the text, case-sensitive.
    bool containsExactCase(const QString &word) const;
    // One of the blank-separated words, case-sensitive.
    bool hasWord(const QString &word) const;

private:
    QString text;
};

// Catalogue element values turned into combo entries.
namespace ModelEntries {
// "text:data" entries: text before the first ":", data (text, or an integer
// when asked for) up to the next one; further parts belong to their readers.
QList<ComboEntry> textData(const QStringList &values, bool dataAsInt = false);
// Entries used whole as item texts, without data.
QList<ComboEntry> plain(const QStringList &values);
// Server protocols: "text:data" with an optional third field, "1" hiding the row.
QList<ComboEntry> serverProtocols(const QStringList &values);
// One input mode "name:value:flag1:flag2:flag3:flag4:output:hidden"; fields
// missing at the end count as empty or 0.
ComboEntry inputMode(const QString &entry);
} // namespace ModelEntries

// The 3D model file and scale of a device type string.
TerminalModel terminalModelFor(const QString &deviceType);

// The 71x models use their own USB block size.
bool isUsb71xModel(const QString &deviceType);

// The firmware-update offer: made when the newest local firmware is newer
// than the tracker's.
struct FirmwareOffer
{
    bool offered = false;
    QString version; // the newest local version
};
FirmwareOffer firmwareOfferFor(const QString &newestLocal, const QString &trackerVersion);

// Turns the identity of a tracker and the catalogue's answers into the plan
// of its set-up: title and labels, option words, firmware group, pages and
// model-dependent widgets, 3D model, and the firmware-update offer last.
class ModelSetup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    struct Context
    {
        bool connected = false;      // a tracker is connected (not just a file shown)
        bool noReadCfg = false;      // the -noreadcfg development option
        bool btMode = false;         // the link is Bluetooth
        bool remoteMode = false;     // the link is the configuration server
        QString shownSerialNumber;   // what the serial number label shows now
        QString canBaseVersion;      // version of the CAN program base, may be empty
    };

    explicit ModelSetup(DB_Worker &catalogue) : catalogue(catalogue) {}

    // Asks the catalogue (it loads the firmware group) and the settings
    // (Device/Usb71xMaxPackSize, written with its default when missing).
    ModelPlan plan(const DEVICE_PARAMS &params, const Context &context);

    static QString windowTitle(const QString &deviceType, const QString &serialNumber);
    static QString unsupportedFirmwareTitle();
    static QString unsupportedFirmwareText();
    static QString firmwareOfferText(const QString &version);
    static QString firmwareOfferToolTip(const QString &version);

private:
    DB_Worker &catalogue;
};
