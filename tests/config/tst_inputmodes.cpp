// The rules of the input mode boxes: partners locked and freed, the line
// edits each mode uses, every input written in position, and the fill with
// its taken-over outputs and older fields.
#include "config/inputmodes.h"

#include <QtTest>

namespace {

using InputModes::Input;
using InputModes::Mode;

// Every input offers the same five kinds of mode: input k pairs with its
// partner as "p<k>", and has the partner item "p<k-1>"; mode "8" drives output k.
enum Item { Plain, Fuel, Pair, Partner, Output };

Mode mode(const char *value)
{
    Mode m;
    m.modeValue = QLatin1String(value);
    return m;
}

QVector<Input> sixInputs(const QVector<int> &currents)
{
    QVector<Input> inputs;
    for (int k = 0; k < InputModes::InputCount; ++k) {
        Mode plain = mode("0");
        plain.useLogLevels = true;
        plain.useBounce = true;
        Mode fuel = mode("2");
        fuel.useFuelRange = true;
        Mode pair = mode("");
        pair.modeValue = QStringLiteral("p%1").arg(k);
        pair.pairsNext = true;
        Mode partner = mode("");
        partner.modeValue = QStringLiteral("p%1").arg(k - 1);
        partner.pairedOnly = true;
        Mode output = mode("8");
        output.outNum = k + 1;
        Input input;
        input.present = true;
        input.items = {plain, fuel, pair, partner, output};
        input.current = currents.value(k, Plain);
        inputs << input;
    }
    return inputs;
}

// What the tracker last reported: every input plain, input 0 on fuel.
QString readValue(const QString &field)
{
    return field == QLatin1String("input0_mode") ? QStringLiteral("2") : QStringLiteral("0");
}

QStringList written(const char *modes)
{
    QStringList out;
    const QStringList values = QString::fromLatin1(modes).split(QLatin1Char(','));
    for (int k = 0; k < values.size(); ++k)
        out << QStringLiteral("input%1_mode").arg(k) << values.at(k);
    return out;
}

QVector<int> currentsOf(const QVector<InputModes::InputView> &views)
{
    QVector<int> out;
    for (const auto &view : views)
        out << view.current;
    return out;
}

QVector<bool> enabledOf(const QVector<InputModes::InputView> &views)
{
    QVector<bool> out;
    for (const auto &view : views)
        out << view.enabled;
    return out;
}

} // namespace

class TestInputModes : public QObject
{
    Q_OBJECT

private slots:
    void change_data()
    {
        QTest::addColumn<QVector<int>>("currents");
        QTest::addColumn<QVector<bool>>("enabled");
        QTest::addColumn<QStringList>("keyValues");
        QTest::addColumn<QVector<int>>("currentsAfter");
        QTest::addColumn<QVector<bool>>("enabledAfter");

        const QVector<bool> all(6, true);
        QVector<bool> partnerLocked = all;
        partnerLocked[2] = false;

        QTest::newRow("plain modes, each in position")
            << QVector<int>{Fuel, Plain, Fuel, Plain, Plain, Plain} << all << written("2,0,2,0,0,0")
            << QVector<int>{Fuel, Plain, Fuel, Plain, Plain, Plain} << all;
        // Input 2 jumps to its partner item, locked; its field is its first item's.
        QTest::newRow("pairing locks the partner")
            << QVector<int>{Fuel, Pair, Plain, Plain, Plain, Plain} << all << written("2,p1,0,0,0,0")
            << QVector<int>{Fuel, Pair, Partner, Plain, Plain, Plain} << partnerLocked;
        QTest::newRow("pairing given up frees the partner on item 0")
            << QVector<int>{Fuel, Plain, Partner, Plain, Plain, Plain} << partnerLocked << written("2,0,0,0,0,0")
            << QVector<int>{Fuel, Plain, Plain, Plain, Plain, Plain} << all;
        // Input 0 has no owner: the tracker's value keeps its position.
        QTest::newRow("partner mode on input 0 keeps the read value")
            << QVector<int>{Partner, Fuel, Plain, Plain, Plain, Plain} << all << written("2,2,0,0,0,0")
            << QVector<int>{Partner, Fuel, Plain, Plain, Plain, Plain} << all;
        // The last input has no partner to lock.
        QTest::newRow("pairing without partner keeps the read value")
            << QVector<int>{Fuel, Plain, Plain, Plain, Plain, Pair} << all << written("2,0,0,0,0,0")
            << QVector<int>{Fuel, Plain, Plain, Plain, Plain, Pair} << all;
    }

    void change()
    {
        QFETCH(QVector<int>, currents);
        QFETCH(QVector<bool>, enabled);
        QFETCH(QStringList, keyValues);
        QFETCH(QVector<int>, currentsAfter);
        QFETCH(QVector<bool>, enabledAfter);

        QVector<Input> inputs = sixInputs(currents);
        for (int k = 0; k < inputs.size(); ++k)
            inputs[k].enabled = enabled.at(k);
        const InputModes::Change change = InputModes::change(inputs, 6, readValue);
        QCOMPARE(change.keyValues, keyValues);
        QCOMPARE(currentsOf(change.inputs), currentsAfter);
        QCOMPARE(enabledOf(change.inputs), enabledAfter);
        // The same inputs again give the same group: one pass settles.
        for (int k = 0; k < inputs.size(); ++k) {
            inputs[k].current = change.inputs.at(k).current;
            inputs[k].enabled = change.inputs.at(k).enabled;
        }
        QCOMPARE(InputModes::change(inputs, 6, readValue).keyValues, keyValues);
    }

    void changeMarksAndUsesTheModesFields()
    {
        const InputModes::Change change =
            InputModes::change(sixInputs({Fuel, Pair, Plain, Plain, Plain, Plain}), 6, readValue);
        QVERIFY(change.changed);
        QCOMPARE(change.inputs.at(0).mark, WidgetMark::Normal);
        QCOMPARE(change.inputs.at(1).mark, WidgetMark::Edited);
        // The locked partner's row is shown in its list; its fields follow its mode.
        QCOMPARE(change.inputs.at(2).listRows, (QMap<int, bool>{{Partner, true}}));
        QVERIFY(change.inputs.at(0).fuelRange && !change.inputs.at(0).logLevels && !change.inputs.at(0).bounce);
        QVERIFY(change.inputs.at(3).logLevels && change.inputs.at(3).bounce && !change.inputs.at(3).fuelRange);

        // Inputs the model lacks are neither written nor touched.
        const InputModes::Change two = InputModes::change(sixInputs({Fuel, Plain}), 2, readValue);
        QCOMPARE(two.keyValues, written("2,0"));
        QVERIFY(!two.changed);
        QVERIFY(!two.inputs.at(4).fieldsSet);
    }

    void fill()
    {
        const QJsonObject group{{"input0_mode", "2"}, {"input1_mode", "p1"}, {"input3_mode", "8"}};
        const InputModes::Fill fill = InputModes::fill(sixInputs({}), group);
        QCOMPARE(currentsOf(fill.inputs), (QVector<int>{Fuel, Pair, Partner, Output, Plain, Plain}));
        QCOMPARE(enabledOf(fill.inputs), (QVector<bool>{true, true, false, true, true, true}));
        QCOMPARE(fill.statusCleared, QVector<int>{2});
        // Input 3's mode drives output 3 (its number plus one is 4).
        QCOMPARE(fill.statusHidden, QVector<int>{3});
        QCOMPARE(fill.outputsTaken, QVector<int>{3});
        QVERIFY(fill.inputs.at(0).fuelRange);
    }

    // The older fields of inputs 0 to 3 win over "input<k>_mode" when set.
    void olderFields_data()
    {
        QTest::addColumn<QJsonObject>("group");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("wanted");

        QTest::newRow("catalogue value") << QJsonObject{{"aIn0", "8"}, {"input0_mode", "2"}} << 0 << "8";
        QTest::newRow("character code") << QJsonObject{{"dIn1", "65"}} << 3 << "A";
        QTest::newRow("empty older field") << QJsonObject{{"aIn1", ""}, {"input1_mode", "2"}} << 1 << "2";
        QTest::newRow("input 4 has none") << QJsonObject{{"input4_mode", "8"}} << 4 << "8";
    }

    void olderFields()
    {
        QFETCH(QJsonObject, group);
        QFETCH(int, input);
        QFETCH(QString, wanted);
        QCOMPARE(InputModes::wantedMode(input, group, sixInputs({}).at(0).items), wanted);
    }
};

QTEST_APPLESS_MAIN(TestInputModes)
#include "tst_inputmodes.moc"
