// The inputs and RS-485 pages in the real window against the simulated
// tracker (tools/trksim on a pseudo-terminal, every received line logged):
// the lines each edit writes, every write ending with the restart.
#include "app/programwindow.h"
#include "catalogue/modelsetup_plan.h"
#include "config/configcontroller.h"
#include "core/settings.h"
#include "form/mainwindowform.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "trackerlog.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using TrackerLog::received;
using TrackerLog::setLines;

void chooseMode(QComboBox *box, const QString &mode)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).value<IN_MODE>().value == mode) {
            box->setCurrentIndex(i);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no mode %1 in %2").arg(mode, box->objectName())));
}

} // namespace

class TestIoPagesRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString logPath;
    std::unique_ptr<PtyTracker> tracker;

    static bool ready(const MainWindow &window) { return window.state() == DEV_READY && window.isDeviceReady(); }

    // Writes what is changed; the set lines up to the restart, once the
    // tracker is back and read again.
    QStringList write(MainWindow &window)
    {
        const int before = received(logPath).size();
        UserInput::click(window.form()->writeConfigButton);
        if (!QTest::qWaitFor([&] { return received(logPath).mid(before).contains(QStringLiteral("RELOAD")); }, 15000))
            return {QStringLiteral("no RELOAD")};
        // On USB the restarting tracker leaves the port list and comes back.
        if (!QTest::qWaitFor([&] { return window.state() == DEV_DISCONNECTED; }, 5000))
            return {QStringLiteral("still connected")};
        tracker->unplug();
        if (!tracker->plug() || !QTest::qWaitFor([&] { return ready(window); }, 60000))
            return {QStringLiteral("not read again")};
        const QStringList written = received(logPath).mid(before);
        return setLines(written.mid(0, written.indexOf(QStringLiteral("RELOAD")) + 1));
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        logPath = dir.filePath(QStringLiteral("trksim.log"));
        tracker = std::make_unique<PtyTracker>(
            dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
            QStringList{QStringLiteral("--log"), logPath, QStringLiteral("--fixture"),
                        QStringLiteral(TEST_FIXTURES_DIR "/config/iopages.fixture")});
        QVERIFY(tracker->plug());
        ExtraPorts::offer({tracker->portEntry()});
    }

    void cleanupTestCase()
    {
        ExtraPorts::withdraw();
        tracker.reset();
    }

    void inputsAndSensorsWritten()
    {
        PromptScript prompts;
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        QTRY_VERIFY_WITH_TIMEOUT(ready(window), 30000);
        QCOMPARE(ui->in1comboBox->currentData().value<IN_MODE>().value, QStringLiteral("D"));
        QCOMPARE(ui->lls_adr1->text(), QStringLiteral("3"));

        // One mode, one speed and one address changed: three lines, then the restart.
        chooseMode(ui->in1comboBox, QStringLiteral("A"));
        ui->rs485SpeedComboBox->setCurrentText(QStringLiteral("19200"));
        ui->lls_adr1->setText(QStringLiteral("9"));
        QStringList lines = write(window);
        QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("RELOAD"));
        lines.removeLast();
        lines.sort();
        QCOMPARE(lines, (QStringList{"LLS485 5,9,", "RS485 1,19200,0", "SETINPUTS D,A,A,N,N,N"}));

        // Every address emptied: the list's empty form.
        for (int n = 0; n < 7; ++n)
            window.findChild<QLineEdit *>(QStringLiteral("lls_adr%1").arg(n))->clear();
        QCOMPARE(write(window), (QStringList{"LLS485 -", "RELOAD"}));

        // A generated beacon UUID is one that others read back unchanged.
        QTest::mouseClick(ui->genUuidPushButton, Qt::LeftButton);
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys,uuid; s=sys.argv[1]; sys.exit(0 if str(uuid.UUID(s)).upper()==s else 1)"),
                      ui->bleIdBeaconUuidLineEdit->text()});
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.exitCode(), 0);
    }
};

QTEST_MAIN(TestIoPagesRoad)
#include "tst_iopagesroad.moc"
