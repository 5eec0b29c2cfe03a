// Script files of the editor: open, load, save and save under a new name.
#include "scripts/pawneditorform.h"

#include "core/prompt.h"
#include "scripts/editortabs.h"
#include "scripts/scriptfiles.h"
#include "shell/filedialogs.h"
#include "shell/filenotice.h"
#include "ui_pawneditorform.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>

namespace {

const QString saveFilters = QStringLiteral("Scripts source (*.p);;Scripts include (*.inc);;All Files (*)");

// How long the status bar tells where a script was saved.
constexpr int NoticeMs = 10000;

} // namespace

void PawnEditorForm::openScript()
{
    const QStringList paths = FileDialogs::openPaths(this, tr("Открыть скрипт"), QString(),
                                                     QStringLiteral("Pawn files (*.p *.inc);;All Files (*.*)"));
    for (const QString &path : paths)
        readScriptFile(path);
}

bool PawnEditorForm::readScriptFile(const QString &path)
{
    QString text;
    switch (ScriptFiles::read(path, &text)) {
    case ScriptFiles::ReadResult::TooLarge:
        Prompt::critical(this, tr("Ошибка"), tr("Слишком большой размер файла"));
        return false;
    case ScriptFiles::ReadResult::Unreadable:
        return false;
    case ScriptFiles::ReadResult::Loaded:
        break;
    }
    tabs->load(path, text);
    return true;
}

// Writes the current editor to `path` and binds its tab to that file.
bool PawnEditorForm::writeCurrent(const QString &path)
{
    QsciScintilla *editor = currentEditor();
    if (!editor || path.isEmpty())
        return false;
    QString error;
    if (!ScriptFiles::write(path, editor->text(), &error)) {
        Prompt::critical(this, tr("Ошибка"),
                         tr("Ошибка сохраниения скрипта") + QLatin1Char('\n') + FileNotice::notWritten(path, error));
        return false;
    }
    tabs->bindCurrent(path);
    // The editor's own window has its status bar for the notice.
    ui->statusbar->showMessage(FileNotice::written(path), NoticeMs);
    return true;
}

namespace {

// The path chosen in a save dialog, completed with the chosen filter's
// suffix; an existing file is replaced only after a question.
QString chooseSavePath(QWidget *parent, const QString &current)
{
    const QFileInfo file(current);
    return FileDialogs::savePath(parent, PawnEditorForm::tr("Сохранить скрипт как..."),
                                 current.isEmpty() ? QString() : file.absolutePath(), file.fileName(), saveFilters,
                                 nullptr);
}

} // namespace

bool PawnEditorForm::saveScript()
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return false;
    QString path = editor->objectName();
    if (path.isEmpty())
        path = chooseSavePath(this, QString());
    return writeCurrent(path);
}

bool PawnEditorForm::saveScriptAs()
{
    QsciScintilla *editor = currentEditor();
    if (!editor)
        return false;
    return writeCurrent(chooseSavePath(this, editor->objectName()));
}
