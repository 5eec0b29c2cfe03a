/*
 * Checks the logic behind the file dialogs without any widget, mostly through tables of inputs and
 * expected results. The functions under test are handed plain values; only the path stack carries
 * state from one call to the next. For the .ddd names, identificationRecord() and cyrillic() build
 * card data byte by byte, and one test reads a fixture file instead. The expected download times
 * hold only in the time zone that initTestCase() sets before the other tests run.
 */
#include "files/dddname.h"
#include "files/fileviewtext.h"
#include "files/fsentries.h"
#include "services/fsnames.h"
#include "files/fspathstack.h"
#include "files/snapshotlayout.h"
#include "files/uploadplan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <ctime>

namespace {

// A file that cannot be opened gives an empty array, so the caller has to check for that before
// using the data.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TEST_FIXTURES_DIR "/files/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An identification block (tag 05 20, type 0) with these fields, padded.
QByteArray identificationRecord(const QByteArray &card, const QByteArray &surname, const QByteArray &names)
{
    // The body has a fixed size: 1 + 16 + 48 + 36 + 36 = 137 bytes. With the five header bytes
    // before it, the card number starts at byte 6 of the record.
    QByteArray body(1, '\x11');
    // The last argument cuts a longer value, so no field can push the next one out of place. The
    // card number is filled up with zero bytes, the two names below with blanks.
    body += card.leftJustified(16, '\0', true);
    body += QByteArray(48, 'A');
    body += '\x05' + surname.leftJustified(35, ' ', true);
    body += '\x05' + names.leftJustified(35, ' ', true);
    QByteArray record = QByteArray::fromHex("052000");
    // The length takes two bytes, high byte first: 137 becomes 00 89.
    record.append(char(body.size() >> 8)).append(char(body.size() & 0xFF));
    return record + body;
}

// Turns the UTF-8 source text into one byte per letter, so six Cyrillic letters fill six of the 35
// bytes of a name field.
QByteArray cyrillic(const char *utf8)
{
    return QTextCodec::codecForName("ISO-8859-5")->fromUnicode(QString::fromUtf8(utf8));
}

} // namespace

// The widget-free pieces of the tracker files features.
class TestFilesPieces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Download times are shown in local time: a PC at UTC+3.
        qputenv("TZ", "Europe/Moscow");
        // Setting the variable alone may not reach a C library that has already read its time
        // zone; this call makes it read TZ again.
        tzset();
    }

    void sizeText_data();
    void sizeText();
    void entryKinds();
    void pathStack();
    void nameLists_data();
    void nameLists();
    void typedNames_data();
    void typedNames();
    void safeFileNames_data();
    void safeFileNames();
    void viewerText_data();
    void viewerText();

    void dddFixtureProposal();
    void dddBlockFound_data();
    void dddBlockFound();
    void dddNamesCleaned_data();
    void dddNamesCleaned();
    void dddDownloadTime_data();
    void dddDownloadTime();
    void dddProposalFitsAFileName_data();
    void dddProposalFitsAFileName();

    void snapshotLayout_data();
    void snapshotLayout();

    void uploadSteps_data();
    void uploadSteps();
    void overwriteAnswers();
};

// The unit is chosen from the byte count and the figure is rounded afterwards. That is why
// 1048575, one byte short of a megabyte, shows as 1024.00 in kilobytes and not as 1.00 in
// megabytes.
void TestFilesPieces::sizeText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");

    QTest::newRow("zero") << "0" << "0 байт" << "0 bytes";
    QTest::newRow("below a kilobyte") << "1023" << "1023 байт" << "1023 bytes";
    QTest::newRow("one kilobyte") << "1024" << "1.00 Кб" << "1.00 Kb";
    QTest::newRow("one and a half") << "1536" << "1.50 Кб" << "1.50 Kb";
    QTest::newRow("just below a megabyte") << "1048575" << "1024.00 Кб" << "1024.00 Kb";
    QTest::newRow("one megabyte") << "1048576" << "1.00 Мб" << "1.00 Mb";
    // 3 x 1024 x 1024 x 1024 bytes do not fit a signed 32-bit number. Megabytes are also the
    // largest unit, so the figure grows to 3072.00.
    QTest::newRow("above 2 GB") << "3221225472" << "3072.00 Мб" << "3072.00 Mb";
    // A field that is not a number is shown as it came, followed by the unit for bytes; an empty
    // one leaves only the blank and the unit.
    QTest::newRow("empty field") << "" << " байт" << " bytes";
    QTest::newRow("not a number keeps its text") << "12a" << "12a байт" << "12a bytes";
}

// The sizes in the window's language: Russian, and English from the shipped translation.
void TestFilesPieces::sizeText()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QCOMPARE(FsEntries::sizeText(field), text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(TEST_BINARY_DIR "/translations/en.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString translated = FsEntries::sizeText(field);
    // Removed before the comparison, because a failing QCOMPARE returns at once and would leave
    // the translator installed for the later tests.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, english);
}

void TestFilesPieces::entryKinds()
{
    using K = FsEntries::Kind;
    // The first character decides: d, - and b have kinds of their own, while c and an empty string
    // both give Other.
    const QList<QPair<QString, K>> cases = {{"drw-rw-rw-", K::Directory}, {"-rw-rw-rw-", K::File},
                                            {"brw-rw-rw-", K::BlockFile}, {"crw-rw-rw-", K::Other},
                                            {"", K::Other}};
    for (const auto &c : cases)
        QCOMPARE(FsEntries::kindOf(c.first), c.second);

    // Only an entry of exactly the name counts as listed.
    const QList<QStringList> listing = {{"oldlog.txt", "-rw-rw-rw-", "5"}, {"logs"}, {}};
    // "log.txt" is the tail of "oldlog.txt", so a search for part of a name would wrongly succeed
    // here. The listing also holds an entry with a name only and one with no fields, and neither
    // may upset the lookup.
    QVERIFY(!FsEntries::lists(listing, QStringLiteral("log.txt")));
    QVERIFY(FsEntries::lists(listing, QStringLiteral("oldlog.txt")));
    QVERIFY(FsEntries::lists(listing, QStringLiteral("logs")));
}

// Follows one stack through entering, going up and resetting. The root has two forms: an empty
// path before any navigation, and "/" after coming back up to it. Both count as root, but
// uploadSteps() shows that they are treated differently there.
void TestFilesPieces::pathStack()
{
    FsPathStack stack;
    QVERIFY(stack.atRoot());
    // Going up reports failure when there is nothing to leave.
    QVERIFY(!stack.up());
    QCOMPARE(stack.path(), QString());

    stack.enter(QStringLiteral("flash"));
    stack.enter(QStringLiteral("tacho"));
    // The path ends in a slash, so a file name can be appended directly.
    QCOMPARE(stack.path(), QStringLiteral("/flash/tacho/"));
    QVERIFY(!stack.atRoot() && !stack.pathIsRoot());

    QVERIFY(stack.up());
    QCOMPARE(stack.path(), QStringLiteral("/flash/"));
    QVERIFY(stack.up());
    QCOMPARE(stack.path(), QStringLiteral("/")); // navigated back: the root itself
    QVERIFY(stack.atRoot() && stack.pathIsRoot());

    stack.enter(QStringLiteral("sdcard"));
    stack.reset(); // entering the page again: no directory navigated to yet
    QVERIFY(stack.atRoot() && stack.pathIsRoot());
    QCOMPARE(stack.path(), QString());
}

void TestFilesPieces::nameLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("kept");

    using L = FsNames::NameList;
    // The enum travels through the table as an int and is cast back in the test, which spares
    // registering it as a metatype.
    QTest::newRow("scripts") << int(L::Scripts) << QStringList{"BOOT.AMX", "run.amx"};
    // "tacho.ddd" is left out in either letter case although its extension fits.
    QTest::newRow("tachograph files") << int(L::TachoFiles) << QStringList{"5F5E1000.ddd", "5F5E2000.DDD"};
    QTest::newRow("snapshots") << int(L::Snapshots) << QStringList{"photo.JPG", "p1.jpg"};
}

// One folder goes through each filter. Extensions match in either letter case, the order of the
// folder is kept, and "notes.txt" and the empty name belong to none of the lists.
void TestFilesPieces::nameLists()
{
    QFETCH(int, list);
    QFETCH(QStringList, kept);
    const QStringList folder = {"BOOT.AMX", "5F5E1000.ddd", "tacho.ddd", "photo.JPG", "TACHO.DDD",
                                "notes.txt", "run.amx", "5F5E2000.DDD", "p1.jpg", ""};
    QCOMPARE(FsNames::filtered(FsNames::NameList(list), folder), kept);
}

// A typed name is accepted or refused as a whole, never repaired. Dots are harmless to it and so
// are blanks and Cyrillic letters; a path separator, a list separator or a line break refuses it.
void TestFilesPieces::typedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("plain") << "log 2.txt" << true;
    QTest::newRow("cyrillic") << "журнал.txt" << true;
    QTest::newRow("dots") << "..x" << true;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("comma: a second path") << "a,/flash/b" << false;
    QTest::newRow("semicolon") << "a;b" << false;
    QTest::newRow("bar: a second command") << "a|RELOAD" << false;
    QTest::newRow("carriage return") << "a\rRELOAD" << false;
    QTest::newRow("line feed") << "a\nRELOAD" << false;
}

void TestFilesPieces::typedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);
    QCOMPARE(FsNames::typedNameAcceptable(name), acceptable);
}

// Here a name is repaired instead of refused: a slash, backslash or control character turns into
// one underscore. Dots stay, except that a name of just "." or ".." becomes empty, so a caller
// must expect an empty result.
void TestFilesPieces::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::newRow("plain") << "5F5E1000.ddd" << "5F5E1000.ddd";
    QTest::newRow("separators") << "../../etc/passwd" << ".._.._etc_passwd";
    QTest::newRow("backslash") << "a\\b" << "a_b";
    QTest::newRow("control characters") << QString("a\tb\nc") << "a_b_c";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("cyrillic kept") << "ИВАНОВ" << "ИВАНОВ";
}

void TestFilesPieces::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(FsNames::safeFileName(name), safe);
}

// Each byte gives one character of text, read as Latin-1 with zero shown as a blank, and three
// characters of hex: two lowercase digits and a blank. Line breaks pass through the text
// unchanged.
void TestFilesPieces::viewerText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");

    QTest::newRow("zero byte and Latin-1") << QByteArray::fromHex("410042e9") << QStringLiteral("A Bé")
                                           << "41 00 42 e9 ";
    QTest::newRow("line breaks") << QByteArray::fromHex("4a0d0a") << QStringLiteral("J\r\n") << "4a 0d 0a ";
    QTest::newRow("high bytes") << QByteArray::fromHex("ff80") << QStringLiteral("\u00ff\u0080") << "ff 80 ";
    QTest::newRow("empty") << QByteArray() << QString() << QString();
}

void TestFilesPieces::viewerText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(FileViewText::text(bytes), text);
    QCOMPARE(FileViewText::hex(bytes), hex);
}

// The proposal joins the download time, card number, surname and first names with underscores and
// carries no extension. The time comes from the file name, the rest from the data.
void TestFilesPieces::dddFixtureProposal()
{
    const QByteArray data = fixture(QStringLiteral("5F5E1000.ddd"));
    // A missing fixture fails here, not as a puzzling difference in the proposal.
    QVERIFY(!data.isEmpty());
    QCOMPARE(DddName::proposal(data, QStringLiteral("5F5E1000.ddd")),
             QStringLiteral("2020.09.13_15-26-40_RUD0000012345000_ИВАНОВ_ПЁТР_ИВАНОВИЧ"));
}

void TestFilesPieces::dddBlockFound_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("card");

    const QByteArray block = identificationRecord("CARD000000000001", "A", "B");
    // Five header bytes with length 8, so the record is 13 bytes long. A plain search would stop
    // at the 05 20 at byte 6; walking from record to record lands on 13.
    const QByteArray chip = QByteArray::fromHex("00020000080005200011223344"); // holds 05 20 by chance
    QTest::newRow("first record") << block << 0 << "CARD000000000001";
    QTest::newRow("after a record holding 05 20") << chip + block << 13 << "CARD000000000001";
    // The tag matches but the type byte is 01, not 00. The walk skips this record of 5 + 2 bytes
    // and finds the block at 7.
    QTest::newRow("a signature record of the tag first")
        << QByteArray::fromHex("0520010002abcd") + block << 7 << "CARD000000000001";
    // Not a row of records: the first 05 20 in the bytes.
    QTest::newRow("search when the walk fails") << QByteArray::fromHex("ffff") + block << 2 << "CARD000000000001";
    // No tag at all: the fields are read from the start of the file.
    QTest::newRow("no tag") << QByteArray("xxxxxCARD000000000002") << -1 << "CARD000000000002";
    // The tag is found at 0, but no field follows it, so the card number is empty.
    QTest::newRow("short file") << QByteArray::fromHex("0520") << 0 << "";
}

// The card number is read six bytes after the offset. Without a tag the offset is -1, so reading
// starts at byte 5, just past the five x's of that row. In the row where the walk fails, the bytes
// after ffff read as a length of 20 00, or 8192, far beyond the 144 bytes there are, and the plain
// search takes over.
void TestFilesPieces::dddBlockFound()
{
    QFETCH(QByteArray, data);
    QFETCH(int, offset);
    QFETCH(QString, card);
    QCOMPARE(DddName::identificationOffset(data), offset);
    QCOMPARE(DddName::cardHolder(data).cardNumber, card);
}

// Both name fields are 35 bytes wide, so the number of blanks after a name is 35 minus its
// letters. A run of blanks at the end is dropped; a blank that remains stays a blank in the
// surname but becomes an underscore in the first names.
void TestFilesPieces::dddNamesCleaned_data()
{
    QTest::addColumn<QByteArray>("surname");
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QString>("cleanSurname");
    QTest::addColumn<QString>("cleanNames");

    QTest::newRow("six letters and 29 blanks") << cyrillic("ПЕТРОВ") << cyrillic("ИВАН") << "ПЕТРОВ" << "ИВАН";
    // One run takes at most 33 blanks: of 34 one is left.
    QTest::newRow("one letter and 34 blanks") << cyrillic("Ю") << cyrillic("Я") << "Ю " << "Я_";
    // The two-letter surname leaves exactly 33 blanks, the longest run that still disappears
    // completely.
    QTest::newRow("two first names") << cyrillic("ОН") << cyrillic("АННА МАРИЯ") << "ОН" << "АННА_МАРИЯ";
    // The explicit length 5 keeps the bytes after the zero, which a plain literal would lose. They
    // must not appear in the surname.
    QTest::newRow("ended by a zero byte") << QByteArray("AB\0CD", 5) << QByteArray("XY") << "AB" << "XY";
}

void TestFilesPieces::dddNamesCleaned()
{
    QFETCH(QByteArray, surname);
    QFETCH(QByteArray, names);
    QFETCH(QString, cleanSurname);
    QFETCH(QString, cleanNames);
    const DddName::CardHolder holder = DddName::cardHolder(identificationRecord("C", surname, names));
    QCOMPARE(holder.surname, cleanSurname);
    QCOMPARE(holder.firstNames, cleanNames);
}

// The name before the extension is read as hexadecimal seconds since 1970: 5F5E1000 is 1600000000,
// or 12:26:40 UTC, shown three hours later.
void TestFilesPieces::dddDownloadTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");

    QTest::newRow("1600000000 s") << "5F5E1000.ddd" << "2020.09.13_15-26-40";
    QTest::newRow("any letter case") << "5f5e1000.DDD" << "2020.09.13_15-26-40";
    QTest::newRow("largest") << "7FFFFFFF.ddd" << "2038.01.19_06-14-07";
    // A value past 7FFFFFFF, text that is not hexadecimal and a negative number all count as zero,
    // which local time shows as three o'clock on the first day of 1970.
    QTest::newRow("above 7FFFFFFF") << "80000000.ddd" << "1970.01.01_03-00-00";
    QTest::newRow("not hexadecimal") << "card.ddd" << "1970.01.01_03-00-00";
    QTest::newRow("negative") << "-10.ddd" << "1970.01.01_03-00-00";
}

void TestFilesPieces::dddDownloadTime()
{
    QFETCH(QString, name);
    QFETCH(QString, time);
    QCOMPARE(DddName::downloadTime(name), time);
}

// A card of many-byte letters (0xF0 is "№" in ISO-8859-5, three bytes in
// UTF-8; a Latin-1 card number byte two) is cut at its end to a name the
// file system takes with ".ddd"; a card of ordinary length keeps its name.
void TestFilesPieces::dddProposalFitsAFileName_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QByteArray>("surname");
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QString>("start"); // how the proposal begins
    QTest::addColumn<bool>("cut");

    // A whole field of the three-byte sign: 35 x 3 = 105 bytes in UTF-8.
    const QByteArray full(35, char(0xF0));
    // Uncut, this is 20 bytes of time, 32 of card number, and 105 for each name with an underscore
    // before it: 264, or 268 with the extension.
    QTest::newRow("every byte 0xF0") << QByteArray(16, char(0xF0)) << full << full
                                     << "2020.09.13_15-26-40_" + QString(16, QChar(0xF0)) + "_" << true;
    // 248 bytes: the longest a card with an ASCII number gives, still whole.
    QTest::newRow("long names") << QByteArray("RUD0000012345000") << full << full
                                << QStringLiteral("2020.09.13_15-26-40_RUD0000012345000_№№№") << false;
    QTest::newRow("ordinary card") << QByteArray("RUD0000012345000") << cyrillic("ИВАНОВ") << cyrillic("ПЁТР")
                                   << QStringLiteral("2020.09.13_15-26-40_RUD0000012345000_ИВАНОВ_ПЁТР") << false;
}

// Rebuilds the uncut name from the card holder's fields and compares the proposal with it. A cut
// proposal must be a beginning of that name, so letters may go only from the end.
void TestFilesPieces::dddProposalFitsAFileName()
{
    QFETCH(QByteArray, card);
    QFETCH(QByteArray, surname);
    QFETCH(QByteArray, names);
    QFETCH(QString, start);
    QFETCH(bool, cut);
    const QByteArray data = identificationRecord(card, surname, names);
    const QString proposal = DddName::proposal(data, QStringLiteral("5F5E1000.ddd"));
    QVERIFY2(proposal.startsWith(start), qPrintable(proposal));
    const DddName::CardHolder holder = DddName::cardHolder(data);
    const QString whole = QStringLiteral("2020.09.13_15-26-40_") + holder.cardNumber + '_' + holder.surname + '_'
                          + holder.firstNames;
    QCOMPARE(proposal.size() < whole.size(), cut);
    QVERIFY(whole.startsWith(proposal));
    // The limit of 255 counts encoded bytes, not characters, and includes the extension.
    const QByteArray bytes = QFile::encodeName(proposal + ".ddd");
    QVERIFY2(bytes.size() <= 255, QByteArray::number(bytes.size()).constData());
    // Whole signs of three bytes are dropped: four would leave 268 - 12 = 256, still too long, and
    // five leave 253.
    if (cut)
        QVERIFY(bytes.size() >= 253); // no more went than had to
    // The file system takes it.
    QTemporaryDir dir;
    // Creating a file under that name tests the length against the real file system and not only
    // against the number above.
    QFile file(QDir(dir.path()).filePath(proposal + ".ddd"));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
}

void TestFilesPieces::snapshotLayout_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("save");
    QTest::addColumn<QPoint>("close");
    QTest::addColumn<QPoint>("titleClose");

    // The dialog is 21 wider and 71 higher than the picture. The buttons keep their distance from
    // its right and bottom edges: Save starts at 661 - 186 = 475, Close at 661 - 91 = 570, both at
    // 551 - 31 = 520. The smaller picture below gives the same differences.
    QTest::newRow("640 x 480") << QSize(640, 480) << QSize(661, 551) << QPoint(475, 520) << QPoint(570, 520)
                               << QPoint(640, 1);
    QTest::newRow("the form's own size") << QSize(320, 240) << QSize(341, 311) << QPoint(155, 280)
                                         << QPoint(250, 280) << QPoint(320, 1);
}

// The title bar spans the full width at a height of 24, and the picture always starts at (10, 30),
// whatever its size.
void TestFilesPieces::snapshotLayout()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, save);
    QFETCH(QPoint, close);
    QFETCH(QPoint, titleClose);
    const SnapshotLayout layout = SnapshotLayout::forPicture(picture);
    QCOMPARE(layout.dialog, dialog);
    QCOMPARE(layout.saveButton, QRect(save, QSize(75, 23)));
    QCOMPARE(layout.closeButton, QRect(close, QSize(75, 23)));
    QCOMPARE(layout.titleCloseButton.topLeft(), titleClose);
    QCOMPARE(layout.title, QRect(0, 0, dialog.width(), 24));
    QCOMPARE(layout.picture, QRect(QPoint(10, 30), picture));
}

// The rows also fix which rule wins when several apply. The root is refused even when no PC file
// is chosen, a missing PC file comes before the empty-file step although its size is 0, and an
// empty file is made without asking even when the name is listed.
void TestFilesPieces::uploadSteps_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("pcFile");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("step");

    using S = UploadPlan::Step;
    QTest::newRow("new file") << "/flash/" << "Orvik702" << "/pc/a.bin" << qint64(10) << false << int(S::WriteNew);
    QTest::newRow("listed name") << "/flash/" << "Orvik702" << "/pc/a.bin" << qint64(10) << true << int(S::AskOverwrite);
    QTest::newRow("empty file, even when listed") << "/flash/" << "Orvik702" << "/pc/a.bin" << qint64(0) << true
                                                  << int(S::MakeEmptyFile);
    QTest::newRow("root refused") << "/" << "Orvik702" << "/pc/a.bin" << qint64(10) << false << int(S::RefuseRoot);
    QTest::newRow("root refused without a file") << "/" << "Orvik702" << "" << qint64(0) << false
                                                 << int(S::RefuseRoot);
    // Only the model differs from the refused row, so whether the root can be written depends on
    // it.
    QTest::newRow("root on the Orvik710") << "/" << "Orvik710" << "/pc/a.bin" << qint64(10) << false << int(S::WriteNew);
    // An empty directory is not the root "/": nothing has been opened yet, so nothing happens and
    // no refusal is given.
    QTest::newRow("page just entered") << "" << "Orvik702" << "/pc/a.bin" << qint64(10) << false << int(S::Nothing);
    QTest::newRow("no PC file") << "/flash/" << "Orvik702" << "" << qint64(0) << false << int(S::Nothing);
}

void TestFilesPieces::uploadSteps()
{
    QFETCH(QString, dir);
    QFETCH(QString, model);
    QFETCH(QString, pcFile);
    QFETCH(qint64, size);
    QFETCH(bool, listed);
    QFETCH(int, step);
    QCOMPARE(int(UploadPlan::step(dir, model, pcFile, size, listed)), step);
}

// The second argument matters for Yes: false gives Replace, true gives WriteOverBlock. Closing the
// box without a button counts like Cancel.
void TestFilesPieces::overwriteAnswers()
{
    using O = UploadPlan::Overwrite;
    QCOMPARE(UploadPlan::overwrite(Prompt::Yes, false), O::Replace);
    QCOMPARE(UploadPlan::overwrite(Prompt::Yes, true), O::WriteOverBlock);
    QCOMPARE(UploadPlan::overwrite(Prompt::No, true), O::Append);
    QCOMPARE(UploadPlan::overwrite(Prompt::Cancel, false), O::Nothing);
    QCOMPARE(UploadPlan::overwrite(Prompt::NoButton, false), O::Nothing); // the box closed
}

// No widgets are used, so a QCoreApplication is enough and the tests run without a display. It is
// also what the translator in sizeText() is installed on.
QTEST_GUILESS_MAIN(TestFilesPieces)
#include "tst_filespieces.moc"
