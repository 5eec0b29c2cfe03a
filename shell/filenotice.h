#pragma once

#include <QCoreApplication>
#include <QString>

class QFontMetrics;

// The texts that tell the user where a file they asked for was written, or
// why it was not.
class FileNotice
{
    Q_DECLARE_TR_FUNCTIONS(FileNotice)

public:
    // "Файл сохранён: <path>", the path in the platform's form.
    static QString written(const QString &path);
    // The same in `width` pixels of `metrics`: the path loses its middle
    // first, so that the folder's start and the file name stay readable.
    static QString written(const QString &path, const QFontMetrics &metrics, int width);
    // What a failure box adds below its own text: the path and the reason.
    static QString notWritten(const QString &path, const QString &reason);
    // The state line's notice that the program's own folder takes no more
    // of its log: why, and where.
    static QString logNotWritten(const QString &reason);
    static QString logNotWrittenDetail(const QString &path, const QString &reason);
};
