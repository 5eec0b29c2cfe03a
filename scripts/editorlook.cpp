/*
 * Holds the editor options and colour theme and pushes them into QScintilla editors and the build
 * log. readSettings fills both and createEditor builds an editor from them. Open editors keep
 * their own copies of the values, so after a change through optionsToEdit or themeToEdit, apply
 * has to be called with them. Colours are set on a lexer when it is created, which is why apply
 * makes new lexers.
 */
#include "scripts/editorlook.h"

#include "core/settings.h"
#include "scripts/editorstyle.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <QDebug>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QString pawnGroup = QStringLiteral("Pawn");

// Lexer styles of QsciLexerCPP coloured from the theme.
struct StyleColour
{
    int style;
    QColor COLOR_THEME::*field;
};

// The three comment styles share one field, as do the string styles, so one theme colour drives
// several lexer styles.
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

void EditorLook::readSettings()
{
    const QString themeName = settingValue(pawnGroup, QStringLiteral("ColorThemeName")).toString();
    if (!themeName.isEmpty())
        loadColorTheme(themeName);
    editorOptions.editorFont = settingValue(pawnGroup, QStringLiteral("EditorFont")).value<QFont>();
    editorOptions.lineHighlighting = settingValue(pawnGroup, QStringLiteral("LineHighlighting")).toBool();
    editorOptions.autoIndent = settingValue(pawnGroup, QStringLiteral("AutoIndent")).toBool();
    editorOptions.changeTabs = settingValue(pawnGroup, QStringLiteral("ChangeTabs")).toBool();
    editorOptions.spaceCount = settingValue(pawnGroup, QStringLiteral("SpaceCount")).toInt();
}

void EditorLook::storeSettings() const
{
    // Stored as text, which the QVariant conversion in readSettings turns back into a font.
    writeSetting(pawnGroup, QStringLiteral("EditorFont"), editorOptions.editorFont.toString());
    // Only the name is stored; readSettings looks the colours up again in the theme file.
    writeSetting(pawnGroup, QStringLiteral("ColorThemeName"), colorTheme.name);
    writeSetting(pawnGroup, QStringLiteral("LineHighlighting"), editorOptions.lineHighlighting);
    writeSetting(pawnGroup, QStringLiteral("AutoIndent"), editorOptions.autoIndent);
    writeSetting(pawnGroup, QStringLiteral("ChangeTabs"), editorOptions.changeTabs);
    writeSetting(pawnGroup, QStringLiteral("SpaceCount"), editorOptions.spaceCount);
}

void EditorLook::loadColorTheme(const QString &themeName)
{
    QString background;
    // On failure neither the theme nor the log's style changes. The background goes into the style
    // sheet as the file spells it, not through QColor.
    if (ColorThemes::loadTheme(ColorThemes::readThemes(ColorThemes::readPath()), themeName, &colorTheme, &background))
        buildLog->setStyleSheet(QStringLiteral("background-color: ") + background + QLatin1Char(';'));
}

QFont EditorLook::drawnFont(const QFont &chosen)
{
    QFont font = chosen;
    // The hint has to be set before QFontInfo resolves the font, because it steers the substitute
    // towards a fixed-pitch family when the chosen one is missing.
    font.setStyleHint(QFont::TypeWriter);
    font.setFamily(QFontInfo(font).family());
    return font;
}

QsciLexer *EditorLook::createLexer(QObject *owner) const
{
    // The second argument makes keywords case-insensitive.
    auto *lexer = new QsciLexerCPP(owner, true);
    updateLexerColors(lexer);
    return lexer;
}

void EditorLook::updateLexerColors(QsciLexer *lexer) const
{
    lexer->setDefaultColor(colorTheme.standartText);
    // Style -1 means every style, so font and paper also reach styles that the table does not
    // list.
    lexer->setFont(drawnFont(editorOptions.editorFont), -1);
    lexer->setDefaultPaper(colorTheme.background);
    lexer->setPaper(colorTheme.background, -1);
    for (const StyleColour &entry : styleColours)
        lexer->setColor(colorTheme.*entry.field, entry.style);
}

QsciScintilla *EditorLook::createEditor(QWidget *parent, const QString &text) const
{
    auto *editor = new QsciScintilla(parent);
    // An editor does not own its lexer, so this one lives as long as parent unless it is deleted
    // earlier, as apply does.
    editor->setLexer(createLexer(parent));
    setupEditor(editor);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->verticalScrollBar()->setStyleSheet(EditorStyle::verticalScrollBar());
    editor->horizontalScrollBar()->setStyleSheet(EditorStyle::horizontalScrollBar());
    editor->setAcceptDrops(true);
    editor->setText(text);
    // setText marks the document as changed, so the flag is cleared after it; the other way round
    // a fresh editor would count as modified.
    editor->setModified(false);
    return editor;
}

void EditorLook::setupEditor(QsciScintilla *editor) const
{
    editor->setUtf8(true);
    editor->setCaretLineVisible(editorOptions.lineHighlighting);
    editor->setCaretForegroundColor(colorTheme.standartText);
    editor->setCaretLineBackgroundColor(colorTheme.activeString);
    editor->setSelectionBackgroundColor(colorTheme.selection);
    editor->setAutoIndent(editorOptions.autoIndent);
    editor->setIndentationGuides(true);
    // The option asks for spaces and the setter for tabs, hence the negation.
    editor->setIndentationsUseTabs(!editorOptions.changeTabs);
    editor->setTabWidth(4);
    editor->setIndentationWidth(editorOptions.spaceCount);
    // This sets the line ends for newly typed lines; those already in the text are not converted.
    editor->setEolMode(QsciScintilla::EolWindows);
    editor->setMarginsBackgroundColor(QColor(QStringLiteral("gainsboro")));
    editor->setMarginLineNumbers(1, true);
    // The width is measured from this sample, which is meant for line numbers of up to four
    // digits.
    editor->setMarginWidth(1, QStringLiteral("1000"));
    editor->setMarginsFont(drawnFont(QFont(QStringLiteral("Courier New"), 10)));
    editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    editor->setAutoCompletionCaseSensitivity(true);
    editor->setAutoCompletionReplaceWord(true);
    editor->setAutoCompletionShowSingle(true);
    editor->setAutoCompletionThreshold(1);
    editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    // A new editor starts with these brace colours; the theme's come with
    // the next apply of the options.
    editor->setMatchedBraceForegroundColor(Qt::red);
    editor->setMatchedBraceBackgroundColor(QColor(QStringLiteral("#D4BBFF")));
    editor->setUnmatchedBraceForegroundColor(Qt::darkGreen);
    editor->setUnmatchedBraceBackgroundColor(Qt::red);
}

void EditorLook::apply(const QList<QsciScintilla *> &editors, QObject *lexerOwner) const
{
    for (QsciScintilla *editor : editors) {
        editor->setCaretForegroundColor(colorTheme.standartText);
        editor->setCaretLineVisible(editorOptions.lineHighlighting);
        editor->setAutoIndent(editorOptions.autoIndent);
        editor->setIndentationsUseTabs(!editorOptions.changeTabs);
        // Without spaces the editor indents by its tab width.
        editor->setIndentationWidth(editorOptions.changeTabs ? editorOptions.spaceCount : 0);
        editor->setSelectionBackgroundColor(colorTheme.selection);
        qDebug().noquote() << "UPD COLR:" << colorTheme.activeString.name();
        editor->setCaretLineBackgroundColor(colorTheme.activeString);
        // The old lexer is fetched before setLexer replaces it and deleted only afterwards, so the
        // editor does not point to a deleted one. createEditor gives each editor its own lexer, so
        // no other editor made there depends on it.
        QsciLexer *old = editor->lexer();
        editor->setLexer(createLexer(lexerOwner));
        if (old)
            old->deleteLater();
        editor->setMatchedBraceForegroundColor(colorTheme.matchBraceFore);
        editor->setMatchedBraceBackgroundColor(colorTheme.matchBraceBack);
        editor->setUnmatchedBraceForegroundColor(colorTheme.unmatchBraceFore);
        editor->setUnmatchedBraceBackgroundColor(colorTheme.unmatchBraceBack);
    }
    // Done once, also when no editor is open, and taken from the record, so a background edited in
    // place shows even if the theme file lacks it.
    buildLog->setStyleSheet(QStringLiteral("background-color: ") + colorTheme.background.name() + QLatin1Char(';'));
}
