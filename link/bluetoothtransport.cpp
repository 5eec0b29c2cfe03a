/*
 * Passes the calls of a tracker transport on to a BtWorker, queuing sends and the close but
 * reading directly; once closed, it stays closed.
 */
#include "link/bluetoothtransport.h"

#include "link/btworker.h"

BluetoothTransport::BluetoothTransport(BtWorker *btWorker, QObject *parent)
    : TrackerTransport(parent),
      worker(btWorker)
{
    connect(worker, &BtWorker::readyRead, this, &TrackerTransport::readyRead);
}

void BluetoothTransport::close()
{
    if (!isOpen())
        return;
    // Cleared before the queued close runs, so writes are refused at once.
    linkOpen = false;
    QMetaObject::invokeMethod(worker, &BtWorker::closeBtDev, Qt::QueuedConnection);
}

bool BluetoothTransport::write(const QByteArray &bytes)
{
    if (!isOpen())
        return false;
    // True means queued, not sent.
    BtWorker *target = worker;
    // A failed send comes back as the worker's btDevConnected(false).
    return QMetaObject::invokeMethod(target, [target, bytes] { target->sendData(bytes); }, Qt::QueuedConnection);
}

QByteArray BluetoothTransport::readAll()
{
    return worker ? worker->takeReceivedData() : QByteArray();
}
