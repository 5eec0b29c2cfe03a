#pragma once

#include "link/trackertransport.h"

#include <QPointer>

class BtWorker;

// The Bluetooth link as DeviceInterface sees it, made when a link comes up.
// Writes and the close are handed to the worker's thread (queued); readAll()
// takes what the worker has received; the worker's readyRead() arrives here
// queued, in the GUI thread.
class BluetoothTransport : public TrackerTransport
{
    Q_OBJECT

public:
    explicit BluetoothTransport(BtWorker *worker, QObject *parent = nullptr);

    Kind kind() const override { return Kind::Bluetooth; }
    // The worker opens the link; this object exists once it is up.
    bool open() override { return isOpen(); }
    void close() override;
    bool isOpen() const override { return linkOpen && worker; }
    bool write(const QByteArray &bytes) override;
    QByteArray readAll() override;

private:
    QPointer<BtWorker> worker;
    bool linkOpen = true;
};
