#pragma once

#include "linkrig.h"

#include <QJsonDocument>
#include <QMetaEnum>
#include <QJsonObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QtTest>

// The shared link rig, for answer handlings.
//
// Read mode runs a real configuration read whose list holds the id under test
// and, after it, NAME: the tracker gives `answer` to the id's request (every
// time it is asked), so what goes on the wire after it shows the next step:
// NAME when the answer was taken, the same request once more when it was not.
// Write mode hands the answer over as the echo of a set command.
struct AnswerRig : LinkRig
{
    AnswerRig()
    {
        QObject::connect(&link, &DeviceInterface::getSupportedCommands, &link, [this] { return readList; });
        QObject::connect(&link, &DeviceInterface::getMultiCmdSupport, &link, [] { return false; });
        // What the state display does: a link that reports itself connected may send.
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [this](DevStates state) {
            if (state == DEV_CONNECTED)
                link.setDeviceConnected(true);
        });
        link.setDeviceConnected(true);
    }

    // The read walk over {id, then NAME}; the lines sent after the login.
    QStringList readThroughWalk(quint16 id, const QString &request, const QString &answer)
    {
        tracker.setAnswer(request, answer);
        tracker.setAnswer(QStringLiteral("NAME"), QStringLiteral("NAME=Van"));
        readList = {CMD_NAME_READ, id};
        QSignalSpy done(&link, &DeviceInterface::parceAnswerComplite);
        link.readConfiguration();
        if (!done.count() && !done.wait(3000))
            return {QStringLiteral("the read did not end")};
        QStringList lines = wire();
        return lines.mid(2); // after "WHO" and the login
    }

    // One answer handed over while id is outstanding.
    void answer(quint16 id, bool writeMode, const QString &text)
    {
        link.setPendingCommand(id);
        link.setWriteMode(writeMode);
        usb->inject(text.toUtf8() + "\r\n");
    }

    QList<int> readList;
};

// Every record, value and state that the handlings of these areas emit, one
// line each: "setScriptState 1|/flash/a.amx", "state DEV_READY" ...
struct EmittedLog
{
    explicit EmittedLog(DeviceInterface &link)
    {
        auto add = [this](const QString &line) { lines.append(line); };
        QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [add](DevStates state) {
            add(QStringLiteral("state ") + QLatin1String(QMetaEnum::fromType<DevStates>().valueToKey(state)));
        });
        QObject::connect(&link, &DeviceInterface::setScriptState, &link, [add](QString state, QString path) {
            add(QStringLiteral("setScriptState ") + state + QLatin1Char('|') + path);
        });
        QObject::connect(&link, &DeviceInterface::updateAmxValues, &link, [add](QMap<QString, QString> values) {
            QStringList pairs;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                pairs.append(it.key() + QLatin1Char('=') + it.value());
            add(QStringLiteral("updateAmxValues ") + pairs.join(QLatin1Char('|')));
        });
        QObject::connect(&link, &DeviceInterface::answerCheckFile, &link, [add](int size, uint crc) {
            add(QStringLiteral("answerCheckFile %1|%2").arg(size).arg(crc, 0, 16));
        });
        QObject::connect(&link, &DeviceInterface::analogInput, &link,
                         [add](QString value) { add(QStringLiteral("analogInput ") + value); });
        QObject::connect(&link, &DeviceInterface::setOutputState, &link, [add](QString state, int number) {
            add(QStringLiteral("setOutputState %1|%2").arg(state).arg(number));
        });
        QObject::connect(&link, &DeviceInterface::updateOut1State, &link,
                         [add](QString state) { add(QStringLiteral("updateOut1State ") + state); });
        QObject::connect(&link, &DeviceInterface::updateOutputsStates, &link, [add](QStringList states) {
            add(QStringLiteral("updateOutputsStates ") + states.join(QLatin1Char('|')));
        });
    }

    QStringList lines;
};

// What a configuration answer must leave: the group (empty json: absent) and
// the next step: "next" (the read goes on), "again" (the read is asked once
// more, then passed over), "writer" (the writer's next step) or "waits" (write
// mode: nothing sent, the same id still awaits its echo).
inline void addConfigColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("request"); // the id's read line; empty for a write
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("next");
}

inline void checkConfigAnswer()
{
    QFETCH(int, id);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, group);
    QFETCH(QString, json);
    QFETCH(QString, next);

    AnswerRig rig;
    if (!request.isEmpty()) {
        const QStringList sent = rig.readThroughWalk(quint16(id), request, answer);
        const QStringList expected = next == QLatin1String("again") ? QStringList{request, request, "NAME"}
                                                                    : QStringList{request, "NAME"};
        QCOMPARE(sent.join(QLatin1String(" / ")), expected.join(QLatin1String(" / ")));
    } else {
        rig.answer(quint16(id), true, answer);
        if (next == QLatin1String("waits")) {
            QCOMPARE(rig.link.pendingCommand(), quint16(id));
            QVERIFY(rig.link.isWriteMode());
            QVERIFY(rig.usb->writes.isEmpty());
            QVERIFY(rig.link.getDeviceWaitAnswerState()); // the write time-out still bounds the wait
        } else {
            QCOMPARE(next, QStringLiteral("writer"));
            QVERIFY(rig.link.pendingCommand() != quint16(id));
        }
    }
    if (json.isEmpty())
        QVERIFY2(!rig.readCopy.contains(group), qPrintable(QJsonDocument(rig.readCopy).toJson()));
    else
        QCOMPARE(rig.readCopy.value(group).toObject(), QJsonDocument::fromJson(json.toUtf8()).object());
}
