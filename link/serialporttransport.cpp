#include "serialporttransport.h"

#include "link/linerules.h"

SerialPortTransport::SerialPortTransport(QObject *parent)
    : TrackerTransport(parent)
{
    connect(&port, &QSerialPort::readyRead, this, [this] {
        emit readyRead();
        // Bytes that came while a handling of the last ones ran an event loop
        // of its own were not announced (the port does not announce from
        // within its own announcement): they are taken now.
        if (port.isOpen() && port.bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &TrackerTransport::readyRead, Qt::QueuedConnection);
    });
    // Taken as it comes: what a tracker sends without end waits in the
    // system's buffers, not in the program's memory.
    port.setReadBufferSize(LineRules::maxAnswerBytes());
    connect(&port, &QSerialPort::errorOccurred, this, &TrackerTransport::portError);
}

SerialPortTransport::~SerialPortTransport()
{
    // Closing in the destructor of QSerialPort would report through a
    // half-destroyed object.
    port.disconnect(this);
    if (port.isOpen())
        port.close();
}

bool SerialPortTransport::open()
{
    if (port.isOpen())
        return true;
    if (port.portName().isEmpty())
        return false; // no tracker chosen (yet, or any more)
    port.setBaudRate(baudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // What the tracker sent while the port was closed (its last answers, a
    // restart's output) answers nothing that goes out from now on.
    port.clear(QSerialPort::Input);
    return true;
}

void SerialPortTransport::close()
{
    if (port.isOpen())
        port.close();
}

bool SerialPortTransport::isOpen() const
{
    return port.isOpen();
}

bool SerialPortTransport::write(const QByteArray &bytes)
{
    if (port.write(bytes) != bytes.size())
        return false;
    // Onto the wire now: left to the event loop, the line would wait behind
    // whatever the window has queued (the repaints of a busy console).
    port.flush();
    return true;
}

QByteArray SerialPortTransport::readAll()
{
    return port.readAll();
}

QString SerialPortTransport::portName() const
{
    return port.portName();
}

void SerialPortTransport::setPortName(const QString &name)
{
    port.setPortName(name);
}

void SerialPortTransport::clearError()
{
    port.clearError();
}
