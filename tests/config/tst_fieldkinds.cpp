/*
 * Checks the conversions between a configuration field's text and the state of the widgets showing
 * it, on plain values with no widget created. In the round-trip tests, FieldKinds::shown() turns
 * the field and the widget's earlier state into a WidgetValue, describe() writes that as a short
 * text to compare, and FieldKinds::read() makes field text of it again. parseValue() takes the
 * same short notation, so a row's state before and after the fill read alike. A field spread over
 * several widgets gets one shown() call per widget and a single read() over them together. The
 * last tests cover the comparison with a value read and which kinds are marked.
 */
#include "config/fieldkinds.h"

#include <QtTest>

// QFETCH and addColumn carry the kind through QVariant, which needs the enum declared as a
// metatype.
Q_DECLARE_METATYPE(FieldKind)

namespace {

// A widget value written as text: "text:abc", "checked", "unchecked",
// "index:2" (with the entry's text and data), "number:90", "none".
WidgetValue parseValue(const QString &text, const QList<ComboItem> &entries)
{
    // "unchecked" and "none" match no branch below and leave the default value as it is.
    WidgetValue value;
    const QString kind = text.section(QLatin1Char(':'), 0, 0);
    // Takes everything after the first colon, so a text holding colons of its own survives:
    // "text:a:b" gives "a:b".
    const QString arg = text.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("text")) {
        value.text = arg;
    } else if (kind == QLatin1String("checked")) {
        value.checked = true;
    } else if (kind == QLatin1String("index")) {
        value.index = arg.toInt();
        // An index outside the list, such as -1, is kept but gets no text or data. "index:2" over
        // kEntries also brings "Custom" and "x9", which a kind that keeps the old entry needs for
        // its read back.
        if (value.index >= 0 && value.index < entries.size()) {
            value.text = entries.at(value.index).text;
            value.data = entries.at(value.index).data;
        }
    } else if (kind == QLatin1String("number")) {
        value.number = arg.toInt();
    }
    return value;
}

// Writes just the part of the value that the kind uses, so a row says nothing about the other
// members.
QString describe(const WidgetValue &value, FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return QStringLiteral("text:") + value.text;
    case FieldKind::ComboIntData:
    case FieldKind::ComboTextData:
    case FieldKind::ComboIndex:
    case FieldKind::ComboIndexPlusOne:
    case FieldKind::ComboItemText:
    case FieldKind::ComboIntOrZero:
    case FieldKind::ComboTextKeep:
    case FieldKind::ComboIndexIfSet:
        // The text and data of the entry are left out here; a wrong one shows up in the read back
        // instead.
        return QStringLiteral("index:%1").arg(value.index);
    case FieldKind::Seconds:
    case FieldKind::DaysPlusTime:
    case FieldKind::Slider:
        return QStringLiteral("number:%1").arg(value.number);
    // The check box kinds end here, and so does a mask bit, whose widget is a check box too.
    default:
        return value.checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
    }
}

// Entries of the combo boxes below: protocols with integer data, a text-data
// placeholder, and the same text twice.
const QList<ComboItem> kEntries = {
    {QStringLiteral("Wialon"), 3}, {QStringLiteral("EGTS"), 7}, {QStringLiteral("Custom"), QStringLiteral("x9")},
    {QStringLiteral("EGTS"), 12},
};

} // namespace

// Each xxx_data() slot fills the rows for the slot of the same name, which Qt Test then runs once
// per row. The rows carry their own expectations, so a new case needs no new code.
class TestFieldKinds : public QObject
{
    Q_OBJECT

private slots:
    // The fill and the read back of every kind that fills a field alone.
    void fillAndRead_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("field");
        // Matters for the kinds that keep the old state when the field says nothing usable; for
        // the others it differs from the expected result wherever a skipped fill should be
        // noticed.
        QTest::addColumn<QString>("before"); // what the widget showed before the fill
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("readBack");

        using K = FieldKind;
        QTest::newRow("text") << K::Text << "gps.x, 1" << "text:old" << "text:gps.x, 1" << "gps.x, 1";
        QTest::newRow("text empty") << K::Text << "" << "text:old" << "text:" << "";

        QTest::newRow("check 1") << K::Check << "1" << "unchecked" << "checked" << "1";
        // Only the exact text "1" checks this kind, so "true" unchecks the box and comes back as
        // "0".
        QTest::newRow("check true is not 1") << K::Check << "true" << "checked" << "unchecked" << "0";
        QTest::newRow("check empty") << K::Check << "" << "checked" << "unchecked" << "0";
        QTest::newRow("keep 1") << K::CheckKeep << "1" << "unchecked" << "checked" << "1";
        QTest::newRow("keep 0") << K::CheckKeep << "0" << "checked" << "unchecked" << "0";
        // A number other than 0 and 1 leaves the box alone, hence the two rows with opposite
        // starts. A text that is no number counts as 0 and unchecks.
        QTest::newRow("keep 2 keeps checked") << K::CheckKeep << "2" << "checked" << "checked" << "1";
        QTest::newRow("keep 2 keeps unchecked") << K::CheckKeep << "2" << "unchecked" << "unchecked" << "0";
        QTest::newRow("keep no number unchecks") << K::CheckKeep << "on" << "checked" << "unchecked" << "0";
        QTest::newRow("not zero: 5") << K::CheckNotZero << "5" << "unchecked" << "checked" << "1";
        // An empty field is not the text "0", so it checks the box and reads back as "1".
        QTest::newRow("not zero: empty") << K::CheckNotZero << "" << "unchecked" << "checked" << "1";
        QTest::newRow("not zero: 0") << K::CheckNotZero << "0" << "checked" << "unchecked" << "0";
        // Fill and read both invert: "1" shows unchecked, and unchecked reads "1". An empty field
        // shows checked and so comes back as "0".
        QTest::newRow("inverted 1") << K::CheckInverted << "1" << "checked" << "unchecked" << "1";
        QTest::newRow("inverted 0") << K::CheckInverted << "0" << "unchecked" << "checked" << "0";
        QTest::newRow("inverted empty") << K::CheckInverted << "" << "unchecked" << "checked" << "0";

        QTest::newRow("int data") << K::ComboIntData << "7" << "index:0" << "index:1" << "7";
        // The third entry carries "x9" as its data, yet the integer kind does not match it. The
        // text counts as 0, no entry has 0, and the selection is cleared.
        QTest::newRow("int data, not a number") << K::ComboIntData << "x9" << "index:0" << "index:-1" << "";
        QTest::newRow("int data, unknown") << K::ComboIntData << "8" << "index:0" << "index:-1" << "";
        QTest::newRow("text data") << K::ComboTextData << "x9" << "index:0" << "index:2" << "x9";
        // The fourth entry holds the integer 12, which this kind matches by its text form.
        QTest::newRow("text data of a number") << K::ComboTextData << "12" << "index:0" << "index:3" << "12";
        QTest::newRow("index") << K::ComboIndex << "3" << "index:0" << "index:3" << "3";
        // With four entries the valid indexes are 0 to 3; 9 clears the selection, and the read
        // gives that -1 as it is.
        QTest::newRow("index out of range") << K::ComboIndex << "9" << "index:0" << "index:-1" << "-1";
        // The field counts from one: "1" selects index 0, and the read adds the one again.
        QTest::newRow("index plus one") << K::ComboIndexPlusOne << "1" << "index:2" << "index:0" << "1";
        // "EGTS" stands at indexes 1 and 3; the first one wins.
        QTest::newRow("item text, first match") << K::ComboItemText << "EGTS" << "index:0" << "index:1" << "EGTS";
        QTest::newRow("item text, unknown") << K::ComboItemText << "NMEA" << "index:0" << "index:-1" << "";

        QTest::newRow("exactly 0 or 1: 1") << K::CheckExactKeep << "1" << "unchecked" << "checked" << "1";
        QTest::newRow("exactly 0 or 1: 0") << K::CheckExactKeep << "0" << "checked" << "unchecked" << "0";
        // Unlike CheckKeep, which unchecks on "on", this kind changes the box only for the texts
        // "0" and "1".
        QTest::newRow("exactly 0 or 1: text keeps") << K::CheckExactKeep << "on" << "checked" << "checked" << "1";
        QTest::newRow("int or zero") << K::ComboIntOrZero << "7" << "index:0" << "index:1" << "7";
        // Having no selection reads as "0" here, where ComboIntData gives an empty text.
        QTest::newRow("int or zero, unknown") << K::ComboIntOrZero << "8" << "index:0" << "index:-1" << "0";
        QTest::newRow("text, kept") << K::ComboTextKeep << "EGTS" << "index:0" << "index:1" << "EGTS";
        // The unknown text leaves index 2 selected, so the read returns that entry's "Custom" and
        // not the field's 115200.
        QTest::newRow("text, unknown keeps") << K::ComboTextKeep << "115200" << "index:2" << "index:2" << "Custom";
        QTest::newRow("index if set") << K::ComboIndexIfSet << "2" << "index:0" << "index:2" << "2";
        QTest::newRow("index if set, empty keeps") << K::ComboIndexIfSet << "" << "index:1" << "index:1" << "1";

        QTest::newRow("seconds") << K::Seconds << "3725" << "number:0" << "number:3725" << "3725";
        // The time wraps at a day: 90000 - 86400 = 3600, and the read cannot bring the lost day
        // back.
        QTest::newRow("seconds past a day") << K::Seconds << "90000" << "number:0" << "number:3600" << "3600";
        QTest::newRow("slider") << K::Slider << "55" << "number:0" << "number:55" << "55";
    }

    void fillAndRead()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, shown);
        QFETCH(QString, readBack);

        const KindUse use{kind, 0, 8};
        // The earlier state is parsed with the same entries that the fill searches, so its index,
        // text and data belong together.
        const WidgetValue value = FieldKinds::shown(use, field, parseValue(before, kEntries), kEntries);
        QCOMPARE(describe(value, kind), shown);
        QCOMPARE(FieldKinds::read({{use, value}}), readBack);
    }

    // An integer kind takes a value that is no number as 0, as the
    // tracker's integer fields do: the entry of 0 is shown.
    void integerKindsCountNoNumberAsZero_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        using K = FieldKind;
        QTest::newRow("text") << K::ComboIntOrZero << "abc" << 0;
        QTest::newRow("empty") << K::ComboIntOrZero << "" << 0;
        // A proper number that no entry carries clears the selection; it does not fall back to the
        // entry of 0.
        QTest::newRow("a number no entry carries") << K::ComboIntOrZero << "77" << -1;
        QTest::newRow("by integer data, text") << K::ComboIntData << "x" << 0;
        // The result is the entry's position, not its data: 3 is the data of the entry at index 1.
        QTest::newRow("by integer data, 3") << K::ComboIntData << "3" << 1;
    }

    void integerKindsCountNoNumberAsZero()
    {
        QFETCH(FieldKind, kind);
        QFETCH(QString, field);
        QFETCH(int, index);
        // Unlike kEntries this list has an entry for 0, without which a text counted as 0 would
        // look the same as an unknown number.
        const QList<ComboItem> modes = {{QStringLiteral("SIM0"), 0}, {QStringLiteral("By time"), 3}};
        QCOMPARE(FieldKinds::shown({kind, 0, 8}, field, WidgetValue(), modes).index, index);
    }

    // Fields shared by several widgets: mask bits and days plus time.
    void sharedFields_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<int>("digits");
        // One widget per element: the bit number for a mask, and for days plus time 0 for the days
        // and 1 for the seconds within the day.
        QTest::addColumn<QList<int>>("args");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");   // per widget, joined by " "
        QTest::addColumn<QString>("readBack");

        using K = FieldKind;
        // 0x21 is 32 + 1, so bits 5 and 0 are set and bit 1 is clear.
        QTest::newRow("hex mask") << K::MaskBit << 8 << QList<int>{0, 1, 5} << "0x00000021"
                                  << "checked unchecked checked" << "0x00000021";
        // "23" is taken as hexadecimal, 32 + 2 + 1, which sets bits 0, 1 and 5. Taken as decimal
        // it would leave bit 5 clear.
        QTest::newRow("hex mask, upper case, no prefix") << K::MaskBit << 8 << QList<int>{0, 1, 5} << "23"
                                                         << "checked checked checked" << "0x00000023";
        QTest::newRow("unbound bits are dropped") << K::MaskBit << 8 << QList<int>{0} << "0xff"
                                                  << "checked" << "0x00000001";
        QTest::newRow("four digits") << K::MaskBit << 4 << QList<int>{3, 11} << "0x0808"
                                     << "checked checked" << "0x0808";
        // Zero digits stands for a decimal field. 13 is 8 + 4 + 1; bit 3 has no widget here, so
        // the read gives 4 + 1 = 5.
        QTest::newRow("decimal mask") << K::MaskBit << 0 << QList<int>{0, 1, 2} << "13"
                                      << "checked unchecked checked" << "5";
        QTest::newRow("not a number") << K::MaskBit << 8 << QList<int>{0} << "0xzz" << "unchecked" << "0x00000000";
        // 262800 is 3 * 86400 + 3600: three days and one hour.
        QTest::newRow("days plus time") << K::DaysPlusTime << 8 << QList<int>{0, 1} << "262800"
                                        << "number:3 number:3600" << "262800";
        QTest::newRow("days plus time, empty") << K::DaysPlusTime << 8 << QList<int>{0, 1} << ""
                                               << "number:0 number:0" << "0";
    }

    void sharedFields()
    {
        QFETCH(FieldKind, kind);
        QFETCH(int, digits);
        QFETCH(QList<int>, args);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, readBack);

        QList<QPair<KindUse, WidgetValue>> parts;
        QStringList described;
        for (int arg : args) {
            const KindUse use{kind, arg, digits};
            // Every widget gets the whole field and picks its own share by its arg.
            const WidgetValue value = FieldKinds::shown(use, field, WidgetValue());
            parts.append({use, value});
            described << describe(value, kind == FieldKind::MaskBit ? FieldKind::Check : kind);
        }
        QCOMPARE(described.join(QLatin1Char(' ')), shown);
        // The parts have to be read together, since one widget alone holds only its bit or its
        // share of the seconds.
        QCOMPARE(FieldKinds::read(parts), readBack);
    }

    // A mask bit is compared bit by bit, every other kind as the whole text.
    void differs_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<int>("arg");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("readValue");
        QTest::addColumn<bool>("differs");

        using K = FieldKind;
        QTest::newRow("text equal") << K::Text << 0 << false << "10" << "10" << false;
        QTest::newRow("text against a missing value") << K::Text << 0 << false << "10" << "" << true;
        // No number is made of the texts, so "05" and "5" differ.
        QTest::newRow("text leading zero") << K::Text << 0 << false << "05" << "5" << true;
        QTest::newRow("not supported compares as text") << K::Text << 0 << false << "1" << "Not supported." << true;
        QTest::newRow("check against true") << K::Check << 0 << true << "1" << "true" << true;
        // Bit 0 is set in both masks, so this box agrees; the difference in bit 1 belongs to the
        // box of that bit.
        QTest::newRow("bit equal, other bit differs") << K::MaskBit << 0 << true << "0x00000001" << "0x00000003"
                                                      << false;
        QTest::newRow("bit differs") << K::MaskBit << 1 << false << "0x00000001" << "0x00000003" << true;
        QTest::newRow("bit against upper case") << K::MaskBit << 3 << true << "0x00000008" << "0X0000000F"
                                                << false;
    }

    void differs()
    {
        QFETCH(FieldKind, kind);
        QFETCH(int, arg);
        QFETCH(bool, checked);
        QFETCH(QString, field);
        QFETCH(QString, readValue);
        QFETCH(bool, differs);

        // Only the check state is set. The text rows therefore rest on the field argument, not on
        // the text in the widget value.
        WidgetValue value;
        value.checked = checked;
        QCOMPARE(FieldKinds::differs({kind, arg, 8}, value, field, readValue), differs);
    }

    void slidersAreNeverMarked()
    {
        QVERIFY(!FieldKinds::isMarked(FieldKind::Slider));
        QVERIFY(FieldKinds::isMarked(FieldKind::Text));
        QVERIFY(FieldKinds::isMarked(FieldKind::MaskBit));
    }
};

// Widget states are plain values here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestFieldKinds)
#include "tst_fieldkinds.moc"
