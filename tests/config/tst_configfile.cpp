// Configuration files without a window: what a file must be to be taken, the
// XML form, the password it carries and the masks it holds.
#include "config/configfile.h"
#include "core/secretstore.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Passed to parse() with every row. The rows that are accepted show where it ends up: an XML
// result carries this version, while a JSON document keeps the one it names, such as 3.9.1.
const QString kVersion = QStringLiteral("3.9.6");
// The keys that are not plain groups of text fields: a password at the top level, and two groups
// of fixed shape. fmtVer is a number and has to stay one.
const QByteArray kFileKeys = R"({"OrvikConfiguration":"3.9.1","dev_pass":"1234","script_file":{"body":"I2FteA==",)"
                             R"("name":"s.amx"},"ext_can_prog_file":{"body":"","fmtVer":2}})";

// Text that does not parse gives an empty object, so a slip in an expected literal makes the
// comparison fail: an accepted document holds at least its version.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// A configuration whose elements nest `depth` levels: the root, a group and
// elements inside the group, which the conversion reads past.
QByteArray deepXml(int depth)
{
    // The root and the group count as two levels, hence depth - 2: deepXml(5) holds three nested
    // <a>. The group keeps its min="15", so a row can check that the group survives what is read
    // past.
    return "<configuration><period min=\"15\">" + QByteArray("<a>").repeated(depth - 2)
           + QByteArray("</a>").repeated(depth - 2) + "</period></configuration>";
}

// Opening and closing brackets balance, so the text is not refused for being cut short. nested(2)
// gives "min":[[]].
QByteArray nested(int depth)
{
    return "{\"OrvikConfiguration\":\"3.9.6\",\"period\":{\"min\":" + QByteArray(depth, '[') + QByteArray(depth, ']')
           + "}}";
}

// One group element of `count` distinct fields.
QByteArray xmlGroupOf(int count)
{
    QByteArray group = "<period";
    // The number in each name keeps the attributes distinct. XML forbids a repeated attribute, and
    // the element would then be refused as not well-formed instead of reaching the limit.
    for (int i = 0; i < count; ++i)
        group += " f" + QByteArray::number(i) + "=\"1\"";
    return group + "/>";
}

// `groups` groups of `fields` fields each, as JSON.
QByteArray jsonOf(int groups, int fields)
{
    QByteArray json = "{\"OrvikConfiguration\":\"3.9.6\"";
    for (int g = 0; g < groups; ++g) {
        // The leading comma is right even for the first group, because the version key stands
        // before it. jsonOf(1, 2) gives {"OrvikConfiguration":"3.9.6","g0":{"f0":"1","f1":"1"}}.
        json += ",\"g" + QByteArray::number(g) + "\":{";
        // Only fields after the first take a comma in front, since nothing precedes f0 inside its
        // group.
        for (int f = 0; f < fields; ++f)
            json += (f ? ",\"f" : "\"f") + QByteArray::number(f) + "\":\"1\"";
        json += "}";
    }
    return json + "}";
}

QByteArray xmlOf(const QByteArray &groups)
{
    return "<configuration>" + groups + "</configuration>";
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data. Rows are fetched
// by column name and type, so a changed column must be changed in both.
class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QJsonObject>("expected");

        // The 15-digit number is below 2^53, so a JSON double holds it exactly. Its text must keep
        // every digit and not turn to exponent form.
        QTest::newRow("numbers and switches become their text")
            << "a.json"
            << QByteArray(R"({"OrvikConfiguration":"3.9.1","lls":{"a":3,"b":2.5,"c":true,"d":false,"e":356000000000001}})")
            << object(R"({"OrvikConfiguration":"3.9.1","lls":{"a":"3","b":"2.5","c":"true","d":"false","e":"356000000000001"}})");
        // The comparison tells a number from text, so this row fails if fmtVer 2 becomes "2" as an
        // ordinary field would.
        QTest::newRow("file keys kept as they are")
            << "a.json"
            << kFileKeys << QJsonDocument::fromJson(kFileKeys).object();
        QTest::newRow("XML without groups holds the version alone")
            << "a.xml" << QByteArray("<configuration><!-- nothing --></configuration>")
            << object(R"({"OrvikConfiguration":"3.9.6"})");
        QFile xml(QStringLiteral(TEST_FIXTURES_DIR "/configfile/offline.xml"));
        QFile json(QStringLiteral(TEST_FIXTURES_DIR "/configfile/offline_xml.expected.json"));
        // On failure QVERIFY returns from this function, and the rows below would not be added.
        QVERIFY(xml.open(QIODevice::ReadOnly) && json.open(QIODevice::ReadOnly));
        QTest::newRow("XML groups and attributes") << "offline.xml" << xml.readAll()
                                                   << QJsonDocument::fromJson(json.readAll()).object();
        // The accepted side of the depth limit; refused_data() has the same file one level deeper.
        // The inner elements leave nothing in the result.
        QTest::newRow("XML nested as deep as allowed")
            << "a.xml" << deepXml(ConfigFile::kMaxXmlDepth)
            << object(R"({"OrvikConfiguration":"3.9.6","period":{"min":"15"}})");
        // jsonOf() calls its group g0 and xmlGroupOf() calls it period, so the expected text is
        // renamed before it is parsed. The quotes in the pattern keep the match to the whole key.
        QTest::newRow("XML group of as many attributes as allowed")
            << "a.xml" << xmlOf(xmlGroupOf(1024)) << QJsonDocument::fromJson(jsonOf(1, 1024).replace("\"g0\"", "\"period\"")).object();
        // The version key does not count as a group: this file has 4097 keys at the top level and
        // is still taken.
        QTest::newRow("as many groups and fields as allowed, JSON")
            << "a.json" << jsonOf(4096, 1) << QJsonDocument::fromJson(jsonOf(4096, 1)).object();
        QTest::newRow("a group of as many fields as allowed, JSON")
            << "a.json" << jsonOf(1, 1024) << QJsonDocument::fromJson(jsonOf(1, 1024)).object();
        // Replaced, not merged: min from the first element must be gone.
        QTest::newRow("XML: a later group of the same name replaces the first")
            << "a.xml" << QByteArray("<configuration><period min=\"1\"/><period max=\"9\"/></configuration>")
            << object(R"({"OrvikConfiguration":"3.9.6","period":{"max":"9"}})");
    }

    void accepted()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QJsonObject, expected);
        const ConfigFile::Parsed parsed = ConfigFile::parse(bytes, name, kVersion);
        // On failure the reason parse() gave is printed, which tells which rule refused the row.
        QVERIFY2(parsed.ok(), qPrintable(parsed.reason));
        QCOMPARE(parsed.document, expected);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");

        // The value alone is 20,971,520 bytes. The JSON is otherwise in order, so the size is the
        // only ground for refusing it.
        const QByteArray big = "{\"OrvikConfiguration\":\"3.9.6\",\"big\":{\"x\":\"" + QByteArray(20 << 20, 'a') + "\"}}";
        QTest::newRow("top-level array") << "a.json" << QByteArray(R"([{"OrvikConfiguration":"3.9.6"}])");
        QTest::newRow("no version key") << "a.json" << QByteArray(R"({"period":{"min":"10"}})");
        QTest::newRow("version not text") << "a.json" << QByteArray(R"({"OrvikConfiguration":null})");
        QTest::newRow("truncated") << "a.json" << QByteArray("{\"OrvikConfiguration\":\"3.9.6\",\"period\":{\"min\":\"1\"");
        // The bytes FF and FE occur nowhere in valid UTF-8. They must lead to a refusal, not to
        // replacement characters in the ssid.
        QTest::newRow("not UTF-8") << "a.json" << QByteArray("{\"OrvikConfiguration\":\"3.9.6\",\"w\":{\"ssid\":\"\xff\xfe\"}}");
        QTest::newRow("20 MiB") << "a.json" << big;
        QTest::newRow("group as an array") << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","period":["10"]})");
        QTest::newRow("group as text") << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","period":"10"})");
        QTest::newRow("object as a value") << "a.json"
                                           << QByteArray(R"({"OrvikConfiguration":"3.9.6","period":{"min":{"v":"1"}}})");
        QTest::newRow("null as a value") << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","period":{"min":null}})");
        QTest::newRow("10,000 nested arrays") << "a.json" << nested(10000);
        // An ordinary field may be a number and becomes text, as in accepted_data(); the password
        // has to be text already.
        QTest::newRow("password not text") << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","dev_pass":1234})");
        QTest::newRow("script body not Base64")
            << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","script_file":{"body":"*amx","name":"s"}})");
        QTest::newRow("script without name")
            << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","script_file":{"body":"I2FteA=="}})");
        // The reverse of an ordinary field: fmtVer is taken as the number 2 in kFileKeys, and
        // refused as text.
        QTest::newRow("CAN program version as text")
            << "a.json" << QByteArray(R"({"OrvikConfiguration":"3.9.6","ext_can_prog_file":{"body":"","fmtVer":"2"}})");
        // Entity c expands to 10 x 10 x 10 = 1000 characters, far below the size limit, so the
        // refusal cannot come from the size of the result.
        QTest::newRow("XML nested entity expansion")
            << "a.xml"
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE configuration [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                          "<configuration><period min=\"&c;\"/></configuration>");
        QTest::newRow("XML external entity")
            << "a.xml"
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE configuration [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                          "<configuration><period min=\"&x;\"/></configuration>");
        QTest::newRow("XML root config") << "a.xml" << QByteArray("<config><period min=\"1\"/></config>");
        QTest::newRow("XML not well-formed") << "a.xml" << QByteArray("<configuration><period min=\"1\"></configuration>");
        QTest::newRow("XML group named as the password")
            << "a.xml" << QByteArray("<configuration><dev_pass x=\"1\"/></configuration>");
        // The suffix is matched by case. The text goes to the JSON reader, which fails at its
        // first character.
        QTest::newRow("capital suffix is read as JSON") << "x.XML" << QByteArray("<configuration/>");
        QTest::newRow("XML one level too deep") << "a.xml" << deepXml(ConfigFile::kMaxXmlDepth + 1);
        QTest::newRow("XML nested 200,000 deep") << "a.xml" << deepXml(200000);
        QTest::newRow("XML opened 200,000 deep, never closed")
            << "a.xml" << "<configuration><period>" + QByteArray("<a>").repeated(200000);
        // The first root is complete and valid, so the reader has to go on past its end to find
        // the second one.
        QTest::newRow("XML with text after the root")
            << "a.xml" << QByteArray("<configuration><period min=\"1\"/></configuration><configuration/>");
        QTest::newRow("XML cut short") << "a.xml" << QByteArray("<configuration><period min=\"1\"/>");
    }

    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const ConfigFile::Parsed parsed = ConfigFile::parse(bytes, name, kVersion);
        QVERIFY(!parsed.ok());
        // A refusal leaves no partial document, even where a whole group was read before the
        // fault, as in the row cut short.
        QVERIFY(parsed.document.isEmpty());
    }

    // Only a file over a limit names it for the user; any other refusal
    // keeps the one message a damaged file gets.
    void limitNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("limitText");
        QTest::newRow("too deep") << "a.xml" << deepXml(200000) << "Элементы вложены глубже 64 уровней.";
        QTest::newRow("too large, XML") << "a.xml" << "<configuration>" + QByteArray(17 << 20, ' ') + "</configuration>"
                                        << "Файл больше 16 МБ.";
        // Spaces alone are not JSON either, yet the size is what must be named: it has to be
        // checked before the text is parsed.
        QTest::newRow("too large, JSON") << "a.json" << QByteArray(17 << 20, ' ') << "Файл больше 16 МБ.";
        QTest::newRow("not well-formed") << "a.xml" << QByteArray("<configuration>") << "";
        QTest::newRow("group of 1025 attributes")
            << "a.xml" << xmlOf(xmlGroupOf(1025)) << "В элементе больше 1024 атрибутов.";
        QTest::newRow("group of 500,000 attributes")
            << "a.xml" << xmlOf(xmlGroupOf(500000)) << "В элементе больше 1024 атрибутов.";
        // Each element is within its own limit, but together they have 33 x 1024 = 33,792
        // attributes. All are named period, so the sum has to count what is read, not what the
        // result would keep.
        QTest::newRow("33 groups of 1024 attributes")
            << "a.xml" << xmlOf(xmlGroupOf(1024).repeated(33)) << "В элементах файла слишком много атрибутов.";
        // The lambda is called on the spot and names its groups g0 to g4096. The names must
        // differ, because a later group of the same name replaces the earlier one.
        QTest::newRow("4097 groups, XML")
            << "a.xml" << xmlOf([] {
                   QByteArray groups;
                   for (int g = 0; g < 4097; ++g)
                       groups += "<g" + QByteArray::number(g) + " min=\"1\"/>";
                   return groups;
               }())
            << "В файле больше 4096 групп.";
        QTest::newRow("4097 groups, JSON") << "a.json" << jsonOf(4097, 1) << "В файле больше 4096 групп.";
        QTest::newRow("600,000 groups, JSON") << "a.json" << jsonOf(600000, 1) << "В файле больше 4096 групп.";
        QTest::newRow("group of 1025 fields, JSON") << "a.json" << jsonOf(1, 1025) << "В группе больше 1024 полей.";
        // Even a document type that declares no entity is refused, and as a damaged file, so the
        // text is empty.
        QTest::newRow("document type") << "a.xml" << QByteArray("<!DOCTYPE configuration><configuration/>") << "";
    }

    void limitNamed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, limitText);
        const ConfigFile::Parsed parsed = ConfigFile::parse(bytes, name, kVersion);
        QVERIFY(!parsed.ok());
        // An empty expected text matters too: it checks that a damaged file is not reported as one
        // over a limit.
        QCOMPARE(parsed.limitText, limitText);
    }

    void masks_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("tracker");
        QTest::addColumn<bool>("differs");
        QTest::newRow("upper case prefix and digits") << "0X0000001F" << "0x0000001f" << false;
        QTest::newRow("no prefix, fewer zeros") << "1f" << "0x0000001f" << false;
        QTest::newRow("other mask") << "0x0000003f" << "0x0000001f" << true;
        // Text that is no number counts as 0, which equals the tracker's 0x00000000.
        QTest::newRow("not a number is zero") << "zz" << "0x00000000" << false;
        QTest::newRow("the tracker has none") << "0x1" << "" << true;
        // The two sides are not alike: a file without a mask asks for no change, while a tracker
        // without one differs from the file's 0x1. Swapping the arguments would change the answer.
        QTest::newRow("the file has none") << "" << "0x0000001f" << false;
    }

    void masks()
    {
        QFETCH(QString, file);
        QFETCH(QString, tracker);
        QFETCH(bool, differs);
        QCOMPARE(ConfigFile::maskDiffers(file, tracker), differs);
    }

    void filePassword()
    {
        // Starts from no key file, so the password is not sealed with a key left by an earlier
        // run.
        QFile::remove(SecretStore::keyFilePath());
        const QString sealed = SecretStore::seal(QStringLiteral("PW.1"));
        QCOMPARE(ConfigFile::filePassword(QJsonObject{{"dev_pass", sealed}}), QStringLiteral("PW.1"));
        QCOMPARE(ConfigFile::filePassword(QJsonObject{{"dev_pass", "1234"}}), QStringLiteral("1234"));
        QCOMPARE(ConfigFile::filePassword(QJsonObject{}), QString());
        // Sealed by another user or computer: no password at all.
        QFile::remove(SecretStore::keyFilePath());
        // The key that sealed the text is gone. The result must be empty, and not the sealed text
        // taken for a plain password as "1234" is above.
        QCOMPARE(ConfigFile::filePassword(QJsonObject{{"dev_pass", sealed}}), QString());
    }

    void passwordToSave_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("saved");
        QTest::newRow("offline: the field") << false << "PW.1" << "0" << "PW.1";
        // An empty field stays empty offline, although the link still holds 77.
        QTest::newRow("offline, empty field: not the link's leftover") << false << "" << "77" << "";
        QTest::newRow("connected: the link's") << true << "typed" << "77" << "77";
        QTest::newRow("connected with the factory default") << true << "" << "0" << "";
    }

    void passwordToSave()
    {
        QFETCH(bool, connected);
        QFETCH(QString, field);
        QFETCH(QString, link);
        QFETCH(QString, saved);
        // The last argument is the factory default. A connected link that holds it saves an empty
        // password, as the last row shows; offline the link's value plays no part.
        QCOMPARE(ConfigFile::passwordToSave(connected, field, link, QStringLiteral("0")), saved);
    }

    void proposedName()
    {
        QCOMPARE(ConfigFile::proposedName(QStringLiteral("356000000000001")), QStringLiteral("config_356000000000001.json"));
        // Dots, slashes and the space are dropped, leaving xy, so the proposed name cannot lead
        // out of the chosen folder.
        QCOMPARE(ConfigFile::proposedName(QStringLiteral("../../x y")), QStringLiteral("config_xy.json"));
    }
};

// Creates an application object without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
