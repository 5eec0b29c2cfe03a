#pragma once

#include "linkrig.h"

#include "commands/answercontext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <algorithm>

// The shared link rig with a tracker that answers nothing by itself: a
// test sets the outstanding request, injects one answer line and looks at
// the read copy, the signals and what was sent next.
struct AnswerRig : LinkRig
{
    AnswerRig()
        : LinkRig(Tracker::Silent)
    {
        link.setDeviceConnected(true);
        // The catalogue's read list: one more read after the one answered.
        QObject::connect(&link, &DeviceInterface::getSupportedCommands, &link,
                         [] { return QList<int>{CMD_NAME_READ}; });
    }

    // The asked-once flag of configuration answers.
    bool parseFlag() { return AnswerContext(link).parseFlag(); }

    // One answer under id. In read mode a walk with one more read ("NAME")
    // is running, so that going on shows on the wire.
    void answer(quint16 id, bool write, const QString &line)
    {
        link.setPendingCommand(id);
        link.setWriteMode(write);
        if (!write)
            AnswerContext(link).loadReadList();
        usb->inject(line.toUtf8() + "\r\n");
    }

    // What followed the answer:
    //   "next"        the read walk asked its next read / the writer took its next step
    //   "again:LINE"  the read was asked once more with LINE
    //   "wait"        write mode: nothing sent, another line is awaited
    //   "go on"       write mode: the writer went on at once, the asked-once flag stays set
    //   "none"        nothing was sent and no step was taken (live answers)
    QString outcome(const QSignalSpy &states)
    {
        const bool writerStep = std::any_of(states.begin(), states.end(), [](const QList<QVariant> &call) {
            return call.at(0).value<DevStates>() == DEV_READY;
        });
        const QStringList sent = wire();
        if (writerStep)
            return parseFlag() ? QStringLiteral("go on") : QStringLiteral("next");
        if (sent == QStringList{QStringLiteral("NAME")} && !parseFlag())
            return QStringLiteral("next");
        if (sent.size() == 1 && parseFlag())
            return QStringLiteral("again:") + sent.first();
        if (sent.isEmpty() && parseFlag() && link.isWriteMode() && link.getDeviceWaitAnswerState())
            return QStringLiteral("wait");
        if (sent.isEmpty() && !parseFlag())
            return QStringLiteral("none");
        return QStringLiteral("other: sent ") + sent.join(QLatin1Char('|'))
               + QStringLiteral(", flag %1").arg(parseFlag());
    }

    static QJsonObject json(const QString &text)
    {
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }
};

// The common shape of a configuration answer table: pending id, write mode,
// answer line, the read copy before, the read copy after, and what followed.
inline void addConfigAnswerColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("next");
}

inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline void checkConfigAnswer()
{
    QFETCH(int, id);
    QFETCH(bool, write);
    QFETCH(QString, answer);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, next);
    AnswerRig rig;
    rig.readCopy = AnswerRig::json(before);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.answer(quint16(id), write, answer);
    QCOMPARE(compact(rig.readCopy), compact(AnswerRig::json(after)));
    QCOMPARE(rig.outcome(states), next);
}
