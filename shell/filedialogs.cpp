#include "shell/filedialogs.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

const char kDialogStyle[] = "QDialog {background-color: rgb(213, 219, 228);}";

QString runFileDialog(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                      const QString &filter, QFileDialog::AcceptMode mode, QString *selectedFilter)
{
    QFileDialog dialog(parent, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!dirPath.isEmpty())
        dialog.setDirectory(dirPath);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    dialog.setAcceptDrops(false);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    dialog.setStyleSheet(QLatin1String(kDialogStyle));
    dialog.setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();

    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

} // namespace

namespace FileDialogs {

QString filterSuffix(const QString &filter)
{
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
    if (path.isEmpty() || suffix.isEmpty() || path.contains(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

QString openPath(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                 const QString &filter)
{
    return runFileDialog(parent, caption, dirPath, fileName, filter, QFileDialog::AcceptOpen, nullptr);
}

QString savePath(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                 const QString &filter, QString *chosenFilter)
{
    QString selected;
    const QString path =
        runFileDialog(parent, caption, dirPath, fileName, filter, QFileDialog::AcceptSave, &selected);
    if (chosenFilter)
        *chosenFilter = selected;
    return withFilterSuffix(path, selected);
}

} // namespace FileDialogs
