/*
 * Hands single answer lines to the device link and names what the link did next. The constructor
 * prepares the link for the chosen mode, answer() or readThroughWalk() feeds it, and outcome()
 * judges the wire, the reported states and the asked-once flag together.
 */
#include "answerrig.h"

#include "commands/answercontext.h"

#include <QJsonDocument>
#include <QObject>

#include <algorithm>

namespace {

LinkRig::Tracker trackerOf(AnswerRig::Mode mode)
{
    return mode == AnswerRig::Mode::Injected ? LinkRig::Tracker::Silent : LinkRig::Tracker::Answers;
}

} // namespace

AnswerRig::AnswerRig(Mode mode)
    : LinkRig(trackerOf(mode)), mode(mode)
{
    if (mode == Mode::Injected)
        readList = {CMD_NAME_READ};
    // The list is read again at each call, so readThroughWalk() can replace it after construction.
    link.setReadList([this] { return readList; }, [] { return false; });
    QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
        if (state == DEV_CONNECTED)
            link.setDeviceConnected(true);
    });
    link.setDeviceConnected(true);
}

void AnswerRig::answer(quint16 id, bool writeMode, const QString &line)
{
    // The chosen request stands in for whatever the rig sent before it: that
    // one is no longer awaited.
    answered();
    link.setPendingCommand(id);
    link.setWriteMode(writeMode);
    if (mode == Mode::Injected && !writeMode)
        AnswerContext(link).loadReadList();
    if (mode == Mode::Live)
        usb->writes.clear();
    // The line goes in as raw bytes, so it needs its own line ending.
    usb->inject(line.toUtf8() + "\r\n");
}

QStringList AnswerRig::readThroughWalk(quint16 id, const QString &request, const QString &answer)
{
    tracker.setAnswer(request, answer);
    tracker.setAnswer(QStringLiteral("NAME"), QStringLiteral("NAME=Van"));
    readList = {CMD_NAME_READ, id};
    // Watching starts before the read, and count() is asked before wait(), because wait() notices
    // only signals that come after it is called.
    QSignalSpy done(&link, &DeviceInterface::parceAnswerComplite);
    link.readConfiguration();
    if (!done.count() && !done.wait(3000))
        return {QStringLiteral("the read did not end")};
    return wire().mid(2); // after "WHO" and the login
}

bool AnswerRig::parseFlag()
{
    // A fresh context sees the flag set during an earlier answer, so the flag outlives any single
    // context.
    return AnswerContext(link).parseFlag();
}

QString AnswerRig::outcome(const QSignalSpy &states)
{
    // Looked at first, since a writer step decides the result whatever was sent. The spy must
    // watch a signal whose first argument is the state.
    const bool writerStep = std::any_of(states.begin(), states.end(), [](const QList<QVariant> &call) {
        return call.at(0).value<DevStates>() == DEV_READY;
    });
    const QStringList sent = wire();
    if (writerStep)
        return parseFlag() ? QStringLiteral("go on") : QStringLiteral("next");
    if (sent == QStringList{QStringLiteral("NAME")} && !parseFlag())
        return QStringLiteral("next");
    // The flag tells the cases apart: NAME sent with the flag clear is "next", with it set
    // "again:NAME".
    if (sent.size() == 1 && parseFlag())
        return QStringLiteral("again:") + sent.first();
    if (sent.isEmpty() && parseFlag() && link.isWriteMode() && link.getDeviceWaitAnswerState())
        return QStringLiteral("wait");
    if (sent.isEmpty() && !parseFlag())
        return QStringLiteral("none");
    return QStringLiteral("other: sent ") + sent.join(QLatin1Char('|'))
           + QStringLiteral(", flag %1").arg(parseFlag());
}

QJsonObject AnswerRig::json(const QString &text)
{
    // Text that is not a JSON object gives an empty object, not an error.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
