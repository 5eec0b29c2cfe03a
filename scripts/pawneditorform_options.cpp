// Editor options and colour themes: the lexer's colours, loading a theme,
// applying the options to the open editors and storing them.
#include "scripts/pawneditorform.h"
#include "ui_pawneditorform.h"

#include "core/settings.h"
#include "scripts/pawnoptionsform.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <QDebug>

namespace {

// Lexer styles of QsciLexerCPP coloured from the theme.
struct StyleColour
{
    int style;
    // Pointer to a COLOR_THEME member, so the table names a colour without holding it and the
    // value is read from the theme in use when it is applied.
    QColor COLOR_THEME::*field;
};

// Several styles may share one theme colour, as the three comment styles do. A style that is not
// listed gets no theme colour of its own from this table.
const StyleColour styleColours[] = {
    {QsciLexerCPP::Comment, &COLOR_THEME::comments},
    {QsciLexerCPP::CommentLine, &COLOR_THEME::comments},
    {QsciLexerCPP::CommentDoc, &COLOR_THEME::comments},
    {QsciLexerCPP::Number, &COLOR_THEME::numbers},
    {QsciLexerCPP::Keyword, &COLOR_THEME::keywords},
    {QsciLexerCPP::DoubleQuotedString, &COLOR_THEME::strings},
    {QsciLexerCPP::SingleQuotedString, &COLOR_THEME::strings},
    {QsciLexerCPP::PreProcessor, &COLOR_THEME::directives},
    {QsciLexerCPP::Operator, &COLOR_THEME::operators},
    {QsciLexerCPP::UnclosedString, &COLOR_THEME::unclosedStrings},
    {QsciLexerCPP::RawString, &COLOR_THEME::strings},
};

} // namespace

QsciLexer *PawnEditorForm::createLexer()
{
    // The window is the parent because setLexer() does not take ownership, so a replaced lexer
    // lives on until it is deleted explicitly. The second argument makes keywords
    // case-insensitive.
    auto *lexer = new QsciLexerCPP(this, true);
    updateLexerColors(lexer);
    return lexer;
}

void PawnEditorForm::updateLexerColors(QsciLexer *lexer)
{
    if (!lexer)
        return;
    lexer->setDefaultColor(colorTheme.standartText);
    // A style of -1 applies the font to all the lexer's styles, as it does for the paper below.
    lexer->setFont(editorOptions.editorFont, -1);
    lexer->setDefaultPaper(colorTheme.background);
    lexer->setPaper(colorTheme.background, -1);
    // Runs over the table, for example setting the Number style to the theme's numbers colour.
    for (const StyleColour &entry : styleColours)
        lexer->setColor(colorTheme.*entry.field, entry.style);
}

// Fills colorTheme and recolours the build log only when loadTheme() succeeds. Open editors are
// not touched here and take the theme's colours in updateEditorOptions().
void PawnEditorForm::loadColorTheme(const QString &themeName)
{
    QString background;
    if (ColorThemes::loadTheme(ColorThemes::readThemes(ColorThemes::readPath()), themeName, &colorTheme, &background))
        ui->buildLog->setStyleSheet(QStringLiteral("background-color: ") + background + QLatin1Char(';'));
}

void PawnEditorForm::showOptionsForm()
{
    // The form gets pointers to the window's own options and theme, and its signal carries no
    // values. updateEditorOptions() therefore reads the members themselves, which must outlive the
    // form.
    auto *form = new PawnOptionsForm(&editorOptions, &colorTheme, this);
    connect(form, &PawnOptionsForm::updateEditorOptions, this, &PawnEditorForm::updateEditorOptions);
    form->show();
}

// Brings the open editors and the build log in line with editorOptions and colorTheme, then stores
// the choices. It takes no arguments, so the members must hold the new values before it is called.
void PawnEditorForm::updateEditorOptions()
{
    for (int index = ui->pawnEditTabs->count() - 1; index >= 0; --index) {
        QsciScintilla *editor = editorAt(index);
        if (!editor)
            continue;
        editor->setCaretForegroundColor(colorTheme.standartText);
        editor->setCaretLineVisible(editorOptions.lineHighlighting);
        editor->setAutoIndent(editorOptions.autoIndent);
        // changeTabs means indenting with spaces, hence the negation. With changeTabs on and
        // spaceCount 2, an indent is two spaces. With it off, the width is 0 and the tab width of
        // 4 from setupEditor() counts.
        editor->setIndentationsUseTabs(!editorOptions.changeTabs);
        // Without spaces the editor indents by its tab width.
        editor->setIndentationWidth(editorOptions.changeTabs ? editorOptions.spaceCount : 0);
        editor->setSelectionBackgroundColor(colorTheme.selection);
        qDebug().noquote() << "UPD COLR:" << colorTheme.activeString.name();
        editor->setCaretLineBackgroundColor(colorTheme.activeString);
        // Fetched before setLexer(), since afterwards lexer() returns the new one. The old lexer
        // is released only once the editor has stopped using it.
        QsciLexer *old = editor->lexer();
        editor->setLexer(createLexer());
        if (old)
            old->deleteLater();
        editor->setMatchedBraceForegroundColor(colorTheme.matchBraceFore);
        editor->setMatchedBraceBackgroundColor(colorTheme.matchBraceBack);
        editor->setUnmatchedBraceForegroundColor(colorTheme.unmatchBraceFore);
        editor->setUnmatchedBraceBackgroundColor(colorTheme.unmatchBraceBack);
    }
    ui->buildLog->setStyleSheet(QStringLiteral("background-color: ") + colorTheme.background.name() + QLatin1Char(';'));

    const QString group = QStringLiteral("Pawn");
    writeSetting(group, QStringLiteral("EditorFont"), editorOptions.editorFont.toString());
    // Only the theme's name is stored, not its colours, so they have to be looked up again by that
    // name, as loadColorTheme() does.
    writeSetting(group, QStringLiteral("ColorThemeName"), colorTheme.name);
    writeSetting(group, QStringLiteral("LineHighlighting"), editorOptions.lineHighlighting);
    writeSetting(group, QStringLiteral("AutoIndent"), editorOptions.autoIndent);
    writeSetting(group, QStringLiteral("ChangeTabs"), editorOptions.changeTabs);
    writeSetting(group, QStringLiteral("SpaceCount"), editorOptions.spaceCount);
}
