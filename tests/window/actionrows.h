#pragma once

#include "promptscript.h"
#include "ptytracker.h"

#include "shell/linkactions.h"
#include "shell/mainwindow.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class HistoryPager;
class QLineEdit;
class MainWindowForm;
class QSignalSpy;
class StatusPollController;

namespace ActionRows {
// What runs on the link when the user acts.
enum class Kind { Idle, Poll, Answer, Other };
} // namespace ActionRows

// The real window with trksim on a pseudo-terminal, read and ready, its
// status poll off until a case wants a cycle.
struct ActionRig
{
    // `options`: further trksim options (another latency, say).
    explicit ActionRig(const QStringList &options = {});
    ~ActionRig();
    bool start();

    MainWindowForm *ui() const;
    StatusPollController *poll() const;
    HistoryPager *pager() const;
    bool linkFree() const;
    // What the user started has ended: the tracker read, no answer owed
    // but the status poll's and no action waiting.
    bool settled(int timeoutMs = 30000);

    // Puts the link into the kind of exchange a case is tried against.
    bool bring(ActionRows::Kind kind);
    // The latency of trksim applies from the first black box request on:
    // one is asked, and the answers after it come slowly.
    bool slowed();
    // Started (slowed when `slow`), the main server's host edited and the
    // status poll's cycle running: an edit to write while the tracker is busy.
    bool startEditedWhilePolled(bool slow = false);
    // Write (confirmed) and Read (the edits kept over it) clicked one after
    // the other, as a user does who does not wait.
    void writeThenRead();
    // Another exchange's end: the black box read stopped by the user.
    void endOther();
    // The lines trksim saw cross an owed answer.
    QStringList crossings();
    // A value typed into a field and confirmed, as the user edits.
    bool typeInto(int page, QLineEdit *field, const QString &text);
    // The main server's host edited: the servers group is to be written.
    bool editServer();
    // The requests trksim has received since `from`.
    QStringList sentSince(int from);

    QTemporaryDir home;
    PromptScript prompts{{Prompt::Yes}};
    PtyTracker tracker;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> claimed; // LinkClaims::claimed
    std::unique_ptr<QSignalSpy> ran;     // LinkClaims::ran
};

namespace ActionRows {

// What the user does for one action: what comes first (a sensor chosen, a
// password typed; false when the window does not allow it), then the act
// itself (a click, a choice, a close). An action no user can reach on this
// window says why instead.
struct Trigger
{
    Trigger(LinkAction action, std::function<bool(ActionRig &)> prepare, std::function<void(ActionRig &)> act,
            QString reason = {}, QString notAgainstTheRead = {})
        : action(action), prepare(std::move(prepare)), act(std::move(act)), reason(std::move(reason)),
          notAgainstTheRead(std::move(notAgainstTheRead))
    {
    }

    LinkAction action;
    std::function<bool(ActionRig &)> prepare;
    std::function<void(ActionRig &)> act;
    QString reason;
    // Why the action is not tried against the black box read, when it is not.
    QString notAgainstTheRead;
};

const Trigger *triggerOf(LinkAction action);

} // namespace ActionRows
