#pragma once

#include "commands/records.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// Smoothing of the fuel level sensors: the level presets of the pages and the
// smoothing dialog, the rules that turn a level into a preset and back, the
// The pattern of a level field: 0..15 as typed.
QRegularExpression levelPattern();

// Italon averaging bounds, and the repeat rule of failed sensor answers.
namespace FlsSmoothing {

struct Preset
{
    const char *text; // translated in the context "FlsSmoothing"
    quint8 level;
};
// "Без сглаживания" 0, "Бак до 200л" 3, "Бак от 200 до 1000л" 6,
// "Бак более 1000л" 9, "Тяжелые условия" 13.
const QVector<Preset> &presets();
QString presetText(int index);

// The preset a level belongs to: 0 -> 0, 1..4 -> 1, 5..8 -> 2, 9..10 -> 3,
// 12..15 -> 4; -1 for 11 and levels outside 0..15 (the choice stays as it is).
int presetIndexForLevel(int level);

// The smoothing level a page field holds: only the low nibble reaches the
// sensor, so the fields take 0..15 (a text that is no number reads as 0).
quint8 levelFromText(const QString &text);

// The pattern of a level field: 0..15 as typed.
QRegularExpression levelPattern();

// Italon averaging: the field's value kept to 2..128.
int italonAveraging(const QString &text);

// Texts of the two smoothing types ("Интеллектуалльный", "Медианный").
QString typeText(bool median);

// The repeat rule shared by smoothing writes and settings re-reads: a failed
// answer is asked again up to five times; the sixth failure gives up; a good
// answer starts the count anew.
class RepeatCounter
{
public:
    static constexpr int limit = 5;
    enum class Next { Done, Repeat, GiveUp };

    Next onAnswer(bool good);
    int count() const { return failures; }
    void reset() { failures = 0; }

private:
    int failures = 0;
};

// One row of the sensor report table: the nine cell texts in column order
// (number, address, model, serial, firmware, smoothing type, smoothing level,
// empty level, full level) and whether the model cell is red.
struct ReportRow
{
    QStringList cells;
    bool unknownSensor = false;
};
// The object-name prefixes of the nine columns ("flsNum" .. "flsHiLevel").
const QStringList &reportColumnPrefixes();
ReportRow reportRow(int row, const LLS_REPORT &sensor);
// The smoothing type and level cells of a row, as the report would show
// them, for the mode byte a sensor confirmed (bit 6 median, low nibble level).
QStringList confirmedModeCells(quint8 modeByte);

} // namespace FlsSmoothing
