/*
 * Takes the script a configuration carries out of the document and onto disk: toUpload reduces its
 * name with safeBaseName and decodes its body into a ConfigScript, which write then saves in the
 * caller's folder.
 */
#include "config/configscript.h"

#include "config/configdocument.h"
#include "core/filewrite.h"

#include <QDir>

namespace ConfigScripts {

QString safeBaseName(const QString &name)
{
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash lastIndexOf gives -1, so the whole name stays; "a\b.lua" gives "b.lua" and
    // "a/" gives nothing.
    base = base.mid(base.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    for (const QChar c : base) {
        if (c.category() == QChar::Other_Control)
            return QString();
    }
    if (base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}

std::optional<ConfigScript> toUpload(const ConfigDocument &document, QString *error)
{
    const QString body = document.changed().value(QStringLiteral("script_file")).toObject()
                             .value(QStringLiteral("body")).toString();
    const bool runsAtStart = document.workingValue(QStringLiteral("script_autorun"), QStringLiteral("mode")) == QLatin1String("1")
        && !document.workingValue(QStringLiteral("script_autorun"), QStringLiteral("path")).isEmpty();
    // This return leaves *error untouched, so a caller can tell "no script" from a failure only if
    // it passes an empty error.
    if (body.isEmpty() || !runsAtStart)
        return std::nullopt;

    ConfigScript script;
    const QString name = document.changed().value(QStringLiteral("script_file")).toObject()
                             .value(QStringLiteral("name")).toString();
    script.name = safeBaseName(name);
    // The abort option matters: by default invalid characters are skipped, and a damaged body
    // would still decode.
    const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (script.name.isEmpty() || !decoded) {
        *error = script.name.isEmpty() ? QStringLiteral("the script's name \"%1\" is not a file name").arg(name)
                                       : QStringLiteral("the script's body is not Base64");
        return std::nullopt;
    }
    script.bytes = *decoded;
    return script;
}

QString write(const ConfigScript &script, const QString &folder, QString *error)
{
    // filePath returns an absolute name unchanged, so the name must already be a bare one.
    const QString path = QDir(folder).filePath(script.name);
    *error = FileWrite::save(path, script.bytes);
    return error->isEmpty() ? path : QString();
}

} // namespace ConfigScripts
