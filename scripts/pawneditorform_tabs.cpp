// Tabs and editors of the script editor: a new script, the editor's set-up,
// the modified mark, closing one tab or all of them, dropped files.
#include "scripts/pawneditorform.h"
#include "ui_pawneditorform.h"

#include "core/prompt.h"
#include "scripts/editorstyle.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QDebug>
#include <QFileInfo>
#include <QScrollBar>

// Keeps one QScintilla editor per tab and follows it from creation to closing. A new editor gets
// its lexer, options and text first, then goes into a tab, where its modification signal drives
// the asterisk in the title. The editor's object name serves as its file path, and an empty one
// means the script has not been saved anywhere yet. Closing makes the tab current, because saving
// works on the current editor, and asks about unsaved changes. Closing all tabs repeats this and
// closes the window only if no tab was kept.
QsciScintilla *PawnEditorForm::editorAt(int index) const
{
    return qobject_cast<QsciScintilla *>(ui->pawnEditTabs->widget(index));
}

QsciScintilla *PawnEditorForm::currentEditor() const
{
    return qobject_cast<QsciScintilla *>(ui->pawnEditTabs->currentWidget());
}

QsciScintilla *PawnEditorForm::createTextEdit(const QString &text)
{
    auto *editor = new QsciScintilla(this);
    editor->setLexer(createLexer());
    setupEditor(editor);
    connect(editor, &QsciScintilla::SCN_URIDROPPED, this, &PawnEditorForm::urlDrped);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->verticalScrollBar()->setStyleSheet(EditorStyle::verticalScrollBar());
    editor->horizontalScrollBar()->setStyleSheet(EditorStyle::horizontalScrollBar());
    editor->setAcceptDrops(true);
    editor->setText(text);
    // Setting the text counts as a change, so the flag is cleared to let a freshly filled editor
    // start as unmodified and close without a question.
    editor->setModified(false);
    return editor;
}

// Applies the options and theme colours as they are at creation, together with fixed settings that
// updateEditorOptions() does not touch, such as the tab width and the margins.
void PawnEditorForm::setupEditor(QsciScintilla *editor)
{
    editor->setUtf8(true);
    editor->setCaretLineVisible(editorOptions.lineHighlighting);
    editor->setCaretForegroundColor(colorTheme.standartText);
    editor->setCaretLineBackgroundColor(colorTheme.activeString);
    editor->setSelectionBackgroundColor(colorTheme.selection);
    editor->setAutoIndent(editorOptions.autoIndent);
    editor->setIndentationGuides(true);
    editor->setIndentationsUseTabs(!editorOptions.changeTabs);
    editor->setTabWidth(4);
    editor->setIndentationWidth(editorOptions.spaceCount);
    // Sets the line ends for newly typed lines. Those already in a text are not converted by this
    // call.
    editor->setEolMode(QsciScintilla::EolWindows);
    editor->setMarginsBackgroundColor(QColor(QStringLiteral("gainsboro")));
    editor->setMarginLineNumbers(1, true);
    // The width is derived from the text, giving room for four-digit line numbers.
    editor->setMarginWidth(1, QStringLiteral("1000"));
    editor->setMarginsFont(QFont(QStringLiteral("Courier New"), 10));
    editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    editor->setAutoCompletionCaseSensitivity(true);
    editor->setAutoCompletionReplaceWord(true);
    editor->setAutoCompletionShowSingle(true);
    // Completion is offered from the first typed character.
    editor->setAutoCompletionThreshold(1);
    editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    // A new editor starts with these brace colours; the theme's come with
    // the next apply of the options.
    editor->setMatchedBraceForegroundColor(Qt::red);
    editor->setMatchedBraceBackgroundColor(QColor(QStringLiteral("#D4BBFF")));
    editor->setUnmatchedBraceForegroundColor(Qt::darkGreen);
    editor->setUnmatchedBraceBackgroundColor(Qt::red);
}

int PawnEditorForm::addEditorTab(QsciScintilla *editor, const QString &title)
{
    const int index = ui->pawnEditTabs->addTab(editor, title);
    ui->pawnEditTabs->setCurrentIndex(index);
    // The lambda keeps the editor and not its index, because indexes shift when other tabs are
    // closed.
    connect(editor, &QsciScintilla::modificationChanged, this,
            [this, editor](bool modified) { textModified(editor, modified); });
    return index;
}

void PawnEditorForm::createNewScript()
{
    // No object name is set, so the first saveScript() asks for a path.
    const int index = addEditorTab(createTextEdit(), tr("Новый"));
    ui->pawnEditTabs->setTabToolTip(index, tr("Новый"));
}

void PawnEditorForm::textModified(QsciScintilla *editor, bool modified)
{
    // The index is -1 when the editor is no longer in a tab, and there is then no title to change.
    const int index = ui->pawnEditTabs->indexOf(editor);
    if (index < 0)
        return;
    // Old marks are removed before one is added, so repeated signals do not pile them up:
    // "main.p*" becomes "main.p" and then "main.p*" again.
    QString title = ui->pawnEditTabs->tabText(index).remove(QLatin1Char('*'));
    if (modified)
        title += QLatin1Char('*');
    ui->pawnEditTabs->setTabText(index, title);
}

// Asks about the tab's unsaved changes (Yes saves, No drops them, Cancel keeps
// the tab) and removes it; false when the tab stays.
bool PawnEditorForm::askAndCloseTab(int index)
{
    // saveScript() below writes the current editor, so this tab must be current or another script
    // would be saved in its place.
    ui->pawnEditTabs->setCurrentIndex(index);
    QsciScintilla *editor = editorAt(index);
    if (!editor)
        return false;
    if (editor->isModified()) {
        const QString name = QFileInfo(editor->objectName()).fileName();
        const auto answer = Prompt::question(this, tr("Сохранение"),
                                             tr("Сохранить изменения в скрипте \"") + name + QStringLiteral("\" ?"),
                                             Prompt::Yes | Prompt::No | Prompt::Cancel);
        if (answer == Prompt::Yes) {
            // A save that fails or is cancelled keeps the tab, so the changes are not lost.
            if (!saveScript())
                return false;
        } else if (answer != Prompt::No) {
            return false; // Cancel, or the box closed without an answer
        }
    }
    // removeTab() takes the page out without deleting it, so the editor is deleted separately,
    // once control is back in the event loop.
    ui->pawnEditTabs->removeTab(ui->pawnEditTabs->indexOf(editor));
    editor->deleteLater();
    return true;
}

bool PawnEditorForm::tabClosed(int index)
{
    // A page that is not an editor is only brought to the front, and the result is still true.
    if (!editorAt(index)) {
        ui->pawnEditTabs->setCurrentIndex(index);
        return true;
    }
    return askAndCloseTab(index);
}

// Every tab from the last to the first; stops at the first that stays.
bool PawnEditorForm::closeTabsAsking()
{
    // Going backwards keeps the remaining indexes valid: with tabs 0, 1 and 2, removing 2 leaves 0
    // and 1 in place. Tabs closed before a refusal stay closed.
    for (int index = ui->pawnEditTabs->count() - 1; index >= 0; --index) {
        if (!editorAt(index))
            continue;
        if (!askAndCloseTab(index))
            return false;
    }
    return true;
}

bool PawnEditorForm::closeAllTabs()
{
    if (!closeTabsAsking())
        return false;
    // Set before close(), which delivers the close event before it returns.
    closingApproved = true;
    close();
    return true;
}

void PawnEditorForm::urlDrped(const QUrl &url)
{
    qDebug().noquote() << "URL DROPED:" << url.toString() + QStringLiteral("/C:14");
    // toLocalFile() gives an empty path for a URL that is not a local file.
    readScriptFile(url.toLocalFile());
}
