// LinkCore: receiving, and the questions the link waits on. The link emits a
// question and, for a question, waits in the state QuestionWait keeps; the
// window asks and brings the choice back with answerQuestion().
#include "linkcore.h"

#include "core/clock.h"
#include "link/linkclient.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <utility>

// ---- Receiving ----

void LinkCore::presentAnswer(const QString &line)
{
    ++debugMsgCount;
    const QString colour = LineRules::answerLineColour(line, colorConsoleMessages);
    if (const auto state = LineRules::modemStateFromLine(line))
        client.modemState(*state);
    QString escaped = line.toHtmlEscaped();
    escaped.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    client.terminalLine(QStringLiteral("<font color=green>&lt; </font><font color=") + colour + QLatin1Char('>')
                        + escaped + QStringLiteral("</font>"));
    qDebug().noquote() << QStringLiteral("Answer: ") + line + QStringLiteral("/C:10");
}

QString LinkCore::shownForm(const QString &line) const
{
    // A tracker that echoes what it is sent repeats a secret line: the echo
    // is hidden like the line itself. Secrets of the echo in flight and of
    // read answers are masked.
    const bool echoesSecret = std::any_of(
        secretEchoes.cbegin(), secretEchoes.cend(),
        [&line](const QString &echo) { return line.contains(echo, Qt::CaseInsensitive); });
    if (echoesSecret)
        return LineRules::hiddenCommandText;
    return client.shownAnswer(line);
}

void LinkCore::rememberSecretLine(const QString &line)
{
    for (const QString &echo : LineRules::echoForms(line)) {
        secretEchoes.removeAll(echo);
        secretEchoes.append(echo);
    }
    while (secretEchoes.size() > maxSecretEchoes)
        secretEchoes.removeFirst();
}

void LinkCore::expectAnswerTo(const QString &line)
{
    const LineRules::AnswerLimit limit = LineRules::answerLimit(line);
    receivedLines.setLimit(limit.bytes, limit.keepsHead ? LineSplitter::Overflow::KeepHead
                                                        : LineSplitter::Overflow::Drop);
}

void LinkCore::forgetReceived()
{
    receivedLines.clear();
    awaitedEcho.clear();
    ++receiveEpoch;
}

bool LinkCore::takeFirstLogLine()
{
    if (logOffAsked)
        return false;
    logOffAsked = true;
    return true;
}

void LinkCore::readComPortData()
{
    if (client.holdsReceiving())
        return;

    TrackerTransport *source = receivingTransport();
    if (!source)
        return;
    const QByteArray received = source->readAll();
    ++receiveRounds;
    // Until the server's first notice only a notice is valid: whatever else
    // comes is counted, not shown or logged (serverSilent() says how much).
    const bool screening = awaitingServerNotice();
    if (screening)
        bytesBeforeNotice += received.size();
    else if (source->kind() == TrackerTransport::Kind::Server)
        qDebug().noquote() << QStringLiteral("Socket bytes available: %1/C:15").arg(received.size());

    const LineSplitter::Lines cut = receivedLines.feed(received);
    if (cut.dropped > 0 && !screening) {
        // The request it may have answered goes on to its time-out or resend.
        qWarning().noquote() << QStringLiteral("Received line longer than %1 bytes dropped/C:12")
                                    .arg(receivedLines.maxLineBytes());
    }
    const quint64 epoch = receiveEpoch;
    for (int i = 0; i < cut.lines.size(); ++i) {
        if (epoch != receiveEpoch)
            break; // the link or its exchange ended: nothing more of it is handled
        const QByteArray &line = cut.lines.at(i);
        if (awaitingServerNotice() && !LineRules::serverNotice(QString::fromUtf8(line)))
            continue;
        const bool lineCut = cut.cut.contains(i);
        if (lineCut) {
            qWarning().noquote() << QStringLiteral("Received line longer than %1 bytes cut there/C:12")
                                        .arg(line.size());
        }
        handleReceivedLine(line, lineCut);
    }
}

void LinkCore::handleReceivedLine(const QByteArray &line, bool lineCut)
{
    answerText = QString::fromUtf8(line);
    answerWasCut = lineCut;

    // What is shown and logged; the line itself reaches the parser unchanged.
    const QString shown = shownForm(answerText);
    appendToBinLog((shown == answerText ? line : shown.toUtf8()) + "\r\n");

    if (!awaitedEcho.isEmpty() && answerText == awaitedEcho) {
        // The tracker repeats the line it was sent before it answers: not the
        // answer, which is still awaited (its timer keeps running).
        awaitedEcho.clear();
        presentAnswer(shown);
        return;
    }

    const bool binary = hidenLogs && LineRules::binaryAnswer(answerText);
    const bool logLine = !binary && LineRules::isTrackerLogText(answerText);
    if (!logLine && !binary && !client.answerFitsPending(answerText)) {
        // Never paired with a later request: its own answer is still awaited.
        presentAnswer(shown);
        qWarning().noquote() << QStringLiteral("Answer that belongs to no pending request dropped (request %1)/C:12")
                                    .arg(pendingId);
        return;
    }
    if (!logLine) {
        awaitedEcho.clear(); // answered: a later line that looks like it is an answer
        answerTimer->stop();
        emit deviceAnswerWaitCancel();
        retryCount = 0;
    }

    if (binary) {
        client.terminalLine(QStringLiteral("<font color=green>&lt; </font>Binary answer."));
        qDebug().noquote() << "Answer: Hiden or binary answer.";
    } else {
        presentAnswer(shown);
    }

    if (logLine) {
        // The tracker's own log output, not an answer. An awaited answer is
        // still awaited: its timer keeps running, so its silence still counts.
        client.trackerLogLine(answerText);
        return;
    }

    if (remoteMode) {
        if (const auto notice = LineRules::serverNotice(answerText)) {
            serverNoticeTimer->stop();
            emit changeDeviceStatus(notice->state);
            if (notice->closesLink)
                closeRemoteSocket();
            else
                client.readWanted();
            return;
        }
    }

    if (questionWait.isOpen()) {
        // Handled once the user has chosen.
        if (questionWait.hold(answerText))
            qDebug().noquote() << "Answer held until the user has chosen/C:16";
        else
            qDebug().noquote() << "Further answer while the user is asked dropped/C:12";
        return;
    }
    deliverAnswer();
}

void LinkCore::deliverAnswer()
{
    if (writeMode)
        writeAnswer = answerText;
    client.answerArrived();
}

void LinkCore::deliverHeld(const QString &answer)
{
    answerText = answer;
    answerWasCut = false;
    deliverAnswer();
}

// ---- Questions ----

void LinkCore::raiseQuestion(LinkQuestion::Topic topic, const Prompt::Request &request, Choice then,
                             std::function<void()> dropped)
{
    if (questionWait.isOpen()) {
        qWarning().noquote() << "A question was still open when another came; it is dropped/C:12";
        dropOpenQuestion();
    }
    // The wait for the user is no silence of the tracker: the answer timer
    // stops, and starts again only if the exchange goes on.
    timerPeriodAfterChoice = answerTimer->isActive() ? answerPeriodMs : 0;
    answerTimer->stop();

    LinkQuestion question;
    question.id = questionWait.open(topic, pendingId);
    question.topic = topic;
    question.request = request;
    afterChoice = std::move(then);
    afterDrop = std::move(dropped);
    qDebug().noquote() << QStringLiteral("Waiting for the user: ") + request.title + QStringLiteral("/C:16");
    emit questionRaised(question);
}

void LinkCore::notify(Prompt::Kind kind, const QString &title, const QString &text)
{
    LinkQuestion notice;
    notice.request = {kind, title, text, Prompt::Ok, Prompt::Ok};
    emit questionRaised(notice);
}

void LinkCore::answerQuestion(int id, Prompt::Button choice)
{
    if (!questionWait.isOpen() || questionWait.id() != id) {
        qDebug().noquote() << QStringLiteral("Choice for question %1 ignored: it is no longer open").arg(id);
        return;
    }
    const LinkQuestion::Topic topic = questionWait.topic();
    const bool sameRequest = pendingId == questionWait.pendingAtOpen();
    std::optional<QString> held = questionWait.close();
    const Choice then = std::exchange(afterChoice, Choice());
    afterDrop = nullptr;
    const bool yes = choice == Prompt::Yes;
    qDebug().noquote() << QStringLiteral("The user chose: ") + (yes ? QStringLiteral("yes") : QStringLiteral("no"));

    if (topic == LinkQuestion::Topic::NoAnswer && held && !sameRequest) {
        // Another request went out while the user was asked: the answer is
        // not that of the request the question was about.
        qDebug().noquote() << "The answer held during the question belongs to another request; dropped";
        held.reset();
    }
    if (then)
        then(yes, std::move(held));
    timerPeriodAfterChoice = 0;
    // The question was part of the exchange: what waits for the link looks again.
    emit deviceAnswerWaitCancel();
}

void LinkCore::dropOpenQuestion()
{
    if (!questionWait.isOpen())
        return;
    const int id = questionWait.id();
    afterChoice = nullptr;
    if (const std::function<void()> dropped = std::exchange(afterDrop, nullptr))
        dropped();
    if (const std::optional<QString> held = questionWait.close())
        qDebug().noquote() << "The answer held during the question is dropped with it";
    timerPeriodAfterChoice = 0;
    qDebug().noquote() << QStringLiteral("Question %1 dropped: it needs no answer any more/C:16").arg(id);
    emit questionDropped(id);
    emit deviceAnswerWaitCancel();
}

void LinkCore::startAnswerTimer(int periodMs)
{
    if (questionWait.isOpen()) {
        // A request sent while the user is asked is timed once the choice is made.
        timerPeriodAfterChoice = periodMs;
        return;
    }
    answerPeriodMs = periodMs;
    Clock::start(answerTimer, periodMs);
}
