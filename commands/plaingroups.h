#pragma once

#include "commands/answerdispatch.h"

#include <initializer_list>

// Configuration rows of the peripheral areas (serial interfaces, fuel sensors,
// RFID, Modbus, tachograph, cameras, eco-driving, refrigerator, FMS, BLE).
// Their answers are "KEYWORD=" and values; every part is stored exactly as the
// tracker sent it: no field name is taken off a part, so values that carry
// "=" themselves (keys, descriptions) stay whole.

// Field names from Latin-1 literals.
QStringList fieldNames(std::initializer_list<const char *> names);

// keyword found in any case, every "keyword=" removed in any case, split at ",".
ConfigGroup plainGroup(const QString &keyword, const QString &group, const QStringList &fields,
                       AnswerContext::WhenUnrecognised inWriteMode);

// The same, but the whole rest (commas included) is the one value.
AnswerHandler wholeRestGroup(const QString &keyword, const QString &group, const QString &field,
                             AnswerContext::WhenUnrecognised inWriteMode);

// The rest of an answer: every "keyword=" removed without regard to case.
QString restAfter(const QString &answer, const QString &keyword);
