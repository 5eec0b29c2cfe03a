// The hosting service's requests and answers without the network.

#include "online/hostingapi.h"
#include "online/latereply.h"
#include "peerprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace HostingApi;

namespace {

// Feeds fixed input to the functions that build requests and read answers and compares the
// results: addresses, parsed replies, error texts, masked log lines, tank volumes, state rows,
// installation checks and request bodies. Answers are built in the data rows or read from JSON
// fixtures. A fixture with an array at its top is wrapped in an object under "array", the shape
// parseReply gives too, so the functions behind it take one type for both kinds of answer. The
// installation tests start from sampleInstallation and change what they are about.
QJsonObject fixtureObject(const QString &name)
{
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/online/hosting/") + name);
    file.open(QIODevice::ReadOnly);
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isArray() ? QJsonObject{{"array", document.array()}} : document.object();
}

// Builds an answer of one type-1 sensor with a single table that holds the given values in order,
// so a row can vary the grades and nothing else.
QJsonObject sensorsWithGrades(const QJsonArray &values)
{
    QJsonArray grades;
    for (const QJsonValue &value : values)
        grades.append(QJsonObject{{"value", value}});
    return {{"array", QJsonArray{QJsonObject{{"sensorTypeId", 1},
                                             {"gradesTables", QJsonArray{QJsonObject{{"grades", grades}}}}}}}};
}

} // namespace

class TestHostingApi : public QObject
{
    Q_OBJECT

private slots:
    // A reply that comes back later brings the window back to ready only
    // where a tracker is there and nothing runs on its link.
    void lateReplies_data()
    {
        using LinkActions::Exchange;
        // The exchange travels as an int, which needs no metatype declaration; lateReplies casts
        // it back.
        QTest::addColumn<int>("now");
        QTest::addColumn<bool>("tracker");
        QTest::addColumn<bool>("ready");
        QTest::newRow("idle") << int(Exchange::None) << true << true;
        QTest::newRow("unplugged meanwhile") << int(Exchange::NoTracker) << false << false;
        QTest::newRow("write began meanwhile") << int(Exchange::Other) << true << false;
        QTest::newRow("poll cycle running") << int(Exchange::StatusPoll) << true << false;
        QTest::newRow("an answer awaited") << int(Exchange::Answer) << true << false;
        // An idle link is not enough by itself: the window becomes ready only with Exchange::None
        // and a tracker together.
        QTest::newRow("idle without a tracker") << int(Exchange::None) << false << false;
    }

    void lateReplies()
    {
        QFETCH(int, now);
        QFETCH(bool, tracker);
        // QTEST compares with the "ready" column of the current row, so that column needs no
        // QFETCH.
        QTEST(LateReply::maySetReady(LinkActions::Exchange(now), tracker), "ready");
    }

    void urls_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no port") << 0 << loginPath() << "https://host.test/api/auth/login";
        // Zero and negative ports both leave the port out of the address, which means the default
        // one of https.
        QTest::newRow("negative port") << -5 << loginPath() << "https://host.test/api/auth/login";
        QTest::newRow("port") << 8443 << installersPath()
                              << "https://host.test:8443/api/configurator/orvik7xx/installers";
        // A bare & or # would cut the query value short. Encoded, 12&3# becomes 12%263%23 and
        // stays one value.
        QTest::newRow("imei encoded") << 0 << deviceLookupPath("12&3#")
                                      << "https://host.test/api/Vehicles/guidbyimei?imei=12%263%23";
        // With a bare slash, ../x would climb out of the Vehicles path; as %2F it remains part of
        // a single segment.
        QTest::newRow("id stays one segment") << 0 << sensorsPath("../x")
                                              << "https://host.test/api/Vehicles/..%2Fx/sensors";
        QTest::newRow("empty id") << 0 << sensorsPath("") << "https://host.test/api/Vehicles//sensors";
        QTest::newRow("state") << 0 << vehicleStatePath("")
                               << "https://host.test/api/v2.0/monitoringVehicles/devicestateByImei?imei=&timezone=3";
    }

    void urls()
    {
        QFETCH(int, port);
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        // toEncoded gives the address as it goes out. A display form may decode some escapes and
        // so hide a missing one.
        QCOMPARE(QString::fromLatin1(url("host.test", port, relative).toEncoded()), expected);
    }

    void replies_data()
    {
        QTest::addColumn<QString>("urlText");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("parseWarning");

        // The address decides how a body is read: the lookup address yields text under device_id,
        // while the other one expects a JSON object or array.
        const QString plain = "https://h/api/configurator/orvik7xx/installers";
        const QString lookup = "https://h/api/Vehicles/guidbyimei?imei=1";
        QTest::newRow("object") << plain << QByteArray("{\"a\":1}") << QJsonObject{{"a", 1}} << false;
        QTest::newRow("empty array") << plain << QByteArray("[]") << QJsonObject{{"array", QJsonArray()}} << false;
        // An empty body, a bare number and HTML all give an empty object together with a problem
        // text. The empty array above is a proper answer and gives no problem.
        QTest::newRow("no body") << plain << QByteArray() << QJsonObject() << true;
        QTest::newRow("bare number") << plain << QByteArray("42") << QJsonObject() << true;
        QTest::newRow("not JSON") << plain << QByteArray("<html>") << QJsonObject() << true;
        QTest::newRow("lookup string") << lookup << QByteArray("\"dev-1\"") << QJsonObject{{"device_id", "dev-1"}} << false;
        QTest::newRow("lookup unquoted") << lookup << QByteArray("dev-2") << QJsonObject{{"device_id", "dev-2"}} << false;
        // A lookup answers with bare text, so even an error object is not parsed here: its quotes
        // are dropped and the rest lands in device_id. errorMessage later takes the
        // ExceptionMessage out of that flattened text.
        QTest::newRow("lookup error body flattened")
            << lookup << QByteArray("{\"ExceptionMessage\":\"Not found\",\"x\":1}")
            << QJsonObject{{"device_id", "{ExceptionMessage:Not found,x:1}"}} << false;
    }

    void replies()
    {
        QFETCH(QString, urlText);
        QFETCH(QByteArray, body);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, parseWarning);
        QString problem;
        QCOMPARE(parseReply(urlText, body, &problem), answer);
        // Only the presence of a problem text is compared, so its wording may change without
        // touching the rows.
        QCOMPARE(!problem.isEmpty(), parseWarning);
    }

    void errorMessages_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");

        QTest::newRow("Error first") << QJsonObject{{"Error", "bad"}, {"ExceptionMessage", "other"}} << "bad";
        // An empty Error does not count as a message, so the next field is tried.
        QTest::newRow("ExceptionMessage") << QJsonObject{{"Error", ""}, {"ExceptionMessage", "Нет"}} << "Нет";
        QTest::newRow("flattened lookup") << QJsonObject{{"device_id", "{Message:x,ExceptionMessage:Not found,y:1}"}}
                                          << "Not found";
        // A hyphen in the flattened text keeps it from being recognised. The general message comes
        // out then, not a text cut off after "Not".
        QTest::newRow("flattened, punctuation") << QJsonObject{{"device_id", "{ExceptionMessage:Not-found,}"}}
                                                << "Неизвестная ошибка или ошибка подключения";
        // A value of another type is treated as missing and is not turned into the text "5".
        QTest::newRow("not a string") << QJsonObject{{"Error", 5}} << "Неизвестная ошибка или ошибка подключения";
        QTest::newRow("empty") << QJsonObject() << "Неизвестная ошибка или ошибка подключения";
    }

    void errorMessages()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        QCOMPARE(errorMessage(answer), message);
    }

    void loginBodyAndMasks()
    {
        const QJsonObject body = QJsonDocument::fromJson(loginBody("u@x", "Пароль&1")).object();
        QCOMPARE(body.value("username").toString(), QString("u@x"));
        // The password is sent as the base64 form of its UTF-8 bytes. The Cyrillic letters would
        // be lost if Latin-1 were used before encoding.
        QCOMPARE(QByteArray::fromBase64(body.value("password").toString().toLatin1()), QString("Пароль&1").toUtf8());

        // The token stands in the line twice, once as the value of AuthId and once bare, and both
        // must go. It alone is handed over as a known secret; the password has to be found through
        // the login body. The user name stays, so the line still tells who logged in.
        const QString line = maskSecrets(QString::fromUtf8(loginBody("u@x", "secret")) + " {\"AuthId\":\"tok-9\"} tok-9 X",
                                         {"tok-9"});
        QVERIFY(!line.contains(QString::fromLatin1(QByteArray("secret").toBase64())));
        QVERIFY(!line.contains("tok-9"));
        QVERIFY(line.contains("u@x"));
    }

    void tankVolumes_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("text"); // empty: nothing written

        QTest::newRow("fixture: first type-1 sensor, next-to-last grade")
            << fixtureObject("sensors.json") << "55.5";
        // One grade has no next-to-last, and the result is 0, which is still a volume. With 5 and
        // 9 the result is 5.
        QTest::newRow("one grade") << sensorsWithGrades({5}) << "0";
        QTest::newRow("two grades") << sensorsWithGrades({5, 9}) << "5";
        // volumeText keeps six significant digits, so 1234567.8 turns into 1.23457e+06, while
        // 120.0 is written without a decimal part.
        QTest::newRow("six digits") << sensorsWithGrades({1234567.8, 0}) << "1.23457e+06";
        QTest::newRow("whole") << sensorsWithGrades({120.0, 0}) << "120";
        // A type-1 sensor without a table gives 0, but an answer without such a sensor gives no
        // volume at all, so nothing is written.
        QTest::newRow("no table") << QJsonObject{{"array", QJsonArray{QJsonObject{{"sensorTypeId", 1}}}}} << "0";
        QTest::newRow("no type-1 sensor") << QJsonObject{{"array", QJsonArray{QJsonObject{{"sensorTypeId", 2}}}}} << "";
        QTest::newRow("no array") << QJsonObject() << "";
    }

    void tankVolumes()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, text);
        const std::optional<double> volume = tankVolume(answer);
        // A missing volume is turned into an empty text here, which lets one text column cover
        // both outcomes.
        QCOMPARE(volume ? volumeText(*volume) : QString(), text);
    }

    void vehicleState()
    {
        // An empty answer still gives the satellites row, with both counts blank, and no other
        // row.
        QCOMPARE(vehicleStateRows({}), QVector<Row>({{"Спутники", "GPS: , GLONASS: "}}));
        // The comparison covers the order too, and RS485[0] appears twice with different values,
        // so rows may not be merged by name.
        const QVector<Row> expected{
            {"Время получения данных", "20.10.2026 11:15:31"},
            {"Время формирования данных", "20.10.2026 11:15:30"},
            {"Imei", "866000000000001"},
            {"Широта", "55.75"},
            {"Долгота", "37.61"},
            {"Напряжение бортовой сети", "12.4"},
            {"Спутники", "GPS: 7, GLONASS: 6"},
            {"RS485[0]", "312 л"},
            {"RS485[0]", "313 л"},
            {"Температура", ""},
        };
        QCOMPARE(vehicleStateRows(fixtureObject("vehiclestate.json")), expected);
    }

    void installationChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("creation"); // "-" passes
        QTest::addColumn<QString>("status");

        QTest::newRow("valid") << "" << "" << "-" << "-";
        // A missing installer is a problem whose text is empty. It must not be confused with "-",
        // which stands for no problem at all.
        QTest::newRow("no installer") << "installer1Id" << "" << "" << "";
        // Number, model and client are checked for creation only; IMEI, description and installer
        // stop both requests.
        QTest::newRow("no number") << "number" << "" << "Не указан гос. номер" << "-";
        QTest::newRow("IMEI without digits") << "imei" << "no digits" << "Некорректный IMEI" << "Некорректный IMEI";
        QTest::newRow("IMEI with one digit") << "imei" << "x1" << "-" << "-";
        QTest::newRow("no model") << "modelName" << "" << "Не указана модель ТС" << "-";
        // Word characters count, not length: this text has 15 characters but only 9 letters. In
        // the next row the underscore counts and the line break does not, which makes exactly 10.
        QTest::newRow("9 word characters") << "description" << "abc def  ghi !!" << "Слишком короткое описание, что установлено"
                                           << "Слишком короткое описание, что установлено";
        QTest::newRow("10 word characters") << "description" << "abcde\n_ghij" << "-" << "-";
        QTest::newRow("punctuation only") << "description" << "..........,,,," << "Слишком короткое описание, что установлено"
                                          << "Слишком короткое описание, что установлено";
        // The client is measured by plain length, spaces included: two letters fail, and the same
        // two with a space between them make 3 and pass.
        QTest::newRow("client of 2") << "client" << "ИП" << "Не заполнено поле клиент" << "-";
        QTest::newRow("client of 3 with a space") << "client" << "И П" << "-" << "-";
    }

    void installationChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, creation);
        QFETCH(QString, status);
        Installation input = sampleInstallation();
        // Maps the field name of a row to the member it overwrites, so that one field of a passing
        // installation changes. The first row has no field name and leaves the input as it is.
        QMap<QString, QString *> fields{{"installer1Id", &input.installer1Id}, {"number", &input.number},
                                        {"imei", &input.imei}, {"modelName", &input.modelName},
                                        {"description", &input.description}, {"client", &input.client}};
        if (!field.isEmpty())
            *fields.value(field) = value;
        QCOMPARE(creationProblem(input).value_or("-"), creation);
        QCOMPARE(statusProblem(input).value_or("-"), status);
    }

    void bodies()
    {
        Installation input = sampleInstallation();
        // The line break at the end must reach the body unchanged, as the TestedComment check
        // shows.
        input.testedComment = "ok\n";
        const QJsonObject creation = QJsonDocument::fromJson(creationBody(input)).object();
        // The outer parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments at its commas.
        QCOMPARE(creation, (QJsonObject{{"Number", "A123BC"}, {"Imei", "866000000000001"}, {"ModelName", "KAMAZ"}}));
        // The date is a parameter, so the expected text does not depend on the day of the run.
        const QJsonObject status = QJsonDocument::fromJson(statusBody(input, QDate(2026, 10, 20))).object();
        QCOMPARE(status.value("InstallDate").toString(), QString("2026-10-20"));
        QCOMPARE(status.value("Installer1").toString(), QString("17"));
        // Without a second installer the key is still sent, with an empty string. A missing key
        // would give an undefined value and fail this comparison.
        QCOMPARE(status.value("Installer2"), QJsonValue(""));
        QCOMPARE(status.value("IsChecked"), QJsonValue(true));
        QCOMPARE(status.value("Comment").toString(), QString("ООО"));
        QCOMPARE(status.value("TestedComment").toString(), QString("ok\n"));
        // The count catches a field that is added to the body without being named above.
        QCOMPARE(status.size(), 9);
    }
};

QTEST_MAIN(TestHostingApi)
#include "tst_hostingapi.moc"
