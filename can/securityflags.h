#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// The three bit words of the tracker's CAN log shown as pictograms: the
// security system word (S: flag bits 0 to 15, an event code in bits 16 to
// 23), the alarm controllers word (P, 32 bits) and the agricultural
// machinery word (WA, 64 bits). Each shown bit has a label named by its
// word's prefix and the bit number ("can7_0"), with an on and an off
// picture under :/pict/can_log_pict/.
namespace SecurityFlags {

enum class Word { Security, Alarms, Machinery };

struct Flag
{
    int bit = 0;                   // the bit; for the security events, the event code
    const char *toolTip = nullptr; // untranslated (context SecurityFlagsForm)
};

// The shown bits of a word, in ascending bit order.
const QVector<Flag> &flags(Word word);
// The five event codes of the security word (labels can6_16_<code>).
const QVector<Flag> &events();

// The label names of the word's grid, row by row.
QVector<QStringList> gridRows(Word word);

QString labelName(Word word, int bit);
QString eventLabelName(int code);
QString picturePath(const QString &labelName, bool on);

// The word read from its hexadecimal digits (without "0x"): 32 bits wide
// for S and P, 64 for WA; 0 for text that is not such a number (empty,
// other characters, too many digits).
quint64 value(Word word, const QString &text);

// The pictures a word's text sets, as label name -> on. For the security
// word the event labels are included only for the codes 0 (all off) and 1,
// 2, 3, 4, 7 (that one on); other codes leave them as they are.
QMap<QString, bool> pictures(Word word, const QString &text);

// The group box title: the prefix ("Охранная система (0x"), the text as
// received and "):"; the plain title when the text is empty. Both
// untranslated (context SecurityFlagsForm).
const char *titlePrefix(Word word);
const char *plainTitle(Word word);

} // namespace SecurityFlags
