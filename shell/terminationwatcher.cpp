/*
 * Carries SIGTERM and SIGINT from signal context into the Qt event loop. The handler writes a byte
 * to one end of a socket pair, the notifier wakes on the other, and readSignal() emits
 * terminationRequested(). The pair and the handlers belong to the whole process, so only one
 * watcher may live at a time.
 */
#include "shell/terminationwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write to this pipe; the notifier reads it in the
// GUI thread.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
    // On failure the notifier stays null, which tells the destructor that there is nothing to
    // undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    // A parent may have started us with these signals blocked.
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigaddset(&termination, SIGINT);
    ::pthread_sigmask(SIG_UNBLOCK, &termination, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    if (!notifier)
        return;
    // Default handling returns before the descriptors close, so that no late signal writes to a
    // closed one.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    delete notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationWatcher::readSignal()
{
    char byte = 0;
    // Takes one byte per activation; two quick signals therefore emit twice.
    [[maybe_unused]] const ssize_t count = ::read(signalPipe[1], &byte, 1);
    emit terminationRequested();
}
