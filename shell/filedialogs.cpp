/*
 * Runs the open and save dialogs through one helper, runFileDialog(), which sets up a Qt file
 * dialog, waits for the answer and returns the chosen paths, or an empty list on cancel. The open
 * functions pass that result on. savePath() adds the suffix of the chosen filter, checks whether
 * the resulting file exists and repeats the dialog until the user cancels or settles on a path.
 */
#include "shell/filedialogs.h"

#include "core/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char kDialogStyle[] = "QDialog {background-color: rgb(213, 219, 228);}";

QStringList runFileDialog(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                          const QString &filter, QFileDialog::FileMode fileMode, QString *selectedFilter)
{
    // AnyFile accepts a name that does not exist yet, so this mode alone stands for a save dialog
    // here.
    const bool save = fileMode == QFileDialog::AnyFile;
    QFileDialog dialog(parent, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!dirPath.isEmpty())
        dialog.setDirectory(dirPath);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(fileMode);
    // Replacing a file is asked once, by savePath().
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    dialog.setAcceptDrops(false);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    dialog.setStyleSheet(QLatin1String(kDialogStyle));
    dialog.setWindowModality(Qt::ApplicationModal);

    // Modal as the boxes are: the user answers it before anything else of
    // the window, while the window's events (the poll, the link) go on.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

} // namespace

namespace FileDialogs {

QString filterSuffix(const QString &filter)
{
    // Captures the dot and the word characters after a star: "*.png *.jpg" ends with ".jpg", while
    // "*.*" matches nothing and gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
    QString suffix;
    auto matches = pattern.globalMatch(filter);
    while (matches.hasNext())
        suffix = matches.next().captured(1);
    return suffix;
}

QString withFilterSuffix(const QString &path, const QString &filter)
{
    const QString suffix = filterSuffix(filter);
    // A cancelled dialog gives an empty path, which must stay empty: with a suffix added it would
    // pass for a choice.
    if (path.isEmpty() || suffix.isEmpty() || path.contains(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

QString openPath(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                 const QString &filter)
{
    return runFileDialog(parent, caption, dirPath, fileName, filter, QFileDialog::ExistingFile, nullptr).value(0);
}

QStringList openPaths(QWidget *parent, const QString &caption, const QString &dirPath, const QString &filter)
{
    return runFileDialog(parent, caption, dirPath, QString(), filter, QFileDialog::ExistingFiles, nullptr);
}

QString savePath(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                 const QString &filter, QString *chosenFilter)
{
    QString folder = dirPath;
    QString name = fileName;
    for (;;) {
        QString selected;
        const QString chosen =
            runFileDialog(parent, caption, folder, name, filter, QFileDialog::AnyFile, &selected).value(0);
        const QString path = withFilterSuffix(chosen, selected);
        // Written in each round, so after a cancel the caller finds an empty filter here.
        if (chosenFilter)
            *chosenFilter = selected;
        if (path.isEmpty() || !QFileInfo::exists(path))
            return path;
        const QString question = QCoreApplication::translate("FileDialogs", "Файл %1 уже существует. Заменить его?")
                                     .arg(QDir::toNativeSeparators(path));
        if (Prompt::question(parent, caption, question) == Prompt::Yes)
            return path;
        // The next round starts from the refused name as it was typed, without the added suffix.
        // After "trip" became "trip.log" and was refused, the dialog offers "trip" again, and
        // another filter can add its own suffix.
        folder = QFileInfo(path).absolutePath();
        name = QFileInfo(chosen).fileName();
    }
}

} // namespace FileDialogs
