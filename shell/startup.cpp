/*
 * Works out what main() needs before a window exists: the run mode, whether a display can be
 * reached, the language, the seasonal pictures and the network proxy. These are free functions
 * that keep no state here between calls and hand their results back by value. Settings come in
 * through two paths: the language lookup falls back to the definition table, while the proxy
 * lookup goes through settingValue() and so can add missing keys. settingsProblemNotice() turns a
 * settings failure into text ready for a message box.
 */
#include "shell/startup.h"

#include "core/secretstore.h"
#include "core/settings.h"

#include <QCoreApplication>

StartOptions parseStartOptions(const QStringList &arguments)
{
    StartOptions options;
    // Index 0 is the program name. For "-log -help -console" the walk sets log, then ends at
    // "-help" with Action::Help, so console stays false.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-log")) {
            options.log = true;
        } else if (argument == QLatin1String("-console")) {
            options.console = true;
        } else if (argument == QLatin1String("-fs")) {
            options.filesPage = true;
        } else if (argument == QLatin1String("-acrobat_fix")) {
            options.action = StartOptions::Action::AcrobatFix;
            break;
        } else if (argument == QLatin1String("-?") || argument == QLatin1String("/?")
                   || argument == QLatin1String("-help")) {
            options.action = StartOptions::Action::Help;
            break;
        }
    }
    return options;
}

QString startHelpText()
{
    return QCoreApplication::translate(
        "main",
        "Допустимые аргументы для запуска:\n\n"
        "[-log]\t\tвключает логирование работы конфигуратора в файл, файлы сохраняются в "
        "каталоге \"Logs\"\n\n"
        "[-console]\tоткрывает окно с отладочной информацией\n\n"
        "[-noreadcfg]\tотключает автоматическое чтение конфигурации при подключении терминала\n\n"
        "[-no3d]\t\tотключает использование 3D подсистемы конфигуратором (недоступно "
        "графическое отображение положения терминала и карта геозон)");
}

bool displayAvailable()
{
    // Unset and empty count the same. With QT_QPA_PLATFORM=offscreen the answer is true even
    // without DISPLAY.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

QString configuredLanguage()
{
    const QVariant stored = readSetting(QStringLiteral("Language"), QStringLiteral("lang"));
    // Only a null variant counts as a missing key; other stored values are returned unchecked,
    // even if no such language exists.
    if (!stored.isNull())
        return stored.toString();
    const SettingDefinition *definition = findSettingDefinition(QStringLiteral("Language"), QStringLiteral("lang"));
    return definition ? settingDefault(*definition).toString() : QString();
}

bool isSnowSeason(const QDate &date)
{
    const QDate normalFrom(date.year(), 1, 15);
    const QDate snowFrom(date.year(), 12, 1);
    // Both bounds lie in the date's own year, so the winter is two pieces joined by "or": 14
    // January and 1 December are snow days, 15 January and 30 November are not.
    return date < normalFrom || date >= snowFrom;
}

SeasonalArt seasonalArt(const QDate &date)
{
    if (isSnowSeason(date))
        return {QStringLiteral(":/pict/winSplashSnow.svg"), QStringLiteral(":/configuratorSnow.ico")};
    return {QStringLiteral(":/pict/winSplash.svg"), QStringLiteral(":/configurator.ico")};
}

QNetworkProxy proxyFromSettings()
{
    const QString group = QStringLiteral("Proxy");
    // Read in this order so that a first run writes the keys in it.
    const bool useProxy = settingValue(group, QStringLiteral("UseProxy")).toBool();
    const QString hostName = settingValue(group, QStringLiteral("HostName")).toString();
    const quint16 port = quint16(settingValue(group, QStringLiteral("Port")).toUInt());
    const QString userName = settingValue(group, QStringLiteral("UserName")).toString();
    settingValue(group, QStringLiteral("Password")); // the key's place on a first run
    // Kept sealed: a password typed into the file in clear is sealed now.
    const QString password = SecretStore::readSetting(group, QStringLiteral("Password"));
    const bool useSocks5 = settingValue(group, QStringLiteral("UseSocks5")).toBool();

    // The test comes after all the reads, so the keys get their place in the file even when the
    // proxy is off. NoProxy asks for direct connections explicitly.
    if (!useProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);

    QNetworkProxy proxy(useSocks5 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                        hostName, port);
    // A password without a user name is dropped here.
    if (!userName.isEmpty()) {
        proxy.setUser(userName);
        proxy.setPassword(password);
    }
    return proxy;
}

SettingsNotice settingsProblemNotice(const SettingsProblem &problem)
{
    const QString title = QCoreApplication::translate("main", "Настройки");
    // The reason serves as the lookup key in the "Settings" context; if there is no translation,
    // translate() returns it unchanged.
    const QString reason = QCoreApplication::translate("Settings", problem.reason.toUtf8().constData());
    if (problem.kind == SettingsProblem::Kind::Unreadable) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
        // replaced by the reason.
        return {title, QCoreApplication::translate("main",
                                                   "Файл настроек %1 не удаётся прочитать: %2.\n"
                                                   "Программа работает с настройками по умолчанию, "
                                                   "изменения настроек не будут сохранены.")
                           .arg(problem.path, reason)};
    }
    return {title, QCoreApplication::translate("main",
                                               "Файл настроек %1 не удаётся записать: %2.\n"
                                               "Изменённые настройки действуют до закрытия программы.")
                       .arg(problem.path, reason)};
}
