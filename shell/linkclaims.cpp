/*
 * Gives the actions that need the link their turn on it. claim() settles an action at once when
 * nobody is queued and decide() names no wait; otherwise it appends the action to the queue.
 * linkMayBeFree() posts serve(), which decides again for the head and goes on until the queue is
 * empty or its head must wait. One timer, bound, times the wait at the head, and boundFor holds
 * the kind of wait it was started for. When it runs out, boundPassed() gives the head up and
 * serves the next.
 */
#include "shell/linkclaims.h"

#include "core/clock.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {

QString nameOf(LinkAction action)
{
    return QLatin1String(LinkActions::row(action).name);
}

const char *waitText(LinkActions::Step step)
{
    switch (step) {
    case LinkActions::Step::WaitCycle: return "the status poll's cycle";
    case LinkActions::Step::WaitAnswer: return "the answer awaited";
    default: return "the exchange running";
    }
}

// These three steps keep a claim in the queue; the other four end it, sent or not.
bool isWait(LinkActions::Step step)
{
    return step == LinkActions::Step::WaitCycle || step == LinkActions::Step::WaitAnswer
           || step == LinkActions::Step::WaitEnd;
}

} // namespace

LinkClaims::LinkClaims(std::function<Exchange()> running, std::function<int(Step)> boundMs, QObject *parent)
    : QObject(parent), running(std::move(running)), boundMs(std::move(boundMs)), bound(new QTimer(this))
{
    // One expiry gives up one claim; serve() starts the timer again if the next one has to wait.
    bound->setSingleShot(true);
    connect(bound, &QTimer::timeout, this, &LinkClaims::boundPassed);
}

LinkClaims::Outcome LinkClaims::claim(LinkAction action, QObject *owner, std::function<void()> go,
                                      std::function<void()> notSent)
{
    Claim claim{action, owner, owner != nullptr, std::move(go), std::move(notSent)};
    if (isWaiting(action)) {
        // A second press while the first waits: the first keeps its turn.
        qDebug().noquote() << QStringLiteral("%1 already waits for the link: asked once/C:14").arg(nameOf(action));
        emit claimed(action, Outcome::Dropped);
        drop(std::move(claim));
        return Outcome::Dropped;
    }
    const LinkActions::WhileBusy choice = LinkActions::row(action).choice;
    if (!queue.isEmpty() && choice == LinkActions::WhileBusy::Yield) {
        // The poll's cycle gives the actions waiting their turn first.
        emit claimed(action, Outcome::Dropped);
        drop(std::move(claim));
        return Outcome::Dropped;
    }
    // Someone is already in line, so this one is not decided for yet, even if the link is free
    // now, and the timer stays with the head.
    if (!queue.isEmpty()) {
        qDebug().noquote() << QStringLiteral("%1 waits behind %2/C:14").arg(nameOf(action), nameOf(queue.last().action));
        queue.append(std::move(claim));
        emit claimed(action, Outcome::Queued);
        return Outcome::Queued;
    }
    const Step step = LinkActions::decide(running(), choice);
    if (!isWait(step)) {
        const Outcome outcome = step == Step::Go ? Outcome::Ran : Outcome::Dropped;
        // Emitted before settle(), so listeners hear claimed before ran or refused, and before go
        // or notSent is called.
        emit claimed(action, outcome);
        settle(claim, step);
        return outcome;
    }
    qDebug().noquote() << QStringLiteral("%1 waits for %2/C:14").arg(nameOf(action), QLatin1String(waitText(step)));
    queue.append(std::move(claim));
    armBound(step);
    setWaiting(true);
    emit claimed(action, Outcome::Queued);
    return Outcome::Queued;
}

bool LinkClaims::isWaiting(LinkAction action) const
{
    return std::any_of(queue.cbegin(), queue.cend(), [action](const Claim &claim) { return claim.action == action; });
}

// Ends a claim for a step that is no wait. Go returns early, so go and notSent never both run; the
// refusing steps break out to the shared notSent call. A wait step returns false and leaves the
// claim as it was.
bool LinkClaims::settle(Claim &claim, Step step)
{
    switch (step) {
    case Step::Go:
        emit ran(claim.action);
        if (claim.go)
            claim.go();
        return true;
    case Step::Refuse:
        qWarning().noquote() << QStringLiteral("%1 not sent: another exchange runs/C:12").arg(nameOf(claim.action));
        emit refused(claim.action);
        break;
    case Step::Disabled:
        qWarning().noquote() << QStringLiteral("%1 not sent: its control waits for the exchange running/C:12")
                                    .arg(nameOf(claim.action));
        break;
    case Step::Skipped:
        // The poll's cycle that does not start says nothing: it comes again.
        if (LinkActions::row(claim.action).choice != LinkActions::WhileBusy::Yield)
            qDebug().noquote() << QStringLiteral("%1 goes without the tracker: another exchange runs/C:14")
                                      .arg(nameOf(claim.action));
        break;
    default:
        return false;
    }
    if (claim.notSent)
        claim.notSent();
    return true;
}

void LinkClaims::linkMayBeFree()
{
    if (queue.isEmpty() || servePosted)
        return;
    // Not from inside the handling that freed it: that handling may still
    // send the next step of its own exchange.
    servePosted = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before serving, so that a call to linkMayBeFree() made by an action now being
        // sent can post another round.
        servePosted = false;
        serve();
    });
}

void LinkClaims::serve()
{
    if (serving)
        return;
    serving = true;
    while (!queue.isEmpty()) {
        Claim &head = queue.first();
        // A null owner alone could also mean that none was given; ownerGiven tells the two apart.
        // Neither go nor notSent is called for a page that is gone.
        if (head.ownerGiven && !head.owner) {
            qDebug().noquote() << QStringLiteral("%1 dropped: its page is gone/C:14").arg(nameOf(head.action));
            queue.removeFirst();
            continue;
        }
        const Step step = LinkActions::decide(running(), LinkActions::row(head.action).choice);
        if (isWait(step)) {
            // The same kind of wait keeps its running timer, so repeated looks at the head do not
            // prolong it. A change, say from WaitCycle to WaitAnswer, starts a new bound.
            if (step != boundFor || !bound->isActive())
                armBound(step);
            break;
        }
        // Out of the queue before it runs, so its go may claim the same action again without being
        // taken for a second press.
        Claim next = queue.takeFirst();
        bound->stop();
        boundFor = Step::Go;
        // Only an action that had waited gets here; one that finds its controls off on arrival is
        // settled in claim() without this signal.
        if (step == Step::Disabled)
            emit overtaken(next.action);
        settle(next, step);
    }
    if (queue.isEmpty()) {
        bound->stop();
        boundFor = Step::Go;
        setWaiting(false);
    }
    serving = false;
}

void LinkClaims::armBound(Step step)
{
    boundFor = step;
    Clock::start(bound, boundMs(step));
}

void LinkClaims::boundPassed()
{
    if (queue.isEmpty())
        return;
    Claim late = queue.takeFirst();
    // Logged before boundFor is reset, because the text is taken from it.
    qWarning().noquote() << QStringLiteral("%1 not sent: %2 did not end in time/C:12")
                                .arg(nameOf(late.action), QLatin1String(waitText(boundFor)));
    boundFor = Step::Go;
    emit gaveUp(late.action);
    if (late.notSent && (!late.ownerGiven || late.owner))
        late.notSent();
    serve();
}

void LinkClaims::dropAll(const QString &why)
{
    bound->stop();
    boundFor = Step::Go;
    // The queue is emptied first, so a notSent that makes a new claim does not touch the list
    // being walked.
    const QList<Claim> waiting = std::exchange(queue, {});
    for (const Claim &claim : waiting) {
        qDebug().noquote() << QStringLiteral("%1 not sent: %2/C:14").arg(nameOf(claim.action), why);
        if (claim.notSent && (!claim.ownerGiven || claim.owner))
            claim.notSent();
    }
    setWaiting(false);
}

void LinkClaims::drop(Claim claim)
{
    if (claim.notSent && (!claim.ownerGiven || claim.owner))
        claim.notSent();
}

void LinkClaims::setWaiting(bool waiting)
{
    // Signals changes only: three actions queued one after another give a single true.
    if (waiting == waitingShown)
        return;
    waitingShown = waiting;
    emit waitingChanged(waiting);
}
