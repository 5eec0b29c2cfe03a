#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Outside readers of the documents: pdftotext, pdfinfo, pdfimages and a
// Python CSV reader.
namespace ReportCheck {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text with every white space removed, so that words broken over
// lines of a narrow cell still compare.
inline QString pdfText(const QString &path)
{
    return run(QStringLiteral("/usr/bin/pdftotext"), {path, QStringLiteral("-")})
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

// True when every text appears in `haystack` in the given order (white
// space ignored).
inline bool inOrder(const QString &haystack, const QStringList &texts, QString *missing = nullptr)
{
    int from = 0;
    for (QString text : texts) {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        const int at = haystack.indexOf(text, from);
        if (at < 0) {
            if (missing)
                *missing = text;
            return false;
        }
        from = at + text.size();
    }
    return true;
}

inline QJsonObject csv(const QString &path)
{
    return QJsonDocument::fromJson(run(QStringLiteral("/usr/bin/python3"),
                                       {QStringLiteral(TEST_SOURCE_DIR "/read_report_csv.py"), path})
                                       .toUtf8())
        .object();
}

inline QStringList fields(const QJsonObject &csv, int line)
{
    QStringList out;
    for (const QJsonValue &f : csv.value(QStringLiteral("lines")).toArray().at(line).toObject().value(
             QStringLiteral("fields")).toArray())
        out << f.toString();
    return out;
}

} // namespace ReportCheck
