// The real program under Xvfb on a machine without BlueZ: a system bus of its
// own with nobody owning org.bluez. The Bluetooth worker starts, finds no
// radio, and ends in order when the program is closed.
#include "privatebus.h"
#include "programprocess.h"

#include <QTemporaryDir>
#include <QtTest>

class TestBtProgram : public QObject
{
    Q_OBJECT

private slots:
    void noRadioAndACleanEnd();
};

void TestBtProgram::noRadioAndACleanEnd()
{
    PrivateBus bus;
    QVERIFY2(bus.start(), "dbus-daemon is one of the dependencies");

    QTemporaryDir home;
    ProgramOptions options;
    options.home = home.path();
    options.output = ProgramOptions::Output::LogOnly;
    options.onScreen = true;
    options.environment = {{QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address()}};
    ProgramProcess program(options);
    QVERIFY(program.start());
    const auto logged = [&program](const QString &text) { return !program.linesFrom(0).filter(text).isEmpty(); };

    QVERIFY2(program.waitFor(QStringLiteral("No Bluetooth radio found"), 20000) >= 0, qPrintable(program.tail(30)));

    QVERIFY(program.terminate());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(logged(QStringLiteral("Bluetooth worker destroyed")), qPrintable(program.tail(30)));
    QVERIFY2(logged(QStringLiteral("BT thread deleted")), qPrintable(program.tail(30)));
}

QTEST_GUILESS_MAIN(TestBtProgram)
#include "tst_btprogram.moc"
