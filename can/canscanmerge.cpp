/*
 * Turns fetched records into steps for the table and keeps, per identifier, the last data, whether
 * it has a row and which bytes are selected. merge() compares a record with its entry, picks the
 * step by the mode and then updates the entry, so a second record of one identifier in the same
 * list is compared with the first. Selections come in through setSelection(), and later updates
 * recompute their values.
 */
#include "can/canscanmerge.h"

#include <QDebug>

QStringList CanScanMerge::byteTexts(const CAN_SCAN_PARAMS &record)
{
    const QStringList parts = record.data.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList bytes;
    // value() gives an empty text past the end: a byteCount of 3 with "0x01,0xA0" gives two texts
    // and an empty one.
    for (int j = 0; j < record.byteCount; ++j)
        bytes.append(parts.value(j));
    return bytes;
}

void CanScanMerge::setSelection(const QString &id, const CanScanSelectionState &selection)
{
    auto it = entries.find(id);
    // An unknown identifier is ignored, so a selection does not create an entry.
    if (it != entries.end())
        it->selection = selection;
}

QVector<CanScanStep> CanScanMerge::merge(const QList<CAN_SCAN_PARAMS> &records)
{
    QVector<CanScanStep> steps;
    for (const CAN_SCAN_PARAMS &record : records) {
        CanScanStep step;
        step.id = record.msgId;
        step.count = record.msgCount;
        step.bytes = byteTexts(record);
        const auto known = entries.find(record.msgId);
        const bool isKnown = known != entries.end();

        if (!changedOnly) {
            if (isKnown && known->shown) {
                step.kind = CanScanStep::Kind::Update;
            } else {
                qDebug().noquote() << "New Can ID: " + record.msgId;
                step.kind = isKnown ? CanScanStep::Kind::Show : CanScanStep::Kind::Add;
            }
        } else {
            qDebug().noquote() << "MSG ID: " + record.msgId + " old data: " + (isKnown ? known->data : QString())
                                      + " new data: " + record.data;
            const bool changed = isKnown && known->data != record.data;
            if (changed && known->shown) {
                qDebug().noquote() << "Update Can record in table: " + record.msgId + "/C:15";
                step.kind = CanScanStep::Kind::Update;
            } else if (changed) {
                qDebug().noquote() << "ADD Can record in table: " + record.msgId + "/C:14";
                step.kind = CanScanStep::Kind::Show;
            } else if (!isKnown) {
                qDebug().noquote() << "Add new Can record: " + record.msgId + "/C:12";
                step.kind = CanScanStep::Kind::Learn;
            } else {
                continue; // known and unchanged: nothing to do
            }
        }

        // Written after the choice above, which needs the old data; a first sighting creates the
        // entry here.
        CanScanEntry &entry = entries[record.msgId];
        entry.data = record.data;
        // Learn alone leaves an identifier without a row, and one that has a row keeps it.
        entry.shown = entry.shown || step.kind != CanScanStep::Kind::Learn;
        if (step.kind == CanScanStep::Kind::Update && !entry.selection.empty()) {
            entry.selection.value =
                CanScanSelection::composeValue(record.data, entry.selection.firstByte, entry.selection.byteCount);
        }
        step.selection = entry.selection;
        steps.append(step);
    }
    return steps;
}
