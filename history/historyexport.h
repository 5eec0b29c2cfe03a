#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class HistoryModel;
class QFileDevice;

// What the history exports share: the choice of format by the chosen path,
// the dialog's texts and the atomic write of a finished file.
namespace HistoryExport {

enum class Format { None, Csv, Xlsx, Wln };

// The first of ".csv", ".xlsx", ".wln" found anywhere in the path, in any
// letter case, chooses the format (so "data.csv.xlsx" is a CSV file).
Format formatForPath(const QString &path);

// What an export writes: the filter the user chose in the save dialog
// decides the format, and the file's name ends with that format's suffix,
// added when the typed name lacks it ("data.csv" with the XLSX filter is the
// workbook "data.csv.xlsx"). A filter naming none of the formats leaves the
// choice to formatForPath().
struct Target
{
    QString path;
    Format format = Format::None;
};
Target targetFor(const QString &path, const QString &chosenFilter);

QString fileFilter();        // the three formats, for the save dialog
QString factoryFileFilter(); // CSV only
// The proposed name: "history_" and the tracker's IMEI.
QString proposedName(const QString &imei);

// Writes the bytes as the file at path, whole or not at all
// (core/filewrite.h), so a failure never empties an existing file. False
// with the reason in *error.
bool saveFile(const QString &path, const QByteArray &bytes, QString *error);

// Where the writers format their bytes: one buffer that, when it goes to a
// file, is handed on a chunk at a time, so a table of any size needs the
// same memory; without a file it keeps everything (for bytes()).
class ExportBuffer
{
public:
    ExportBuffer();
    explicit ExportBuffer(QFileDevice *file);

    QByteArray &bytes() { return pending; }
    // Appends the text as UTF-8 (the bytes QString::toUtf8 gives).
    void append(QStringView text);
    void append(const char *latin1, int size) { pending.append(latin1, size); }
    void append(char c) { pending.append(c); }
    void appendNumber(qint64 number);

    // Hands a full chunk on to the file; called between rows.
    void endRow()
    {
        if (file && pending.size() >= chunkSize)
            handOn();
    }
    // Hands the rest on; false when a write to the file failed.
    bool finish();

private:
    static constexpr int chunkSize = 1 << 20;
    void handOn();

    QFileDevice *file = nullptr;
    QByteArray pending;
    bool writeFailed = false;
};

// Saves a file as saveFile() does, its bytes formatted by `fill` into an
// ExportBuffer that writes through; `fill` returns false when it could not
// give them all (the reason in *error).
bool saveStreamed(const QString &path, QString *error, const std::function<bool(ExportBuffer &, QString *)> &fill);

} // namespace HistoryExport

// One model -> file writer per format. Each returns false with the reason in
// *error and leaves an existing file as it was.
namespace HistoryCsv {

// The header names of the factory variant: Fuel7 .. Fuel15 carry the type and
// the MAC address of the BLE fuel sensor in row n - 7 of the BLE sensor table
// ("Fuel7(T, M)"); a row that is missing gives empty texts.
struct BleSensorLabel
{
    QString type;
    QString mac;
};
QStringList factoryHeader(const QStringList &names, const QVector<BleSensorLabel> &sensors);

// "sep=;" CR LF, the header names and every row, each cell followed by ";",
// each line by CR LF; no quoting. `header` replaces the model's names when
// given (the factory variant).
QByteArray bytes(const HistoryModel &model, const QStringList &header = QStringList());
bool write(const HistoryModel &model, const QString &path, QString *error,
           const QStringList &header = QStringList());

} // namespace HistoryCsv

namespace HistoryXlsx {

// One sheet "Sheet1": the names in row 0, model row r in row r + 1, every
// cell a string; each column as wide as its longest text in characters.
bool write(const HistoryModel &model, const QString &path, QString *error);

// The width given to a column whose longest text has that many characters.
double columnWidth(int characters);

} // namespace HistoryXlsx
