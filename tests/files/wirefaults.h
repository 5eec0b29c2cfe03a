#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects, while it lives, the lines the link logs when a request would have
// shared the wire with another request's answer ("Programming fault: ...
// refused"). Every other message goes on to the handler before it.
class WireFaults
{
public:
    WireFaults()
    {
        lines().clear();
        previous() = qInstallMessageHandler(&WireFaults::handle);
    }
    ~WireFaults() { qInstallMessageHandler(previous()); }
    WireFaults(const WireFaults &) = delete;
    WireFaults &operator=(const WireFaults &) = delete;

    QStringList seen() const { return lines(); }
    QString text() const { return lines().join(QLatin1Char('\n')); }

private:
    static QStringList &lines()
    {
        static QStringList faults;
        return faults;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("Programming fault")))
            lines().append(message);
        if (previous())
            previous()(type, context, message);
    }
};
