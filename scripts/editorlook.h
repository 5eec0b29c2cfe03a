#pragma once

#include "scripts/colorthemes.h"

#include <QFont>
#include <QList>
#include <QString>

class QObject;
class QsciLexer;
class QsciScintilla;
class QTextEdit;
class QWidget;

// How the script editors look: the editor options and the colour theme (read
// from and stored in the settings of group "Pawn"), new editors set up with
// them, and open editors brought up to date after the options dialog. The
// build log takes the theme's background.
class EditorLook
{
public:
    explicit EditorLook(QTextEdit *buildLog) : buildLog(buildLog) {}

    // The options and theme of the settings.
    void readSettings();
    void storeSettings() const;

    const EDITOR_OPTIONS &options() const { return editorOptions; }
    const COLOR_THEME &theme() const { return colorTheme; }
    // What the options dialog edits in place.
    EDITOR_OPTIONS *optionsToEdit() { return &editorOptions; }
    COLOR_THEME *themeToEdit() { return &colorTheme; }

    // Loads a theme from the theme file (the theme kept when it is not there).
    void loadColorTheme(const QString &themeName);

    // A Pawn lexer in the theme's colours, owned by `owner`.
    QsciLexer *createLexer(QObject *owner) const;
    // A new editor holding `text`, unmodified.
    QsciScintilla *createEditor(QWidget *parent, const QString &text) const;
    // The open editors with the current options and theme (new lexers,
    // owned by `lexerOwner`), and the build log's background.
    void apply(const QList<QsciScintilla *> &editors, QObject *lexerOwner) const;

    // The font the editor draws with for the one chosen: a family the
    // machine lacks ("Courier New" on Linux) becomes the fixed-pitch family
    // fontconfig gives for it. The editor measures its text through the
    // substitute but would draw it in another one, narrower than measured,
    // leaving gaps between the words that are not in the file.
    static QFont drawnFont(const QFont &chosen);

private:
    void updateLexerColors(QsciLexer *lexer) const;
    void setupEditor(QsciScintilla *editor) const;

    QTextEdit *const buildLog;
    EDITOR_OPTIONS editorOptions;
    COLOR_THEME colorTheme;
};
