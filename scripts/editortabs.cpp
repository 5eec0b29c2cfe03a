/*
 * Keeps the script editors of a QTabWidget and the rules for opening, naming and closing them. New
 * editors come from the makeEditor callback and saving goes through saveCurrent, so no file is
 * read or written here. The state lives in the widgets themselves: the editor's object name holds
 * the path, its modified flag drives the star in the tab title, and titleOf() takes that star off
 * again wherever titles are compared. Closing runs through askAndClose(), which makes the tab
 * current before it may save.
 */
#include "scripts/editortabs.h"

#include "core/prompt.h"
#include "scripts/pawneditorform.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QTabWidget>

// The texts stay in the editor window's translation context.

EditorTabs::EditorTabs(QTabWidget *tabs, QWidget *window, MakeEditor makeEditor, SaveCurrent saveCurrent)
    : QObject(window), tabs(tabs), window(window), makeEditor(std::move(makeEditor)), saveCurrent(std::move(saveCurrent))
{
    // Drops the pages the form came with. removeTab() takes a page out without deleting it.
    while (tabs->count() > 0)
        tabs->removeTab(0);
    connect(tabs, &QTabWidget::tabCloseRequested, this, &EditorTabs::closeTab);
}

QsciScintilla *EditorTabs::editorAt(int index) const
{
    // Null for an index out of range as well as for a page that is no QsciScintilla, so callers
    // test the result.
    return qobject_cast<QsciScintilla *>(tabs->widget(index));
}

QsciScintilla *EditorTabs::current() const
{
    return qobject_cast<QsciScintilla *>(tabs->currentWidget());
}

QList<QsciScintilla *> EditorTabs::editors() const
{
    QList<QsciScintilla *> found;
    for (int index = tabs->count() - 1; index >= 0; --index) {
        if (QsciScintilla *editor = editorAt(index))
            found.append(editor);
    }
    return found;
}

int EditorTabs::addTab(QsciScintilla *editor, const QString &title)
{
    const int index = tabs->addTab(editor, title);
    tabs->setCurrentIndex(index);
    // The lambda holds the editor and not its index, because indexes shift when another tab
    // closes.
    connect(editor, &QsciScintilla::modificationChanged, this,
            [this, editor](bool modified) { markModified(editor, modified); });
    return index;
}

void EditorTabs::newScript()
{
    const int index = addTab(makeEditor(QString()), PawnEditorForm::tr("Новый"));
    tabs->setTabToolTip(index, PawnEditorForm::tr("Новый"));
}

void EditorTabs::load(const QString &path, const QString &text)
{
    const QString title = QFileInfo(path).fileName();
    QsciScintilla *editor = current();
    int index = tabs->currentIndex();
    // Both tests are needed: an editor emptied by the user has no text either, but is modified and
    // must not be overwritten.
    if (editor && editor->text().isEmpty() && !editor->isModified()) {
        editor->setText(text);
        tabs->setTabText(index, title);
        // Comes after setText(), so that the loaded text counts as the saved state and the title
        // carries no star.
        editor->setModified(false);
    } else {
        editor = makeEditor(text);
        index = addTab(editor, title);
    }
    tabs->setTabToolTip(index, path);
    editor->setObjectName(path);
}

void EditorTabs::bindCurrent(const QString &path)
{
    // The current tab must hold an editor here, as the pointer is used directly.
    QsciScintilla *editor = current();
    editor->setModified(false);
    editor->setObjectName(path);
    const int index = tabs->currentIndex();
    tabs->setTabText(index, QFileInfo(path).fileName());
    tabs->setTabToolTip(index, path);
}

QString EditorTabs::titleOf(int index) const
{
    // "main.p*" gives "main.p". Every star goes, not just a last one.
    return tabs->tabText(index).remove(QLatin1Char('*'));
}

bool EditorTabs::showFile(const QString &fileName)
{
    // The current tab is tried first, so among files of the same name in different folders the one
    // in view wins; after that the lowest index does.
    if (titleOf(tabs->currentIndex()) == fileName)
        return true;
    for (int index = 0; index < tabs->count(); ++index) {
        if (titleOf(index) == fileName) {
            tabs->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

void EditorTabs::markModified(QsciScintilla *editor, bool modified)
{
    const int index = tabs->indexOf(editor);
    if (index < 0)
        return;
    // Starting from the title without its star keeps a repeated signal from adding a second one.
    QString title = titleOf(index);
    if (modified)
        title += QLatin1Char('*');
    tabs->setTabText(index, title);
}

// Asks about the tab's unsaved changes (Yes saves, No drops them, Cancel keeps
// the tab) and removes it; false when the tab stays.
bool EditorTabs::askAndClose(int index)
{
    // saveCurrent() works on the current tab, so this one must be current before the question is
    // answered.
    tabs->setCurrentIndex(index);
    QsciScintilla *editor = editorAt(index);
    if (!editor)
        return false;
    if (editor->isModified()) {
        const QString name = QFileInfo(editor->objectName()).fileName();
        const auto answer = Prompt::question(
            window, PawnEditorForm::tr("Сохранение"),
            PawnEditorForm::tr("Сохранить изменения в скрипте \"") + name + QStringLiteral("\" ?"),
            Prompt::Yes | Prompt::No | Prompt::Cancel);
        if (answer == Prompt::Yes) {
            // A save that reports false keeps the tab and its text.
            if (!saveCurrent())
                return false;
        } else if (answer != Prompt::No) {
            return false; // Cancel, or the box closed without an answer
        }
    }
    // The index is looked up afresh, since the question and the save come in between. removeTab()
    // leaves the editor alive, hence the deleteLater().
    tabs->removeTab(tabs->indexOf(editor));
    editor->deleteLater();
    return true;
}

bool EditorTabs::closeTab(int index)
{
    if (!editorAt(index)) {
        tabs->setCurrentIndex(index);
        return true;
    }
    return askAndClose(index);
}

bool EditorTabs::closeAllAsking()
{
    // Going backwards, a removed tab does not shift the indexes still to visit. Tabs closed before
    // a Cancel stay closed.
    for (int index = tabs->count() - 1; index >= 0; --index) {
        if (!editorAt(index))
            continue;
        if (!askAndClose(index))
            return false;
    }
    return true;
}
