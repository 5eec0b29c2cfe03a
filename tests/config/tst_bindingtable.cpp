/*
 * Builds the main window form once in a bare QMainWindow and checks the binding table against it.
 * The setup creates the widgets and attaches their validators, and the tests after it only look at
 * both. They compare the rows with the widgets of the same name, and check samples of the
 * parameter numbers, signals and group fields the rows carry. The last test puts texts straight to
 * the attached validators, leaving the form's own text untouched.
 */
#include "config/bindingtable.h"
#include "config/bindingvalidators.h"
#include "form/mainwindowform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QValidator>
#include <QtTest>

namespace {

// Gives the class name as Qt's meta-object spells it. The switch has no default, so a compiler can
// warn when a widget class is added without a name here; the empty string after it equals no
// widget's class name.
const char *className(BindingRow::WidgetClass cls)
{
    using C = BindingRow::WidgetClass;
    switch (cls) {
    case C::LineEdit: return "QLineEdit";
    case C::CheckBox: return "QCheckBox";
    case C::ComboBox: return "QComboBox";
    case C::TimeEdit: return "QTimeEdit";
    case C::SpinBox: return "QSpinBox";
    case C::Slider: return "QSlider";
    }
    return "";
}

} // namespace

// The generated binding rows against the built main window form.
class TestBindingTable : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm form;
    const BindingTable &table = BindingTable::form();

private slots:
    void initTestCase()
    {
        form.buildForm(&window);
        // Attached here because validators() needs each edit it names to have one already.
        QVERIFY(BindingValidators::attach(&window, table).isEmpty());
    }

    void everyBoundNameExistsWithItsClass()
    {
        QStringList wrong;
        for (const BindingRow &row : table.rows()) {
            QWidget *widget = window.findChild<QWidget *>(row.widget);
            // The class name is compared exactly, so a widget of a derived class does not match
            // its row.
            const bool matches = widget && QLatin1String(widget->metaObject()->className()) == className(row.widgetClass);
            // Works both ways: a row marked as in the form needs its widget, and a row marked as
            // not in it must find no match. A flag left behind after a change of the form
            // therefore fails too.
            if (matches != row.inForm)
                wrong << row.widget;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
        // These three rows are kept in the table though the form has no such boxes, and they still
        // carry number 26 like the others would.
        for (int i = 29; i <= 31; ++i) {
            const BindingRow *row = table.row(QStringLiteral("iqfr%1_checkBox").arg(i));
            QVERIFY(row && !row->inForm && row->number == 26);
        }
    }

    void numbersAndSignals_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("validated");
        // The enum travels as an int, so it needs no meta-type declaration; the test casts the
        // row's signal the same way.
        QTest::addColumn<int>("signal");

        using S = BindingRow::Signal;
        QTest::newRow("port") << "port0_line" << 5 << true << int(S::TextChanged);
        QTest::newRow("filter step") << "ffStep5LineEdit" << 73 << false << int(S::TextChanged);
        QTest::newRow("drain") << "drain5LineEdit" << 97 << false << int(S::TextChanged);
        // A parameter number does not settle the signal: this box and the switch in the next row
        // share number 54, but one is bound by StateChanged and the other by Toggled.
        QTest::newRow("fms family") << "fms3_checkBox" << 54 << false << int(S::StateChanged);
        QTest::newRow("fms switch") << "pollFmsCheckBox" << 54 << false << int(S::Toggled);
        QTest::newRow("can base family") << "canBase8_checkBox" << 129 << false << int(S::StateChanged);
        QTest::newRow("modbus switch") << "enableSendModbusParamsCheckBox" << 119 << false << int(S::Toggled);
        // Number 151 belongs to the home edits of the track quality box, while the period edit in
        // the next row has its own number, 7.
        QTest::newRow("home quality") << "periodStaticHomeLineEdit" << 151 << true << int(S::TextChanged);
        QTest::newRow("period in the same box") << "periodMinLine" << 7 << true << int(S::TextChanged);
        QTest::newRow("days") << "standbyDaysEdit" << 42 << false << int(S::TextChanged);
        QTest::newRow("time") << "switchTimeEdit" << 11 << false << int(S::DateTimeChanged);
        QTest::newRow("slider") << "ringVolumeSlider" << 30 << false << int(S::ValueChanged);
        QTest::newRow("combo") << "in5comboBox" << 12 << false << int(S::CurrentIndexChanged);
        QTest::newRow("scenario parameter") << "out3ScenarioParamLineEdit" << 144 << true << int(S::TextChanged);
        QTest::newRow("wifi password") << "wifiStaPass3LineEdit" << 149 << true << int(S::TextChanged);
    }

    void numbersAndSignals()
    {
        QFETCH(QString, widget);
        QFETCH(int, number);
        QFETCH(bool, validated);
        QFETCH(int, signal);
        const BindingRow *row = table.row(widget);
        QVERIFY(row);
        QCOMPARE(row->number, number);
        QCOMPARE(row->validated, validated);
        QCOMPARE(int(row->signal), signal);
    }

    void numbersWithoutWidgets()
    {
        QSet<int> validated;
        for (const BindingRow &row : table.rows()) {
            // No widget may be bound to the numbers 10, 27 and 57 to 65.
            QVERIFY2(row.number != 10 && row.number != 27 && (row.number < 57 || row.number > 65),
                     qPrintable(row.widget));
            if (row.validated)
                validated.insert(row.number);
        }
        // The numbers with at least one validated row. The sets must be equal, so a number that
        // gains its first validated row or loses its last one fails here, while a change among
        // several rows of one number does not.
        const QSet<int> expected{2, 5, 7, 9, 13, 31, 32, 33, 37, 131, 132, 135, 139, 140, 141, 143, 144, 146,
                                 149, 151, 152, 155};
        QCOMPARE(validated, expected);
    }

    // Every line edit of the track quality box follows its name.
    void trackQualityByName()
    {
        const auto *box = window.findChild<QGroupBox *>("trackQualityGroupBox");
        QVERIFY(box);
        // Starts from the widgets, not from the rows, so an edit added to the box without a row in
        // the table is caught.
        for (const QLineEdit *edit : box->findChildren<QLineEdit *>()) {
            const BindingRow *row = table.row(edit->objectName());
            QVERIFY2(row, qPrintable(edit->objectName()));
            if (edit->objectName().contains(QLatin1String("Home")))
                QCOMPARE(row->number, 151);
            else if (edit->objectName().contains(QLatin1String("Roaming")))
                QCOMPARE(row->number, 152);
            else
                QVERIFY(row->number != 151 && row->number != 152);
        }
    }

    void fieldsOfTheCheckedGroups()
    {
        // Lists the fields in table order. The comparisons below depend on that order, so two rows
        // swapped within a group fail even if no field is lost.
        const auto fields = [this](const QString &group) {
            QStringList out;
            for (const BindingRow *row : table.fieldRows(group))
                out << row->field;
            return out;
        };
        QCOMPARE(fields("server_params"), (QStringList{"ip", "port", "dn", "dn_port", "third_ip", "third_port"}));
        QCOMPARE(fields("period"), (QStringList{"min", "max"}));
        QCOMPARE(fields("input_limits_2"), (QStringList{"log0", "log1"}));
        QCOMPARE(fields("traffic"), (QStringList{"record_count", "keepalive", "max_pack_size"}));
        QCOMPARE(fields("power_cam_config"), (QStringList{"always_on", "on_delay", "off_delay"}));
        // One number can stand for several groups: 13 covers the limits of all six inputs, 0 to 5.
        QCOMPARE(table.groupsOf(13), (QStringList{"input_limits_0", "input_limits_1", "input_limits_2",
                                                  "input_limits_3", "input_limits_4", "input_limits_5"}));
    }

    void validators_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");

        // In a line edit, Invalid refuses the keystroke, while Intermediate lets the typing go on
        // but does not count as a finished value.
        const int ok = QValidator::Acceptable, partial = QValidator::Intermediate, no = QValidator::Invalid;
        QTest::newRow("hdop .5") << "maxHdopLine" << ".5" << ok;
        QTest::newRow("hdop 1.5") << "maxHdopLine" << "1.5" << ok;
        QTest::newRow("hdop 0") << "hdopCoordLine" << "0" << ok;
        // A single 0 is accepted above, but a digit after a leading zero is refused at once.
        QTest::newRow("hdop 01") << "maxHdopLine" << "01" << no;
        // An empty line is only unfinished; were it invalid, the user could not clear the field to
        // type a new value.
        QTest::newRow("hdop empty") << "maxHdopLine" << "" << partial;
        QTest::newRow("letter in digits") << "periodMinLine" << "1a" << no;
        QTest::newRow("negative height") << "minValidHeightLineEdit" << "-50" << ok;
        QTest::newRow("lower-case password") << "passLine" << "ab" << no;
        QTest::newRow("password signs") << "passLine" << "A1.@?!/~_#$*" << ok;
        QTest::newRow("space in arguments") << "scriptArgLineEdit" << "a b" << no;
        QTest::newRow("device name") << "nameLine" << "Truck_7.b" << ok;
        // These 11 characters are a correct start of the 36 a token needs, so typing may go on;
        // the next row gives the whole token, in mixed case.
        QTest::newRow("token prefix") << "posServiceTokenLineEdit" << "0123abcd-01" << partial;
        QTest::newRow("token whole") << "posServiceTokenLineEdit" << "0123abcd-0123-4567-89ab-0123456789AB" << ok;
        // Unlike the token, this field accepts a short piece of hex digits and dashes as a
        // finished value.
        QTest::newRow("uuid") << "bleIdBeaconUuidLineEdit" << "FDA5-06" << ok;
        QTest::newRow("phone") << "managementTelList0LineEdit" << "+79001234567" << ok;
        QTest::newRow("port letter") << "url_port_line_3" << "8o" << no;
        QTest::newRow("outside the document") << "downHistoryRecLineEdit" << "12" << ok;
    }

    void validators()
    {
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(int, state);
        auto *edit = window.findChild<QLineEdit *>(widget);
        QVERIFY(edit && edit->validator());
        // validate() takes the text and the cursor by reference and may change them, so it gets
        // local copies, with the cursor at the end as after typing.
        int pos = text.size();
        QString input = text;
        QCOMPARE(int(edit->validator()->validate(input, pos)), state);
    }
};

// Makes the QApplication that the form's widgets need before the test object, which holds a window
// as a member, is created.
QTEST_MAIN(TestBindingTable)
#include "tst_bindingtable.moc"
