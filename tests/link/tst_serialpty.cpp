// End to end over a real serial port: tools/trksim serves the simulated
// tracker on a pseudo-terminal and DeviceInterface opens it with QSerialPort.

#include "commands/deviceinterface.h"
#include "link/serialporttransport.h"

#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

class TestSerialPty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void whoRoundTripAndUnplug();
    void writtenLineIsOnTheWireAtOnce();

private:
    QString startTrackerOnPty();

    QProcess trksim;
};

void TestSerialPty::init()
{
    trksim.setProgram(QStringLiteral(TEST_BINARY_DIR "/trksim"));
    trksim.setArguments({QStringLiteral("--pty"), QStringLiteral("--serial"), QStringLiteral("AVL0099887")});
}

void TestSerialPty::cleanup()
{
    if (trksim.state() != QProcess::NotRunning) {
        trksim.terminate();
        trksim.waitForFinished(3000);
    }
}

// A line written reaches the other end of the port before the event loop
// runs again: a busy window (repaints queued) does not hold it back.
void TestSerialPty::writtenLineIsOnTheWireAtOnce()
{
    int master = -1;
    int slave = -1;
    char name[128] = {};
    QVERIFY(::openpty(&master, &slave, name, nullptr, nullptr) == 0);
    termios raw{};
    ::tcgetattr(master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master, TCSANOW, &raw);

    SerialPortTransport port;
    port.setPortName(QString::fromLocal8Bit(name));
    QVERIFY(port.open());
    QVERIFY(port.write("WHO\r\n"));

    // No event is handled in between; the bytes are awaited on the descriptor.
    QByteArray arrived;
    pollfd readable{master, POLLIN, 0};
    while (arrived.size() < 5 && ::poll(&readable, 1, 5000) > 0) {
        char buffer[64];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0)
            break;
        arrived.append(buffer, int(got));
    }
    port.close();
    ::close(slave);
    ::close(master);
    QCOMPARE(arrived, QByteArray("WHO\r\n"));
}

QString TestSerialPty::startTrackerOnPty()
{
    trksim.start();
    if (!trksim.waitForStarted(5000))
        return QString();
    for (int i = 0; i < 50 && !trksim.canReadLine(); ++i)
        trksim.waitForReadyRead(100);
    const QString line = QString::fromUtf8(trksim.readLine()).trimmed();
    return line.startsWith(QLatin1String("PTY ")) ? line.mid(4) : QString();
}

void TestSerialPty::whoRoundTripAndUnplug()
{
    const QString path = startTrackerOnPty();
    QVERIFY2(!path.isEmpty(), "trksim printed no pseudo-terminal");

    DeviceInterface link;
    // What the state display does with the states it is shown.
    connect(&link, &DeviceInterface::changeDeviceStatus, &link, [&link](DevStates state) {
        if (state == DEV_CONNECTED || state == DEV_READY)
            link.setDeviceConnected(true);
        else if (state == DEV_DISCONNECTED)
            link.setDeviceConnected(false);
    });
    QSignalSpy states(&link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy answers(&link, &DeviceInterface::answerComplete);

    link.transport(TrackerTransport::Kind::Usb)->setPortName(path);
    link.readConfiguration();
    QVERIFY(link.transport(TrackerTransport::Kind::Usb)->isOpen());
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_CONNECTED);

    // The port runs at 115200 baud.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios tio;
    QCOMPARE(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    QCOMPARE(cfgetospeed(&tio), speed_t(B115200));

    QTRY_VERIFY_WITH_TIMEOUT(answers.count() >= 1, 5000);
    QCOMPARE(answers.at(0).at(0).toInt(), int(CMD_WHO_READ));
    QVERIFY(answers.at(0).at(1).toString().contains(QStringLiteral("SN: AVL0099887")));
    // The login follows the identification; let it end before the next request.
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 5000);
    QCOMPARE(answers.at(1).at(0).toInt(), int(CMD_AUTH_EXEC));

    // Unplugging: the tracker's side of the line goes away while a request waits.
    link.setPendingCommand(CMD_NAME_READ);
    QVERIFY(link.writeCommand(QStringLiteral("NAME")));
    trksim.terminate();
    QVERIFY(trksim.waitForFinished(3000));

    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && states.last().at(0).value<DevStates>() == DEV_DISCONNECTED, 5000);
    QCOMPARE(link.pendingCommand(), quint16(CMD_NONE));
    QVERIFY(!link.getDeviceWaitAnswerState());
    QVERIFY(!link.transport(TrackerTransport::Kind::Usb)->isOpen());
    QVERIFY(!link.isDeviceConnected());

    // Sending now fails quietly instead of reaching a dead port.
    QVERIFY(!link.writeCommand(QStringLiteral("WHO")));
}

QTEST_MAIN(TestSerialPty)
#include "tst_serialpty.moc"
