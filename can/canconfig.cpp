#include "can/canconfig.h"

#include "config/configcontroller.h"

#include <QJsonObject>

QString CanConfig::read(const QString &group, const QString &field) const
{
    return config.getCurConfigParam(group, field);
}

void CanConfig::setRead(const QString &group, const QString &field, const QString &value)
{
    config.setReadValue(group, field, value);
}

void CanConfig::store(const QString &group, const QStringList &keyValues, bool changed)
{
    QJsonObject changes = config.changes();
    if (changed) {
        QJsonObject fields;
        for (int i = 0; i + 1 < keyValues.size(); i += 2)
            fields.insert(keyValues.at(i), keyValues.at(i + 1));
        changes.insert(group, fields);
    } else {
        changes.remove(group);
    }
    config.setChanges(changes);
}
