#pragma once

#include <QDate>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>

// The decisions main() takes before the window exists, kept apart from it so
// that they can be checked without starting the program.

struct StartOptions
{
    enum class Action { Run, AcrobatFix, Help };

    Action action = Action::Run;
    bool log = false;     // "-log" seen before the walk ended
    bool console = false; // "-console"
    bool filesPage = false; // "-fs"
};

// Walks the arguments after the program name in order. "-acrobat_fix" and the
// help options end the walk; what came before them still counts. Options are
// compared exactly; unknown ones are ignored ("-no3d" and "-noreadcfg" are
// read by the window).
StartOptions parseStartOptions(const QStringList &arguments);

// The text of the help box of "-?", "/?" and "-help".
QString startHelpText();

// Whether the windowing system Qt would start on can be reached, asked
// before any application object exists: a platform named in
// QT_QPA_PLATFORM is taken at its word; without one Qt starts on X11,
// which needs DISPLAY.
bool displayAvailable();

// The interface language of the settings (ru, en, es), read without writing
// anything: a missing key gives the default that a first start would write.
QString configuredLanguage();

// Snow pictures from 1 December to 14 January, the normal ones otherwise.
bool isSnowSeason(const QDate &date);

struct SeasonalArt
{
    QString splash;
    QString windowIcon;
};
SeasonalArt seasonalArt(const QDate &date);

// The application proxy from the Proxy group of the settings (missing keys are
// written with their defaults). Credentials only come with a user name.
QNetworkProxy proxyFromSettings();

struct SettingsProblem;

// The box that tells the user settings.conf cannot be read or written.
struct SettingsNotice
{
    QString title;
    QString text;
};
SettingsNotice settingsProblemNotice(const SettingsProblem &problem);
