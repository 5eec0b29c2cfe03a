#pragma once

#include "can/canscanselection.h"
#include "commands/records.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// One CAN identifier the scanner has seen since the table was last cleared.
struct CanScanEntry
{
    bool shown = false; // it has a row in the table
    QString data;       // its last data text ("0x01,0xA0,...")
    CanScanSelectionState selection;
};

// What the table is to do with one fetched record.
struct CanScanStep
{
    enum class Kind {
        Add,    // a new row with new byte widgets
        Update, // the identifier's row: count, bytes and value
        Show,   // a new row with the byte widgets made when it was first seen
        Learn,  // byte widgets made but not shown (changed-only mode)
    };
    Kind kind = Kind::Add;
    QString id;
    QString count;
    QStringList bytes; // the record's byte texts, one per data byte (empty text: missing)
    CanScanSelectionState selection; // Update: the value recomputed from these bytes
};

// The merge of a complete scan cycle into the table's identifiers, in both
// modes: all identifiers (each gets a row when first seen and follows every
// cycle) or changed only (an identifier gets a row in the first cycle in
// which its data differs from what it had, and its row follows only while
// its data changes). Without widgets: it says what the table is to do.
class CanScanMerge
{
public:
    void setChangedOnly(bool on) { changedOnly = on; }
    bool isChangedOnly() const { return changedOnly; }

    QVector<CanScanStep> merge(const QList<CAN_SCAN_PARAMS> &records);
    void clear() { entries.clear(); }

    // Ordered by the identifier text (plain string order).
    const QMap<QString, CanScanEntry> &identifiers() const { return entries; }
    CanScanEntry entry(const QString &id) const { return entries.value(id); }
    void setSelection(const QString &id, const CanScanSelectionState &selection);

    // The byte texts of a record: byteCount texts, empty where the data has none.
    static QStringList byteTexts(const CAN_SCAN_PARAMS &record);

private:
    QMap<QString, CanScanEntry> entries;
    bool changedOnly = false;
};
