/*
 * Holds the fixed table that ties each label of the flags dialog to a bit of the flag word, a
 * picture and a caption. Picture paths and the list of lit labels are both worked out from its
 * entries. Label and bit numbers need not agree, so code has to go through the table and not use
 * one for the other.
 */
#include "can/canbaseflags.h"

#include <QCoreApplication>

QString CanBaseFlag::picturePath(bool lit) const
{
    if (!picture)
        return QString();
    // For the picture "can6_8" a lit flag gives :/pict/can_log_pict/can6_8_on.png.
    return QStringLiteral(":/pict/can_log_pict/%1_%2.png")
        .arg(QLatin1String(picture), lit ? QLatin1String("on") : QLatin1String("off"));
}

namespace CanBaseFlags {

const QVector<CanBaseFlag> &table()
{
    // Built on the first call and shared by reference afterwards. QT_TRANSLATE_NOOP only marks a
    // caption and leaves the text untranslated; its context has to match the class whose tr()
    // looks the caption up later.
    static const QVector<CanBaseFlag> flags = {
        {0, 9, "can6_2", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Заводская сигнализация")},
        {1, 1, "can6_8", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Дверь водителя")},
        {2, 2, "can6_5", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Дверь штурмана")},
        {3, 3, "can6_17", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Задняя левая дверь")},
        {4, 4, "can6_18", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Задняя правая дверь")},
        {5, 5, "can6_10", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Багажник")},
        {6, 6, "can6_11", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Капот")},
        {7, 15, "can7_5", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Индикатор подушек безопасности")},
        {8, 22, "can7_31", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Ремень безопасности водителя")},
        {9, 29, "can7_30", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Ремень безопасности пассажира")},
        {10, 0, "can6_12", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Ручной тормоз")},
        {11, 7, "can6_13", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Ножной тормоз")},
        {12, 11, "can6_20", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Сцепление")},
        {13, 8, "can6_19", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Рычаг КПП в режиме «Нейтраль»")},
        {14, 28, "can6_24", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Рычаг КПП в режиме «Движение»")},
        {15, 21, "can7_8", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Индикатор «Check engine»")},
        {16, 25, "can7_1", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Низкое давление масла")},
        {17, 24, "can7_2", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Высокая температура двигателя")},
        {18, 23, "can7_17", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Индикатор свечей накаливания")},
        {19, 12, "can7_13", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Индикатор ABS")},
        {20, 14, "can7_16", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Индикатор ESP")},
        {21, 10, "can7_12", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Аварийка")},
        {22, 26, "can7_9", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Неисправность световых приборов")},
        {23, 27, "can6_23", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Низкий уровень охлаж. жидкости")},
        {24, 16, "can6_21", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Противотуманные фары передние")},
        {25, 17, "can7_20", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Парковочные огни")},
        {26, 18, "can7_21", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Ближний свет")},
        {27, 19, "can7_22", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Дальний свет")},
        {28, 20, "can6_22", QT_TRANSLATE_NOOP("CanBaseFlagsForm", "Противотуманные фары задние")},
        {29, 13, nullptr, nullptr}, // bit 13 and bit 30 have no pictogram
        {30, 30, nullptr, nullptr},
    };
    return flags;
}

QVector<int> litLabels(quint32 word)
{
    QVector<int> lit;
    for (const CanBaseFlag &flag : table()) {
        // A word of 0x202 has bits 1 and 9 set and gives labels 0 and 1, since label 0 stands for
        // bit 9. A word of 0x2000 sets only bit 13, whose label has no caption, so the result is
        // empty.
        if (flag.shown() && (word & (1u << flag.bitNum)))
            lit.append(flag.label);
    }
    return lit;
}

} // namespace CanBaseFlags
