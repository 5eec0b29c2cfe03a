/*
 * Puts a QSerialPort behind the tracker transport interface, for a tracker attached by USB.
 */
#pragma once

#include "trackertransport.h"

#include <QSerialPort>

// The tracker's USB virtual serial port, opened at 115200 baud, 8N1.
class SerialPortTransport : public TrackerTransport
{
    Q_OBJECT

public:
    explicit SerialPortTransport(QObject *parent = nullptr);
    ~SerialPortTransport() override;

    Kind kind() const override { return Kind::Usb; }
    // Needs a port name set beforehand: with an empty one it returns false. On a port already open
    // it returns true and changes nothing.
    bool open() override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    QString portName() const override;
    void setPortName(const QString &name) override;
    void clearError() override;

    static constexpr qint32 baudRate = 115200;

private:
    QSerialPort port;
};
