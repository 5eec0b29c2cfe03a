#pragma once

#include <QByteArray>
#include <QString>

// Where the calibration and spill documents go: the folder of the last one
// (App/SpillDirPath) and the atomic write of a file.
namespace ReportFiles {

// The stored folder when it still exists, else empty (the dialog then opens
// without a preset folder).
QString lastFolder();
// Stores the absolute folder of a written file.
void storeFolder(const QString &filePath);
// Writes the bytes through QSaveFile: all of them, or the old file stays.
bool save(const QString &path, const QByteArray &bytes);

} // namespace ReportFiles
