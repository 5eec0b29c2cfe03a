// What a field of the form takes before a write: the shape its kind gives
// and its validator, over the form's own binding rows.
#include "config/bindingtable.h"
#include "config/fieldcheck.h"

#include <QtTest>

class TestFieldCheck : public QObject
{
    Q_OBJECT

private slots:
    void valuesOfTheFormsFields_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("period, digits") << "period" << "min" << "180" << true;
        QTest::newRow("period, text") << "period" << "min" << "PERI" << false;
        QTest::newRow("period, empty") << "period" << "max" << "" << true;
        QTest::newRow("decimal, two points") << "maxhdop" << "param" << "2.5.1" << false;
        QTest::newRow("decimal") << "maxhdop" << "param" << "2.5" << true;
        QTest::newRow("phone not finished yet") << "phones" << "number_0" << "+7900" << true;
        QTest::newRow("phone, letters") << "phones" << "number_0" << "+7abc" << false;
        QTest::newRow("host, no validator") << "server_params" << "ip" << "gps.x" << true;
        QTest::newRow("check box, 1") << "pstatic" << "param" << "1" << true;
        QTest::newRow("check box, 2") << "pstatic" << "param" << "2" << false;
        QTest::newRow("check box, not supported") << "iqfreeze_settings" << "mode" << "Not supported." << false;
        QTest::newRow("combo by number, any number") << "sim_mode" << "mode" << "77" << true;
        QTest::newRow("combo by number, text") << "sim_mode" << "mode" << "abc" << false;
        QTest::newRow("combo by text, any text") << "gnss_mode" << "param" << "abc" << true;
        QTest::newRow("time, negative") << "sim_mode" << "switch_time" << "-5" << false;
        QTest::newRow("time past a day") << "sim_mode" << "switch_time" << "90000" << true;
        QTest::newRow("days and time") << "powersave_settings" << "standbyTime" << "700000" << true;
        QTest::newRow("hexadecimal mask") << "can_log_settings" << "params" << "0x0000001F" << true;
        QTest::newRow("hexadecimal mask, text") << "can_log_settings" << "params" << "0xzz" << false;
        QTest::newRow("decimal mask") << "sim0_perm" << "home_net" << "13" << true;
        QTest::newRow("decimal mask in hexadecimal") << "sim0_perm" << "home_net" << "0x07" << false;
        QTest::newRow("slider") << "voice_param" << "loudness" << "50" << true;
        QTest::newRow("empty address list") << "lls_adreses" << "lls_adr0" << "-" << true;
        QTest::newRow("address, dash elsewhere") << "lls_adreses" << "lls_adr1" << "-" << false;
        QTest::newRow("a field no widget shows") << "gnss_replace" << "lat" << "55.7" << true;
        QTest::newRow("a group no widget shows") << "statusMask" << "param" << "0xffff" << true;
    }

    void valuesOfTheFormsFields()
    {
        QFETCH(QString, group);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QCOMPARE(FieldChecks::forTable(BindingTable::form())(group, field, value), accepted);
    }
};

QTEST_GUILESS_MAIN(TestFieldCheck)
#include "tst_fieldcheck.moc"
