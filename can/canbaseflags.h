#pragma once

#include <QString>
#include <QVector>

// The vehicle state flags of the CAN base as pictograms: which label of the
// flags dialog shows which bit of the flag word, with which pictures and
// which name. Labels whose caption is empty are never shown.
struct CanBaseFlag
{
    int label = 0;                   // cbFlag<label>_lbl, row label / 8, column label % 8
    int bitNum = 0;                  // bit of the flag word, 0 = least significant
    const char *picture = nullptr;   // base name under :/pict/can_log_pict/, or nullptr
    const char *caption = nullptr;   // untranslated name (context CanBaseFlagsForm), or nullptr

    bool shown() const { return caption != nullptr; }
    // ":/pict/can_log_pict/" + picture + "_on.png" (lit) or "_off.png"; empty
    // for a label without pictures.
    QString picturePath(bool lit) const;
};

namespace CanBaseFlags {

// The 31 labels in label order.
const QVector<CanBaseFlag> &table();

// The labels lit by a flag word (shown labels whose bit is set), in label order.
QVector<int> litLabels(quint32 word);

} // namespace CanBaseFlags
