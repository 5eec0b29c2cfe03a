#pragma once

#include <QString>

// What the link core needs of the command side that drives it (the link's
// facade, commands/deviceinterface.h). The link knows lines, request ids as
// plain numbers and its own states; what a request means, how its secrets
// are masked and what follows an answer or a silence the command side says.
class LinkClient
{
public:
    // How a line that goes out is shown and logged: its secret values masked.
    virtual QString shownCommand(const QString &line) const = 0;
    // How a received line is shown and logged: the secret values of the
    // line in flight and of read answers masked.
    virtual QString shownAnswer(const QString &line) const = 0;
    // One line for the terminal (HTML).
    virtual void terminalLine(const QString &html) = 0;
    // The modem state a received line reports ("MODEM: State=").
    virtual void modemState(const QString &state) = 0;

    // While true nothing is read: what arrives waits in the transport (the
    // answers of a batch are being handed over).
    virtual bool holdsReceiving() const = 0;
    // A complete answer to the outstanding request (LinkCore::answer()).
    virtual void answerArrived() = 0;
    // False for an answer that cannot belong to the outstanding request (the
    // late answer of an earlier one): it is logged and dropped, and the
    // request goes on waiting for its own.
    virtual bool answerFitsPending(const QString &line) const
    {
        Q_UNUSED(line)
        return true;
    }
    // A line of the tracker's own log output arrived (it answers nothing).
    virtual void trackerLogLine(const QString &line) = 0;

    // The outstanding request went unanswered for its period. True when its
    // silence ends it at once (the command side has reported it): no resend,
    // no question.
    virtual bool silenceEndsRequest(quint16 request) = 0;
    // A resend after a silence: the line again in write mode, the request
    // of the id in read mode.
    virtual void resendLine(const QString &line) = 0;
    virtual void resendRequest(quint16 request) = 0;
    // The resends are used up: the user is asked how to go on.
    virtual void askAfterSilence() = 0;

    // The link is ready for a configuration read (a port opened, the
    // Bluetooth link up, the server's "PING").
    virtual void readWanted() = 0;
    // The link is gone or dropped: nothing of the exchange under way on it
    // may be handled later.
    virtual void exchangeForgotten() = 0;

protected:
    ~LinkClient() = default;
};
