#pragma once

#include "commands/commandid.h"
#include "core/prompt.h"
#include "link/devstates.h"

#include <QString>
#include <QStringList>

class DeviceInterface;
class LinkCore;
class ReadWalk;

// What an answer handling may do with the link while it handles one answer.
// mainParser() builds one for every answer and hands it to the handling that
// the table selects for the outstanding request (see commands/README.md).
class AnswerContext
{
public:
    explicit AnswerContext(DeviceInterface &device);

    DeviceInterface &device() const { return dev; }

    // The outstanding request the answer belongs to.
    quint16 id() const;
    // The answer, one line without CR and LF; handlings may edit it in place.
    QString &answer();
    // The line the answer belongs to, as it was sent in write mode.
    const QString &sentLine() const;
    // Only the head of a longer answer arrived (a folder listing past the
    // link's ceiling, link/linerules.h).
    bool answerCut() const;

    bool writeMode() const;
    void setWriteMode(bool on);
    bool newProtocol() const;
    void setPending(quint16 id);

    // The asked-once flag of configuration answers (see notRecognised()).
    bool parseFlag() const;
    void clearParseFlag();
    // Position of the read walk in its list (counts down; -1: no walk).
    int readListPosition() const;
    // True while the parts of a batch answer are handed over one by one:
    // nothing may be asked alone then.
    bool inBatchHandOver() const;

    // Stores one group in the read copy (name, value, name, value ...).
    void addElement(const QString &group, const QStringList &fieldValuePairs);

    // The common pattern of a configuration answer, step 5: the answer was
    // recognised; clears the asked-once flag and takes the next step.
    void recognised();
    // Steps 4 and 5 in one: stores the group, then recognised().
    void storeGroup(const QString &group, const QStringList &fieldValuePairs);

    // The branch taken when the answer is not recognised. The first time the
    // read is asked once more (or, in write mode, the writer either waits for
    // another line or goes on at once); the second time the group is passed
    // over and the sequence goes on.
    enum class WhenUnrecognised {
        Waits,     // write mode: wait for another line under the same id
        GoesOnAtOnce, // write mode: go on with the next group at once
    };
    void notRecognised(WhenUnrecognised inWriteMode = WhenUnrecognised::Waits);

    // The next step of the running sequence: the configuration writer in
    // write mode, else the read walk.
    void nextStep();

    // Sends one request line under id (what a request operation does): for
    // walks that ask the next item of a list. Secret lines are never shown.
    void request(quint16 id, const QString &line);
    void requestSecret(quint16 id, const QString &line);
    // Repeats the request of id the way the read walk sends it; false when id
    // has no request of its own.
    bool repeatRequest(quint16 id);

    // For answers that must start in a certain way (a status or history
    // header): asks the same request again, at most `limit` times in a row
    // for the same id; false (and nothing sent) once the limit is used up.
    bool askAgainBounded(int limit = 2);
    // An unusable answer is treated as no answer: the answer time-out runs
    // again, so the request is resent and, in the end, the user is asked.
    void awaitAnotherAnswer();

    void report(DevStates state);
    // A message for the user, shown by the window; the link does not wait.
    void notify(Prompt::Kind kind, const QString &title, const QString &text);

    // Steps of the connection that belong to the read sequence.
    void loadReadList();   // the catalogue's read list for the firmware group
    void loginAccepted();  // batch mode decided, progress set, the walk starts
    void startLogin();     // the stored password is sent
    // The link after a restart or an erase answer.
    void closeLink();      // the active link, in its own way
    void closeSerialPort();
    void forgetSerialPort(); // the tracker comes back under a new port
    void startCanLogGuard(); // the CAN log capture has 10 s to deliver data
    void setDevPassword(const QString &password);
    QString newPassword() const;

private:
    // The answer belongs to the configuration read (one command a line, or
    // a batch of it handed over), not to a write, a status poll or a page.
    bool inConfigurationRead() const;
    // A read of the configuration passed over without its group.
    void passOver();

    DeviceInterface &dev;
    LinkCore &link;
    ReadWalk &walk;
};
