/*
 * Writes finished documents to disk and tells the user how it went. saveReport and printPassport
 * follow the same path: try the write, on failure hand the reason to reportFailure and return
 * false, on success show the path in the main window. They differ in the remembered folder, which
 * saveReport updates and printPassport leaves alone.
 */
#include "fuel/reportfiles.h"

#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "fuel/passportpieces.h"
#include "shell/mainwindow.h"
#include "services/opener.h"

#include <QDebug>

#include <QDir>
#include <QFileInfo>

namespace ReportFiles {

namespace {
const QString group = QStringLiteral("App");
const QString key = QStringLiteral("SpillDirPath");
} // namespace

QString lastFolder()
{
    const QString folder = settingValue(group, key).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void storeFolder(const QString &filePath)
{
    writeSetting(group, key, QFileInfo(filePath).absolutePath());
}

bool save(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString problem = FileWrite::save(path, bytes);
    // Set on success too, to an empty text, so that no earlier reason lingers in the caller's
    // string.
    if (error)
        *error = problem;
    return problem.isEmpty();
}

void reportFailure(MainWindow *window, const QString &path, const QString &reason)
{
    qWarning().noquote() << "Report file not written:" << path << reason;
    QString text = PassportTexts::tr("Не удалось записать файл ") + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    Prompt::warning(window, PassportTexts::tr("Предупреждение"), text);
}

bool saveReport(MainWindow *window, const QString &path, const QByteArray &bytes)
{
    QString error;
    if (!save(path, bytes, &error)) {
        reportFailure(window, path, error);
        return false;
    }
    // Reached only after a successful write, so a failed attempt leaves the remembered folder as
    // it was.
    storeFolder(path);
    window->showFileWritten(path);
    return true;
}

bool printPassport(MainWindow *window, const QString &html, const QString &path, bool open)
{
    QString error;
    if (!PassportPieces::printPdf(html, path, &error)) {
        reportFailure(window, path, error);
        return false;
    }
    window->showFileWritten(path);
    if (open)
        Opener::openFile(path);
    return true;
}

} // namespace ReportFiles
