/*
 * Turns smoothing levels into the texts the pages and the report table show, and typed text into
 * values a sensor takes. Only RepeatCounter carries something from one call to the next, its count
 * of failures. The preset table is the base: presetIndexForLevel() yields an index into it or -1,
 * and presetText() answers an index outside the table with an empty text, so the two are chained
 * without a check between them.
 */
#include "fuel/flssmoothing.h"

#include <iterator>

namespace FlsSmoothing {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("FlsSmoothing", text);
}

} // namespace

const QVector<Preset> &presets()
{
    // The entries keep the source texts: QT_TRANSLATE_NOOP only marks them, and presetText()
    // translates at each call, so the table stays right after a change of language.
    static const QVector<Preset> table = {
        {QT_TRANSLATE_NOOP("FlsSmoothing", "Без сглаживания"), 0},
        {QT_TRANSLATE_NOOP("FlsSmoothing", "Бак до 200л"), 3},
        {QT_TRANSLATE_NOOP("FlsSmoothing", "Бак от 200 до 1000л"), 6},
        {QT_TRANSLATE_NOOP("FlsSmoothing", "Бак более 1000л"), 9},
        {QT_TRANSLATE_NOOP("FlsSmoothing", "Тяжелые условия"), 13},
    };
    return table;
}

QString presetText(int index)
{
    return index >= 0 && index < presets().size() ? translated(presets().at(index).text) : QString();
}

int presetIndexForLevel(int level)
{
    // The upper bound of each preset's levels; 11 belongs to none.
    static const struct
    {
        int first;
        int last;
    } ranges[] = {{0, 0}, {1, 4}, {5, 8}, {9, 10}, {12, 15}};
    for (int index = 0; index < int(std::size(ranges)); ++index) {
        if (level >= ranges[index].first && level <= ranges[index].last)
            return index;
    }
    return -1;
}

quint8 levelFromText(const QString &text)
{
    // The mask cuts, it does not clamp: "17" (0x11) becomes 1, not 15.
    return quint8(text.trimmed().toUInt() & 0x0F);
}

QRegularExpression levelPattern()
{
    return QRegularExpression(QStringLiteral("1[0-5]|[0-9]"));
}

int italonAveraging(const QString &text)
{
    // A text that is no number reads as 0 and so becomes 2; "200" becomes 128.
    return qBound(2, text.trimmed().toInt(), 128);
}

QString typeText(bool median)
{
    return median ? translated(QT_TRANSLATE_NOOP("FlsSmoothing", "Медианный"))
                  : translated(QT_TRANSLATE_NOOP("FlsSmoothing", "Интеллектуалльный"));
}

RepeatCounter::Next RepeatCounter::onAnswer(bool good)
{
    if (good) {
        failures = 0;
        return Next::Done;
    }
    // Failures one to five raise the count and ask again; the sixth finds the count at 5, and the
    // count is set back so that the next request starts with all its repeats.
    if (failures < limit) {
        ++failures;
        return Next::Repeat;
    }
    failures = 0;
    return Next::GiveUp;
}

const QStringList &reportColumnPrefixes()
{
    static const QStringList prefixes = {"flsNum", "flsAdr", "flsModel", "flsSn", "flsFw",
                                         "flsSmoothMode", "flsSmoothLevel", "flsLowLevel", "flsHiLevel"};
    return prefixes;
}

ReportRow reportRow(int row, const LLS_REPORT &sensor)
{
    ReportRow result;
    QString model = sensor.type;
    if (sensor.type == QLatin1String("NONE")) {
        model = translated(QT_TRANSLATE_NOOP("FlsSmoothing", "Не подключен"));
    } else if (sensor.type == QLatin1String("UNKNOWN")) {
        model = translated(QT_TRANSLATE_NOOP("FlsSmoothing", "Не ZERIZA"));
        result.unknownSensor = true;
    }
    QString mode;
    QString level = sensor.level;
    if (sensor.mode == QLatin1String("I")) {
        mode = typeText(false);
        // In the intelligent mode the cell shows the preset, not the number: level 7 gives index
        // 2, "Бак от 200 до 1000л". Level 11 belongs to no preset and leaves the cell empty.
        level = presetText(presetIndexForLevel(sensor.level.toInt()));
    } else if (sensor.mode == QLatin1String("M")) {
        mode = typeText(true);
    }
    result.cells = QStringList{QString::number(row), sensor.addr, model, sensor.sn, sensor.fw,
                    mode, level, sensor.lo, sensor.hi};
    return result;
}

QStringList confirmedModeCells(quint8 modeByte)
{
    const bool median = modeByte & 0x40;
    const int level = modeByte & 0x0F;
    // 0x46 gives the median type and "6"; 0x06 gives the intelligent type and the text of preset
    // 2.
    return {typeText(median), median ? QString::number(level) : presetText(presetIndexForLevel(level))};
}

} // namespace FlsSmoothing
