#include "config/qmlpagetypes.h"

void ImageDrawer::paint(QPainter *painter)
{
    Q_UNUSED(painter) // the dormant page draws nothing here
}

void NotificationClient::setNotification(const QString &notification)
{
    m_notification = notification;
    emit notificationChanged();
}
