/*
 * Checks the presets at two levels: the functions in Presets run on small hand-made lists, then
 * the real window is driven through its combo boxes. The data rows state expected indexes, so they
 * depend on list order: the automatic entry comes last among operators, and among servers the
 * maker's entry comes first and the catch-all last. The window test needs the shipped files and
 * the Russian texts, which initTestCase sees to before the other tests run.
 */
#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "config/presets.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "promptscript.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

GPRS_CONFIG operatorPreset(const QString &name, const QString &apn, const QString &login = QString())
{
    GPRS_CONFIG preset;
    preset.name = name;
    preset.apn = apn;
    preset.login = login;
    return preset;
}

GPS_CONFIG server(const QString &name, const QString &host, const QString &port)
{
    GPS_CONFIG preset;
    preset.name = name;
    preset.host = host;
    preset.port = port;
    return preset;
}

} // namespace

// Operator and server presets: which entry a document selects, and what a
// choice does in the window.
class TestPresets : public QObject
{
    Q_OBJECT

private slots:
    void operatorSelectedByApn_data()
    {
        QTest::addColumn<QString>("apn");
        QTest::addColumn<int>("index");
        // The list is A, B, automatic. A and B share this APN and differ only in login, so the
        // lower index wins.
        QTest::newRow("first of two with that APN") << "internet" << 0;
        // An empty APN matches the appended automatic entry at index 2 and is not treated as "not
        // found", which would be -1.
        QTest::newRow("empty APN: automatic, last") << "" << 2;
        QTest::newRow("no such APN") << "other" << -1;
    }

    void operatorSelectedByApn()
    {
        QFETCH(QString, apn);
        QFETCH(int, index);
        const QList<GPRS_CONFIG> list = Presets::operatorList(
            {operatorPreset("A", "internet", "a"), operatorPreset("B", "internet", "b")}, "Авто");
        QCOMPARE(list.last().name, QStringLiteral("Авто"));
        QCOMPARE(Presets::operatorForApn(list, apn), index);
    }

    void serverSelectedByHostAndPort_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("index");
        // The built list is Maker 0, A 1, B 2, catch-all 3. Maker and A have the same host and
        // port, and the match goes to A.
        QTest::newRow("catalogue server like the maker's wins") << "gps.maker" << "15050" << 1;
        // Host and port must both match: 15051 differs from 15050, so the result falls through to
        // index 3.
        QTest::newRow("host with another port: other") << "gps.maker" << "15051" << 3;
        QTest::newRow("empty: other") << "" << "" << 3;
        QTest::newRow("catalogue server") << "gps.b" << "2000" << 2;
    }

    void serverSelectedByHostAndPort()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(int, index);
        const QList<GPS_CONFIG> list = Presets::serverList(
            {server("A", "gps.maker", "15050"), server("B", "gps.b", "2000")}, server("Maker", "gps.maker", "15050"),
            "Другой");
        QCOMPARE(list.size(), 4);
        QCOMPARE(Presets::serverFor(list, host, port), index);
        // An empty list has no catch-all to fall back on, so the answer is -1 for each data row.
        QCOMPARE(Presets::serverFor({}, host, port), -1);
    }

    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // The texts compared below are the Russian ones.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void choicesInTheWindow()
    {
        PromptScript prompts;
        ProgramWindow window;
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        MainWindowForm *ui = window.form();
        auto *config = window.controller<ConfigController>();
        QVERIFY(ui->provider0Box->count() >= 2);
        QCOMPARE(ui->provider0Box->itemText(ui->provider0Box->count() - 1), QStringLiteral("Авто"));

        // A document APN equal to a preset selects it; the edits keep the document's values.
        QVERIFY(UserInput::choose(ui->provider0Box, 0));
        // The APN is taken from the form, which keeps the test independent of what the shipped
        // catalogue holds.
        const QString presetApn = ui->gprs0_apn_line->text();
        QVERIFY(!presetApn.isEmpty());
        // Selecting the matching entry during a fill must not act like a user's choice, which
        // would overwrite "mine" with the preset's login.
        config->pages().fill(QJsonObject{
            {"gprs_settings_0", QJsonObject{{"apn", presetApn}, {"user", "mine"}, {"pass", "secret"}}}});
        QCOMPARE(ui->provider0Box->currentIndex(), 0);
        QCOMPARE(ui->gprs0_login_line->text(), QStringLiteral("mine"));
        // "Авто" empties the three edits.
        QVERIFY(UserInput::choose(ui->provider0Box, ui->provider0Box->count() - 1));
        QVERIFY(ui->gprs0_apn_line->text().isEmpty() && ui->gprs0_login_line->text().isEmpty()
                && ui->gprs0_pass_line->text().isEmpty());

        // Rebuilt at every model set-up; a choice still runs once.
        auto *modelSetup = window.controller<ModelSetupController>();
        // If each rebuild connected the choice handler once more, the single choice further down
        // would prompt several times.
        for (int i = 0; i < 3; ++i)
            emit modelSetup->gpsServiceListNeeded(QStringLiteral("AVL"));
        QCOMPARE(ui->mainGpsServiceComboBox->itemText(0), QStringLiteral("Веларис"));
        QCOMPARE(ui->mainGpsServiceComboBox->itemText(ui->mainGpsServiceComboBox->count() - 1), QStringLiteral("Другой"));
        QVERIFY(UserInput::choose(ui->mainGpsServiceComboBox, 0));
        QCOMPARE(ui->port0_line->text(), QStringLiteral("15050"));
        // Drops whatever was asked so far, so the count below covers the second box alone.
        prompts.asked.clear();
        QVERIFY(UserInput::choose(ui->altGpsServicecomboBox, 0));
        QCOMPARE(prompts.asked.size(), 1); // the two servers are equal: said once
    }
};

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
