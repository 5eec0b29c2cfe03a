// Behaviour of the CAN, identification and phone pages (19 to 33) that their
// conformance tables cannot state: the numbered rows and header settings of
// the tables, what a language change does and does not touch, and the limits
// that the editable profile lists and the sliders enforce.

#include "builtform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSlider>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

// Checks widget behaviour on a freshly built form: each test makes its own BuiltForm, looks
// widgets up by object name and reads their state back through plain Qt getters. Nothing is shared
// between tests, so they can run alone or in another order. Three tests are data driven: Qt Test
// calls the slot with the _data suffix first and then runs the test slot once per row. The
// language tests go through BuiltForm::retranslate(), the rest look at the form as built or after
// setting values directly.
class TestCanIdPhonePages : public QObject
{
    Q_OBJECT

private slots:
    void numberedRows_data();
    void numberedRows();
    void headerSettings_data();
    void headerSettings();
    void languageChange_data();
    void languageChange();
    void languageChangeKeepsValues();
    void profileListsNeverGrowFromTyping();
    void sliderLimits();
    void gridMinimums();
};

void TestCanIdPhonePages::numberedRows_data()
{
    // QFETCH in numberedRows() looks columns up by these names and types, so a rename or a change
    // of type has to be made in both places.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("numbered");

    QTest::newRow("CAN pusher") << "canPusherTableWidget" << 16 << true;
    QTest::newRow("BLE receiver") << "bleIdBeaconRecvTableWidget" << 4 << true;
    QTest::newRow("Modbus") << "modbusTableWidget" << 32 << true;
    // With 0 rows the loop in numberedRows() has nothing to visit, so for these three tables only
    // the empty start is checked.
    QTest::newRow("CAN filter") << "canFilterTableWidget" << 0 << false;
    QTest::newRow("CAN scanner") << "canScanTableWidget" << 0 << false;
    QTest::newRow("extended CAN base") << "extCanBaseParamsTableWidget" << 0 << false;
}

// Fixed-size tables carry their row numbers, centred, in column 0 and nothing
// else; every row has a header item without text.
void TestCanIdPhonePages::numberedRows()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(bool, numbered);
    BuiltForm built;
    auto widget = built.find<QTableWidget>(table);
    // find() gives null when no child has this name and type; stopping here keeps the lines below
    // from using a null pointer.
    QVERIFY(widget);
    QCOMPARE(widget->rowCount(), rows);
    for (int row = 0; row < rows; ++row) {
        // A header item that was never set is null, so its existence is checked before its text is
        // read.
        QVERIFY(widget->verticalHeaderItem(row));
        QCOMPARE(widget->verticalHeaderItem(row)->text(), QString());
        QTableWidgetItem *number = widget->item(row, 0);
        // Combines two conditions: a data row with rows above 0 must be marked as numbered, and
        // the cell must hold an item.
        QVERIFY(numbered && number);
        // Numbers count from zero: the 16 rows of the CAN pusher read 0 to 15.
        QCOMPARE(number->text(), QString::number(row));
        QCOMPARE(number->textAlignment(), int(Qt::AlignCenter));
        // Starts at 1 because column 0 holds the number. item() gives null for a cell that was
        // never filled, which is stricter than an empty text.
        for (int column = 1; column < widget->columnCount(); ++column)
            QVERIFY2(!widget->item(row, column), qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(column)));
    }
}

void TestCanIdPhonePages::headerSettings_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columnMinimum");
    QTest::addColumn<bool>("columnHighlight");
    QTest::addColumn<bool>("rowHeaderShown");
    QTest::addColumn<int>("rowMinimum");     // -1: left to Qt
    QTest::addColumn<int>("rowHeight");      // -1: not checked
    QTest::addColumn<bool>("rowHighlight");

    // The extended base sets a default row height of 20 but no minimum, so
    // Qt raises the height to the minimum its header font needs.
    QTest::newRow("extended CAN base") << "extCanBaseParamsTableWidget" << 25 << true << false << -1 << -1 << true;
    // Here the minimum is 20 as well, so the default height can be compared exactly, unlike in the
    // row above.
    QTest::newRow("CAN filter") << "canFilterTableWidget" << 25 << true << false << 20 << 20 << true;
    QTest::newRow("CAN pusher") << "canPusherTableWidget" << 25 << true << false << 20 << 20 << true;
    // The scanner turns round three flags of the filter table: its row header is shown, and
    // neither columns nor rows are highlighted.
    QTest::newRow("CAN scanner") << "canScanTableWidget" << 25 << false << true << 20 << 20 << false;
    QTest::newRow("BLE receiver") << "bleIdBeaconRecvTableWidget" << 25 << true << false << 20 << 20 << true;
    QTest::newRow("Modbus") << "modbusTableWidget" << 25 << false << false << 20 << 20 << true;
}

void TestCanIdPhonePages::headerSettings()
{
    QFETCH(QString, table);
    QFETCH(int, columnMinimum);
    QFETCH(bool, columnHighlight);
    QFETCH(bool, rowHeaderShown);
    QFETCH(int, rowMinimum);
    QFETCH(int, rowHeight);
    QFETCH(bool, rowHighlight);
    BuiltForm built;
    auto widget = built.find<QTableWidget>(table);
    QVERIFY(widget);
    QHeaderView *columns = widget->horizontalHeader();
    QHeaderView *rows = widget->verticalHeader();
    QCOMPARE(columns->minimumSectionSize(), columnMinimum);
    QCOMPARE(columns->highlightSections(), columnHighlight);
    // isHidden() tells only whether the header itself was hidden. The window is never shown, so
    // isVisible() would be false for a header that is switched on too.
    QCOMPARE(!rows->isHidden(), rowHeaderShown);
    // A negative number skips the check; only the extended CAN base uses this, for both minimum
    // and height.
    if (rowMinimum >= 0)
        QCOMPARE(rows->minimumSectionSize(), rowMinimum);
    if (rowHeight >= 0)
        QCOMPARE(rows->defaultSectionSize(), rowHeight);
    QCOMPARE(rows->highlightSections(), rowHighlight);
}

void TestCanIdPhonePages::languageChange_data()
{
    addEnglishTextColumns();

    // Translated texts follow the language.
    QTest::newRow("CAN-LOG caption") << "label_58" << "text" << "Total fuel used, l";
    // The comparison is exact, so the blank after the colon is part of the expected text.
    QTest::newRow("trailing blank kept") << "fms17_NameLbl" << "text" << "Oil temperature, ℃: ";
    // textOf() takes the digits as a zero-based index: header13 is the fourteenth column.
    QTest::newRow("pusher header") << "canPusherTableWidget" << "header13" << "Byte 7";
    QTest::newRow("Modbus header") << "modbusTableWidget" << "header5" << "Float precision";
    // Entries count from zero too, so item1 is the second one.
    QTest::newRow("DDD slot entry") << "dddSlotComboBox" << "item1" << "Slot 2";
    QTest::newRow("reset tool tip") << "discartCarPusherPushButton" << "toolTip"
        << "<html><head/><body><p>Reset the CAN pusher settings to the working configuration</p></body></html>";
    QTest::newRow("group title") << "eventTelListGroup" << "title" << "Notification phone numbers";
    // Build-time texts read the same in every language.
    QTest::newRow("placeholder") << "iqfr_alcount_lbl" << "text" << "TextLabel";
    QTest::newRow("pusher row number") << "canPusherTableWidget" << "cell15" << "15";
    // An empty expected text still proves that the object exists, because textOf() returns a "<no
    // ...>" text for a missing one.
    QTest::newRow("empty check box caption") << "tachoSend11_checkBox" << "text" << "";
    QTest::newRow("state picture") << "canFilterStatusLabel" << "text" << "";
}

void TestCanIdPhonePages::languageChange()
{
    // The helper fetches the current data row itself. A failed check there leaves only the helper,
    // so statements added after this call would still run.
    checkEnglishText();
}

// A language change sets texts only: what the user or the configuration put
// into the fields, lists and switches stays.
void TestCanIdPhonePages::languageChangeKeepsValues()
{
    BuiltForm built;
    built.find<QLineEdit>(QStringLiteral("whiteTelList0LineEdit"))->setText(QStringLiteral("+79001234567"));
    built.find<QLineEdit>(QStringLiteral("carNameLineEdit"))->setText(QStringLiteral("KAMAZ"));
    built.find<QLineEdit>(QStringLiteral("bleIdBeaconUuidLineEdit"))->setText(QStringLiteral("uuid"));
    // The list is empty after the build, and the first item added to an empty combo box becomes
    // current. That is why currentText() can be compared below without selecting anything.
    built.find<QComboBox>(QStringLiteral("canBaseIdComboBox"))->addItem(QStringLiteral("12 - Truck"), 12);
    // Below, the index is compared and not the text, since the entry's text follows the language.
    // Index 1 also differs from the first entry, so a list cleared and filled again would be
    // noticed.
    built.find<QComboBox>(QStringLiteral("dddSlotComboBox"))->setCurrentIndex(1);
    // 70 lies above the slider's lower limit of 40 (see sliderLimits()); a smaller value would be
    // raised and not come back as set.
    built.find<QSlider>(QStringLiteral("ringVolumeSlider"))->setValue(70);
    built.find<QCheckBox>(QStringLiteral("can0_checkBox"))->setChecked(true);
    built.find<QLabel>(QStringLiteral("can6_lbl"))->setText(QStringLiteral("0x0001"));
    auto pusher = built.find<QTableWidget>(QStringLiteral("canPusherTableWidget"));
    pusher->setSortingEnabled(true);

    // Two changes in a row, so values must also survive a second one. The pusher pointer from
    // before the loop is used after both, so the table has to stay the same object.
    for (const QString &language : {QStringLiteral("es"), QStringLiteral("en")}) {
        built.retranslate(language);
        QCOMPARE(built.find<QLineEdit>(QStringLiteral("whiteTelList0LineEdit"))->text(), QStringLiteral("+79001234567"));
        QCOMPARE(built.find<QLineEdit>(QStringLiteral("carNameLineEdit"))->text(), QStringLiteral("KAMAZ"));
        QCOMPARE(built.find<QLineEdit>(QStringLiteral("bleIdBeaconUuidLineEdit"))->text(), QStringLiteral("uuid"));
        QCOMPARE(built.find<QComboBox>(QStringLiteral("canBaseIdComboBox"))->currentText(), QStringLiteral("12 - Truck"));
        QCOMPARE(built.find<QComboBox>(QStringLiteral("dddSlotComboBox"))->currentIndex(), 1);
        QCOMPARE(built.find<QSlider>(QStringLiteral("ringVolumeSlider"))->value(), 70);
        QVERIFY(built.find<QCheckBox>(QStringLiteral("can0_checkBox"))->isChecked());
        QCOMPARE(built.find<QLabel>(QStringLiteral("can6_lbl"))->text(), QStringLiteral("0x0001"));
        QVERIFY(pusher->isSortingEnabled());
        QCOMPARE(pusher->item(15, 0)->text(), QStringLiteral("15"));
    }
}

// Typing into the editable profile lists selects nothing new and adds no
// item; a list never holds more than 5000 profiles.
void TestCanIdPhonePages::profileListsNeverGrowFromTyping()
{
    BuiltForm built;
    for (const QString &name : {QStringLiteral("canBaseIdComboBox"), QStringLiteral("extCanBaseIdComboBox")}) {
        auto combo = built.find<QComboBox>(name);
        QVERIFY(combo);
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentText(), QString());
        combo->show();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Volvo"));
        // Return is the key with which an editable combo box normally adds the typed text to its
        // list; the count must stay 0 all the same.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo->count(), 0);
        // Offers ids 0 to 5000, one more than fits. A full combo box ignores further items, so
        // 5000 is dropped and the count stops at 5000.
        for (int id = 0; id < 5001; ++id)
            combo->addItem(QString::number(id), id);
        QCOMPARE(combo->count(), 5000);
        combo->hide();
    }
}

void TestCanIdPhonePages::sliderLimits()
{
    BuiltForm built;
    auto ring = built.find<QSlider>(QStringLiteral("ringVolumeSlider"));
    // setValue() moves a value outside the range to the nearest limit, so 0 coming back as 40
    // shows the lower limit.
    ring->setValue(0);
    QCOMPARE(ring->value(), 40);

    auto mic = built.find<QSlider>(QStringLiteral("micGainSlider"));
    mic->setValue(0);
    // Steps as a user's page step does: set to 0, the slider has to stand at 5 afterwards. The 100
    // below is cut to the upper limit, 15.
    mic->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(mic->value(), 5);
    mic->setValue(100);
    QCOMPARE(mic->value(), 15);

    auto speaker = built.find<QSlider>(QStringLiteral("speakerVolumeSlider"));
    QCOMPARE(speaker->singleStep(), 1);
    QCOMPARE(speaker->pageStep(), 10);
}

// Column and row minimums that the grids of the J1939 and camera pages fix.
void TestCanIdPhonePages::gridMinimums()
{
    BuiltForm built;
    // A layout is a QObject in the window's tree, so find() reaches it by name just as it does a
    // widget.
    auto fms = built.find<QGridLayout>(QStringLiteral("fmsGridLayout"));
    QVERIFY(fms);
    QCOMPARE(fms->columnCount(), 6);
    QCOMPARE(fms->columnMinimumWidth(1), 80);
    // 0 is what a grid reports for a column without a minimum, so this checks that column 4 was
    // left free.
    QCOMPARE(fms->columnMinimumWidth(4), 0);
    auto cameras = built.find<QGridLayout>(QStringLiteral("analogCamConfigGridLayout"));
    QVERIFY(cameras);
    QCOMPARE(cameras->rowMinimumHeight(0), 16);
    QCOMPARE(cameras->rowMinimumHeight(2), 16);
    QCOMPARE(cameras->rowMinimumHeight(3), 20);
}

// QTEST_MAIN creates the application object that widgets need before they are built. The class is
// declared in a source file, so its moc output has to be included below.
QTEST_MAIN(TestCanIdPhonePages)
#include "tst_canidphonepages.moc"
