/*
 * Writes and reads the list texts that name a sensor by position and address, and checks a newly
 * picked source. sourceText and sensorText build the texts, named reads the two numbers back, and
 * find and retranslate rely on it to work across languages. A translation must therefore keep the
 * brackets, the colon and the spaces that named expects.
 */
#include "fuel/tanksources.h"

#include "core/prompt.h"

#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QRegularExpression>

QString TankSources::sourceText(int position, const QString &address)
{
    return tr("LLS") + QString::number(position) + tr(" (адр: ") + address + QLatin1Char(')');
}

QString TankSources::sensorText(int position, const QString &address)
{
    return tr("ДУТ ") + QString::number(position) + tr(" (адр: ") + address + QLatin1Char(')');
}

// The pattern is anchored at the end only, so the word before the position is ignored: "LLS2
// (addr: 5)" gives position 2 and address 5.
std::optional<TankSources::Sensor> TankSources::named(const QString &text)
{
    // "LLS2 (адр: 5)", "LLS2 (addr: 5)", "LLS2 (dir: 5)", "ДУТ 2 (адр: 5)" ...
    static const QRegularExpression entry(QStringLiteral("(\\d+) \\([^:()]+: (\\d+)\\)$"));
    const QRegularExpressionMatch match = entry.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Sensor{match.captured(1).toInt(), match.captured(2).toInt()};
}

int TankSources::find(const QComboBox *list, const QString &text)
{
    const int same = list->findText(text);
    if (same >= 0 || text.isEmpty())
        return same;
    const std::optional<Sensor> wanted = named(text);
    // A text that names no sensor skips the loop and ends in -1.
    for (int i = 0; wanted && i < list->count(); ++i) {
        if (named(list->itemText(i)) == wanted)
            return i;
    }
    return -1;
}

void TankSources::retranslate(QComboBox *list, bool sensorList)
{
    for (int i = 0; i < list->count(); ++i) {
        // Entries that name no sensor keep their text.
        if (const std::optional<Sensor> sensor = named(list->itemText(i))) {
            const QString address = QString::number(sensor->address);
            list->setItemText(i, sensorList ? sensorText(sensor->position, address)
                                            : sourceText(sensor->position, address));
        }
    }
}

// Entry i stands for position i - 1, so index 3 asks for the signal of position 2. A duplicate
// resets the model list, while a missing signal leaves model and serial number as they were.
bool TankSources::accept(QWidget *window, const Picker &picker, int index, const QMap<int, bool> &signalPresent)
{
    qDebug().noquote() << QStringLiteral("FLS%1 Index changed!/C:12").arg(picker.tank);
    const QString text = picker.source->itemText(index);
    if (!text.isEmpty() && text == picker.other->currentText()) {
        picker.model->setCurrentIndex(0);
        Prompt::warning(window, tr("Выбор источника"), tr("Источником данных выбран один и тот же ДУТ!"));
        return false;
    }
    // The empty entry has position -1, which the map never holds.
    if (!signalPresent.value(index - 1, false)) {
        Prompt::warning(window, tr("Предупреждение"), tr("С ДУТа ") + text + tr(" нет сигнала!"));
        return false;
    }
    picker.serial->clear();
    picker.model->setCurrentIndex(0);
    return true;
}
