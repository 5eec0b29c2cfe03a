#pragma once

#include <QByteArray>
#include <QString>

class MainWindow;

// Where the calibration and spill documents go: the folder of the last one
// (App/SpillDirPath) and the atomic write of a file.
namespace ReportFiles {

// The stored folder when it still exists, else empty (the dialog then opens
// without a preset folder).
QString lastFolder();
// Stores the absolute folder of a written file.
void storeFolder(const QString &filePath);
// Writes the bytes through QSaveFile: all of them, or the old file stays
// (and `error` says why).
bool save(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Tells the user (and the log) that a document or picture was not written,
// and why when the reason is known.
void reportFailure(MainWindow *window, const QString &path, const QString &reason = QString());
// Writes a CSV file and stores its folder; the state line says where it
// went, a failure is reported.
bool saveReport(MainWindow *window, const QString &path, const QByteArray &bytes);
// Prints a passport; the state line says where it went, a failure is
// reported, and only a written file is opened (when `open` asks for it).
bool printPassport(MainWindow *window, const QString &html, const QString &path, bool open);

} // namespace ReportFiles
