#pragma once

#include "../reads/readrig.h"

#include "commands/answercontext.h"

#include <QJsonDocument>
#include <QSignalSpy>

// A DeviceInterface on the in-process tracker, ready for a configuration write:
// connected over USB, with the write ids the firmware supports as its list.
struct WriterRig : ReadRig
{
    WriterRig()
    {
        link.setDeviceConnected(true);
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link,
                         [this](DevStates state) { states.append(state); });
    }

    // The firmware's list of supported commands, as after "WHO".
    void supports(const QList<int> &ids)
    {
        readList = ids;
        AnswerContext(link).loadReadList();
    }

    static QJsonObject groups(const char *json)
    {
        return QJsonDocument::fromJson(QByteArray(json)).object();
    }

    bool reloaded() const { return wire().contains(QStringLiteral("RELOAD")); }

    QList<DevStates> states;
};

// Collects every message logged while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        instance() = this;
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        instance() = nullptr;
    }

    QStringList lines;

private:
    static LogCapture *&instance()
    {
        static LogCapture *current = nullptr;
        return current;
    }
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (instance())
            instance()->lines.append(message);
    }

    QtMessageHandler previous = nullptr;
};
