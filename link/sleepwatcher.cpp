/*
 * Turns logind's sleep signal into suspending() and resumed() for the rest of the program. start()
 * checks the bus, subscribes through a small D-Bus proxy and asks for the first lock; from then on
 * each signal arrives in prepareForSleep(). The lock is a file descriptor kept in delayLock:
 * holding it open delays sleep, and dropping it gives the lock up. The request is asynchronous, so
 * a lock is in place only once its reply has been handled.
 */
#include "link/sleepwatcher.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");

// logind's manager object: connecting to a signal declared here subscribes to
// the bus signal of that name.
class LogindManager : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    explicit LogindManager(QObject *parent)
        : QDBusAbstractInterface(logindService, logindPath, "org.freedesktop.login1.Manager",
                                 QDBusConnection::systemBus(), parent)
    {
    }

signals:
    void PrepareForSleep(bool start);
};

} // namespace

SleepWatcher::SleepWatcher(QObject *parent)
    : QObject(parent)
{
}

bool SleepWatcher::start()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(logindService).value())
        return false;
    auto *manager = new LogindManager(this);
    if (!manager->isValid())
        return false;
    // Connected before the lock is requested, so that no lock is held without a listener that
    // would release it.
    connect(manager, &LogindManager::PrepareForSleep, this, &SleepWatcher::prepareForSleep);
    takeDelayLock();
    return true;
}

void SleepWatcher::takeDelayLock()
{
    if (delayLock.isValid())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(logindService, logindPath, logindManager,
                                                       QStringLiteral("Inhibit"));
    // Inhibit takes, in this order, what is held back, who asks, why, and the mode.
    call << QStringLiteral("sleep") << QStringLiteral("Orvik7XX configurator")
         << QStringLiteral("Releasing the tracker's serial port") << QStringLiteral("delay");
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        // A refusal leaves delayLock empty: the notices still arrive, but sleep does not wait for
        // their handlers.
        if (reply.isValid())
            delayLock = reply.value();
        else
            qDebug().noquote() << "Sleep delay lock refused: " + reply.error().message();
        finished->deleteLater();
    });
}

void SleepWatcher::prepareForSleep(bool start)
{
    if (start) {
        // Handlers connected directly have finished when this returns; a queued one could run
        // after the lock is gone.
        emit suspending();
        // The port is released: the system may sleep now.
        delayLock = QDBusUnixFileDescriptor();
    } else {
        takeDelayLock();
        emit resumed();
    }
}

#include "sleepwatcher.moc"
