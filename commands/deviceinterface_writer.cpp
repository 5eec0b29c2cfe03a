#include "link/deviceinterface.h"

#include "commands/changedsetcheck.h"
#include "commands/echocompare.h"
#include "commands/setcommandbuilder.h"

#include <QDebug>
#include <QJsonObject>

// The configuration writer: the changed set goes to the tracker one group at a
// time, in the key order of its JSON object (UTF-16 code units, so "can" comes
// before "can1", "canFilterMask" and "can_base"). Each group is one line; the
// answer parser calls nextProcessParam() again once the echo has been stored,
// the echo is compared with the line sent, and the write ends with "RELOAD".

namespace {

enum class GroupStep {
    Send,          // the line goes out
    Skip,          // dropped with a log line, the write goes on
    StopUnknown,   // no set command for the key: the write ends with an error
    StopRefused,   // a value would change what the line does: the write ends
};

GroupStep stepFor(const SetCommand &command, const QList<int> &supported)
{
    switch (command.status) {
    case SetCommand::Status::NeverWritten:
        qDebug().noquote() << "The item is not recorded. Item rejected.";
        return GroupStep::Skip;
    case SetCommand::Status::Skipped:
        qDebug().noquote() << "Command not support in current fw/C:8";
        return GroupStep::Skip;
    case SetCommand::Status::Unknown:
        return GroupStep::StopUnknown;
    case SetCommand::Status::Ready:
    case SetCommand::Status::Refused:
        // A group the firmware does not take is dropped before its values matter.
        if (command.needsSupport && !supported.contains(int(command.writeId))) {
            qDebug().noquote() << "Command not support in current fw/C:8";
            return GroupStep::Skip;
        }
        if (command.status == SetCommand::Status::Refused)
            return GroupStep::StopRefused;
        if (command.line.isEmpty()) {
            // A network list without entries: an empty line would be no command at all.
            qDebug().noquote() << "The item holds nothing to write. Item skipped.";
            return GroupStep::Skip;
        }
        return GroupStep::Send;
    }
    return GroupStep::StopUnknown;
}

} // namespace

void DeviceInterface::nextProcessParam()
{
    if (questionWait.isOpen()) {
        // The choice of the user decides how the write goes on.
        qDebug().noquote() << "Write step while the user is asked ignored/C:12";
        return;
    }
    if (!writeMode)
        return; // the write has ended or was stopped: a late answer resumes nothing
    if (!writeObject) {
        // Write mode without a configuration write (another exchange switched
        // it on): there is nothing to write, and no reason to restart the tracker.
        writeMode = false;
        pendingCmd = CMD_NONE;
        emit changeDeviceStatus(DEV_READY);
        return;
    }

    // Without an echo there is nothing to compare: the user has chosen to go
    // on past a line the tracker left unanswered (writeAnswer is emptied
    // whenever a line goes out, so an older echo is never taken for its own).
    if (!lastCommand.isEmpty() && !writeAnswer.isEmpty()) {
        EchoComparison comparison = compareEcho(lastCommand, writeAnswer);
        if (comparison.askUser) {
            askAboutMismatch(comparison); // the write goes on or stops with the user's choice
            return;
        }
    }
    sendNextGroup();
}

void DeviceInterface::sendNextGroup()
{
    // Skipped groups are handled in this loop, so a long run of them does not
    // deepen the stack.
    for (;;) {
        if (writeObject->isEmpty()) {
            writeObject = nullptr; // nothing of this write may be taken up again
            echoMask = SecretMask();
            deviceWriteEnd();
            return;
        }

        const QString key = writeObject->begin().key();
        const QJsonObject group = writeObject->take(key).toObject();
        qDebug().noquote() << QStringLiteral("\nElement for write: ") + key + QStringLiteral("/C:9");
        ++writtenCount;
        emit setProgressValue(writtenCount);

        const SetCommand command = buildSetCommand(key, group, setCommandContext());

        switch (stepFor(command, walk.list())) {
        case GroupStep::Skip:
            lastCommand.clear();
            writeAnswer.clear();
            continue;
        // The write is stopped before the user is told: a line arriving while
        // the message is shown finds no write to go on with.
        case GroupStep::StopUnknown:
            writeObject->insert(key, group); // the change is kept for another write
            stopConfigWrite(QStringLiteral("no set command for ") + key);
            notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"),
                   tr("<p>Для настройки <strong>%1</strong> нет команды записи.</p>"
                      "<p>Запись конфигурации остановлена.</p>")
                       .arg(key.toHtmlEscaped()));
            return;
        case GroupStep::StopRefused:
            writeObject->insert(key, group);
            stopConfigWrite(QStringLiteral("the value of %1 in %2 holds a separator")
                                .arg(command.refusedField, key));
            notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"),
                   tr("<p>Значение <strong>%1</strong> настройки <strong>%2</strong> содержит "
                      "недопустимый символ (\"|\", \",\" или перевод строки).</p>"
                      "<p>Запись конфигурации остановлена.</p>")
                       .arg(command.refusedField.toHtmlEscaped(), key.toHtmlEscaped()));
            return;
        case GroupStep::Send:
            break;
        }

        // The echo compared next time belongs to this line and no other.
        lastCommand.clear();
        writeAnswer.clear();
        echoMask = command.secret ? SecretMask({}, {devPassword})
                                  : SecretMask::between(command.line, command.logLine);
        const bool sent = command.secret ? writeSecretCommand(command.line)
                                         : writeMaskedCommand(command.line, command.logLine);
        if (!sent) {
            writeObject->insert(key, group);
            stopConfigWrite(QStringLiteral("the line for ") + key + QStringLiteral(" could not be sent"));
            return;
        }
        pendingCmd = command.writeId;
        return;
    }
}

void DeviceInterface::askAboutMismatch(EchoComparison &comparison)
{
    for (int i = 0; i < comparison.rows.size(); ++i) {
        EchoComparison::Row &row = comparison.rows[i];
        row.sent = echoMask.field(row.sent, i);
        row.echoed = echoMask.field(row.echoed, i);
    }

    Prompt::Request question;
    question.kind = Prompt::Kind::Critical;
    question.title = tr("Ошибка записи конфигурации");
    question.text = mismatchQuestionHtml(
        comparison, tr("<p>Настройка: <strong>"),
        tr("<table><tbody><tr><td style=\"text-align: center;\">Ожидаемый параметр\t</td>"
           "<td style=\"text-align: center;\">Параметр в терминале</td></tr>"),
        tr("Продолжить запись конфигурации?"));
    question.buttons = Prompt::Yes | Prompt::No;
    raiseQuestion(LinkQuestion::Topic::EchoMismatch, question);
}

void DeviceInterface::resumeAfterMismatch(bool goOn)
{
    if (!goOn) {
        stopConfigWrite(QStringLiteral("the echo differs from the line sent"));
        return;
    }
    if (writeMode && writeObject)
        sendNextGroup();
}

void DeviceInterface::stopConfigWrite(const QString &reason)
{
    // The groups not taken stay in the changed set. Write mode ends and the
    // changed set is let go, so that no later answer hands a step to a write
    // that has been stopped.
    qWarning().noquote() << QStringLiteral("Write config stopped: ") + reason + QStringLiteral("/C:12");
    pendingCmd = CMD_NONE;
    writeMode = false;
    writeObject = nullptr;
    echoMask = SecretMask();
    answerTimer->stop();
    emit changeDeviceStatus(DEV_WRITE_ERROR);
}

SetCommandContext DeviceInterface::setCommandContext() const
{
    SetCommandContext context;
    context.newProtocol = newProtocol;
    context.devPassword = devPassword;
    context.netListMaxCount = netListMaxCount;
    return context;
}

// The whole set is checked before its first line goes out, so that a group
// that cannot be sent never leaves the tracker half written.
bool DeviceInterface::wholeSetSendable()
{
    const QList<ChangedSetProblem> problems = checkChangedSet(*writeObject, setCommandContext(), walk.list());
    if (problems.isEmpty())
        return true;
    QStringList names;
    for (const ChangedSetProblem &problem : problems)
        names << (problem.field.isEmpty() ? problem.group : problem.group + QLatin1Char('/') + problem.field);
    stopConfigWrite(QStringLiteral("nothing sent, the set cannot be written: ") + names.join(QStringLiteral(", ")));
    notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"), changedSetProblemsText(problems));
    return false;
}
