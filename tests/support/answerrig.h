#pragma once

#include "linkrig.h"

#include <QJsonObject>
#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

// The shared link rig for answer handlings: one answer line handed over while
// a chosen request is outstanding, then a look at the read copy, the signals
// and what went on the wire next. The link reports itself connected, and a
// link that reports itself connected may send, as the state display has it.
struct AnswerRig : LinkRig
{
    enum class Mode {
        // The tracker answers; readThroughWalk() runs a real configuration
        // read over readList. answer() hands the line over as it is.
        Walk,
        // Nothing answers by itself. In read mode answer() hands the line over
        // inside a read walk with one more read (NAME) to go, so that going on
        // shows on the wire; outcome() names what followed.
        Injected,
        // The tracker answers and no read walk runs. answer() clears the wire
        // first: wire() then holds only what followed the answer.
        Live,
    };

    explicit AnswerRig(Mode mode);

    // One answer under id, in write mode or in read mode.
    void answer(quint16 id, bool writeMode, const QString &line);

    // Walk: the read over {id, then NAME}, the tracker giving `answer` to the
    // id's request every time it is asked; the lines sent after the login.
    // NAME right after the request: the answer was taken; the request once
    // more: it was not.
    QStringList readThroughWalk(quint16 id, const QString &request, const QString &answer);

    // The asked-once flag of configuration answers.
    bool parseFlag();

    // Injected: what followed the answer, given the states reported meanwhile:
    //   "next"        the read walk asked its next read / the writer took its next step
    //   "again:LINE"  the read was asked once more with LINE
    //   "wait"        write mode: nothing sent, another line is awaited
    //   "go on"       write mode: the writer went on at once, the asked-once flag stays set
    //   "none"        nothing was sent and no step was taken (live answers)
    QString outcome(const QSignalSpy &states);

    static QJsonObject json(const QString &text);

    const Mode mode;
    QList<int> readList; // the catalogue's list of supported commands
};

// A JSON object in one line, for comparisons that print well.
QByteArray compact(const QJsonObject &object);
