#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

// One way of reaching the tracker. DeviceInterface talks to the tracker only
// through objects of this kind: the USB serial port, Bluetooth and the
// configuration server each have one, and tests put an in-process fake in
// their place.
//
// The transport moves bytes and nothing else: DeviceInterface decides the line
// end of every line it sends. A transport that enciphers (the configuration
// server) does so inside write() and readAll().
class TrackerTransport : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Usb, Bluetooth, Server };
    Q_ENUM(Kind)

    using QObject::QObject;

    virtual Kind kind() const = 0;

    // Opens the link for reading and writing; true when it is open afterwards.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Puts the bytes on the link; false when they could not be written.
    virtual bool write(const QByteArray &bytes) = 0;
    // Takes everything received so far (deciphered where the link enciphers).
    virtual QByteArray readAll() = 0;

    // The name of the port in use; only the USB link has one.
    virtual QString portName() const { return QString(); }
    virtual void setPortName(const QString &) {}
    // Forgets a reported port error (USB only).
    virtual void clearError() {}

signals:
    void readyRead();
    // Errors of the USB serial port; other links report their own way.
    void portError(QSerialPort::SerialPortError error);
};
