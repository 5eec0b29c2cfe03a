#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// The files the program reads whole (configurations, KML, CSV lists,
// profiles, the calibration state) are read only up to a bound of their own,
// and a refusal shows the user what was crossed. Texts go through
// translation under "FileLimits".
namespace FileLimits {

// What a device still holds from its position, when that is at most
// maxBytes; none when there is more (only one byte past the bound is read).
std::optional<QByteArray> readAtMost(QIODevice &device, qint64 maxBytes);

// "Файл больше 16 МБ." (or КБ when the bound is no whole number of MiB).
QString tooLarge(qint64 maxBytes);
// "Элементы вложены глубже 256 уровней."
QString tooDeep(int maxDepth);
// "В элементе больше 1024 атрибутов."
QString tooManyAttributes(int maxAttributes);
// Elements within the bound each, but too many attributes in all.
QString tooManyAttributesInAll();
// "В файле больше 4096 групп." / "В группе больше 1024 полей."
QString tooManyGroups(int maxGroups);
QString tooManyFields(int maxFields);

// A short, quoted excerpt of outside text for a message: every control,
// format or separator character written as \uXXXX, the whole at most
// maxChars characters before "…" marks a cut, so that it can neither run
// long nor break the box's lines. A message box guesses rich text from its first line only: an
// excerpt belongs below a first line of the program's own text.
QString excerpt(const QString &text, int maxChars = 40);

} // namespace FileLimits
