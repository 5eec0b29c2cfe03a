/*
 * Keeps four network lists as rows in mirrors and lets one of them at a time be edited in a single
 * shared dialog. A form fill writes the mirrors, open() copies one mirror into the dialog's
 * editors, and checkRows() brings valid editor text back into that mirror and stores the rows that
 * differ from the tracker's read copy. The editors carry no list number of their own, so shownList
 * must name the list they hold whenever checkRows() runs. prepare() has to come first, as it sets
 * the row count and lets open() work. CSV import goes through the editors and checkRows() like
 * typing does.
 */
#include "config/netlisteditor.h"

#include "config/configform.h"
#include "config/netlistform.h"
#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "shell/filedialogs.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"
#include "shell/widgetindex.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSettingsGroup = QStringLiteral("App");
const QString kFolderKey = QStringLiteral("NetListDirPath");

QString lastFolder()
{
    // A remembered folder that no longer exists is dropped, so the file dialog is not sent to a
    // dead path.
    const QString folder = readSetting(kSettingsGroup, kFolderKey).toString();
    return QDir(folder).exists() ? folder : QString();
}

void rememberFolder(const QString &path)
{
    // Only the directory is kept: "/home/u/lists/a.csv" is stored as "/home/u/lists".
    writeSetting(kSettingsGroup, kFolderKey, QFileInfo(path).absolutePath());
}

QString askForPath(bool save, const QString &title, const QString &folder, const QString &filter)
{
    QWidget *parent = QApplication::activeWindow();
    return save ? FileDialogs::savePath(parent, title, folder, QString(), filter, nullptr)
                : FileDialogs::openPath(parent, title, folder, QString(), filter);
}

} // namespace

NetListEditor::NetListEditor(QWidget *window, ConfigForm &form, QObject *parent)
    : QObject(parent), window(window), config(form), choosePath(askForPath)
{
    // The order must match NetLists::group(), since the index of a button is the list number
    // handed to open().
    static const char *const buttons[NetLists::kListCount] = {
        "preferredNetworks0PushButton", "preferredNetworks1PushButton", "blackNetworks0PushButton",
        "blackNetworks1PushButton"};
    for (int list = 0; list < NetLists::kListCount; ++list) {
        if (auto *button = WidgetIndex::of(window).find<QPushButton>(QLatin1String(buttons[list])))
            connect(button, &QPushButton::clicked, this, [this, list] { open(list); });
        // The fill copies the rows into the mirror; no editor is touched.
        form.addFillHook({NetLists::group(list), false, [this, list](const QString &, const QJsonObject &values) {
            // length is read when the fill runs, not when the hook is added, so prepare() must
            // precede the fill for the mirror to get the new model's row count.
            mirrors[list] = NetLists::mirror(values, length);
        }});
    }
}

NetListForm *NetListEditor::dialog()
{
    // The same dialog serves all four lists; only a different row count makes a new one, because
    // the editors are created once in its constructor.
    if (form && form->length() == length)
        return form;
    delete form;
    form = new NetListForm(length, window);
    // These connections end with the dialog they belong to, so each new dialog needs them again.
    connect(form, &NetListForm::rowLeft, this, &NetListEditor::checkRows);
    connect(form, &NetListForm::importNetListFromCsv, this, &NetListEditor::importCsv);
    connect(form, &NetListForm::exportNetListToCsv, this, &NetListEditor::exportCsv);
    return form;
}

void NetListEditor::prepare(int listLength)
{
    length = listLength;
    prepared = true;
    // A new tracker: the dialog of the last one closes unanswered (a dialog
    // of the other length goes); it opens again with this tracker's rows.
    if (!form)
        return;
    if (form->isVisible())
        form->dismiss();
    // Deleting it sets the QPointer to null, and the next dialog() call builds one of the new
    // length.
    if (form->length() != length)
        delete form;
}

void NetListEditor::open(int list)
{
    if (!prepared)
        return; // no model set up yet
    // Called for its effect: from here on form is set and has length rows.
    dialog();
    shownList = list;
    const QJsonObject trackerList = config.document().readCopy().value(NetLists::group(list)).toObject();
    for (int n = 0; n < length; ++n) {
        QLineEdit *edit = form->editor(n);
        if (!edit)
            continue;
        // setText() does not emit editingFinished, so filling the editors does not start
        // checkRows() on a half-filled list. A row past the end of the mirror gives empty text.
        edit->setText(mirrors[list].value(n));
        const bool same = edit->text() == NetLists::trackerRow(trackerList, n);
        edit->setStyleSheet(same ? FormStyles::cellNormal : FormStyles::cellChanged);
    }
    // Lists 2 and 3 are the black ones and the remainder is the SIM number: list 3 gives black,
    // SIM 1, and list 1 gives preferred, SIM 1.
    form->showNetList(list >= 2, list % 2);
}

void NetListEditor::checkRows()
{
    if (!form)
        return; // no dialog, nothing typed
    const QJsonObject trackerList = config.document().readCopy().value(NetLists::group(shownList)).toObject();
    // A reference, so the assignments below change the mirror itself.
    QStringList &rows = mirrors[shownList];
    QStringList keyValues;
    for (int n = 0; n < length; ++n) {
        QLineEdit *edit = form->editor(n);
        if (!edit)
            continue;
        // An emptied editor means an empty row; writing "0" before the check lets it pass as
        // valid.
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
        // A refused row, such as the four digits "2500", is emptied and skipped: its mirror entry
        // keeps the earlier value and the row adds nothing to the stored pairs.
        if (!NetLists::validRow(edit->text())) {
            edit->clear();
            Prompt::warning(window, tr("Предупреждение"), tr("Проверьте правильность ввода. MCC+MNC сети без пробела"));
            continue;
        }
        // A list the tracker never reported grows as its rows are edited.
        while (rows.size() <= n)
            rows << QStringLiteral("0");
        // The padding makes index n valid: with an empty mirror and row 0 refused, row 1 first
        // adds two "0" entries and then overwrites the second.
        rows[n] = edit->text();
        const bool same = edit->text() == NetLists::trackerRow(trackerList, n);
        edit->setStyleSheet(same ? FormStyles::cellNormal : FormStyles::cellChanged);
        if (!same)
            keyValues << NetLists::field(n) << edit->text();
    }
    // Reached without any differing row too: a list edited back to the tracker's values is passed
    // on with no pairs and a false last argument.
    store(shownList, keyValues);
}

void NetListEditor::clear()
{
    if (!form)
        return;
    for (int n = 0; n < length; ++n) {
        if (QLineEdit *edit = form->editor(n)) {
            edit->clear();
            edit->setStyleSheet(FormStyles::cellNormal);
        }
    }
}

void NetListEditor::restoreLoaded()
{
    // Works from the mirrors alone, so it needs no dialog. An empty mirror has had neither a fill
    // nor an edit and is left out.
    for (int list = 0; list < NetLists::kListCount; ++list) {
        if (!mirrors[list].isEmpty())
            store(list, NetLists::differingRows(mirrors[list], config.document().readCopy().value(NetLists::group(list)).toObject()));
    }
}

void NetListEditor::store(int list, const QStringList &keyValues)
{
    config.storeGroup(NetLists::group(list), keyValues, !keyValues.isEmpty());
    emit config.saveEnabled();
}

void NetListEditor::importCsv()
{
    const QString path = choosePath(false, tr("Открыть CSV файл"), lastFolder(),
                                    QStringLiteral("CSV Files (*.csv);;All Files (*)"));
    // form is tested after the file dialog has returned, because events handled while that was
    // open can have deleted it.
    if (!path.isEmpty() && form) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Prompt::warning(window, tr("Ошибка"), tr("Не удалось открыть файл %1: %2").arg(path, file.errorString()));
        } else {
            // One byte past the bound is enough to refuse the file.
            const NetLists::CsvRead read = NetLists::readCsv(file.read(NetLists::kMaxCsvBytes + 1), length);
            // An error leaves every editor as it was, since rows are copied only from a file
            // accepted as a whole.
            if (!read.error.isEmpty()) {
                // The box's first line is the program's own: the path and the
                // file's excerpt below it are shown as plain text.
                Prompt::warning(window, tr("Ошибка"),
                                tr("Файл не загружен.") + QLatin1Char('\n') + QDir::toNativeSeparators(path)
                                    + QLatin1Char('\n') + read.error);
            } else {
                // Line k is row k; rows past the file keep what they show.
                for (int k = 0; k < read.rows.size(); ++k) {
                    if (QLineEdit *edit = form->editor(k))
                        edit->setText(read.rows.at(k));
                }
            }
            // Also reached when the content was refused; only a cancelled choice or a file that
            // did not open leaves the folder unchanged.
            rememberFolder(path);
        }
    }
    // Imported rows enter the mirror and the stored group only here. After a cancel or an error it
    // just checks the present editors again.
    checkRows();
}

void NetListEditor::exportCsv()
{
    if (!form)
        return;
    const QString path = choosePath(true, tr("Сохранить CSV файл"), lastFolder(), QStringLiteral("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    // The export takes what the editors show, not the mirror. An empty editor still gives a line,
    // so line n stays row n when the file is read back.
    QStringList rows;
    for (int n = 0; n < length; ++n) {
        if (QLineEdit *edit = form->editor(n))
            rows << edit->text();
    }
    // The result is the problem text, empty on success, so the folder is remembered only for a
    // file that was written.
    const QString problem = FileWrite::save(path, NetLists::writeCsv(rows));
    if (!problem.isEmpty()) {
        Prompt::critical(window, tr("Ошибка"), tr("Не удалось сохранить файл %1: %2").arg(path, problem));
        return;
    }
    rememberFolder(path);
    if (auto *mainWindow = qobject_cast<MainWindow *>(window))
        mainWindow->showFileWritten(path);
}
