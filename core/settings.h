#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// The settings file settings.conf (INI, UTF-8) under the writable root,
// kept in one settings object for the whole run: parsed when first used
// (again only when something else has changed the file on disk), and every
// write goes through the same object.

// The stored value of group/key, or a null variant when the key is missing.
// Never writes.
QVariant readSetting(const QString &group, const QString &key);

// Stores value under group/key and syncs the file at once. A failed write is
// reported (below); the program goes on with the values it has in memory.
void writeSetting(const QString &group, const QString &key, const QVariant &value);

// A settings file that cannot be read (it is then never written: the program
// works on defaults and keeps what it sets in memory) or cannot be written.
struct SettingsProblem
{
    enum class Kind { Unreadable, Unwritable };
    Kind kind;
    QString path;
    QString reason; // shown through translation in the context "Settings"
};
using SettingsProblemHandler = std::function<void(const SettingsProblem &)>;
// The window tells the user: the handler gets the first problem, once (the
// one that came before it was set, if any, at once). The problem is logged
// once as well.
void setSettingsProblemHandler(SettingsProblemHandler handler);

// How many times settings.conf has been parsed in this run.
int settingsFileLoads();

// While one exists, writes are kept in the settings object and written to
// the file together when the last one ends: a start-up that writes a dozen
// missing defaults rewrites the file once, not a dozen times.
class SettingsWriteBatch
{
public:
    SettingsWriteBatch();
    ~SettingsWriteBatch();
    SettingsWriteBatch(const SettingsWriteBatch &) = delete;
    SettingsWriteBatch &operator=(const SettingsWriteBatch &) = delete;
};

// Every key the program keeps in settings.conf, with its type, its built-in
// default and what a reader does when the key is missing.
struct SettingDefinition
{
    enum class Type {
        Bool,
        Int,
        Port,     // unsigned, used as a 16-bit port number
        Text,
        Font,     // QFont::toString() text; the window makes the QFont
        Language, // text; the default follows the system locale
    };

    enum class Missing {
        Written,        // the default is written into the file at once
        Kept,           // the key stays missing
        WrittenAsGroup, // when any such key of the group is missing, all of
                        // them are written with their defaults (host and port
                        // belong together)
    };

    QString group;
    QString key;
    Type type;
    QVariant defaultValue; // null: no default, the value reads as null
    Missing missing;
    int minimum = 0; // a stored value outside minimum..maximum, or one that is
    int maximum = 0; // no number, is replaced by the default (logged, not
                     // written); unused when equal
};

const QVector<SettingDefinition> &settingDefinitions();
const SettingDefinition *findSettingDefinition(const QString &group, const QString &key);

// The reader's rule over the table: the stored value converted to the key's
// type, or the built-in default when the key is missing (written back for the
// keys marked so). A key with a range takes its default, with one log line,
// for a value outside it or one that is no number; any other value that does
// not convert reads as the type's zero. Values are never logged, except those
// of keys with a range (numbers): some keys hold passwords.
QVariant settingValue(const QString &group, const QString &key);

// The default of a key as a reader uses it (null when the key has none).
QVariant settingDefault(const SettingDefinition &definition);
