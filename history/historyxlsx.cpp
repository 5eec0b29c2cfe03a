/*
 * Writes the history table as a one-sheet workbook in two stages: libxlsxwriter builds it in a
 * temporary file, and the finished file is then copied to the requested path through
 * HistoryExport::saveStreamed(). One pass over the table measures the column widths and a second
 * one writes the cells. If building the workbook fails, write() returns before the destination
 * path is used.
 */
#include "history/historyexport.h"
#include "history/historymodel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QVector>

#include <xlsxwriter.h>

namespace HistoryXlsx {

namespace {

// Characters as a reader counts them: code points, not UTF-16 units.
int characterCount(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a high and a low surrogate; skipping the low one
        // counts the pair once.
        if (!text.at(i).isLowSurrogate())
            ++count;
    }
    return count;
}

QVector<int> longestTexts(const HistoryModel &model)
{
    const QStringList header = model.headerList();
    QVector<int> longest(header.size(), 0);
    for (int column = 0; column < header.size(); ++column)
        longest[column] = characterCount(header.at(column));
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < header.size(); ++column)
            longest[column] = qMax(longest[column], characterCount(model.cell(row, column)));
    }
    return longest;
}

bool failed(lxw_error result, QString *error)
{
    // True means failure, so callers can return on it; error is touched only then.
    if (result == LXW_NO_ERROR)
        return false;
    if (error)
        *error = QString::fromUtf8(lxw_strerror(result));
    return true;
}

// The workbook, written by the library into `scratch`.
bool writeWorkbook(const HistoryModel &model, const QByteArray &scratch, QString *error)
{
    // Constant memory: rows go to disk as they are written, so the peak does
    // not grow with the table.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(scratch.constData(), &options);
    if (!workbook) {
        if (error)
            *error = QStringLiteral("cannot create the workbook");
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Sheet1");
    const QStringList header = model.headerList();
    const QVector<int> longest = longestTexts(model);
    lxw_error result = LXW_NO_ERROR;
    // Every loop condition repeats the tests of sheet and result, so after a failure the remaining
    // loops do nothing and control still reaches workbook_close().
    for (int column = 0; sheet && column < header.size() && result == LXW_NO_ERROR; ++column)
        result = worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column),
                                      columnWidth(longest.at(column)), nullptr);
    for (int column = 0; sheet && column < header.size() && result == LXW_NO_ERROR; ++column)
        result = worksheet_write_string(sheet, 0, lxw_col_t(column), header.at(column).toUtf8().constData(), nullptr);
    // Constant-memory mode needs the cells in row order, since a row is flushed once a later one
    // begins. Row 0 holds the header, hence row + 1.
    for (int row = 0; sheet && row < model.rowCount() && result == LXW_NO_ERROR; ++row) {
        for (int column = 0; column < header.size() && result == LXW_NO_ERROR; ++column) {
            result = worksheet_write_string(sheet, lxw_row_t(row + 1), lxw_col_t(column),
                                            model.cell(row, column).toUtf8().constData(), nullptr);
        }
    }
    const lxw_error closed = workbook_close(workbook); // frees the workbook in every case
    if (!sheet) {
        if (error)
            *error = QStringLiteral("cannot add the sheet");
        return false;
    }
    // The write error is looked at first, so error gets the original cause and not a later one
    // from closing.
    return !failed(result, error) && !failed(closed, error);
}

} // namespace

double columnWidth(int characters)
{
    // A little room beside the text; the format allows at most 255.
    return qBound(1.0, characters + 2.0, 255.0);
}

bool write(const HistoryModel &model, const QString &path, QString *error)
{
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/orvik7xx-history-XXXXXX.xlsx"));
    if (!scratch.open()) {
        if (error)
            *error = scratch.errorString();
        return false;
    }
    // Opening created the file and fixed its name; the library then writes to it by that name. The
    // file is removed when scratch is destroyed.
    scratch.close();
    if (!writeWorkbook(model, QFile::encodeName(scratch.fileName()), error))
        return false;
    if (!scratch.open()) {
        if (error)
            *error = scratch.errorString();
        return false;
    }
    // Copied a chunk at a time: the workbook can be far larger than the
    // memory the export should take.
    return HistoryExport::saveStreamed(path, error, [&](HistoryExport::ExportBuffer &out, QString *readError) {
        QByteArray &chunk = out.bytes();
        for (;;) {
            // Reads behind whatever the buffer already holds, then trims to what arrived: a read
            // of 1000 bytes leaves start + 1000, an error or the end leaves start.
            const int start = chunk.size();
            chunk.resize(start + (1 << 16));
            const qint64 read = scratch.read(chunk.data() + start, 1 << 16);
            chunk.resize(start + int(qMax<qint64>(read, 0)));
            if (read < 0) {
                if (readError)
                    *readError = scratch.errorString();
                return false;
            }
            if (read == 0)
                return true;
            out.endRow();
        }
    });
}

} // namespace HistoryXlsx
