#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct FLS_PARAMS;

// What the calibration and control spill documents share: time helpers,
// file names, the information table and the signature block of a passport,
// the CSV conventions and the printing of a passport to PDF.
namespace PassportPieces {

// The time read from `time` with the Qt time format `format`, as seconds of
// the day; -3661 (each part -1) when it does not read as a time.
int strTimeToSec(const QString &time, const QString &format);
// End minus start ("hh:mm:ss" texts) as a time of day "hh:mm:ss"; empty
// when the difference is negative (a job over midnight).
QString timeSpan(const QString &start, const QString &end);
// Seconds of one "mm:ss" pour time: minutes times 60 plus seconds. With
// `positiveOnly` a part that is missing, no number or not above 0 adds
// nothing (the passport); otherwise a missing or unreadable part is 0 (the
// CSV file).
int pourSeconds(const QString &text, bool positiveOnly);

// The stamp of every document name: "yyyy.MM.dd_hh-mm".
QString stamp(const QDateTime &now);
// A CSV file name with the characters removed that other systems refuse
// (~ " # % & * : < > ? / { | }) and control characters.
QString csvFileName(const QString &name);
// A PDF file name made a plain base name: the CSV rule plus backslashes and
// "..", so that it never leaves its folder.
QString pdfFileName(const QString &name);
// `folder` + "/" + `name`, or empty when the name is no plain file name.
QString pathInside(const QString &folder, const QString &name);

// A CSV field: ";", CR and LF become blanks, so that columns never shift.
QByteArray csvField(const QString &text);
// Fields each followed by ";", then CR LF (a header line).
QByteArray csvHeaderLine(const QStringList &fields);
// Fields joined by ";", then CR LF (a data row).
QByteArray csvDataRow(const QStringList &fields);
// The check line (CRC-32 of the body, ";" CR LF) followed by the body.
QByteArray withCheckLine(const QByteArray &body);

// "Медианный, 3" / "Интеллектуалльный, 3", or "Не установлено" when the
// level is 0 or `restored` is false. The mode letter of the record ("m" or
// "i") is set unless the text is "Не установлено".
QString smoothingText(FLS_PARAMS &sensor, bool restored);
// "MCC: .., MNC: .., LAC: .., CID: ..".
QString cellText(const QString &mcc, const QString &mnc, const QString &lac, const QString &cid);

// HTML pieces. Every text is escaped: nothing typed or received becomes markup.
QString pageHead(const QString &title, const QString &date);
QString infoTableHead();
QString infoTableRow(const QString &label1, const QString &value1, const QString &label2, const QString &value2);
QString infoTableTail();
// Remarks (`remarkLines` lines to write on), the two signature lines and the
// version line; closes the page block.
QString tail(int remarkLines, const QString &contractor, const QString &customer, const QString &version,
             const QString &buildDate);
// One table row of cells, each a paragraph of the given width in pixels.
QString tableRow(const QStringList &cells, const QList<int> &widths, bool bold = false);
QString tableOpening();
QString tableClosing();

// The program's version and the day it was built ("Oct 20 2026").
QString programVersion();
QString buildDate();

// The caption above a calibration chart.
QString chartCaption();

// Prints the HTML as an A4 PDF at `path`, PT Sans as the default font so that
// Cyrillic is embedded; a chart's caption stays on its picture's page.
// Written whole or not at all; false with the reason in *error.
bool printPdf(const QString &html, const QString &path, QString *error);

} // namespace PassportPieces

// Translation context of the documents' texts.
class PassportTexts
{
    Q_DECLARE_TR_FUNCTIONS(PassportTexts)
};
