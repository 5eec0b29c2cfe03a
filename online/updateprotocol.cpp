/*
 * Builds the two update requests as JSON and reads an answer of the server into one Answer.
 * parseAnswer() starts with every flag false and sets those whose fields it finds, so bytes that
 * are no object come back unparsed, and an object of no known shape comes back parsed but not
 * usable(). The remaining functions test for a complete object, format a size and reduce a file
 * name to a relative path.
 */
#include "online/updateprotocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace UpdateProtocol {

QByteArray firmwareListRequest()
{
    const QJsonObject request{{"confId", 700},
                              {"origin", "configurator"},
                              {"subType", "getConfFwList"},
                              {"type", "update"}};
    return QJsonDocument(request).toJson(QJsonDocument::Indented);
}

QByteArray softwareRequest(const QString &currentVersion, const QTime &localTime)
{
    const QJsonObject params{{"attribute", "conf_orvik7xx"},
                             {"getChangelog", true},
                             {"imei", localTime.toString(QStringLiteral("hhmmsszzz"))},
                             {"sn", "conf"},
                             {"sw", currentVersion}};
    const QJsonObject request{{"origin", "configurator"}, {"params", params}, {"type", "update"}};
    return QJsonDocument(request).toJson(QJsonDocument::Indented);
}

Answer parseAnswer(const QByteArray &bytes)
{
    Answer answer;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return answer;
    answer.parsed = true;
    const QJsonObject object = document.object();
    const QString type = object.value(QLatin1String("type")).toString();

    if (type == QLatin1String("answerConfFwList")) {
        answer.firmwareList = true;
        answer.devs = object.value(QLatin1String("devs")).toArray();
    }
    // Tested whatever "type" says, so one answer can set both firmwareList and upToDate. An
    // offer's version is a different "sw", the one inside "params".
    if (object.value(QLatin1String("sw")).toString() == QLatin1String("up to date")) {
        answer.upToDate = true;
        answer.canBaseVersion = object.value(QLatin1String("canBaseDbVer")).toString();
    }
    if (type == QLatin1String("update")) {
        const QJsonObject params = object.value(QLatin1String("params")).toObject();
        answer.offer = true;
        answer.offerVersion = params.value(QLatin1String("sw")).toString();
        const QJsonValue size = params.value(QLatin1String("size"));
        const double number = size.toDouble();
        // Only a whole JSON number from zero up is kept: 35651584 stays, while 34.5, -1 or the
        // string "34" gives 0.
        answer.offerSize = size.isDouble() && number == qint64(number) && number >= 0 ? qint64(number) : 0;
        answer.offerFileName = params.value(QLatin1String("fileName")).toString();
    }
    return answer;
}

bool isCompleteObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).isObject();
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1048576.0, 'f', 1);
}

QString safeRemotePath(const QString &path)
{
    QStringList parts;
    // Both kinds of slash separate steps, and dot steps are dropped, not resolved: "../a\b" gives
    // "a/b", and "a/../b" gives "a/b" rather than "b".
    for (const QString &part : path.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace UpdateProtocol
