// What a field of the form takes before a write: the shape its kind gives
// and its validator, over the form's own binding rows.
#include "config/bindingtable.h"
#include "config/fieldcheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestFieldCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a field by its group and key, as the binding table does, and not by its
    // widget.
    void valuesOfTheFormsFields_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("period, digits") << "period" << "min" << "180" << true;
        QTest::newRow("period, text") << "period" << "min" << "PERI" << false;
        // An empty text passes even in a field for digits.
        QTest::newRow("period, empty") << "period" << "max" << "" << true;
        QTest::newRow("decimal, two points") << "maxhdop" << "param" << "2.5.1" << false;
        QTest::newRow("decimal") << "maxhdop" << "param" << "2.5" << true;
        // A number that is merely incomplete passes; only text that could not become a valid
        // number, like the letters in the next row, is refused.
        QTest::newRow("phone not finished yet") << "phones" << "number_0" << "+7900" << true;
        QTest::newRow("phone, letters") << "phones" << "number_0" << "+7abc" << false;
        QTest::newRow("host, no validator") << "server_params" << "ip" << "gps.x" << true;
        // A check box takes 1 but not 2, so being a number is not enough.
        QTest::newRow("check box, 1") << "pstatic" << "param" << "1" << true;
        QTest::newRow("check box, 2") << "pstatic" << "param" << "2" << false;
        QTest::newRow("check box, not supported") << "iqfreeze_settings" << "mode" << "Not supported." << false;
        // A combo bound by number wants a number but does not look for it among its items, so 77
        // passes.
        QTest::newRow("combo by number, any number") << "sim_mode" << "mode" << "77" << true;
        QTest::newRow("combo by number, text") << "sim_mode" << "mode" << "abc" << false;
        QTest::newRow("combo by text, any text") << "gnss_mode" << "param" << "abc" << true;
        QTest::newRow("time, negative") << "sim_mode" << "switch_time" << "-5" << false;
        // 90000 seconds is more than the 86400 of a day and still passes: a time field refuses a
        // negative value, not a long one.
        QTest::newRow("time past a day") << "sim_mode" << "switch_time" << "90000" << true;
        // 700000 seconds is 8 days, 2 hours, 26 minutes and 40 seconds.
        QTest::newRow("days and time") << "powersave_settings" << "standbyTime" << "700000" << true;
        QTest::newRow("hexadecimal mask") << "can_log_settings" << "params" << "0x0000001F" << true;
        QTest::newRow("hexadecimal mask, text") << "can_log_settings" << "params" << "0xzz" << false;
        // Masks differ in notation by field: this one takes decimal digits and refuses "0x07",
        // while can_log_settings above takes the 0x form.
        QTest::newRow("decimal mask") << "sim0_perm" << "home_net" << "13" << true;
        QTest::newRow("decimal mask in hexadecimal") << "sim0_perm" << "home_net" << "0x07" << false;
        QTest::newRow("slider") << "voice_param" << "loudness" << "50" << true;
        // The dash stands for an empty list in lls_adr0 alone; the next row refuses it in
        // lls_adr1.
        QTest::newRow("empty address list") << "lls_adreses" << "lls_adr0" << "-" << true;
        QTest::newRow("address, dash elsewhere") << "lls_adreses" << "lls_adr1" << "-" << false;
        // With no widget bound to the field there is no shape to hold the value against, so it is
        // accepted.
        QTest::newRow("a field no widget shows") << "gnss_replace" << "lat" << "55.7" << true;
        QTest::newRow("a group no widget shows") << "statusMask" << "param" << "0xffff" << true;
    }

    void valuesOfTheFormsFields()
    {
        QFETCH(QString, group);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        // forTable returns a callable check. Without a second argument it knows nothing of the
        // tracker's values and judges by the field alone.
        QCOMPARE(FieldChecks::forTable(BindingTable::form())(group, field, value), accepted);
    }

    // The value the tracker holds in a field goes back as it was read, whatever
    // the field would take from the user; any other value is checked.
    void theTrackersOwnValuePasses_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("text in a period, as read") << "period" << "min" << "PERI" << true;
        // One letter away from the value read, so the ordinary check applies again and refuses it.
        QTest::newRow("another text in a period") << "period" << "min" << "PERJ" << false;
        QTest::newRow("a check box 2, as read") << "pstatic" << "param" << "2" << true;
        QTest::newRow("not supported, as read") << "iqfreeze_settings" << "mode" << "Not supported." << true;
        // The exemption belongs to the field that was read: this group is not in the object below,
        // so the same words are refused.
        QTest::newRow("not supported in another group") << "fms_settings" << "mode" << "Not supported." << false;
        QTest::newRow("a 1-Wire address in hexadecimal, as read") << "ow_adr_settings" << "ow_adr0"
                                                                  << "28FF0011223344AA" << true;
        // ow_adr1 was read as empty; the address held by its neighbour ow_adr0 does not excuse it.
        QTest::newRow("a 1-Wire address in hexadecimal, another field") << "ow_adr_settings" << "ow_adr1"
                                                                        << "28FF0011223344AA" << false;
    }

    void theTrackersOwnValuePasses()
    {
        QFETCH(QString, group);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        // Stands for the configuration read from the tracker, with values such as "PERI" that the
        // fields would refuse from a user.
        const QJsonObject read = QJsonDocument::fromJson(R"({"period": {"min": "PERI", "max": "180"},
            "pstatic": {"param": "2"}, "iqfreeze_settings": {"mode": "Not supported.", "params": "0x0"},
            "ow_adr_settings": {"ow_adr0": "28FF0011223344AA", "ow_adr1": ""}})").object();
        // The object is passed by pointer, so it has to live until the check has been called.
        QCOMPARE(FieldChecks::forTable(BindingTable::form(), &read)(group, field, value), accepted);
    }
};

QTEST_GUILESS_MAIN(TestFieldCheck)
#include "tst_fieldcheck.moc"
