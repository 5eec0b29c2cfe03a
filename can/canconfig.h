#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class ConfigAccess;
class QCheckBox;
class QWidget;

// What the CAN pages use of the configuration document: the values read
// from the tracker, and the groups they rebuild from their widgets. One
// place, so that the pages do not depend on how the document keeps its
// copies.
class CanConfig
{
public:
    explicit CanConfig(ConfigAccess &config) : config(config) {}

    // A field of the configuration as read from the tracker; empty when missing.
    QString read(const QString &group, const QString &field) const;
    // A field of the working copy (what the pages show); empty when missing.
    QString working(const QString &group, const QString &field) const;
    // The fields of a group as read from the tracker, each as text (empty when missing).
    QJsonObject readGroup(const QString &group, const QStringList &fields) const;
    // The tracker holds this value now (an upload it confirmed).
    void setRead(const QString &group, const QString &field, const QString &value);
    // One group rebuilt from the page, as key, value, key, value...: it
    // replaces the group of the working copy, and enters the changed set
    // when `changed` (leaves it otherwise).
    void store(const QString &group, const QStringList &keyValues, bool changed);
    // Box i as bit i of `field` in `group`, a row of the form's binding under
    // parameter `number`: a toggle rebuilds the group with its other bound
    // widgets, marks the boxes and stores it. The field keeps the text the
    // last fill gave it (the tracker's or a file's, empty or in any spelling)
    // while every box still shows that fill; once one does not, it is "0x"
    // and eight hexadecimal digits.
    void bindMask(int number, const QString &group, const QString &field, const QVector<QCheckBox *> &boxes);
    // A bound widget's field text while the widget still shows what the last
    // fill gave it, and the widget drawn unedited (as held where it holds a
    // value it cannot show).
    std::optional<QString> keptText(const QWidget *widget) const;
    void showUnedited(QWidget *widget);

private:
    ConfigAccess &config;
};
