/*
 * Checks the texts of one numbered group and works out which fields must change and which messages
 * to show. check copies the texts into a Fields object and runs the rules its number selects; they
 * correct that copy, so a later rule sees what an earlier one changed. Changes and messages are
 * also appended to the Outcome that the caller gets back. Corrections must be applied in order,
 * since one field can be corrected twice.
 */
#include "config/editrules.h"

#include <QDebug>

#include <functional>

namespace {

using EditRules::Message;
using EditRules::Outcome;
using EditRules::valueOf;

// The texts as they stand after the corrections made so far.
class Fields
{
public:
    Fields(const QHash<QString, QString> &texts, const QHash<QString, QString> &previous, Outcome &outcome)
        : m_texts(texts), m_previous(previous), m_outcome(outcome) {}

    bool has(const QString &name) const { return m_texts.contains(name); }
    QString text(const QString &name) const { return m_texts.value(name); }

    void set(const QString &name, const QString &text)
    {
        if (m_texts.value(name) == text)
            return;
        m_texts.insert(name, text);
        m_outcome.corrections.append({name, text});
    }

    // The text a refused field goes back to: the one it had before the
    // edit when that one passes `passes`, else nothing.
    void refuse(const QString &name, Message message, const std::function<bool(const QString &)> &passes)
    {
        // With port0_line at "70000", a previous "8080" comes back, while a previous "66000" or
        // none leaves the field empty.
        const QString before = m_previous.value(name);
        set(name, !before.isEmpty() && passes(before) ? before : QString());
        m_outcome.messages.append(message);
    }

    // Refuses a field whose value lies outside lower..upper.
    void refuseOutside(const QString &name, qint64 lower, qint64 upper, Message message)
    {
        const auto inRange = [lower, upper](const QString &text) {
            const qint64 value = valueOf(text);
            return value >= lower && value <= upper;
        };
        if (has(name) && !inRange(text(name)))
            refuse(name, message, inRange);
    }

    // Moves a field's value into lower..upper, without a message.
    void clamp(const QString &name, qint64 lower, qint64 upper)
    {
        // An absent field would read as 0 and could gain a correction. A present but empty one
        // does count as 0: powerCamOffDelayLineEdit becomes "60".
        if (!has(name))
            return;
        const qint64 value = valueOf(text(name));
        if (value < lower)
            set(name, QString::number(lower));
        else if (value > upper)
            set(name, QString::number(upper));
    }

private:
    QHash<QString, QString> m_texts;
    // Held by reference, like the outcome, so both must outlive this object; the texts are copied
    // so that corrections leave the caller's hash alone.
    const QHash<QString, QString> &m_previous;
    Outcome &m_outcome;
};

QString numbered(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

void checkServers(Fields &f, Outcome &outcome)
{
    const QString hosts[] = {QStringLiteral("host0_ip_line"), QStringLiteral("url_line"), QStringLiteral("url_line_3")};
    const QString ports[] = {QStringLiteral("port0_line"), QStringLiteral("url_port_line"),
                             QStringLiteral("url_port_line_3")};
    // Ports are corrected first, so the comparison below uses the corrected texts.
    for (const QString &port : ports)
        f.refuseOutside(port, 0, 65535, Message::PortRange);

    // Main with second, main with third, third with second.
    const QPair<int, int> pairs[] = {{0, 1}, {0, 2}, {2, 1}};
    for (const auto &pair : pairs) {
        const QString a = f.text(hosts[pair.first]);
        // Two empty hosts are no match. Host and port are compared as text, and the break leaves
        // one message even when all three servers agree.
        if (!a.isEmpty() && a == f.text(hosts[pair.second])
            && f.text(ports[pair.first]) == f.text(ports[pair.second])) {
            outcome.messages.append(Message::EqualServers);
            break;
        }
    }
    if (f.text(hosts[0]).isEmpty() && (!f.text(hosts[1]).isEmpty() || !f.text(hosts[2]).isEmpty()))
        outcome.messages.append(Message::MissingMainServer);
}

void checkSensorAddresses(Fields &f)
{
    constexpr int kSensors = 7;
    const auto name = [](int n) { return numbered("lls_adr%1", n); };
    const auto inRange = [](const QString &text) { return valueOf(text) >= 0 && valueOf(text) <= 254; };
    // Range comes first because a restored value can repeat another address: if lls_adr0 holds "5"
    // and lls_adr1 went from "5" to "300", lls_adr1 returns to "5" here and is emptied below.
    for (int n = 0; n < kSensors; ++n)
        f.refuseOutside(name(n), 0, 254, Message::SensorAddressRange);

    // The first pair holding one address twice loses the later field's value.
    for (int n = 0; n < kSensors; ++n) {
        const QString first = f.text(name(n));
        if (first.isEmpty())
            continue;
        // n is the lowest field with this address, so a matching m is higher and is the one
        // refused, whichever field was edited.
        for (int m = 0; m < kSensors; ++m) {
            if (m == n || !f.has(name(m)) || f.text(name(m)) != first)
                continue;
            qDebug().noquote() << QStringLiteral("Compare %1 and %2").arg(n).arg(m);
            // The old address returns only if no other field holds it: with "3" in both, the later
            // field goes back to "7" unless a third has "7".
            f.refuse(name(m), Message::SensorAddressRepeated, [&](const QString &before) {
                for (int k = 0; k < kSensors; ++k) {
                    if (k != m && f.text(name(k)) == before)
                        return false;
                }
                return inRange(before);
            });
            return;
        }
    }
}

void checkThresholds(Fields &f, int inputsCount)
{
    constexpr qint64 kMaximum = 40000;
    const QString maximum = QString::number(kMaximum);
    for (int n = 0; n < inputsCount; ++n) {
        const QString lower = numbered("in%1Log0Line", n);
        const QString upper = numbered("in%1Log1Line", n);
        if (!f.has(lower) || !f.has(upper))
            continue;
        // Capped before it may be copied to upper: 50000 and 100 become 40000 and 40000, while 500
        // and 300 become 500 and 500.
        if (valueOf(f.text(lower)) > kMaximum)
            f.set(lower, maximum);
        if (valueOf(f.text(lower)) > valueOf(f.text(upper)))
            f.set(upper, f.text(lower));
        if (valueOf(f.text(upper)) > kMaximum)
            f.set(upper, maximum);
    }
}

} // namespace

namespace EditRules {

qint64 valueOf(const QString &text)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is 10, while "0x10" is unreadable and gives 0. A range that
    // includes 0 therefore accepts empty text.
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

bool checks(int number)
{
    // check does not consult this list; keep it in step with the cases there.
    switch (number) {
    case 5: case 7: case 9: case 13: case 33: case 37: case 131: case 132: case 135:
        return true;
    default:
        return false;
    }
}

Outcome check(int number, const QHash<QString, QString> &texts, int inputsCount,
              const QHash<QString, QString> &previous)
{
    Outcome outcome;
    Fields f(texts, previous, outcome);
    switch (number) {
    case 5:
        checkServers(f, outcome);
        break;
    case 9:
        checkSensorAddresses(f);
        break;
    case 13:
        checkThresholds(f, inputsCount);
        break;
    case 33:
        f.clamp(QStringLiteral("maxPackSizeLine"), 536, 1460);
        break;
    case 37:
        // Unlike sensor addresses, equal reader addresses are not refused.
        for (int n = 0; n < 4; ++n)
            f.refuseOutside(numbered("rfid_adr%1", n), 0, 254, Message::ReaderAddressRange);
        break;
    case 131:
        f.clamp(QStringLiteral("cam0RatioLineEdit"), 10, 100);
        break;
    case 132:
        f.clamp(QStringLiteral("cam1RatioLineEdit"), 10, 100);
        break;
    case 135:
        f.clamp(QStringLiteral("powerCamOnDelayLineEdit"), 0, 30);
        f.clamp(QStringLiteral("powerCamOffDelayLineEdit"), 60, 86400);
        break;
    default:
        break; // 7 and every unchecked number: nothing but the group's refresh
    }
    return outcome;
}

} // namespace EditRules
