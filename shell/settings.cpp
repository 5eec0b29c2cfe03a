/*
 * Reads and writes single INI values, each through a short-lived QSettings; address() turns group
 * RemConf and key lastImei into RemConf/lastImei.
 */
#include "shell/settings.h"

#include "shell/apppaths.h"

#include <QDebug>
#include <QSettings>

namespace {

QString address(const QString &group, const QString &key)
{
    return group + QLatin1Char('/') + key;
}

} // namespace

QVariant readSetting(const QString &group, const QString &key)
{
    QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(address(group, key));
}

void writeSetting(const QString &group, const QString &key, const QVariant &value)
{
    QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(address(group, key), value);
    // Forces the write now, so that status() below reports its result and not just that of opening
    // the file.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "Settings write failed:" << AppPaths::settingsFile();
}
