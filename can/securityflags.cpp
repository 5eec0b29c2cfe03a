/*
 * Turns the hexadecimal text of a CAN status word into a set of named on/off pictures, and
 * supplies the captions and layout that go with them. The tables in flags() and events() hold the
 * known bits and event codes; pictures() parses the text through value() and tests each table
 * entry against the number. Label names tie the parts together: gridRows() lists them in display
 * order, pictures() uses them as map keys, and picturePath() turns one into an image path. Nothing
 * here changes after the tables are built on first use, so the functions can be called in any
 * order.
 */
#include "can/securityflags.h"

#include <QCoreApplication>

#include <algorithm>

namespace SecurityFlags {

namespace {

// The prefix keeps the same bit number apart between words: bit 8 is "can6_8" in Security,
// "can7_8" in Alarms and "can17_8" in Machinery. A value outside the enum falls through to an
// empty prefix.
const char *prefix(Word word)
{
    switch (word) {
    case Word::Security: return "can6_";
    case Word::Alarms: return "can7_";
    case Word::Machinery: return "can17_";
    }
    return "";
}

// Keeps the order in which the bits are given, so a row can depart from numeric order or pick out
// single bits.
QStringList names(Word word, std::initializer_list<int> bits)
{
    QStringList row;
    for (int bit : bits)
        row.append(labelName(word, bit));
    return row;
}

// Both ends are included: from 0 to 3 gives four names, and from greater than to gives an empty
// list. The flag table is not consulted, so a caller has to split its ranges around unused bits.
QStringList range(Word word, int from, int to)
{
    QStringList row;
    for (int bit = from; bit <= to; ++bit)
        row.append(labelName(word, bit));
    return row;
}

} // namespace

// Each table is a function-local static, built once on the first call, so the returned reference
// stays valid for later callers. The captions are source strings: QT_TRANSLATE_NOOP marks them for
// extraction but leaves them untranslated, and a lookup needs the same "SecurityFlagsForm" context
// and the exact same text. A new flag also needs a place in gridRows(), or pictures() will report
// a label that no row contains.
const QVector<Flag> &flags(Word word)
{
    static const QVector<Flag> security = {
        {0, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Зажигание")},
        {1, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Заводская сигнализация активирована (находится в режиме тревоги)")},
        {2, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Автомобиль закрыт с заводского пульта управления")},
        {3, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Ключ в замке зажигания")},
        {4, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Динамическое зажигание")},
        {5, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Пассажирская дверь")},
        {6, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Задние пассажирские двери")},
        {8, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Дверь водителя")},
        {9, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Двери пассажира")},
        {10, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Крышка багажника")},
        {11, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Капот")},
        {12, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Задействован ручной тормоз")},
        {13, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Задействован ножной тормоз")},
        {14, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Двигатель работает")},
        {15, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Webasto")},
    };
    static const QVector<Flag> alarms = {
        {0, QT_TRANSLATE_NOOP("SecurityFlagsForm", "СТОП")},
        {1, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Давление / уровень масла")},
        {2, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Температура / уровень хладагента")},
        {3, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Система ручного тормоза")},
        {4, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Зарядка батареи")},
        {5, QT_TRANSLATE_NOOP("SecurityFlagsForm", "AIRBAG (подушка безопасности)")},
        {8, QT_TRANSLATE_NOOP("SecurityFlagsForm", "ПРОВЕРЬТЕ ДВИГАТЕЛЬ")},
        {9, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Неисправность освещения")},
        {10, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Низкое давление воздуха в шине")},
        {11, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Изношенные тормозные колодки")},
        {12, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Предупреждение")},
        {13, QT_TRANSLATE_NOOP("SecurityFlagsForm", "ABS (антиблокировочная система)")},
        {14, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Низкий уровень топлива")},
        {15, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Приближающееся сервисное обслуживание")},
        {16, QT_TRANSLATE_NOOP("SecurityFlagsForm", "ESP (Электронный регулятор устойчивости)")},
        {17, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Индикатор запальной свечи")},
        {18, QT_TRANSLATE_NOOP("SecurityFlagsForm", "FAP (Фильтр макрочастиц)")},
        {19, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Электрическая регулировка давления")},
        {20, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Габаритные огни")},
        {21, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Ближний свет фар")},
        {22, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Дальний свет фар")},
        {24, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Готовность начать движение")},
        {25, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Круиз-контроль")},
        {26, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Ретардер автоматический")},
        {27, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Ретардер ручной")},
        {28, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Кондиционер")},
        {30, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Ремень безопасности пассажира")},
        {31, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Ремень безопасности водителя")},
    };
    // These bit numbers go up to 62, which is why the word is carried as quint64 and is exempt
    // from the 32-bit limit in value().
    static const QVector<Flag> machinery = {
        {0, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Молотильный барабан")},
        {1, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Выгрузная труба")},
        {2, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Первая передняя гидравлика")},
        {3, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Задний блок отбора мощности")},
        {8, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Чрезмерный люфт под молотильным барабаном")},
        {9, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Открыт вход в зерновой бункер")},
        {10, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Бункер зерна 100%")},
        {11, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Бункер зерна 70%")},
        {12, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Засорен фильтр масла гидравлической системы")},
        {13, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Низкое давление масла гидравлической системы")},
        {14, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Низкий уровень масла гидравлического")},
        {15, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Засорен фильтр гидросистемы тормозов")},
        {16, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Засорен масляный фильтр двигателя")},
        {17, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Засорен топливный фильтр")},
        {18, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Засорен воздушный фильтр")},
        {19, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Аварийная температура масла в гидросистеме ходовой части")},
        {20, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Аварийная температура масла в гидросистеме силовых цилиндров")},
        {21, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Аварийное давление масла в двигателе")},
        {22, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Аварийный уровень охлаждающей жидкости")},
        {23, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Переливная секция гидроблока")},
        {24, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Включен привод выгрузного шнека при слож. выгр")},
        {25, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Оператор отсутствует!")},
        {26, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Забивание соломотряса")},
        {27, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Наличие воды в топливе")},
        {28, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Обороты вентилятора очистки")},
        {29, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Обороты барабана")},
        {33, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Низкий уровень воды в баке")},
        {34, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Включена первая задняя гидравлика")},
        {35, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Автономный двигатель заведен")},
        {36, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Правый джойстик вправо")},
        {37, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Правый джойстик влево")},
        {38, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Правый джойстик вперед")},
        {39, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Правый джойстик назад")},
        {40, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Щетка")},
        {41, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Подача воды")},
        {42, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Пылесос")},
        {43, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Выгрузка из бункера")},
        {44, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Мойка высокого давления (Kерхер)")},
        {45, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Рассеивание соли (песка)")},
        {46, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Низкий уровень соли (песка) в баке")},
        {48, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Вторая передняя гидравлика")},
        {49, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Третья передняя гидравлика")},
        {50, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Четвёртая передняя гидравлика")},
        {51, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Вторая задняя гидравлика")},
        {52, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Третья задняя гидравлика")},
        {53, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Четвёртая задняя гидравлика")},
        {54, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Передняя трехточечная система подвески")},
        {55, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Задняя трехточечная система подвески")},
        {56, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Левый джойстик вправо")},
        {57, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Левый джойстик влево")},
        {58, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Левый джойстик вперед")},
        {59, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Левый джойстик назад")},
        {60, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Передний блок отбора мощности")},
        {61, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Насос подачи жидкости")},
        {62, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Специальные световые сигналы")},
    };
    switch (word) {
    case Word::Security: return security;
    case Word::Alarms: return alarms;
    case Word::Machinery: return machinery;
    }
    // Reached for a value outside the enum; a reference must be returned, so the Security table
    // serves as the fallback.
    return security;
}

// Here the bit member of Flag holds a whole event code, not a bit position: pictures() compares it
// for equality and never shifts by it. At most one event can therefore be on at a time.
const QVector<Flag> &events()
{
    static const QVector<Flag> codes = {
        {1, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Автомобиль был закрыт с заводского пульта управления")},
        {2, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Автомобиль был открыт с заводского пульта управления")},
        {3, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Крышка багажника была открыта с заводского пульта управления")},
        {4, QT_TRANSLATE_NOOP("SecurityFlagsForm", "Модуль отправил сигнал перепостановки в охрану")},
        {7, QT_TRANSLATE_NOOP("SecurityFlagsForm", "CAN-модуль вошел в режим «sleep»")},
    };
    return codes;
}

// The rows have to name the same bits as the tables in flags(), since nothing checks one against
// the other. A value outside the enum gives no rows.
QVector<QStringList> gridRows(Word word)
{
    switch (word) {
    case Word::Security: {
        QStringList events;
        // The qualified name is needed because the local list called events hides the function of
        // that name.
        for (const Flag &event : SecurityFlags::events())
            events.append(eventLabelName(event.bit));
        // Bit 2 stands before bit 1.
        return {names(word, {0, 2, 1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}), events};
    }
    case Word::Alarms:
        // The ranges step around bits 6, 7, 23 and 29, which have no entry in the table. The two
        // rows hold 15 and 13 names, 28 in all, as many as the table has flags.
        return {range(word, 0, 5) + range(word, 8, 16), range(word, 17, 22) + range(word, 24, 28) + names(word, {30, 31})};
    case Word::Machinery:
        // Bits 4 to 7, 30 to 32 and 47 are left out, as in the table. The rows come to 15, 15, 15
        // and 10 names.
        return {range(word, 0, 3) + range(word, 8, 18), range(word, 19, 29) + range(word, 33, 36),
                range(word, 37, 46) + range(word, 48, 52), range(word, 53, 62)};
    }
    return {};
}

QString labelName(Word word, int bit)
{
    return QLatin1String(prefix(word)) + QString::number(bit);
}

// The extra "16_" keeps event labels apart from bit labels: event code 2 becomes "can6_16_2",
// while Security bit 2 is "can6_2".
QString eventLabelName(int code)
{
    return QStringLiteral("can6_16_") + QString::number(code);
}

// The leading ":/" makes this a Qt resource path, so both images of a label have to be in the
// application's resources under these exact names. For example, "can6_2" switched on gives
// ":/pict/can_log_pict/can6_2_on.png".
QString picturePath(const QString &labelName, bool on)
{
    return QStringLiteral(":/pict/can_log_pict/") + labelName + (on ? QLatin1String("_on.png") : QLatin1String("_off.png"));
}

// Empty text, text that is not hexadecimal and numbers beyond 64 bits all give 0, so a caller
// cannot tell unreadable input from a word with no bits set.
quint64 value(Word word, const QString &text)
{
    bool ok = false;
    const quint64 number = text.toULongLong(&ok, 16);
    if (!ok)
        return 0;
    // Security and Alarms are 32-bit words. A longer number is rejected whole instead of being cut
    // down: "100000001" gives 0 for them, not 1, but is kept for Machinery.
    if (word != Word::Machinery && number > 0xFFFFFFFFull)
        return 0;
    return number;
}

// Covers every flag in the word's table, set or not, so a caller can also switch pictures off. For
// Security, "20101" has bits 0 and 8 set and 2 in its event byte: "can6_0", "can6_8" and
// "can6_16_2" are on, the rest off.
QMap<QString, bool> pictures(Word word, const QString &text)
{
    const quint64 bits = value(word, text);
    QMap<QString, bool> shown;
    // The 1 is widened before the shift because Machinery bits pass 31, where shifting a plain int
    // would be undefined.
    for (const Flag &flag : flags(word))
        shown.insert(labelName(word, flag.bit), bits & (quint64(1) << flag.bit));
    if (word != Word::Security)
        return shown;
    // Bits 16 to 23 of the Security word form one number, the event code, and are not separate
    // flags. Bits above 23 are ignored.
    const int code = int((bits >> 16) & 0xFF);
    // Taking begin() and end() from two calls works because events() returns a reference to the
    // same static table; returned by value, the iterators would belong to different containers.
    const bool known = code == 0 || std::any_of(events().begin(), events().end(),
                                                [code](const Flag &event) { return event.bit == code; });
    // Code 0 switches all event pictures off. An unknown code such as 5 adds no event entries at
    // all, so the map then says nothing about those labels.
    if (known) {
        for (const Flag &event : events())
            shown.insert(eventLabelName(event.bit), event.bit == code);
    }
    return shown;
}

// The text ends inside an open bracket after "0x", so the caller has to add the digits and the
// closing bracket. It is untranslated, and translation has to happen before anything is appended,
// or the lookup will not match.
const char *titlePrefix(Word word)
{
    switch (word) {
    case Word::Security: return QT_TRANSLATE_NOOP("SecurityFlagsForm", "Охранная система (0x");
    case Word::Alarms: return QT_TRANSLATE_NOOP("SecurityFlagsForm", "Koнтроллеры аварий (0x");
    case Word::Machinery: return QT_TRANSLATE_NOOP("SecurityFlagsForm", "Состояние сельхозтехники (0x");
    }
    return "";
}

// The complete heading, for use without a hexadecimal value; like the captions, it is returned
// untranslated.
const char *plainTitle(Word word)
{
    switch (word) {
    case Word::Security: return QT_TRANSLATE_NOOP("SecurityFlagsForm", "Охранная система:");
    case Word::Alarms: return QT_TRANSLATE_NOOP("SecurityFlagsForm", "Koнтроллеры аварий:");
    case Word::Machinery: return QT_TRANSLATE_NOOP("SecurityFlagsForm", "Состояние сельхозтехники:");
    }
    return "";
}

} // namespace SecurityFlags
