/*
 * Keeps the editor's colour themes as a JSON array that the caller holds between calls. readPath
 * and readThemes fetch the array, loadTheme copies one entry into a COLOR_THEME, and setUserColour
 * edits the array in memory only, so a change reaches the disk through writeThemes. Reading and
 * writing colours both walk the themeKeys table, so a key added there works in both directions.
 */
#include "scripts/colorthemes.h"

#include "core/apppaths.h"
#include "core/filewrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace ColorThemes {

namespace {

const QString relativePath = QStringLiteral("styles/themes.json");
const QString nameKey = QStringLiteral("name");

// Colours are written as #rrggbb, so alpha is lost and an invalid colour becomes #000000; the
// entry gets the user theme's name whatever current is called.
QJsonObject userThemeFrom(const COLOR_THEME &current)
{
    QJsonObject theme{{nameKey, userThemeName()}};
    for (const ColourKey &entry : themeKeys())
        theme.insert(QLatin1String(entry.key), (current.*entry.field).name());
    return theme;
}

int lastUserTheme(const QJsonArray &themes)
{
    // The scan goes on after a match so that the last duplicate wins, the same entry loadTheme
    // ends up with; -1 means none.
    int found = -1;
    for (int i = 0; i < themes.size(); ++i) {
        if (themes.at(i).toObject().value(nameKey).toString() == userThemeName())
            found = i;
    }
    return found;
}

} // namespace

const QVector<ColourKey> &themeKeys()
{
    static const QVector<ColourKey> table = {
        {"standartText", &COLOR_THEME::standartText},
        {"background", &COLOR_THEME::background},
        {"comments", &COLOR_THEME::comments},
        {"numbers", &COLOR_THEME::numbers},
        {"keywords", &COLOR_THEME::keywords},
        {"strings", &COLOR_THEME::strings},
        {"directives", &COLOR_THEME::directives},
        {"operators", &COLOR_THEME::operators},
        {"activeString", &COLOR_THEME::activeString},
        {"unclosedStrings", &COLOR_THEME::unclosedStrings},
        {"matchBraceFore", &COLOR_THEME::matchBraceFore},
        {"matchBraceBack", &COLOR_THEME::matchBraceBack},
        {"unmatchBraceFore", &COLOR_THEME::unmatchBraceFore},
        {"unmatchBraceBack", &COLOR_THEME::unmatchBraceBack},
    };
    return table;
}

QString userThemeName()
{
    return QStringLiteral("Пользовательская");
}

QString readPath()
{
    const QString own = AppPaths::writablePath(relativePath);
    return QFileInfo::exists(own) ? own : AppPaths::shippedPath(relativePath);
}

QString writePath()
{
    return AppPaths::writablePath(relativePath);
}

QJsonArray readThemes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that does not parse gives a null document, and each step after it then yields an empty
    // value, so no separate error check is needed.
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("themes")).toArray();
}

bool writeThemes(const QString &path, const QJsonArray &themes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString problem =
        FileWrite::save(path, QJsonDocument(QJsonObject{{QStringLiteral("themes"), themes}}).toJson(QJsonDocument::Indented));
    if (!problem.isEmpty())
        qWarning().noquote() << "Themes not written:" << problem;
    return problem.isEmpty();
}

void applyColours(const QJsonObject &theme, COLOR_THEME *target)
{
    for (const ColourKey &entry : themeKeys())
        target->*entry.field = QColor(theme.value(QLatin1String(entry.key)).toString());
}

bool loadTheme(const QJsonArray &themes, const QString &name, COLOR_THEME *target, QString *backgroundText)
{
    if (name.isEmpty())
        return false;
    bool found = false;
    for (const QJsonValue &value : themes) {
        const QJsonObject theme = value.toObject();
        if (theme.value(nameKey).toString() != name)
            continue;
        applyColours(theme, target);
        target->name = name;
        if (backgroundText)
            *backgroundText = theme.value(QStringLiteral("background")).toString();
        // No break here: a later entry of the same name overwrites this one.
        found = true;
    }
    return found;
}

int userThemeIndex(QJsonArray &themes, const COLOR_THEME &current)
{
    const int found = lastUserTheme(themes);
    if (found >= 0)
        return found;
    // Starting from the current colours means that a first pick changes one colour and leaves the
    // others as they are.
    themes.append(userThemeFrom(current));
    return themes.size() - 1;
}

void setUserColour(QJsonArray &themes, const QString &key, const QColor &colour, const COLOR_THEME &current)
{
    const int index = userThemeIndex(themes, current);
    // Taking the entry out and appending it changes the order: with [A, user, B] the index is 1
    // and the list becomes [A, B, user], so indexes obtained earlier no longer hold.
    QJsonObject theme = themes.takeAt(index).toObject();
    theme.insert(key, colour.name());
    themes.append(theme);
}

} // namespace ColorThemes
