#pragma once

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QString>
#include <QVector>

class QJsonObject;

// The script editor's options, stored in the settings group "Pawn".
struct EDITOR_OPTIONS
{
    bool lineHighlighting = true;
    bool autoIndent = true;
    bool changeTabs = true; // indent with spaces rather than tab characters
    int spaceCount = 2;     // indentation width in columns
    QFont editorFont{QStringLiteral("Courier New"), 11};
};

// A colour theme of the script editor; the default is the built-in "Default".
struct COLOR_THEME
{
    QString name = QStringLiteral("Default");
    QColor background{255, 255, 255};
    QColor standartText{0, 0, 0};
    QColor selection{0, 0, 127};
    QColor activeString{250, 250, 192};
    QColor comments{0, 127, 0};
    QColor numbers{0, 127, 127};
    QColor keywords{0, 0, 127};
    QColor operators{0, 0, 0};
    QColor directives{127, 127, 0};
    QColor strings{127, 0, 127};
    QColor unclosedStrings{255, 0, 0};
    QColor matchBraceFore{255, 0, 0};
    QColor matchBraceBack{78, 78, 143};
    QColor unmatchBraceFore{0, 127, 0};
    QColor unmatchBraceBack{255, 0, 0};
};

// The theme file styles/themes.json: {"themes": [{"name": ..., "<key>": "#rrggbb", ...}]}.
// Nothing in it is validated: a missing key or a value that is no colour
// name gives an invalid colour. The shipped file lies beside the program;
// the user's copy, once saved, in the writable root and is read first.
namespace ColorThemes {

// A theme-file key and the record field it fills.
struct ColourKey
{
    const char *key;
    QColor COLOR_THEME::*field;
};

// The fourteen colours a theme file gives (the selection colour is never read).
const QVector<ColourKey> &themeKeys();

// The name of the user's own theme, which every colour pick changes.
QString userThemeName();

QString readPath();
QString writePath();

// The "themes" array of the file; empty when it is missing or does not parse.
QJsonArray readThemes(const QString &path);
// Replaces the file with {"themes": themes}, indented; false when it cannot be written.
bool writeThemes(const QString &path, const QJsonArray &themes);

// The fourteen colours of one theme object into the record (name and
// selection stay).
void applyColours(const QJsonObject &theme, COLOR_THEME *target);
// Loads the last theme named `name` (exact, case-sensitive) into the record,
// name included; false, and nothing changed, when there is none. The
// theme's "background" text as the file writes it goes to `backgroundText`.
bool loadTheme(const QJsonArray &themes, const QString &name, COLOR_THEME *target,
               QString *backgroundText = nullptr);

// The index of the last user theme, made from the current colours and
// appended when there is none.
int userThemeIndex(QJsonArray &themes, const COLOR_THEME &current);
// Sets one key of the user theme to the colour (#rrggbb) and moves that
// theme to the end of the list.
void setUserColour(QJsonArray &themes, const QString &key, const QColor &colour, const COLOR_THEME &current);

} // namespace ColorThemes
