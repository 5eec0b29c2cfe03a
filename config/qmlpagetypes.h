#pragma once

#include "commands/records.h"

#include <QList>
#include <QObject>
#include <QQuickPaintedItem>
#include <QString>

// Support types of the QML versions of the configuration pages kept in the
// resources. No page that uses them is loaded in this version, and nothing
// creates or registers them; they keep those pages a well-defined counterpart.

// Screen metrics and the density factor `dp` that the pages size everything by.
class MyDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY isMobileChanged)
    Q_PROPERTY(double dp READ dp NOTIFY dpChanged)

public:
    explicit MyDevice(QObject *parent = nullptr) : QObject(parent) {}

    bool isMobile() const { return m_isMobile; }
    double dp() const { return m_dp; }
    Q_INVOKABLE double dp(int value) const { return value * m_dp; }

public slots:
    int getHeightRatio() const { return m_heightRatio; }
    int getScreenWidth() const { return m_screenWidth; }
    int getScreenHeight() const { return m_screenHeight; }
    int getStatusBarHeight() const { return 0; }
    int getNavigationBarHeight() const { return 0; }

signals:
    void isMobileChanged(bool arg);
    void dpChanged(double arg);

private:
    bool m_isMobile = false;
    double m_dp = 1.0;
    int m_heightRatio = 1;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};

// The sky plot item of the GNSS monitor page: an image name and the
// satellites to draw. It paints nothing in this version.
class ImageDrawer : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit ImageDrawer(QQuickItem *parent = nullptr) : QQuickPaintedItem(parent) {}

    void paint(QPainter *painter) override;

    QString imageName() const { return m_imageName; }
    QList<SAT_PARAMS> satellites() const { return m_satellites; }

public slots:
    void setImgName(const QString &imgName) { m_imageName = imgName; }
    void setSatParams(const QList<SAT_PARAMS> &satParams) { m_satellites = satParams; }

private:
    QString m_imageName;
    QList<SAT_PARAMS> m_satellites;
};

// A notification text and a page-switch request of the touch interface.
class NotificationClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString notification READ notification WRITE setNotification NOTIFY notificationChanged)

public:
    explicit NotificationClient(QObject *parent = nullptr) : QObject(parent) {}

    QString notification() const { return m_notification; }
    // Emits notificationChanged() on every write, the same text included.
    void setNotification(const QString &notification);

public slots:
    void updateAndroidNotification() {}

signals:
    void notificationChanged();
    void qmlUpdatePage();

private:
    QString m_notification;
};
