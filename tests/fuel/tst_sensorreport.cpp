// The fuel sensors' report ("LLSREPORT") in the real window against the
// simulated tracker. The RS-485 page and the system report each ask the
// catalogue themselves whether the tracker's firmware group lists the
// command, and ask the tracker only then. The system report takes the
// report it asked for straight from the link (updateLlsReport), beside the
// RS-485 page's table: its sensor rows come once, and a report the page
// asked for adds none.
#include "catalogue/db_worker.h"
#include "config/configcontroller.h"
#include "fuelrig.h"
#include "promptscript.h"
#include "widgetlookup.h"
#include "testenvironment.h"
#include "userinput.h"
#include "servicepage.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

struct ReportRig : FuelRig
{
    // A firmware group of the catalogue, or none (a firmware it does not
    // know); sensors configured at addresses 1 and 3.
    explicit ReportRig(const QString &group)
    {
        QVERIFY(tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/history/sysinfo.fixture")));
        if (!group.isEmpty())
            window->findChild<DB_Worker *>()->setCurrentFwGroup(group);
        auto *config = window->controller<ConfigController>();
        config->setReadValue(QStringLiteral("lls_adreses"), QStringLiteral("lls_adr0"), QStringLiteral("1"));
        config->setReadValue(QStringLiteral("lls_adreses"), QStringLiteral("lls_adr2"), QStringLiteral("3"));
        takeWire();
    }

    bool idle() const { return window->state() == DEV_READY && !link()->getDeviceWaitAnswerState(); }

    // The parameter column of the system information table's sensor rows.
    QStringList sensorRows() const
    {
        QStringList rows;
        QTableWidget *table = ui()->sysInfoTableWidget;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *item = table->item(row, 2);
            if (item && item->text().startsWith(QStringLiteral("ДУТ LLS")))
                rows << item->text();
        }
        return rows;
    }

    QString pageCell(const char *name) const { return child<QLabel>(ui()->rs485Page, name)->text(); }
};

} // namespace

class TestSensorReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void askedOnlyWhereTheFirmwareListsIt_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("firmware the catalogue lacks") << QString();
        QTest::newRow("group_710") << QStringLiteral("group_710");
    }

    void askedOnlyWhereTheFirmwareListsIt()
    {
        QFETCH(QString, group);
        const bool listed = !group.isEmpty();
        ReportRig rig(group);
        PromptScript prompts;

        // The RS-485 page's button.
        rig.window->changePage(RS485_PAGE); // the rig shows no model's rows
        UserInput::click(rig.ui()->getLlsReportPushButton);
        QTRY_VERIFY(rig.idle());
        QCOMPARE(rig.takeWire().contains(QStringLiteral("LLSREPORT")), listed);
        QVERIFY(rig.ui()->getLlsReportPushButton->isEnabled());
        QCOMPARE(rig.pageCell("flsAdr0Label"), listed ? QStringLiteral("1") : QString());

        // The system information collection.
        QVERIFY(openServicePage(rig.ui()));
        UserInput::click(rig.ui()->systemInfoPushButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.ui()->sysInfoTableWidget->rowCount() > 0 && rig.idle(), 10000);
        QCOMPARE(rig.takeWire().contains(QStringLiteral("LLSREPORT")), listed);
        QCOMPARE(rig.sensorRows(), listed ? QStringList({"ДУТ LLS 0", "ДУТ LLS 1"}) : QStringList());
    }

    // The report the system report asked for fills both tables, its rows
    // once; the page's own report later leaves the system report as it is.
    void systemReportTakesTheReportItAskedFor()
    {
        ReportRig rig(QStringLiteral("group_710"));
        PromptScript prompts;
        QVERIFY(openServicePage(rig.ui()));
        UserInput::click(rig.ui()->systemInfoPushButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sensorRows().isEmpty() && rig.idle(), 10000);
        QCOMPARE(rig.sensorRows(), (QStringList{"ДУТ LLS 0", "ДУТ LLS 1"}));
        QCOMPARE(rig.pageCell("flsAdr1Label"), QStringLiteral("3"));
        const int rows = rig.ui()->sysInfoTableWidget->rowCount();

        rig.window->changePage(RS485_PAGE);
        rig.takeWire();
        UserInput::click(rig.ui()->getLlsReportPushButton);
        QTRY_VERIFY(rig.idle());
        QCOMPARE(rig.takeWire(), QStringList{"LLSREPORT"});
        QCOMPARE(rig.ui()->sysInfoTableWidget->rowCount(), rows);

        // Nor does a report on the system information page that it did not ask for.
        rig.window->changePage(SYSTEM_INFO_PAGE);
        QList<LLS_REPORT> report = {{"1", "TD-150", "000077", "2.0.7", "M", "7", "10", "4000"}};
        emit rig.link()->updateLlsReport(&report);
        QCOMPARE(rig.ui()->sysInfoTableWidget->rowCount(), rows);
        QCOMPARE(rig.pageCell("flsModel0Label"), QStringLiteral("TD-150"));
    }
};

QTEST_MAIN(TestSensorReport)
#include "tst_sensorreport.moc"
