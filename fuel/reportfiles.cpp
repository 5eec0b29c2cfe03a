#include "fuel/reportfiles.h"

#include "core/prompt.h"
#include "core/settings.h"
#include "fuel/passportpieces.h"
#include "shell/opener.h"

#include <QDebug>

#include <QFileInfo>
#include <QSaveFile>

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

bool save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void reportFailure(QWidget *parent, const QString &path)
{
    qWarning().noquote() << "Report file not written:" << path;
    Prompt::warning(parent, PassportTexts::tr("Предупреждение"), PassportTexts::tr("Не удалось записать файл ") + path);
}

bool saveReport(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    if (!save(path, bytes)) {
        reportFailure(parent, path);
        return false;
    }
    storeFolder(path);
    return true;
}

bool printPassport(QWidget *parent, const QString &html, const QString &path, bool open)
{
    QString error;
    if (!PassportPieces::printPdf(html, path, &error)) {
        reportFailure(parent, path);
        return false;
    }
    if (open)
        Opener::openFile(path);
    return true;
}

} // namespace ReportFiles
