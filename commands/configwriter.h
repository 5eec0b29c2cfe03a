#pragma once

#include "commands/changedsetcheck.h"
#include "commands/echocompare.h"
#include "commands/secretmask.h"

#include <QCoreApplication>
#include <QString>

class DeviceInterface;
class QJsonObject;

// The configuration writer: the changed set goes to the tracker one group at
// a time, in the key order of its JSON object (UTF-16 code units, so "can"
// comes before "can1", "canFilterMask" and "can_base"). Each group is one
// line; the answer parser calls step() again once the echo has been stored,
// the echo is compared with the line sent (the user is asked when they
// differ), and the write ends with "RELOAD". It writes through the link it
// belongs to and keeps the state of the write.
class ConfigWriter
{
    Q_DECLARE_TR_FUNCTIONS(DeviceInterface)

public:
    explicit ConfigWriter(DeviceInterface &dev);

    // Starts a write of the changed set (not owned; emptied group by group).
    // The whole set is checked first: a group that cannot be sent stops the
    // write before anything goes out.
    void start(QJsonObject *changedSet);
    // One step: compares the last echo, sends the next group of the changed
    // set or ends the write with "RELOAD".
    void step();

    // A received line as shown and logged while a line with secret values is
    // in flight: its echo carries them masked.
    QString maskedEcho(const QString &line) const { return echoMask.text(line); }
    // The write has ended: no line is in flight any more.
    void forgetMask() { echoMask = SecretMask(); }
    // How each field's value is checked before the first line goes out.
    void setFieldCheck(FieldCheck check) { fieldCheck = std::move(check); }
    // Where the user finds a field the check refuses (its page and label).
    void setFieldPlaces(FieldPlaces places) { fieldPlaces = std::move(places); }

private:
    void sendNextGroup();
    void askAboutMismatch(EchoComparison &comparison);
    void resumeAfterMismatch(bool goOn);
    void stop(const QString &reason);
    // False (and the write stopped, the user told) when a group of the set cannot be sent.
    bool wholeSetSendable();

    DeviceInterface &dev;
    QJsonObject *writeObject = nullptr; // the changed set being written
    int writtenCount = 0;               // groups taken so far (the progress)
    SecretMask echoMask;                // secret values of the line in flight, masked in its echo
    FieldCheck fieldCheck;
    FieldPlaces fieldPlaces;
};
