#include "history/historyexport.h"

#include <QSaveFile>

namespace HistoryExport {

Format formatForPath(const QString &path)
{
    static const struct
    {
        const char *suffix;
        Format format;
    } order[] = {{".csv", Format::Csv}, {".xlsx", Format::Xlsx}, {".wln", Format::Wln}};
    for (const auto &entry : order) {
        if (path.contains(QLatin1String(entry.suffix), Qt::CaseInsensitive))
            return entry.format;
    }
    return Format::None;
}

QString fileFilter()
{
    return QStringLiteral("CSV Files (*.csv);;XLSX Files (*.xlsx);;Wialon Files(*.wln)");
}

QString factoryFileFilter()
{
    return QStringLiteral("CSV Files (*.csv)");
}

QString proposedName(const QString &imei)
{
    return QStringLiteral("history_") + imei;
}

bool saveFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace HistoryExport
