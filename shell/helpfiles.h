#pragma once

#include <QString>
#include <QUrl>

// Where the help button leads, without widgets.
namespace HelpFiles {

// A model code or language code that may go into a file pattern or a query:
// letters, digits and "_" only, so that "*", "?" or "&" never widen a
// pattern or add a query item.
bool isPlainCode(const QString &code);

// The manuals' name pattern for a model code and a language ("715", "en" ->
// "Orvik71X_*en.pdf"); empty when the code names no model family (no
// tracker, an unknown model, a code that is not plain): the help folder is
// shown instead.
QString filePattern(const QString &modelCode, const QString &language);

// The newest file of the folder whose name matches the pattern (files only,
// hidden ones too, no symbolic links; by modification time); empty when none.
QString newestFile(const QString &folder, const QString &pattern);

// The tracker's page of the QR-code service: the service address with the
// query items dev_type, sn and indef, each encoded.
QUrl servicePage(const QString &serviceUrl, const QString &modelCode, const QString &serialNumber,
                 const QString &imei);

} // namespace HelpFiles
