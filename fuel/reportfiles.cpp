#include "fuel/reportfiles.h"

#include "core/settings.h"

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

} // namespace ReportFiles
