#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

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
// Tells the user (and the log) that a document or picture was not written.
void reportFailure(QWidget *parent, const QString &path);
// Writes a CSV file and stores its folder; a failure is reported.
bool saveReport(QWidget *parent, const QString &path, const QByteArray &bytes);
// Prints a passport; a failure is reported, and only a written file is
// opened (when `open` asks for it).
bool printPassport(QWidget *parent, const QString &html, const QString &path, bool open);

} // namespace ReportFiles
