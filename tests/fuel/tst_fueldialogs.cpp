/*
 * Works the two dialogs without their owner, through widgets found by object name, and checks what
 * they hand over in signals. The update dialog collects a sensor, a file and a model, emits them
 * as one record and deletes itself. The smoothing dialog is filled by setFlsParams, emits both
 * sensor records when saved and stays alive for its owner. Where a message box is expected, a
 * PromptScript is created before the form to take it. The firmware file is written anew before a
 * test, and the shared file chooser is cleared after it.
 */
#include "fuel/flsupdatefwform.h"
#include "fuel/smoothingsetupform.h"
#include "promptscript.h"
#include "widgetlookup.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The firmware update dialog and the smoothing dialog of the calibration end.

namespace {

// Gives a CRC-32 computed independently of the program, so the dialog is not checked against its
// own code. The path is passed as an argument of its own, without a shell, so the space in the
// file name does no harm. If Python gives no output, the result is 0.
quint32 pythonCrc32(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, zlib; print(zlib.crc32(open(sys.argv[1], 'rb')"
                                                       ".read()))"),
                  path});
    python.waitForFinished();
    return python.readAllStandardOutput().trimmed().toUInt();
}

FLS_PARAMS escortSensor(qint16 address, quint8 smoothLevel, quint8 configByte, quint8 backUpByte)
{
    FLS_PARAMS sensor;
    sensor.isEscort = true;
    sensor.adr = address;
    sensor.smoothLevel = smoothLevel;
    sensor.configByte = configByte;
    sensor.backUpByte = backUpByte;
    // Stays "i" even when configByte has the median bit, so a test that expects median proves that
    // the dialog goes by the byte and not by this text.
    sensor.smoothTypeText = QStringLiteral("i");
    sensor.curLevel = 512;
    sensor.minLevel = 10;
    sensor.maxLevel = 4000;
    return sensor;
}

} // namespace

class TestFuelDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void updateNeedsASensorAndAFile();
    void firmwareFileTakesSizeAndCrc();
    void unreadableFileIsRefused();
    void updateHandsTheRecordOver();
    void closeAndEscapeCancel();

    void smoothingOpensWhatTheSensorHad_data();
    void smoothingOpensWhatTheSensorHad();
    void smoothingChoicesReachTheRecords();
    void smoothingLevelFieldTakes0To15();
    void smoothingSecondSensorNotEscort();
    void smoothingCloseSavesEscapeDoesNot();
    void smoothingLevelSetAskedAndShown_data();
    void smoothingLevelSetAskedAndShown();

private:
    // Removes the folder and the firmware file in it when the test object is destroyed.
    QTemporaryDir dir;
    QString firmware;
};

void TestFuelDialogs::init()
{
    firmware = dir.filePath(QStringLiteral("fls fw.cri"));
    QFile file(firmware);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray content;
    // As 7 is odd, i * 7 runs through all 256 byte values before it repeats, so zeros and line
    // ends are among the bytes of the CRC. The size of 5000 is no multiple of 256, so the last run
    // is cut short.
    for (int i = 0; i < 5000; ++i)
        content += char(i * 7);
    // The file closes when it goes out of scope at the end of init, which puts buffered bytes on
    // disk before a dialog reads them.
    file.write(content);
}

void TestFuelDialogs::cleanup()
{
    // The chooser is static and so outlives the form. The one set in firmwareFileTakesSizeAndCrc
    // refers to local variables of that test, which are gone by now, so it must not be called
    // again.
    FlsUpdateFwForm::setFileChooser({});
}

void TestFuelDialogs::updateNeedsASensorAndAFile()
{
    PromptScript prompts;
    FlsUpdateFwForm form;
    QSignalSpy started(&form, &FlsUpdateFwForm::startUpdateFlsFw);
    auto *update = child<QPushButton>(&form, "updateFlsPushButton");
    QVERIFY(!update->isEnabled()); // no sensor: no update to address 0

    // Given in the wrong order on purpose: the box sorts by name, and the address has to move
    // along with its entry, so 7 ends up at index 1.
    form.setFlsList({{QStringLiteral("ДУТ 2 (адр: 7)"), 7}, {QStringLiteral("ДУТ 1 (адр: 3)"), 3}});
    QVERIFY(update->isEnabled());
    auto *sensors = child<QComboBox>(&form, "flsComboBox");
    QCOMPARE(sensors->itemText(0), QStringLiteral("ДУТ 1 (адр: 3)")); // by name
    QCOMPARE(sensors->itemData(1).toInt(), 7);

    UserInput::click(update);
    // A sensor alone enables the button, but without a file the click leads to one message and no
    // signal.
    QCOMPARE(started.count(), 0);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Не выбран файл прошивки"));
}

void TestFuelDialogs::firmwareFileTakesSizeAndCrc()
{
    FlsUpdateFwForm form;
    QStringList chosen{firmware, QString()}; // the second dialog is cancelled
    FlsUpdateFwForm::setFileChooser([&](QWidget *, const QString &caption, const QString &filter) {
        // A failing QCOMPARE returns without a value, which does not fit a lambda that returns a
        // string. The inner lambda, called on the spot, takes that return.
        [&] {
            QCOMPARE(caption, QStringLiteral("Выбор файла прошивки ДУТ"));
            QCOMPARE(filter, QStringLiteral("FLS FW Files (*.bin *.cri)"));
        }();
        return chosen.takeFirst();
    });
    auto *open = child<QPushButton>(&form, "openFlsFwFilePushButton");
    UserInput::click(open);
    // The chooser now returns an empty path, which must leave the file of the first click in
    // place. The list holds two entries, so a third click would find it empty.
    UserInput::click(open);
    QCOMPARE(form.params().filePath, firmware);
    QCOMPARE(form.params().fileSize, 5000);
    QCOMPARE(form.params().fileCrc, pythonCrc32(firmware));
}

void TestFuelDialogs::unreadableFileIsRefused()
{
    PromptScript prompts;
    FlsUpdateFwForm form;
    QVERIFY(form.chooseFile(firmware));
    QVERIFY(!form.chooseFile(dir.filePath(QStringLiteral("missing.bin"))));
    QVERIFY(!form.chooseFile(dir.path())); // a folder reads as nothing
    QCOMPARE(form.params().filePath, firmware);
    // One message for the missing file and one for the folder; the readable file brought none.
    QCOMPARE(prompts.asked.size(), 2);
}

void TestFuelDialogs::updateHandsTheRecordOver()
{
    // Created with new and not on the stack, because the dialog deletes itself after the update
    // has started. The QPointer turns null when that has happened.
    auto *form = new FlsUpdateFwForm;
    QPointer<FlsUpdateFwForm> alive(form);
    QSignalSpy started(form, &FlsUpdateFwForm::startUpdateFlsFw);
    form->setFlsList({{QStringLiteral("ДУТ 0 (адр: 3)"), 3}});
    QVERIFY(form->chooseFile(firmware));
    child<QComboBox>(form, "modelComboBox")->setCurrentIndex(2);
    child<QCheckBox>(form, "resetSettingsCheckBox")->setChecked(true);
    UserInput::click(child<QPushButton>(form, "updateFlsPushButton"));

    QCOMPARE(started.count(), 1);
    // The spy holds its own copy of the record, so it can still be read once the dialog is gone.
    const auto params = started.first().first().value<FLS_UPDATE_PARAMS>();
    QCOMPARE(params.flsAdr, 3);
    // Index 2 in the model box stands for 500; the record carries the model number and not the
    // index.
    QCOMPARE(params.flsModel, 500);
    QVERIFY(params.resetParams);
    QCOMPARE(params.filePath, firmware);
    QCOMPARE(params.fileCrc, pythonCrc32(firmware));
    QTRY_VERIFY(!alive); // it deletes itself
}

void TestFuelDialogs::closeAndEscapeCancel()
{
    // Both buttons and the Escape key must give exactly one cancel signal and then delete the
    // dialog. The name of the way goes into the failure message, as the three share one loop.
    for (const char *way : {"cancelPushButton", "closeFlsUpdateFwFormButton", "escape"}) {
        auto *form = new FlsUpdateFwForm;
        QPointer<FlsUpdateFwForm> alive(form);
        QSignalSpy cancelled(form, &FlsUpdateFwForm::cancelUpdateFlsFw);
        if (QByteArray(way) == "escape")
            QTest::keyClick(form, Qt::Key_Escape);
        else
            UserInput::click(child<QPushButton>(form, way));
        QVERIFY2(cancelled.count() == 1, way);
        QTRY_VERIFY2(!alive, way);
    }
}

void TestFuelDialogs::smoothingOpensWhatTheSensorHad_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("configByte");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("thermoOff");
    QTest::newRow("intelligent 3") << 3 << 0x00 << "Интеллектуалльный" << "Бак до 200л" << false;
    QTest::newRow("intelligent 5, thermo off") << 5 << 0x80 << "Интеллектуалльный" << "Бак от 200 до 1000л" << true;
    // The preset box is disabled for median but still shows the preset whose range holds the
    // level, here 9.
    QTest::newRow("median 9") << 9 << 0x40 << "Медианный" << "Бак более 1000л" << false;
}

// The dialog offers each sensor the smoothing it had before the
// calibration: "OK" at once puts it back as it was.
void TestFuelDialogs::smoothingOpensWhatTheSensorHad()
{
    QFETCH(int, level);
    QFETCH(int, configByte);
    QFETCH(QString, type);
    QFETCH(QString, preset);
    QFETCH(bool, thermoOff);
    SmoothingSetupForm form;
    QSignalSpy saved(&form, &SmoothingSetupForm::changeSmoothParams);
    // 0x80 as the last argument makes the sensor one with 4095 as its maximum, which selects that
    // radio button. The second sensor is an empty record, so just the first is looked at.
    form.setFlsParams(escortSensor(5, quint8(level), quint8(configByte), 0x80), FLS_PARAMS());

    QCOMPARE(child<QComboBox>(&form, "fls1SmoothModeComboBox")->currentText(), type);
    QCOMPARE(child<QLineEdit>(&form, "fls1SmoothLevelLineEdit")->text(), QString::number(level));
    auto *presets = child<QComboBox>(&form, "fls1SmoothLevelComboBox");
    QCOMPARE(presets->isEnabled(), !(configByte & FLS_PARAMS::MedianBit));
    QCOMPARE(presets->currentText(), preset);
    QCOMPARE(child<QCheckBox>(&form, "fls1TermoCheckBox")->isChecked(), thermoOff);
    QVERIFY(child<QRadioButton>(&form, "fls1MaxVal4095")->isChecked());
    QCOMPARE(child<QGroupBox>(&form, "fls1GroupBox")->title(), QStringLiteral("ДУТ 1: Адрес 5"));
    QCOMPARE(child<QLabel>(&form, "fls1CurLevelLabel")->text(), QStringLiteral("512"));

    UserInput::click(child<QPushButton>(&form, "savePushButton"));
    QCOMPARE(saved.count(), 1);
    const auto fls1 = saved.first().at(0).value<FLS_PARAMS>();
    QCOMPARE(int(fls1.smoothLevel), level);
    // The byte must come back bit for bit: 0x80 for thermo off and 0x40 for median, each put
    // together again from the widgets.
    QCOMPARE(int(fls1.configByte), configByte);
    QCOMPARE(fls1.smoothTypeText, QString(configByte & FLS_PARAMS::MedianBit ? "m" : "i"));
    QVERIFY(fls1.isMax4095());
}

void TestFuelDialogs::smoothingChoicesReachTheRecords()
{
    SmoothingSetupForm form;
    QSignalSpy saved(&form, &SmoothingSetupForm::changeSmoothParams);
    // The sensors differ in the thermo bit alone, set for the first and clear for the second.
    form.setFlsParams(escortSensor(5, 3, 0x80, 0), escortSensor(6, 3, 0, 0));

    child<QComboBox>(&form, "fls1SmoothModeComboBox")->setCurrentIndex(0);
    auto *preset = child<QComboBox>(&form, "fls1SmoothLevelComboBox");
    QVERIFY(preset->isEnabled());
    QVERIFY(UserInput::choose(preset, 4));
    // Picking a preset writes its own level into the field: index 4 covers 12 to 15 and stands for
    // 13.
    QCOMPARE(child<QLineEdit>(&form, "fls1SmoothLevelLineEdit")->text(), QStringLiteral("13"));

    // The thermo boxes show what the sensors have; a click sets the bit, a second clears it.
    auto *thermo = child<QCheckBox>(&form, "fls2TermoCheckBox");
    QVERIFY(child<QCheckBox>(&form, "fls1TermoCheckBox")->isChecked());
    QVERIFY(!thermo->isChecked());
    UserInput::click(thermo);

    UserInput::click(child<QPushButton>(&form, "savePushButton"));
    const auto fls1 = saved.first().at(0).value<FLS_PARAMS>();
    const auto fls2 = saved.first().at(1).value<FLS_PARAMS>();
    QCOMPARE(fls1.smoothTypeText, QStringLiteral("i"));
    QVERIFY(!fls1.isMedian());
    QVERIFY(fls1.isThermoOff()); // untouched: as the sensor reported it
    QCOMPARE(int(fls1.smoothLevel), 13);
    QVERIFY(fls2.isThermoOff());
    // The second record keeps its own address, so the two were not mixed up on the way out.
    QCOMPARE(int(fls2.adr), 6);
}

void TestFuelDialogs::smoothingLevelFieldTakes0To15()
{
    SmoothingSetupForm form;
    QSignalSpy saved(&form, &SmoothingSetupForm::changeSmoothParams);
    form.setFlsParams(escortSensor(5, 3, 0, 0), escortSensor(6, 3, 0, 0));
    auto *level1 = child<QLineEdit>(&form, "fls1SmoothLevelLineEdit");
    auto *level2 = child<QLineEdit>(&form, "fls2SmoothLevelLineEdit");
    // The field opens with 3, and a 7 typed behind it would make 37, above the limit, so it is
    // emptied first.
    level1->clear();
    QTest::keyClicks(level1, QStringLiteral("7"));
    level2->clear();
    QTest::keyClicks(level2, QStringLiteral("2x9")); // 29 is refused while typing, letters too
    QCOMPARE(level2->text(), QStringLiteral("2"));

    UserInput::click(child<QPushButton>(&form, "savePushButton"));
    // The dialog is saved straight after typing, so the typed text must reach the record without a
    // preset being picked.
    QCOMPARE(int(saved.first().at(0).value<FLS_PARAMS>().smoothLevel), 7);
    QCOMPARE(int(saved.first().at(1).value<FLS_PARAMS>().smoothLevel), 2);
}

void TestFuelDialogs::smoothingSecondSensorNotEscort()
{
    SmoothingSetupForm form;
    QSignalSpy saved(&form, &SmoothingSetupForm::changeSmoothParams);
    // An empty record stands for a second sensor that this dialog cannot set: its group is
    // disabled and its level field blank.
    form.setFlsParams(escortSensor(5, 3, 0, 0), FLS_PARAMS());
    QVERIFY(!child<QGroupBox>(&form, "fls2GroupBox")->isEnabled());
    QVERIFY(child<QLineEdit>(&form, "fls2SmoothLevelLineEdit")->text().isEmpty());
    QVERIFY(child<QRadioButton>(&form, "fls2MaxVal1023")->isChecked());

    UserInput::click(child<QPushButton>(&form, "savePushButton"));
    const auto fls2 = saved.first().at(1).value<FLS_PARAMS>();
    // The blank field comes back as level 0 with type "i", so the owner still receives a complete
    // second record.
    QCOMPARE(int(fls2.smoothLevel), 0);
    QCOMPARE(fls2.smoothTypeText, QStringLiteral("i"));
    QVERIFY(!fls2.isMedian());
}

void TestFuelDialogs::smoothingCloseSavesEscapeDoesNot()
{
    // Its owner deletes it however it ended: it is never deleted by itself.
    SmoothingSetupForm closed;
    QSignalSpy saved(&closed, &SmoothingSetupForm::changeSmoothParams);
    QSignalSpy flagged(&closed, &SmoothingSetupForm::setConfigurationFlsFlag);
    closed.setFlsParams(escortSensor(5, 3, 0, 0), FLS_PARAMS());
    closed.show();
    // The close button counts as an answer: it saves both records, raises the configuration flag
    // once and ends with Accepted, as the checks below show.
    UserInput::click(child<QPushButton>(&closed, "closeSmoothingSetupFormButton"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(flagged.count(), 1);
    QCOMPARE(int(saved.first().at(0).value<FLS_PARAMS>().smoothLevel), 3);
    QVERIFY(closed.answered() && !closed.isVisible());
    QCOMPARE(closed.result(), int(QDialog::Accepted));
    // Delivers pending deferred deletions now. Had the dialog asked for its own deletion, this
    // would delete an object on the stack and the test would crash here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    SmoothingSetupForm escaped;
    QSignalSpy none(&escaped, &SmoothingSetupForm::changeSmoothParams);
    escaped.setFlsParams(escortSensor(5, 3, 0, 0), FLS_PARAMS());
    QTest::keyClick(&escaped, Qt::Key_Escape);
    // Escape leaves without handing over the records, unlike the close button.
    QCOMPARE(none.count(), 0);
}

void TestFuelDialogs::smoothingLevelSetAskedAndShown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("otherLabel");

    // Each row names the button, the label that must change and the same label of the other
    // sensor, which must not.
    QTest::newRow("sensor 2 empty") << "fls2SetMinLevelPushButton" << "fls2MinLevelLabel" << "fls1MinLevelLabel";
    QTest::newRow("sensor 1 full") << "fls1SetMaxLevelPushButton" << "fls1MaxLevelLabel" << "fls2MaxLevelLabel";
}

// A set button asks, then asks the set of its sensor's address (the
// controller sends it when the link is free); the level the controller
// matched to it is shown on that sensor only (the answers themselves:
// tst_fuelpage).
void TestFuelDialogs::smoothingLevelSetAskedAndShown()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, otherLabel);

    // Yes is the answer given to the question that the button asks; the request goes out after it.
    PromptScript prompts({Prompt::Yes});
    SmoothingSetupForm form;
    form.setFlsParams(escortSensor(5, 3, 0, 0), escortSensor(6, 3, 0, 0));
    QStringList order;
    // Both signals write into one list, so a wrong kind, a wrong address or a second request would
    // show up in the comparison.
    connect(&form, &SmoothingSetupForm::setFlsMinLevel, this, [&](quint8 a) { order << "empty " + QString::number(a); });
    connect(&form, &SmoothingSetupForm::setFlsMaxLevel, this, [&](quint8 a) { order << "full " + QString::number(a); });

    UserInput::click(child<QPushButton>(&form, qPrintable(button)));
    // Kind and sensor are read from the button's name: fls2SetMinLevelPushButton means empty and
    // sensor 2, so "empty 6" is expected.
    const bool empty = button.contains("Min");
    const int sensor = button.contains("fls1") ? 1 : 2;
    QCOMPARE(order, (QStringList{(empty ? "empty " : "full ") + QString(sensor == 1 ? "5" : "6")}));
    QCOMPARE(prompts.asked.size(), 1);

    // Taken before showLevel, so that any change to the other sensor's label is noticed.
    const QString before = child<QLabel>(&form, qPrintable(otherLabel))->text();
    form.showLevel(sensor, empty ? FlsAnswers::LevelKind::Empty : FlsAnswers::LevelKind::Full, 1000);
    QCOMPARE(child<QLabel>(&form, qPrintable(label))->text(), QStringLiteral("1000"));
    QCOMPARE(child<QLabel>(&form, qPrintable(otherLabel))->text(), before);
    QCOMPARE(prompts.asked.size(), 1); // the boxes are the controller's
}

// Widgets need a QApplication, which this macro creates; the guiless one would not do.
QTEST_MAIN(TestFuelDialogs)
#include "tst_fueldialogs.moc"
