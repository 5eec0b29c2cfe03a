#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// The settings file settings.conf (INI, UTF-8) under the writable root.
// Each call opens the file anew, as every feature of the program expects.

// The stored value of group/key, or a null variant when the key is missing.
// Never writes.
QVariant readSetting(const QString &group, const QString &key);

// Stores value under group/key and syncs the file at once. A failed write is
// logged; the program goes on with the values it has in memory.
void writeSetting(const QString &group, const QString &key, const QVariant &value);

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
