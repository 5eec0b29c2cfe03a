#pragma once

#include "answerrig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QtTest>

// Every record, value and state that the handlings of the script and I/O
// areas emit, one line each: "setScriptState 1|/flash/a.amx", "state DEV_READY" ...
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

// A configuration answer taken through a real read walk (AnswerRig::Mode::Walk),
// or as a write echo when the request is empty: the group it must leave (empty
// json: absent) and the next step: "next" (the read goes on), "again" (the
// read is asked once more, then passed over), "writer" (the writer's next step)
// or "waits" (write mode: nothing sent, the same id still awaits its echo).
inline void addWalkedAnswerColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("request"); // the id's read line; empty for a write
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("next");
}

// One row of that table.
inline void walkedRow(const char *name, CommandId id, const char *request, const char *answer, const char *group,
                      const char *json, const char *next)
{
    QTest::newRow(name) << int(id) << QString::fromUtf8(request) << QString::fromUtf8(answer)
                        << QString::fromUtf8(group) << QString::fromUtf8(json) << QString::fromUtf8(next);
}

inline void checkWalkedAnswer()
{
    QFETCH(int, id);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, group);
    QFETCH(QString, json);
    QFETCH(QString, next);

    AnswerRig rig(AnswerRig::Mode::Walk);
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

// A reading, record or acknowledgement handed over in read mode
// (AnswerRig::Mode::Walk): the lines of EmittedLog it leaves, nothing stored,
// nothing asked next.
inline void addEmittedColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("emitted");
}

inline void checkEmittedOnly()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QStringList, emitted);

    AnswerRig rig(AnswerRig::Mode::Walk);
    EmittedLog log(rig.link);
    rig.answer(quint16(id), false, answer);
    QCOMPARE(log.lines, emitted);
    QVERIFY(rig.usb->writes.isEmpty());
    QVERIFY(rig.readCopy.isEmpty());
}

// A configuration answer injected under its id (AnswerRig::Mode::Injected):
// pending id, write mode, answer line, the read copy before, the read copy
// after, and what followed (AnswerRig::outcome()).
inline void addInjectedAnswerColumns()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("next");
}

inline void checkInjectedAnswer()
{
    QFETCH(int, id);
    QFETCH(bool, write);
    QFETCH(QString, answer);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, next);
    AnswerRig rig(AnswerRig::Mode::Injected);
    rig.readCopy = AnswerRig::json(before);
    QSignalSpy states(&rig.link, &DeviceInterface::changeDeviceStatus);
    rig.answer(quint16(id), write, answer);
    QCOMPARE(compact(rig.readCopy), compact(AnswerRig::json(after)));
    QCOMPARE(rig.outcome(states), next);
}
