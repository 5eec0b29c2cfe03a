// Script files of the editor: open, load, save and save under a new name.
#include "scripts/pawneditorform.h"

#include "core/prompt.h"
#include "scripts/editorstyle.h"
#include "scripts/editortabs.h"
#include "scripts/scriptfiles.h"
#include "shell/filedialogs.h"
#include "shell/filenotice.h"
#include "ui_pawneditorform.h"

#include <Qsci/qsciscintilla.h>

#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString saveFilters = QStringLiteral("Scripts source (*.p);;Scripts include (*.inc);;All Files (*)");

// How long the status bar tells where a script was saved.
constexpr int NoticeMs = 10000;

// A non-native file dialog of the editor, in its look, without drops.
void prepare(QFileDialog &dialog, const QString &title)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(title);
    dialog.setAcceptDrops(false);
    dialog.setStyleSheet(EditorStyle::fileDialog());
}

} // namespace

void PawnEditorForm::openScript()
{
    QFileDialog dialog(this);
    prepare(dialog, tr("Открыть скрипт"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(QStringLiteral("Pawn files (*.p *.inc);;All Files (*.*)").split(QStringLiteral(";;")));
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (const QString &path : dialog.selectedFiles())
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
// suffix. A completed name that already exists is replaced only after a
// question (the dialog asked only about the name as typed).
QString chooseSavePath(QWidget *parent, const QString &current)
{
    QFileDialog dialog(parent);
    prepare(dialog, PawnEditorForm::tr("Сохранить скрипт как..."));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(saveFilters.split(QStringLiteral(";;")));
    if (!current.isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString typed = dialog.selectedFiles().constFirst();
    const QString path = FileDialogs::withFilterSuffix(typed, dialog.selectedNameFilter());
    if (path != typed && QFileInfo::exists(path)) {
        const auto answer = Prompt::question(
            parent, PawnEditorForm::tr("Сохранение"),
            PawnEditorForm::tr("Файл %1 уже существует. Заменить его?").arg(QFileInfo(path).fileName()));
        if (answer != Prompt::Yes)
            return QString();
    }
    return path;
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
