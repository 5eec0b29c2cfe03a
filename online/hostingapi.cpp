/*
 * Builds the request paths and JSON bodies for the hosting service and turns its replies into
 * objects, messages and table rows, without sending anything itself. A relative path becomes an
 * https address in url(); a reply body becomes an object in parseReply(), in the shape that
 * tankVolume() and errorMessage() read. creationProblem() and statusProblem() check the inputs
 * that creationBody() and statusBody() turn into JSON. Nothing is kept between calls except
 * constant regular expressions, so the functions do not depend on an order of calls.
 */
#include "online/hostingapi.h"

#include "core/filelimits.h"

#include <algorithm>

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

QString encoded(const QString &value)
{
    // "/" is encoded too, so a value never adds a path step.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString text(const QJsonObject &object, const char *member)
{
    // A missing member and one that is not a string both come out empty, so callers test for an
    // empty text and need no type check.
    return object.value(QLatin1String(member)).toString();
}

} // namespace

namespace HostingApi {

QString loginPath() { return QStringLiteral("auth/login"); }
QString installersPath() { return QStringLiteral("configurator/orvik7xx/installers"); }
QString createPath() { return QStringLiteral("configurator/orvik7xx/create"); }
QString statusPath() { return QStringLiteral("configurator/orvik7xx/status/tesmora"); }

QString deviceLookupPath(const QString &imei)
{
    return QStringLiteral("Vehicles/guidbyimei?imei=") + encoded(imei);
}

QString sensorsPath(const QString &deviceId)
{
    return QStringLiteral("Vehicles/") + encoded(deviceId) + QStringLiteral("/sensors");
}

QString vehicleStatePath(const QString &imei)
{
    return QStringLiteral("v2.0/monitoringVehicles/devicestateByImei?imei=") + encoded(imei)
        + QStringLiteral("&timezone=3");
}

QUrl url(const QString &host, int port, const QString &relative)
{
    QString text = QStringLiteral("https://") + host;
    if (port > 0)
        text += QLatin1Char(':') + QString::number(port);
    text += QStringLiteral("/api/") + relative;
    return QUrl::fromEncoded(text.toUtf8(), QUrl::TolerantMode);
}

QJsonObject parseReply(const QString &urlText, const QByteArray &body, QString *parseError)
{
    // A lookup is recognised by the spelling used in deviceLookupPath() and skips the JSON parser:
    // the body "a1b2" with its quotes becomes device_id a1b2. The error body of a lookup takes the
    // same way and lands in device_id without quotes, which is the form errorMessage() searches.
    if (urlText.contains(QLatin1String("guidbyimei")))
        return {{"device_id", QString::fromUtf8(body).remove(QLatin1Char('"'))}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // An empty body fails here as well. parseError is written only on failure, so a caller that
    // reuses its string has to clear it first.
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        if (parseError)
            *parseError = error.error != QJsonParseError::NoError ? error.errorString()
                                                                   : QStringLiteral("not an object");
        return {};
    }
    // The function returns an object, so an array is wrapped; tankVolume() reads its sensors under
    // this same key.
    if (document.isArray())
        return {{"array", document.array()}};
    return document.object();
}

QString failureReason(const ReplyFailure &failure)
{
    // A redirect is judged by its status before the error code is looked at, so it gets its own
    // text whatever the network reported.
    if (failure.httpStatus >= 300 && failure.httpStatus < 400) {
        const QUrl target = failure.requestUrl.resolved(failure.location);
        if (target.scheme() == QLatin1String("http"))
            return QCoreApplication::translate(
                "HostingApi",
                "Хостинг перенаправляет запрос на незашифрованный адрес (http); перенаправление не выполнено.");
        // Addresses that differ only in a closing slash count as the same, so ".../create"
        // redirecting to ".../create/" is reported as a loop.
        if (target.adjusted(QUrl::StripTrailingSlash) == failure.requestUrl.adjusted(QUrl::StripTrailingSlash))
            return QCoreApplication::translate(
                "HostingApi", "Хостинг перенаправляет запрос на тот же адрес: перенаправление зациклено.");
        // A user name and password inside the target address are taken out before it is shown.
        return QCoreApplication::translate(
                   "HostingApi", "Хостинг перенаправляет запрос на другой адрес; перенаправление не выполнено.")
               + QLatin1Char('\n') + FileLimits::excerpt(target.toString(QUrl::RemoveUserInfo), 80);
    }
    switch (failure.error) {
    // Without a network error the HTTP status is all there is to report, so this case goes on to
    // the last return.
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::SslHandshakeFailedError:
        // Refused certificates come first because they name the cause; the wording of the error
        // text is searched only when there are none.
        if (!failure.certificateErrors.isEmpty())
            return QCoreApplication::translate("HostingApi",
                                               "Хостинг не подтвердил подлинность: его сертификат не принят.")
                   + QLatin1Char('\n') + failure.certificateErrors.join(QLatin1Char('\n'));
        // OpenSSL's words for bytes that are no TLS record: an answer in clear.
        if (failure.errorText.contains(QLatin1String("wrong version number"), Qt::CaseInsensitive)
            || failure.errorText.contains(QLatin1String("http request"), Qt::CaseInsensitive))
            return QCoreApplication::translate(
                "HostingApi", "Хостинг ответил без шифрования (HTTP вместо HTTPS); соединение прервано.");
        return QCoreApplication::translate("HostingApi", "Не удалось установить защищённое соединение с хостингом.")
               + QLatin1Char('\n') + failure.errorText;
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("HostingApi", "Хостинг недоступен: соединение отклонено.");
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("HostingApi", "Адрес хостинга не найден.");
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("HostingApi", "Хостинг не ответил вовремя.");
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("HostingApi", "Хостинг закрыл соединение, не ответив.");
    default:
        // Status 0 means that no HTTP answer came, so the network's own words are shown. With a
        // status such as 404 the service did answer, and the text after the switch reports that
        // number.
        if (failure.httpStatus == 0)
            return QCoreApplication::translate("HostingApi", "Нет связи с хостингом.") + QLatin1Char('\n')
                   + failure.errorText;
        break;
    }
    return QCoreApplication::translate("HostingApi", "Хостинг ответил ошибкой HTTP %1.").arg(failure.httpStatus)
           + (failure.httpReason.isEmpty() ? QString() : QLatin1Char('\n') + FileLimits::excerpt(failure.httpReason));
}

QString statusRefusal(Step step, const QJsonObject &answer)
{
    const QJsonValue status = answer.value(QLatin1String("Status"));
    // A pending request has been accepted and is no error yet, so it returns before the error
    // members are read. The text depends on the step, because a pending creation also means that
    // the status was not sent.
    if (status.isString() && status.toString() == QLatin1String("pending"))
        return step == Step::Create
                   ? QCoreApplication::translate(
                       "HostingApi", "Хостинг ещё не создал объект: запрос принят, но не выполнен. Статус установки не "
                                     "отправлен; нажмите «Добавить» ещё раз позже.")
                   : QCoreApplication::translate(
                       "HostingApi", "Хостинг ещё не сохранил статус установки: запрос принят, но не выполнен. Нажмите "
                                     "«Добавить» ещё раз позже.");
    // errorMessage() ends in a general "unknown error" text when it finds nothing, so it is called
    // only if the answer has an error text of its own. Otherwise the general text would take the
    // place of the status shown below.
    const QString message = text(answer, "Error").isEmpty() && text(answer, "ExceptionMessage").isEmpty()
                                ? QString()
                                : errorMessage(answer);
    // One further line follows: the service's message, else the status it sent, else a note that
    // there was none. toVariant() lets a status that is a number be shown too, so 7 appears as
    // "7".
    QString refusal = step == Step::Create
                          ? QCoreApplication::translate("HostingApi", "Хостинг не создал объект.")
                          : QCoreApplication::translate("HostingApi", "Хостинг не сохранил статус установки.");
    if (!message.isEmpty())
        refusal += QLatin1Char('\n') + message;
    else if (!status.isUndefined())
        refusal += QLatin1Char('\n')
                   + QCoreApplication::translate("HostingApi", "Ответ хостинга: %1")
                         .arg(FileLimits::excerpt(status.toVariant().toString()));
    else
        refusal += QLatin1Char('\n') + QCoreApplication::translate("HostingApi", "В ответе хостинга нет его состояния.");
    return refusal;
}

QString errorMessage(const QJsonObject &answer)
{
    const QString error = text(answer, "Error");
    if (!error.isEmpty())
        return error;
    const QString exception = text(answer, "ExceptionMessage");
    if (!exception.isEmpty())
        return exception;
    // A failed lookup arrives flattened into one text without quotes.
    static const QRegularExpression flattened(QStringLiteral("ExceptionMessage:([\\w ]+),"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    // The flattened text may sit in any member, so the whole answer is searched. In
    // "{Message:Error,ExceptionMessage:Device not found,Type:x}" the pattern finds "Device not
    // found". It takes only word characters and spaces, Cyrillic letters included, and needs the
    // comma behind them. Ordinary JSON has a quote before the colon and does not match.
    const QString compact = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    QString found;
    QRegularExpressionMatchIterator matches = flattened.globalMatch(compact);
    // Each match replaces the one before, so with several messages in the text the last one is
    // returned.
    while (matches.hasNext())
        found = matches.next().captured(1);
    if (!found.isEmpty())
        return found;
    const QString failure = text(answer, "QNetworkReplyError");
    if (!failure.isEmpty())
        return failure;
    return QCoreApplication::translate("HostingApi", "Неизвестная ошибка или ошибка подключения");
}

QByteArray loginBody(const QString &user, const QString &password)
{
    // Base64 is only an encoding: "abc" is sent as "YWJj" and can be turned back at once. The body
    // therefore has to pass through maskSecrets() before it is logged.
    const QJsonObject body{{"username", user},
                           {"password", QString::fromLatin1(password.toUtf8().toBase64())}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

QString maskSecrets(QString text, const QStringList &secrets)
{
    // The first group keeps the name, the separator and the opening quote; the value ends at a
    // quote, comma, closing brace or white space. So "password": "YWJj" becomes "password": "***",
    // and AuthId=42 without quotes becomes AuthId=***. White space around the separator is
    // allowed, as in the indented JSON of loginBody().
    static const QRegularExpression members(
        QStringLiteral("(\"?(?:password|AuthId)\"?\\s*[:=]\\s*\"?)([^\",}\\s]*)"),
        QRegularExpression::CaseInsensitiveOption);
    text.replace(members, QStringLiteral("\\1***"));
    for (const QString &secret : secrets) {
        // Replacing an empty text would put the mask between all the characters, so empty secrets
        // are passed over.
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("***"));
    }
    return text;
}

std::optional<double> tankVolume(const QJsonObject &sensorsAnswer)
{
    const QJsonArray sensors = sensorsAnswer.value(QLatin1String("array")).toArray();
    for (const QJsonValue &value : sensors) {
        const QJsonObject sensor = value.toObject();
        // A sensor without a type reads as 0 and is skipped. The first one of type 1 ends the
        // search in either return below, so later sensors of that type play no part.
        if (sensor.value(QLatin1String("sensorTypeId")).toInt() != 1)
            continue;
        // Missing links in this chain read as empty values, and first() on an empty array does
        // too. A sensor without tables therefore reaches the size check with no grades and gives
        // 0.
        const QJsonArray grades = sensor.value(QLatin1String("gradesTables"))
                                      .toArray()
                                      .first()
                                      .toObject()
                                      .value(QLatin1String("grades"))
                                      .toArray();
        if (grades.size() < 2)
            return 0.0;
        // Four grades with the values 10, 40, 55.5 and 60 give index 4 - 2 = 2 and so 55.5. The
        // check above keeps the index from going below 0.
        return grades.at(grades.size() - 2).toObject().value(QLatin1String("value")).toDouble();
    }
    return std::nullopt;
}

QString volumeText(double volume)
{
    // Six significant digits are kept, so 123456.7 gives "123457"; exponent form begins at one
    // million.
    return QString::number(volume, 'g', 6);
}

QVector<Row> vehicleStateRows(const QJsonObject &state)
{
    const auto items = [&](const char *name) { return state.value(QLatin1String(name)).toArray(); };
    QVector<Row> rows;
    for (const QJsonValue &value : items("GeneralSensors")) {
        // The names compared here are those in the service's answer and must not be translated.
        // Only the label goes through translate(), so the rows are found in whatever language the
        // window uses.
        const QString name = text(value.toObject(), "name");
        if (name == QStringLiteral("Время формирования данных"))
            rows.append({QCoreApplication::translate("HostingApi", "Время формирования данных"), text(value.toObject(), "value")});
        else if (name == QStringLiteral("Время получения данных"))
            rows.append({QCoreApplication::translate("HostingApi", "Время получения данных"), text(value.toObject(), "value")});
    }
    // The two satellite counts are separate items that share one row, so they are held until the
    // loop has seen both. The row is added even if neither came, as "GPS: , GLONASS: ".
    QString gps;
    QString glonass;
    for (const QJsonValue &value : items("PackageItems")) {
        const QString name = text(value.toObject(), "name");
        const QString itemValue = text(value.toObject(), "value");
        if (name == QLatin1String("Imei"))
            rows.append({name, itemValue});
        else if (name == QStringLiteral("Широта"))
            rows.append({QCoreApplication::translate("HostingApi", "Широта"), itemValue});
        else if (name == QStringLiteral("Долгота"))
            rows.append({QCoreApplication::translate("HostingApi", "Долгота"), itemValue});
        else if (name == QStringLiteral("Напряжение бортовой сети"))
            rows.append({QCoreApplication::translate("HostingApi", "Напряжение бортовой сети"), itemValue});
        else if (name == QLatin1String("sat_gps"))
            gps = itemValue;
        else if (name == QLatin1String("sat_gls"))
            glonass = itemValue;
    }
    rows.append({QCoreApplication::translate("HostingApi", "Спутники"), QStringLiteral("GPS: ") + gps + QStringLiteral(", GLONASS: ") + glonass});
    // These sensors keep the name the service gave them, and an item without a name gets no row.
    // The key "RegistredSensors" is spelled the same way where the controller reads it.
    for (const char *group : {"RegistredSensors", "UnregisteredSensors"}) {
        for (const QJsonValue &value : items(group)) {
            const QString name = text(value.toObject(), "name");
            if (!name.isEmpty())
                rows.append({name, text(value.toObject(), "value")});
        }
    }
    return rows;
}

void logVehicleState(const QJsonObject &state)
{
    qDebug() << "----------------------------MAIN INFORMATION:----------------------------" << "/C:16";
    qDebug().noquote() << "IMEI: " + text(state, "imei");
    qDebug() << "Is Moving: " << state.value(QLatin1String("ismoving")).toBool();
    qDebug() << "Is Online: " << state.value(QLatin1String("isonline")).toBool();
    // A time that is not in ISO form gives an invalid date, which prints as an empty text.
    qDebug().noquote() << "Last Active Time: "
                              + QDateTime::fromString(text(state, "lastactivetime"), Qt::ISODate)
                                    .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    qDebug().noquote() << "Latitude: " + text(state, "latitude");
    qDebug().noquote() << "Longitude: " + text(state, "longitude");
    for (const char *group : {"GeneralSensors", "PackageItems", "RegistredSensors", "UnregisteredSensors"}) {
        qDebug().noquote() << QString::fromLatin1(group) + QLatin1Char(':') << "/C:14";
        for (const QJsonValue &value : state.value(QLatin1String(group)).toArray()) {
            const QString name = text(value.toObject(), "name");
            if (!name.isEmpty())
                qDebug().noquote() << "Param: " + name + " : " + text(value.toObject(), "value");
        }
    }
}

int wordCharacters(const QString &text)
{
    int count = 0;
    for (const QChar c : text) {
        // Spaces and punctuation do not count, so a text cannot be padded with them: "Fuel sensor"
        // has 11 characters but counts as 10, just enough for the checks below.
        if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_'))
            ++count;
    }
    return count;
}

namespace {

bool installerChosen(const Installation &input)
{
    // The id is what statusBody() sends, so a name alone is not enough.
    return !input.installer1Text.isEmpty() && !input.installer1Id.isEmpty();
}

bool imeiHasDigit(const Installation &input)
{
    // One digit anywhere is enough; an empty text has none and fails.
    return std::any_of(input.imei.cbegin(), input.imei.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

std::optional<QString> creationProblem(const Installation &input)
{
    // The first failed check ends the function, so the user gets one warning at a time. The empty
    // string is still a problem: callers have to test the optional itself, not its text.
    if (!installerChosen(input))
        return QString();
    if (input.number.isEmpty())
        return QCoreApplication::translate("HostingApi", "Не указан гос. номер");
    if (!imeiHasDigit(input))
        return QCoreApplication::translate("HostingApi", "Некорректный IMEI");
    if (input.modelName.isEmpty())
        return QCoreApplication::translate("HostingApi", "Не указана модель ТС");
    // The description is measured in word characters, while the client below is measured by its
    // plain length, spaces included.
    if (wordCharacters(input.description) < 10)
        return QCoreApplication::translate("HostingApi", "Слишком короткое описание, что установлено");
    if (input.client.size() < 3)
        return QCoreApplication::translate("HostingApi", "Не заполнено поле клиент");
    return std::nullopt;
}

std::optional<QString> statusProblem(const Installation &input)
{
    // The page can be edited while the creation is answered, so its earlier check does not cover
    // these values. Number and model name are not part of the status body and are left out.
    if (!imeiHasDigit(input))
        return QCoreApplication::translate("HostingApi", "Некорректный IMEI");
    if (wordCharacters(input.description) < 10)
        return QCoreApplication::translate("HostingApi", "Слишком короткое описание, что установлено");
    if (!installerChosen(input))
        return QString();
    return std::nullopt;
}

QByteArray creationBody(const Installation &input)
{
    const QJsonObject body{{"Number", input.number}, {"Imei", input.imei}, {"ModelName", input.modelName}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

QByteArray statusBody(const Installation &input, const QDate &installDate)
{
    // The client's name travels as "Comment". "Installer2" is sent even when it is empty, since
    // the second installer is optional, and an invalid date would be sent as an empty text.
    const QJsonObject body{{"Imei", input.imei},
                           {"InstallDate", installDate.toString(QStringLiteral("yyyy-MM-dd"))},
                           {"InstallDescription", input.description},
                           {"Installer1", input.installer1Id},
                           {"Installer2", input.installer2Id},
                           {"IsChecked", true},
                           {"Comment", input.client},
                           {"TestedComment", input.testedComment},
                           {"ActiveComment", input.activeComment}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

} // namespace HostingApi
