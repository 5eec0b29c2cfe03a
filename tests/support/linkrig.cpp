/*
 * Joins a DeviceInterface to a FakeTransport, with the simulated tracker behind it or none, and
 * reads the transport's record of writes back as text.
 */
#include "linkrig.h"

#include <QObject>

LinkRig::LinkRig(Tracker mode)
{
    link.setTransport(usb = new FakeTransport(TrackerTransport::Kind::Usb,
                                              mode == Tracker::Answers ? &tracker : nullptr));
    usb->setPortName(QStringLiteral("ttyACM-test"));
    usb->open();
    link.setConfigurationObject(&readCopy);
    // Unique, so that data is not read twice when the link makes the same connection itself.
    QObject::connect(usb, &TrackerTransport::readyRead, &link, &DeviceInterface::readComPortData,
                     Qt::UniqueConnection);
}

void LinkRig::answered()
{
    link.linkCore().stopAnswerTimer();
}

QStringList LinkRig::wire() const
{
    QStringList lines;
    for (const QByteArray &bytes : usb->writes)
        lines.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
    return lines;
}
