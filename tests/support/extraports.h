#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// How a test puts trackers of its own on USB: the ports the program lists
// besides the machine's own (PortListing::extraPortsVariable), one entry a
// tracker (PtyTracker::portEntry()).
namespace ExtraPorts {

// For a window of this process, from its next port search on.
void offer(const QStringList &entries);
void withdraw();

// For a program the test starts with `environment`; no entries: the
// program lists none beyond the machine's own, whatever the test's
// environment holds.
void offer(QProcessEnvironment &environment, const QStringList &entries);
// The test's own setting left out of `environment`.
void withdraw(QProcessEnvironment &environment);

} // namespace ExtraPorts
