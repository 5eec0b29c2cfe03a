#include "scripts/editorfind.h"

#include "scripts/findtextform.h"
#include "scripts/pawneditorform.h"
#include "scripts/scriptsearch.h"

#include <Qsci/qsciscintilla.h>

#include <QShortcut>

// The texts stay in the editor window's translation context.

EditorFind::EditorFind(QWidget *window, CurrentEditor currentEditor)
    : QObject(window), window(window), currentEditor(std::move(currentEditor))
{
    auto *findNextShortcut = new QShortcut(QKeySequence(Qt::Key_F3), window);
    findNextShortcut->setContext(Qt::WindowShortcut);
    connect(findNextShortcut, &QShortcut::activated, this, &EditorFind::findNext);
}

void EditorFind::openDialog()
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    const QString selected = editor->selectedText();
    if (form) {
        form->setSelectedText(selected);
        form->activateWindow();
        return;
    }
    form = new FindTextForm(window);
    connect(form, &FindTextForm::findText, this, &EditorFind::findText);
    connect(form, &FindTextForm::findNext, this, &EditorFind::findNext);
    connect(form, &FindTextForm::replaceOneText, this, &EditorFind::replaceOneText);
    connect(form, &FindTextForm::replaceAllText, this, &EditorFind::replaceAllText);
    connect(this, &EditorFind::showFindReplaceResult, form, &FindTextForm::showResult);
    form->setSelectedText(selected);
    form->show();
}

void EditorFind::findText(const FIND_PARAMS &params)
{
    if (QsciScintilla *editor = currentEditor())
        ScriptSearch::findFirst(editor, params);
}

void EditorFind::findNext()
{
    if (QsciScintilla *editor = currentEditor())
        editor->findNext();
}

// With a selection it is replaced and the next match selected; without one
// the next match is only selected. The next match comes from a fresh search
// for this request, not from whatever the editor searched for last.
void EditorFind::replaceOneText(const FIND_PARAMS &params, const QString &replacement)
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    if (editor->hasSelectedText())
        editor->replaceSelectedText(replacement);
    ScriptSearch::findFirst(editor, params);
}

void EditorFind::replaceAllText(const FIND_PARAMS &params, const QString &replacement)
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    const int count = ScriptSearch::replaceAll(editor, params, replacement);
    if (count > 0)
        emit showFindReplaceResult(PawnEditorForm::tr("Произведено %1 замен").arg(count));
}

FindTextForm *EditorFind::dialog() const
{
    return form;
}
