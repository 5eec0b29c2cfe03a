#include "configwriter.h"

#include "commands/changedsetcheck.h"
#include "commands/deviceinterface.h"
#include "commands/setcommandbuilder.h"

#include <QDebug>
#include <QJsonObject>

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

ConfigWriter::ConfigWriter(DeviceInterface &dev)
    : dev(dev)
{
}

void ConfigWriter::start(QJsonObject *changedSet)
{
    LinkCore &link = dev.linkCore();
    writeObject = changedSet;
    writtenCount = 0;
    link.forgetLastLine();
    qDebug().noquote() << "\nStart write config/C:16";

    if (!writeObject)
        return;
    if (writeObject->isEmpty()) {
        qDebug().noquote() << "There is no data for the configuration entry!";
        emit dev.changeDeviceStatus(DEV_READY);
        return;
    }
    if (!wholeSetSendable())
        return;

    // Only the active link may deliver the echoes.
    link.listenOnlyToActive();
    emit dev.setProgress(writeObject->size());
    link.setWriteMode(true);
    emit dev.changeDeviceStatus(DEV_WRITE_CONFIG);
    link.setPending(CMD_NONE);
    step();
}


void ConfigWriter::step()
{
    LinkCore &link = dev.linkCore();
    if (link.isAwaitingChoice()) {
        // The choice of the user decides how the write goes on.
        qDebug().noquote() << "Write step while the user is asked ignored/C:12";
        return;
    }
    if (!link.isWriteMode())
        return; // the write has ended or was stopped: a late answer resumes nothing
    if (!writeObject) {
        // Write mode without a configuration write (another exchange switched
        // it on): there is nothing to write, and no reason to restart the tracker.
        link.setWriteMode(false);
        link.setPending(CMD_NONE);
        emit dev.changeDeviceStatus(DEV_READY);
        return;
    }

    // Without an echo there is nothing to compare: the user has chosen to go
    // on past a line the tracker left unanswered (the echo is emptied
    // whenever a line goes out, so an older echo is never taken for its own).
    if (!link.lastLine().isEmpty() && !link.echo().isEmpty()) {
        EchoComparison comparison = compareEcho(link.lastLine(), link.echo());
        if (comparison.askUser) {
            askAboutMismatch(comparison); // the write goes on or stops with the user's choice
            return;
        }
    }
    sendNextGroup();
}

void ConfigWriter::sendNextGroup()
{
    // Skipped groups are handled in this loop, so a long run of them does not
    // deepen the stack.
    for (;;) {
        if (writeObject->isEmpty()) {
            writeObject = nullptr; // nothing of this write may be taken up again
            echoMask = SecretMask();
            dev.deviceWriteEnd();
            return;
        }

        const QString key = writeObject->begin().key();
        const QJsonObject group = writeObject->take(key).toObject();
        qDebug().noquote() << QStringLiteral("\nElement for write: ") + key + QStringLiteral("/C:9");
        ++writtenCount;
        emit dev.setProgressValue(writtenCount);

        const SetCommand command = buildSetCommand(key, group, dev.setCommandContext());

        switch (stepFor(command, dev.readWalk().list())) {
        case GroupStep::Skip:
            dev.linkCore().forgetLastLine();
            continue;
        // The write is stopped before the user is told: a line arriving while
        // the message is shown finds no write to go on with.
        case GroupStep::StopUnknown:
            writeObject->insert(key, group); // the change is kept for another write
            stop(QStringLiteral("no set command for ") + key);
            dev.linkCore().notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"),
                   tr("<p>Для настройки <strong>%1</strong> нет команды записи.</p>"
                      "<p>Запись конфигурации остановлена.</p>")
                       .arg(key.toHtmlEscaped()));
            return;
        case GroupStep::StopRefused:
            writeObject->insert(key, group);
            stop(QStringLiteral("the value of %1 in %2 holds a separator").arg(command.refusedField, key));
            dev.linkCore().notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"),
                   tr("<p>Значение <strong>%1</strong> настройки <strong>%2</strong> содержит "
                      "недопустимый символ (\"|\", \",\" или перевод строки).</p>"
                      "<p>Запись конфигурации остановлена.</p>")
                       .arg(command.refusedField.toHtmlEscaped(), key.toHtmlEscaped()));
            return;
        case GroupStep::Send:
            break;
        }

        // The echo compared next time belongs to this line and no other.
        dev.linkCore().forgetLastLine();
        echoMask = command.secret ? SecretMask({}, {dev.devPassword()})
                                  : SecretMask::between(command.line, command.logLine);
        const bool sent = dev.linkCore().setPending(command.writeId)
                          && (command.secret ? dev.writeSecretCommand(command.line)
                                             : dev.writeMaskedCommand(command.line, command.logLine));
        if (!sent) {
            writeObject->insert(key, group);
            stop(QStringLiteral("the line for ") + key + QStringLiteral(" could not be sent"));
            return;
        }
        return;
    }
}

void ConfigWriter::askAboutMismatch(EchoComparison &comparison)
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
    dev.linkCore().raiseQuestion(LinkQuestion::Topic::EchoMismatch, question,
                                 [this](bool yes, std::optional<QString> held) {
                                     if (held) {
                                         // The echo it would follow has been taken already.
                                         qDebug().noquote()
                                             << QStringLiteral("Line that came during the write question dropped: ")
                                                    + *held;
                                     }
                                     resumeAfterMismatch(yes);
                                 });
}

void ConfigWriter::resumeAfterMismatch(bool goOn)
{
    if (!goOn) {
        stop(QStringLiteral("the echo differs from the line sent"));
        return;
    }
    if (dev.linkCore().isWriteMode() && writeObject)
        sendNextGroup();
}

void ConfigWriter::stop(const QString &reason)
{
    // The groups not taken stay in the changed set. Write mode ends and the
    // changed set is let go, so that no later answer hands a step to a write
    // that has been stopped.
    qWarning().noquote() << QStringLiteral("Write config stopped: ") + reason + QStringLiteral("/C:12");
    LinkCore &link = dev.linkCore();
    link.setPending(CMD_NONE);
    link.setWriteMode(false);
    writeObject = nullptr;
    echoMask = SecretMask();
    link.stopAnswerTimer();
    emit dev.changeDeviceStatus(DEV_WRITE_ERROR);
}

// The whole set is checked before its first line goes out, so that a group
// that cannot be sent never leaves the tracker half written.
bool ConfigWriter::wholeSetSendable()
{
    const QList<ChangedSetProblem> problems =
        checkChangedSet(*writeObject, dev.setCommandContext(), dev.readWalk().list(), fieldCheck);
    if (problems.isEmpty())
        return true;
    QStringList names;
    for (const ChangedSetProblem &problem : problems)
        names << (problem.field.isEmpty() ? problem.group : problem.group + QLatin1Char('/') + problem.field);
    stop(QStringLiteral("nothing sent, the set cannot be written: ") + names.join(QStringLiteral(", ")));
    dev.linkCore().notify(Prompt::Kind::Critical, tr("Ошибка записи конфигурации"),
                          changedSetProblemsText(problems, fieldPlaces));
    return false;
}
