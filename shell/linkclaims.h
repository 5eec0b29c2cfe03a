#pragma once

#include "shell/linkactions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;

// The user's actions waiting for the link, in the order they were asked,
// and the window's own exchanges (the status poll's cycle, the steps that
// end what runs on the tracker). An action whose row lets it go now runs at
// once; the poll's cycle goes only on a free link with nobody waiting; one
// that must let the poll's cycle, an awaited answer or (a Wait row) another
// exchange end first waits here, and runs when the link comes free. Only the
// first in line is
// looked at, so a later action never overtakes or cancels an earlier one,
// and nothing spins an event loop of its own. Each wait has a bound; an
// action that does not run (refused, its control off, the bound passed, the
// tracker gone, the window closing) has its `notSent` called. No widgets
// here: the window says what runs on the link and tells the user.
class LinkClaims : public QObject
{
    Q_OBJECT

public:
    using Exchange = LinkActions::Exchange;
    using Step = LinkActions::Step;

    // What runs on the link now, and how long an action waits at most for it
    // to end (real milliseconds, through Clock).
    LinkClaims(std::function<Exchange()> running, std::function<int(Step)> boundMs, QObject *parent = nullptr);

    enum class Outcome {
        Ran,     // the action has run
        Queued,  // it runs when the link is free
        Dropped, // it will not run (notSent has run)
    };
    // `go` sends the action's request; `owner` gone drops it unsent.
    Outcome claim(LinkAction action, QObject *owner, std::function<void()> go, std::function<void()> notSent = {});

    bool isWaiting() const { return !queue.isEmpty(); }
    bool isWaiting(LinkAction action) const;

    // The link may have come free (a state shown, an answer come): the first
    // in line is looked at again once the event in progress has been handled.
    void linkMayBeFree();
    // Every waiting action is dropped unsent (the tracker has gone, the
    // window closes); `why` goes to the log.
    void dropAll(const QString &why);

signals:
    // What became of an action when it came, and when its request goes
    // (at once or after its wait): for the log's readers and the tests.
    void claimed(LinkAction action, LinkClaims::Outcome outcome);
    void ran(LinkAction action);
    // Actions wait: the status poll starts no new cycle until it is false.
    void waitingChanged(bool waiting);
    // The row refuses the action against the exchange running: tell the user.
    void refused(LinkAction action);
    // The wait ran past its bound: the action is not sent.
    void gaveUp(LinkAction action);
    // An action that waited is not sent: another exchange began meanwhile,
    // against which its controls are off. Tell the user what runs.
    void overtaken(LinkAction action);

private:
    struct Claim
    {
        LinkAction action;
        QPointer<QObject> owner;
        bool ownerGiven = false;
        std::function<void()> go;
        std::function<void()> notSent;
    };

    // Decides for `claim` now: true when it has run or been dropped.
    bool settle(Claim &claim, Step step);
    void serve();
    void armBound(Step step);
    void boundPassed();
    void drop(Claim claim);
    void setWaiting(bool waiting);

    std::function<Exchange()> running;
    std::function<int(Step)> boundMs;
    QList<Claim> queue;
    QTimer *bound = nullptr;
    Step boundFor = Step::Go;
    bool servePosted = false;
    bool serving = false;
    bool waitingShown = false;
};
Q_DECLARE_METATYPE(LinkClaims::Outcome)
