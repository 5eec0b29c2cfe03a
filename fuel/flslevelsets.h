#pragma once

#include "fuel/flsanswers.h"

#include <QByteArray>

#include <optional>

// The empty or full level set that waits for its answer, and whether an
// answer is its own.
//
// The link hands every sensor answer on under the request it sent last, so
// the signal an answer comes by does not say whose answer it is; and a set
// that never got an answer would take the next one. So one set waits at a
// time: another is refused until its answer came or its wait is over. An
// answer is the waiting set's own when the sensor's frame names that set:
// an ESCORT frame names the sensor's address and the command (bytes 1 and
// 2), an Italon frame the command (byte 1; Italon sensors are alone on the
// bus). A frame that names nothing (an empty one: the tracker heard nothing
// from the sensor) is the waiting set's too. Every set is answered once.
class FlsLevelSets
{
public:
    using Kind = FlsAnswers::LevelKind;
    // Who asked: the sensor pages, or the smoothing dialog of the calibration end.
    enum class Origin { Page, Dialog };

    struct Set
    {
        int id = 0;     // given by sent()
        int sensor = 0; // 0: the RS-485 page's sensor; 1, 2: the sensors of the wizards
        quint8 address = 0;
        Kind kind = Kind::Full;
        Origin origin = Origin::Page;
    };

    // A set that gets no answer within this time is given up.
    static constexpr int answerWaitMs = 30000;

    // The set waiting for its answer, if any: no other may go out meanwhile.
    const std::optional<Set> &waiting() const { return current; }
    // Records the set that went out (none may be waiting); returns its id.
    int sent(Set set);
    // The waiting set, taken off, when `frame` (the sensor's answer bytes,
    // checksum included) is its answer; none otherwise.
    std::optional<Set> answered(int protocol, const QByteArray &frame);
    // The set `id`, taken off, when it still waits for its answer.
    std::optional<Set> givenUp(int id);
    void clear() { current.reset(); }

private:
    std::optional<Set> current;
    int lastId = 0;
};
