#include "config/editrules.h"

#include <QDebug>

namespace {

using EditRules::Message;
using EditRules::Outcome;
using EditRules::valueOf;

// The texts as they stand after the corrections made so far.
class Fields
{
public:
    Fields(const QHash<QString, QString> &texts, Outcome &outcome) : m_texts(texts), m_outcome(outcome) {}

    bool has(const QString &name) const { return m_texts.contains(name); }
    QString text(const QString &name) const { return m_texts.value(name); }

    void set(const QString &name, const QString &text)
    {
        if (m_texts.value(name) == text)
            return;
        m_texts.insert(name, text);
        m_outcome.corrections.append({name, text});
    }

    // Clears a field whose value lies outside lower..upper, with a message.
    void clearOutside(const QString &name, qint64 lower, qint64 upper, Message message)
    {
        if (!has(name))
            return;
        const qint64 value = valueOf(text(name));
        if (value >= lower && value <= upper)
            return;
        set(name, QString());
        m_outcome.messages.append(message);
    }

    // Moves a field's value into lower..upper, without a message.
    void clamp(const QString &name, qint64 lower, qint64 upper)
    {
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
    for (const QString &port : ports)
        f.clearOutside(port, 0, 65535, Message::PortRange);

    // Main with second, main with third, third with second.
    const QPair<int, int> pairs[] = {{0, 1}, {0, 2}, {2, 1}};
    for (const auto &pair : pairs) {
        const QString a = f.text(hosts[pair.first]);
        if (!a.isEmpty() && a == f.text(hosts[pair.second])
            && f.text(ports[pair.first]) == f.text(ports[pair.second])) {
            outcome.messages.append(Message::EqualServers);
            break;
        }
    }
    if (f.text(hosts[0]).isEmpty() && (!f.text(hosts[1]).isEmpty() || !f.text(hosts[2]).isEmpty()))
        outcome.messages.append(Message::MissingMainServer);
}

void checkSensorAddresses(Fields &f, Outcome &outcome)
{
    constexpr int kSensors = 7;
    for (int n = 0; n < kSensors; ++n)
        f.clearOutside(numbered("lls_adr%1", n), 0, 254, Message::SensorAddressRange);

    // The first pair holding one address twice loses its later field.
    for (int n = 0; n < kSensors; ++n) {
        const QString first = f.text(numbered("lls_adr%1", n));
        if (first.isEmpty())
            continue;
        for (int m = 0; m < kSensors; ++m) {
            const QString second = numbered("lls_adr%1", m);
            if (m == n || !f.has(second) || f.text(second) != first)
                continue;
            qDebug().noquote() << QStringLiteral("Compare %1 and %2").arg(n).arg(m);
            f.set(second, QString());
            outcome.messages.append(Message::SensorAddressRepeated);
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
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

bool checks(int number)
{
    switch (number) {
    case 5: case 7: case 9: case 13: case 33: case 37: case 131: case 132: case 135:
        return true;
    default:
        return false;
    }
}

Outcome check(int number, const QHash<QString, QString> &texts, int inputsCount)
{
    Outcome outcome;
    Fields f(texts, outcome);
    switch (number) {
    case 5:
        checkServers(f, outcome);
        break;
    case 9:
        checkSensorAddresses(f, outcome);
        break;
    case 13:
        checkThresholds(f, inputsCount);
        break;
    case 33:
        f.clamp(QStringLiteral("maxPackSizeLine"), 536, 1460);
        break;
    case 37:
        for (int n = 0; n < 4; ++n)
            f.clearOutside(numbered("rfid_adr%1", n), 0, 254, Message::ReaderAddressRange);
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
