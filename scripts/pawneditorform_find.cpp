// Find and replace in the current editor, and the find dialog.
#include "scripts/pawneditorform.h"
#include "ui_pawneditorform.h"

#include "scripts/findtextform.h"
#include "scripts/scriptsearch.h"

#include <Qsci/qsciscintilla.h>

void PawnEditorForm::findActionSlot()
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    const QString selected = editor->selectedText();
    if (findTextForm) {
        findTextForm->setSelectedText(selected);
        findTextForm->activateWindow();
        return;
    }
    findTextForm = new FindTextForm(this);
    connect(findTextForm, &FindTextForm::findText, this, &PawnEditorForm::findText);
    connect(findTextForm, &FindTextForm::findNext, this, &PawnEditorForm::findNext);
    connect(findTextForm, &FindTextForm::replaceOneText, this, &PawnEditorForm::replaceOneText);
    connect(findTextForm, &FindTextForm::replaceAllText, this, &PawnEditorForm::replaceAllText);
    connect(this, &PawnEditorForm::showFindReplaceResult, findTextForm, &FindTextForm::showResult);
    findTextForm->setSelectedText(selected);
    findTextForm->show();
}

void PawnEditorForm::findText(const FIND_PARAMS &params)
{
    if (QsciScintilla *editor = currentEditor())
        ScriptSearch::findFirst(editor, params);
}

void PawnEditorForm::findNext()
{
    if (QsciScintilla *editor = currentEditor())
        editor->findNext();
}

// With a selection it is replaced and the next match selected; without one
// the next match is only selected. The next match comes from a fresh search
// for this request, not from whatever the editor searched for last.
void PawnEditorForm::replaceOneText(const FIND_PARAMS &params, const QString &replacement)
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    if (editor->hasSelectedText())
        editor->replaceSelectedText(replacement);
    ScriptSearch::findFirst(editor, params);
}

void PawnEditorForm::replaceAllText(const FIND_PARAMS &params, const QString &replacement)
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return;
    const int count = ScriptSearch::replaceAll(editor, params, replacement);
    if (count > 0)
        emit showFindReplaceResult(tr("Произведено %1 замен").arg(count));
}

FindTextForm *PawnEditorForm::findForm() const
{
    return findTextForm;
}
