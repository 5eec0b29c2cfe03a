/*
 * Builds the translated notices about saved files and the log, with paths in native separators;
 * the form with a width shortens only the path.
 */
#include "shell/filenotice.h"

#include <QDir>
#include <QFontMetrics>

QString FileNotice::written(const QString &path)
{
    return tr("Файл сохранён: %1").arg(QDir::toNativeSeparators(path));
}

QString FileNotice::written(const QString &path, const QFontMetrics &metrics, int width)
{
    const QString whole = written(path);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    // The path is appended after this text, so a translation must keep %1 at its end. With a width
    // of 300 and a prefix of 100 pixels, 200 remain for the path.
    const QString prefix = tr("Файл сохранён: %1").arg(QString());
    const int room = qMax(0, width - metrics.horizontalAdvance(prefix));
    return prefix + metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, room);
}

QString FileNotice::notWritten(const QString &path, const QString &reason)
{
    return tr("Файл %1 не записан: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString FileNotice::logNotWritten(const QString &reason)
{
    return tr("Журнал не записывается: %1").arg(reason);
}

QString FileNotice::logNotWrittenDetail(const QString &path, const QString &reason)
{
    return tr("Журнал программы %1 не записывается: %2").arg(QDir::toNativeSeparators(path), reason);
}
