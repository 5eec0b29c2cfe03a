// Behaviour of the interface, fuel sensor and tank calibration pages (8 to 18)
// that their conformance tables cannot state: what a language change does to
// their texts and pictures, and which choices exclude each other.

#include "builtform.h"
#include "userinput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

// Checks texts, pictures, table headers and exclusive buttons on a newly built form. Language
// tests build it through BuiltForm, while the header and choice tests call buildForm() on a window
// of their own. Rows from the _data slots name the widgets and the expected state, and the test
// slot of the same name fetches them. The choice test also depends on which buttons are checked at
// build, so a changed default on the form means changing its rows.
class TestFuelInterfacePages : public QObject
{
    Q_OBJECT

private slots:
    void languageChange_data();
    void languageChange();
    void warningPicturesSurviveLanguageChange();
    void tableHeaders_data();
    void tableHeaders();
    void firstParameterHeaderAlignedLeft();
    void exclusiveChoices_data();
    void exclusiveChoices();
};

void TestFuelInterfacePages::languageChange_data()
{
    // Adds the name, kind and english columns that checkEnglishText() fetches; each row below has
    // to supply them in that order.
    addEnglishTextColumns();

    // Translated texts follow the language.
    QTest::newRow("1-Wire caption") << "label_233" << "text" << "Send 0:";
    QTest::newRow("empty check box caption") << "owTempCheckBox" << "text" << "";
    // The neighbouring literals join into one string, which must match the tool tip's markup
    // character for character, entities included.
    QTest::newRow("CAN0 apply tool tip") << "acceptCan0ParamsPushButton" << "toolTip"
        << "<html><head/><body><p>Apply the settings of interface CAN0</p>"
           "<p>The current settings take effect at once, without a restart</p>"
           "<p><span style=\" font-style:italic;\">Changes applied with this button are discarded "
           "when the tracker restarts</span></p><p><span style=\" font-style:italic;\">To keep the "
           "changes use the button &quot;Write configuration to tracker&quot;</span></p></body></html>";
    QTest::newRow("CAN1 reset tool tip") << "discartCan1ParamsPushButton" << "toolTip"
        << "<html><head/><body><p>Reset the settings of interface CAN1 to the current configuration</p></body></html>";
    QTest::newRow("smoothing entry") << "flsSmoothTypeComboBox" << "item0" << "Intelligent";
    QTest::newRow("BLE scan header") << "bleDevsTable" << "header1" << "MAC address";
    QTest::newRow("BLE sensor header") << "bleSensorsTableWidget" << "header12" << "Param.7";
    QTest::newRow("filters title") << "groupBox_25" << "title" << "Fuel sensor filters";
    // Tabs count from zero, so tab1 is the second tank.
    QTest::newRow("tank tab") << "tabWidget" << "tab1" << "Tank 2";
    // The quotation marks belong to the button's text.
    QTest::newRow("algorithm") << "amountType" << "text" << "\"Sum\"";
    QTest::newRow("wizard close") << "endCalibrationButton" << "text" << "Close wizard";
    // Build-time texts read the same in every language.
    QTest::newRow("S/N header") << "label_244" << "text" << "S/N";
    QTest::newRow("4095") << "flsMaxVal4095" << "text" << "4095";
    QTest::newRow("1023") << "flsMaxVal1023" << "text" << "1023";
    QTest::newRow("placeholder") << "flsHiLevel6Label" << "text" << "TextLabel";
    QTest::newRow("source LLS0") << "label_288" << "text" << "LLS0";
    QTest::newRow("source BASE") << "label_441" << "text" << "BASE";
    // For a label that shows a picture, text() is empty; that the picture itself stays is checked
    // separately for the warning signs.
    QTest::newRow("CAN status picture") << "can1StatusLabel" << "text" << "";
    QTest::newRow("second tank switch") << "useTank2" << "text" << "";
}

void TestFuelInterfacePages::languageChange()
{
    checkEnglishText();
}

// The warning signs are pictures in labels with an empty text; setting that
// empty text again must not wipe the picture.
void TestFuelInterfacePages::warningPicturesSurviveLanguageChange()
{
    BuiltForm built;
    // Checked before the change as well, so that a failure after it points to the change and not
    // to a picture that was never there.
    for (QLabel *label : {built.form.label_177, built.form.label_179})
        QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(label->objectName()));
    built.retranslate(QStringLiteral("es"));
    for (QLabel *label : {built.form.label_177, built.form.label_179})
        QVERIFY2(!label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(label->objectName()));
}

void TestFuelInterfacePages::tableHeaders_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columnMinimum");     // -1: not fixed by the form
    QTest::addColumn<bool>("columnHighlight");
    QTest::addColumn<bool>("rowHeaderShown");
    QTest::addColumn<int>("rowMinimum");        // -1: not fixed by the form
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<bool>("rowHighlight");

    QTest::newRow("BLE scan") << "bleDevsTable" << 25 << false << false << 20 << 20 << false;
    QTest::newRow("BLE sensors") << "bleSensorsTableWidget" << 25 << true << false << 20 << 20 << true;
    // The calibration tables have a checked row height of 26 but no minimums to compare, so both
    // of those columns are -1.
    QTest::newRow("tank 1") << "tank1CalibrationTable" << -1 << false << true << -1 << 26 << false;
    QTest::newRow("tank 2") << "tank2CalibrationTable" << -1 << false << true << -1 << 26 << false;
}

void TestFuelInterfacePages::tableHeaders()
{
    QFETCH(QString, table);
    QFETCH(int, columnMinimum);
    QFETCH(bool, columnHighlight);
    QFETCH(bool, rowHeaderShown);
    QFETCH(int, rowMinimum);
    QFETCH(int, rowHeight);
    QFETCH(bool, rowHighlight);
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    auto widget = window.findChild<QTableWidget *>(table);
    QVERIFY(widget);
    QHeaderView *columns = widget->horizontalHeader();
    QHeaderView *rows = widget->verticalHeader();
    // -1 skips the comparison; the tank tables use it here and for the row minimum below.
    if (columnMinimum >= 0)
        QCOMPARE(columns->minimumSectionSize(), columnMinimum);
    QCOMPARE(columns->highlightSections(), columnHighlight);
    QCOMPARE(!rows->isHidden(), rowHeaderShown);
    if (rowMinimum >= 0)
        QCOMPARE(rows->minimumSectionSize(), rowMinimum);
    // Unlike the minimums, the height is compared without a guard, so each data row needs a real
    // value.
    QCOMPARE(rows->defaultSectionSize(), rowHeight);
    QCOMPARE(rows->highlightSections(), rowHighlight);
}

void TestFuelInterfacePages::firstParameterHeaderAlignedLeft()
{
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    QTableWidget *table = form.bleSensorsTableWidget;
    // textAlignment() gives the flags as an int, hence the cast. Column 5 must carry both the left
    // and the vertical centre flag.
    QCOMPARE(table->horizontalHeaderItem(5)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // The neighbouring header is compared with a newly made item, so the test needs no fixed
    // number for Qt's default alignment.
    QCOMPARE(table->horizontalHeaderItem(4)->textAlignment(), QTableWidgetItem().textAlignment());
}

void TestFuelInterfacePages::exclusiveChoices_data()
{
    // Three roles per row: the button to click, the one that must lose its check through that
    // click, and one of another group that must keep it.
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("clearedPartner");
    QTest::addColumn<QString>("untouched");    // checked at build, in another group

    QTest::newRow("sensor maximum") << "flsMaxVal4095" << "flsMaxVal1023" << "independentTanks";
    // independentTanks is the cleared partner here and the untouched button in the other two rows,
    // so it is seen both giving way inside its group and staying put outside it.
    QTest::newRow("tank type") << "communicatingTanks" << "independentTanks" << "amountType";
    QTest::newRow("algorithm") << "averageType" << "amountType" << "independentTanks";
}

void TestFuelInterfacePages::exclusiveChoices()
{
    QFETCH(QString, choose);
    QFETCH(QString, clearedPartner);
    QFETCH(QString, untouched);
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    // Looks up by the common base class, so the same call finds any kind of button; an unknown
    // name gives null.
    auto button = [&](const QString &name) { return window.findChild<QAbstractButton *>(name); };
    // These two checks fix the starting state. If the chosen button were already checked, the test
    // could pass without the click having done anything.
    QVERIFY(button(clearedPartner)->isChecked());
    QVERIFY(!button(choose)->isChecked());
    UserInput::click(button(choose));
    QVERIFY(button(choose)->isChecked());
    QVERIFY(!button(clearedPartner)->isChecked());
    // If both groups were merged into one exclusive group, this button would lose its check with
    // the click, since such a group keeps a single button checked.
    QVERIFY(button(untouched)->isChecked());
}

// Supplies main() with an application object, then runs the private slots; the moc include below
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFuelInterfacePages)
#include "tst_fuelinterfacepages.moc"
