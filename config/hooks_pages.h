#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ConfigForm;
class QComboBox;
class QTime;
class QWidget;

// What the navigation, SIM, server and voice groups do beyond their bound
// widgets: the rules are pure, installHooks puts them on a form.
namespace PageRules {

// The registration pause kept within 60 .. 86400 seconds (no number: 60).
QString registrationPause(const QString &text);
// The accelerometer fixation value "Not supported." hides its box.
bool unsupported(const QString &value);
// The entry whose data, read as a number, equals `value` read as a number
// (no number counts as 0; data that is no number never matches), or -1.
int entryByNumber(const QStringList &data, const QString &value);

struct Recipient
{
    QString text;
    int data;
};
// The servers that files can be sent to, by the addresses shown (main,
// alternative, third; an empty one is left out). Named as their server boxes;
// `withMemory` puts the tracker's own memory (-1) first.
QVector<Recipient> serverRecipients(const QStringList &hosts, bool withMemory);
// The name of one recipient (-1 the memory, 0 .. 2 the servers).
QString recipientText(int data, bool withMemory);
// The entries of a recipient list named again in the window's language.
void retranslateRecipients(QComboBox *box, bool withMemory);

} // namespace PageRules

namespace PageHooks {

// The first entry of a catalogue element ("true" enables a widget).
using FormElements = std::function<QStringList(const QString &element)>;

// The hooks of the navigation, SIM, server and voice pages on `form`.
void install(ConfigForm &form, QWidget *root, FormElements formElements);

} // namespace PageHooks
