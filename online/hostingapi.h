#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QJsonObject>
#include <QNetworkReply>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <optional>

// The hosting service's REST API as the service page uses it, without the
// network: request paths with every outside value percent-encoded, answers
// turned into objects, the error message of a failed request, and the
// values the pages take from the answers.
namespace HostingApi {

// Relative request paths ("path?query"), values encoded so that "&", "#",
// "/" and ".." stay inside their value.
QString loginPath();
QString deviceLookupPath(const QString &imei);
QString sensorsPath(const QString &deviceId);
QString installersPath();
QString createPath();
QString statusPath();
QString vehicleStatePath(const QString &imei);

// "https://host[:port]/api/" + relative; no port when port <= 0.
QUrl url(const QString &host, int port, const QString &relative);

// The answer object of a reply body: a lookup ("guidbyimei") gives
// {"device_id": body without double quotes}; a JSON object itself; a JSON
// array {"array": ...}; anything else an empty object (*parseError set).
QJsonObject parseReply(const QString &urlText, const QByteArray &body, QString *parseError = nullptr);

// The text of a failed request's error box: the service's own message
// ("Error", "ExceptionMessage"), else what went wrong on the way
// ("QNetworkReplyError", failureReason()).
QString errorMessage(const QJsonObject &answer);

// A reply that did not succeed, as the client saw it.
struct ReplyFailure
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int httpStatus = 0;         // 0: no HTTP answer
    QString httpReason;         // the status line's words
    QUrl requestUrl;
    QUrl location;              // the Location header of a redirect
    QStringList certificateErrors; // why the service's certificate was refused
    QString errorText;          // the network's own words
};
// What went wrong, in the user's words: a redirect (to itself, to a plain
// http address, elsewhere; none is followed), an answer in clear on the TLS
// port, a refused certificate or a failed handshake, no connection, an HTTP
// error status.
QString failureReason(const ReplyFailure &failure);

// What a creation or status answer that is not "ok" means for the user.
enum class Step { Create, Status };
QString statusRefusal(Step step, const QJsonObject &answer);

// Login body: "username" and the Base64 of the password, as indented JSON.
QByteArray loginBody(const QString &user, const QString &password);

// Masks what must not reach a log: values of "password" and "AuthId"
// members, and every occurrence of the secrets given.
QString maskSecrets(QString text, const QStringList &secrets = {});

// Tank volume of the first sensor of type 1: the value of the next-to-last
// grade of its first table, 0 with fewer than two grades; no value without
// such a sensor.
std::optional<double> tankVolume(const QJsonObject &sensorsAnswer);
QString volumeText(double volume); // like printf's %g: "55.5", "1.23457e+06"

// Rows of the vehicle check page, in page order.
struct Row
{
    QString label;
    QString value;
    bool operator==(const Row &other) const { return label == other.label && value == other.value; }
};
QVector<Row> vehicleStateRows(const QJsonObject &state);
// The debug lines that go with an answer.
void logVehicleState(const QJsonObject &state);

// The inputs of the new-installation page.
struct Installation
{
    QString installer1Text;
    QString installer1Id;
    QString installer2Id;
    QString number;
    QString imei;
    QString modelName;
    QString description;
    QString client;
    QString testedComment;
    QString activeComment;
};

// The first failed check before creating the vehicle (its warning text,
// empty for the installer), or no value when all pass.
std::optional<QString> creationProblem(const Installation &input);
std::optional<QString> statusProblem(const Installation &input);
int wordCharacters(const QString &text);

QByteArray creationBody(const Installation &input);
QByteArray statusBody(const Installation &input, const QDate &installDate);

} // namespace HostingApi
