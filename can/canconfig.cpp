#include "can/canconfig.h"

#include "shell/configaccess.h"

#include <QJsonObject>

QString CanConfig::read(const QString &group, const QString &field) const
{
    return config.getCurConfigParam(group, field);
}

QString CanConfig::working(const QString &group, const QString &field) const
{
    return config.workingCopy().value(group).toObject().value(field).toString();
}

QJsonObject CanConfig::readGroup(const QString &group, const QStringList &fields) const
{
    QJsonObject values;
    for (const QString &field : fields)
        values.insert(field, read(group, field));
    return values;
}

void CanConfig::setRead(const QString &group, const QString &field, const QString &value)
{
    config.setReadValue(group, field, value);
}

void CanConfig::store(const QString &group, const QStringList &keyValues, bool changed)
{
    // Into the working copy as every page's groups go (a saved file carries
    // it), and into the changed set while it differs from the tracker.
    config.storeGroup(group, keyValues, changed);
}

void CanConfig::bindMask(int number, const QString &group, const QString &field, const QVector<QCheckBox *> &boxes)
{
    config.bindMaskBoxes(number, group, field, boxes);
}

std::optional<QString> CanConfig::keptText(const QWidget *widget) const
{
    return config.keptText(widget);
}

void CanConfig::showUnedited(QWidget *widget)
{
    config.showUnedited(widget);
}
