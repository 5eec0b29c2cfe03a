// The script build's rules, the save dialogs' suffix rule, the theme file's
// rules and the editor frame's geometry, without windows.
#include "scripts/colorthemes.h"
#include "scripts/editorframe.h"
#include "scripts/pawnbuild.h"
#include "shell/filedialogs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using PawnBuild::Message;

// Checks rules that work as plain calls from values to values: how a build picks its platform,
// arguments and message links, which suffix a saved path gets, how themes are read and changed,
// and where the frame's buttons and resize band lie. Qt Test runs a slot ending in _data first and
// then the slot of the same name once per row, so column names and types must match the QFETCH
// calls. The slots share no members, so each can run by itself. Only the theme round trip touches
// the disk, inside a temporary folder.
class TestScriptRules : public QObject
{
    Q_OBJECT

private slots:
    void platformFromDevice_data();
    void platformFromDevice();
    void nameRule_data();
    void nameRule();
    void compilerArguments();
    void errorOutputBecomesLinks();
    void laterMessageOwnsItsLine();
    void saveSuffix_data();
    void saveSuffix();
    void themeLoading();
    void userThemeMovesToTheEnd();
    void themeFileRoundTrip();
    void frameLayout_data();
    void frameLayout();
    void resizeBand_data();
    void resizeBand();
};

// The current platform matters only when the id decides nothing. An empty id gives 702 even over a
// current 71X, while xyz or Orvik71 returns whatever was current, an empty string included. 710,
// 712 and 7102 all give 71X, but 71 with no digit after it does not.
void TestScriptRules::platformFromDevice_data()
{
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("platform");
    QTest::newRow("empty id") << "" << "71X" << "702";
    QTest::newRow("702") << "Orvik702" << "" << "702";
    QTest::newRow("712 family") << "Orvik712" << "702" << "71X";
    QTest::newRow("710 with suffix") << "Orvik710.B" << "" << "71X";
    QTest::newRow("71 family before 702") << "Orvik7102" << "" << "71X";
    QTest::newRow("703") << "Orvik703" << "702" << "703";
    QTest::newRow("704") << "Orvik704" << "702" << "704";
    QTest::newRow("71 without digit") << "Orvik71" << "703" << "703";
    QTest::newRow("unknown keeps") << "xyz" << "704" << "704";
    QTest::newRow("unknown keeps none") << "xyz" << "" << "";
}

void TestScriptRules::platformFromDevice()
{
    QFETCH(QString, deviceId);
    QFETCH(QString, current);
    QFETCH(QString, platform);
    QCOMPARE(PawnBuild::platformForDevice(deviceId, current), platform);
}

void TestScriptRules::nameRule_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("fits");
    QTest::newRow("8 characters") << "alarm123.p" << "702" << true;
    QTest::newRow("9 characters on 702") << "longname9.p" << "702" << false;
    QTest::newRow("9 characters on 703") << "longname9.p" << "703" << false;
    QTest::newRow("9 characters on 704") << "longname9.p" << "704" << false;
    QTest::newRow("9 characters on 71X") << "longname9.p" << "71X" << true;
    QTest::newRow("no platform yet") << "longname9.p" << "" << false;
    QTest::newRow("only the part before the first dot") << "my.test.longer.p" << "702" << true;
    QTest::newRow("compiled name") << "toolong12.amx" << "702" << false;
}

void TestScriptRules::nameRule()
{
    QFETCH(QString, fileName);
    QFETCH(QString, platform);
    QFETCH(bool, fits);
    QCOMPARE(PawnBuild::nameFits(fileName, platform), fits);
}

// With empty options the list starts at the -o entry, which is why the last check finds the
// platform's include folder at index 3.
void TestScriptRules::compilerArguments()
{
    const QString dir = QStringLiteral("/home/user/my scripts");
    const QString pawn = QStringLiteral("/opt/orvik 7xx/pawn");
    // The order is options, output, source, then the include folders: the script's own, the
    // platform's and the common one. Paths with spaces carry no quotes, since each list entry is
    // already one argument.
    const QStringList expected = {
        "-d1", "-O3", "-v", "-V",
        "-o" + dir + "/alarm.amx",
        dir + "/alarm.p",
        "-i" + dir + "/",
        "-i" + pawn + "/include/702/",
        "-i" + pawn + "/include/",
    };
    QCOMPARE(PawnBuild::arguments("-d1 -O3 -v -V", dir + "/alarm.p", pawn, "702"), expected);
    // A flag in quotes stays one argument; only the last suffix is replaced.
    QCOMPARE(PawnBuild::arguments("-d1 \"-Dx y\"", "/s/my.test.p", pawn, "71X").mid(0, 3),
             QStringList({"-d1", "-Dx y", "-o/s/my.test.amx"}));
    // Without a platform the platform's include folder is empty.
    QCOMPARE(PawnBuild::arguments("", "/s/a.p", "/p", "").at(3), QString("-i/p/include//"));
}

void TestScriptRules::errorOutputBecomesLinks()
{
    // Mixes the line ends that must split messages, CRLF, LF and a lone CR, with a blank line that
    // must yield none. That leaves five: the error, the warning, the compiler's banner, "done" and
    // the fatal error.
    const char raw[] = "/s/alarm.p(12) : error 017: undefined symbol \"x\"\r\n"
                       "\r\n"
                       "/s/inc/io.inc(3) : warning 203: symbol is never used: <b>\n"
                       "Pawn compiler 3.10\rdone\n"
                       "/s/alarm.p(40) : fatal error 100\0garbage after a NUL(7) : error";
    // The length is passed because a QByteArray built from the pointer alone would stop at the
    // embedded NUL. The minus one drops the literal's own terminator.
    const QByteArray stderrText(raw, sizeof(raw) - 1);
    const QVector<Message> messages = PawnBuild::parseErrorOutput(stderrText);
    QCOMPARE(messages.size(), 5);

    QCOMPARE(messages[0].kind, Message::Kind::Error);
    QCOMPARE(messages[0].file, QString("/s/alarm.p"));
    QCOMPARE(messages[0].line, 12);
    // The link target is the line number, and the colour passed in goes unused because errors are
    // red. Quotes here and angle brackets in the next message are escaped, so compiler text cannot
    // turn into markup.
    QCOMPARE(PawnBuild::messageHtml(messages[0], "#000000"),
             QString("<A HREF='12'><font color=red>/s/alarm.p(12) : error 017: undefined symbol &quot;x&quot;"
                     "</font></A>"));

    QCOMPARE(messages[1].kind, Message::Kind::Warning);
    QCOMPARE(messages[1].line, 3);
    QCOMPARE(PawnBuild::messageHtml(messages[1], "#000000"),
             QString("<A HREF='3'><font color=#EF9B0F>/s/inc/io.inc(3) : warning 203: symbol is never used: "
                     "&lt;b&gt;</font></A>"));

    QCOMPARE(messages[2].kind, Message::Kind::Other);
    // A message without a line number gets an empty link target, and here the caller's colour does
    // apply.
    QCOMPARE(PawnBuild::messageHtml(messages[2], "#123456"),
             QString("<A HREF=''><font color=#123456>Pawn compiler 3.10</font></A>"));
    QCOMPARE(messages[3].text, QString("done"));
    // "fatal error" carries " : fatal", not " : error" after the parenthesis.
    QCOMPARE(messages[4].kind, Message::Kind::Other);
    // The text ends at the NUL, so the "(7) : error" behind it must not turn this message into an
    // error.
    QCOMPARE(messages[4].text, QString("/s/alarm.p(40) : fatal error 100"));

    // Raw output gets one font element around everything and one br per line end, the last
    // included; CRLF counts as a single end.
    QCOMPARE(PawnBuild::outputHtml("a<1>\r\nb\n", "#000000"), QString("<font color=#000000>a&lt;1&gt;<br>b<br></font>"));
}

void TestScriptRules::laterMessageOwnsItsLine()
{
    const QVector<Message> messages = PawnBuild::parseErrorOutput(
        "/s/a.p(5) : error 001: x\n/s/b.inc(5) : warning 2: y\n/s/a.p(9) : error 3: z\n");
    const QMap<int, QString> files = PawnBuild::lineFiles(messages);
    QCOMPARE(files.value(5), QString("/s/b.inc"));
    QCOMPARE(files.value(9), QString("/s/a.p"));
    QCOMPARE(files.size(), 2);
}

// The suffix comes from the pattern in the filter's brackets, and (*) adds none. A path that
// already has it in either case stays as typed, and in the folder row the .p inside my.pawn is
// enough for that.
void TestScriptRules::saveSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    const QString source = QStringLiteral("Scripts source (*.p)");
    QTest::newRow("suffix added") << "/x/alarm" << source << "/x/alarm.p";
    QTest::newRow("upper case kept") << "/x/alarm.P" << source << "/x/alarm.P";
    QTest::newRow("include gets the source suffix") << "/x/test.inc" << source << "/x/test.inc.p";
    QTest::newRow("folder holding .p") << "/x/my.pawn/alarm" << source << "/x/my.pawn/alarm";
    QTest::newRow("include filter") << "/x/io" << "Scripts include (*.inc)" << "/x/io.inc";
    QTest::newRow("all files") << "/x/alarm" << "All Files (*)" << "/x/alarm";
}

void TestScriptRules::saveSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QCOMPARE(FileDialogs::withFilterSuffix(typed, filter), path);
}

void TestScriptRules::themeLoading()
{
    // The last Night holds a colour name, a number and a text that is no colour, and has no
    // comments key, so one load shows how each of these is handled.
    const QJsonArray themes = QJsonDocument::fromJson(R"({"themes": [
        {"name": "Night", "background": "#101010", "comments": "#00ff00", "selectedText": "#ff0000"},
        {"name": "night", "background": "#ffffff"},
        {"name": "Night", "background": "navy", "keywords": 12, "strings": "not a colour"}
    ]})").object().value("themes").toArray();

    COLOR_THEME theme;
    QString background;
    QVERIFY(ColorThemes::loadTheme(themes, "Night", &theme, &background));
    // The last theme of the name wins, whole: keys it lacks become invalid.
    QCOMPARE(theme.name, QString("Night"));
    // The fourth argument receives the text as the file has it, whereas theme.background holds the
    // parsed colour: navy becomes 0, 0, 128.
    QCOMPARE(background, QString("navy"));
    QCOMPARE(theme.background, QColor(0, 0, 128));
    QVERIFY(!theme.comments.isValid());
    QVERIFY(!theme.keywords.isValid());
    QVERIFY(!theme.strings.isValid());
    // The selection colour is never read from the file.
    QCOMPARE(theme.selection, COLOR_THEME().selection);

    COLOR_THEME untouched;
    // NIGHT matches neither Night nor night, so names are compared with case. A failed load
    // returns false and must leave the caller's theme as it was constructed, here Default on
    // white.
    QVERIFY(!ColorThemes::loadTheme(themes, "NIGHT", &untouched));
    QVERIFY(!ColorThemes::loadTheme(themes, "", &untouched));
    QCOMPARE(untouched.name, QString("Default"));
    QCOMPARE(untouched.background, QColor(255, 255, 255));
}

void TestScriptRules::userThemeMovesToTheEnd()
{
    const QString user = ColorThemes::userThemeName();
    // The user themes stand at indices 0 and 2, told apart by their backgrounds, so the changed
    // one has to go from index 2 to the last index, 3.
    QJsonArray themes{QJsonObject{{"name", user}, {"background", "#000001"}},
                      QJsonObject{{"name", "Default"}},
                      QJsonObject{{"name", user}, {"background", "#000002"}},
                      QJsonObject{{"name", "Dark"}}};
    COLOR_THEME current;
    ColorThemes::setUserColour(themes, "comments", QColor(0xAB, 0xCD, 0xEF), current);
    // Still four, because the theme is moved and not copied.
    QCOMPARE(themes.size(), 4);
    // The later of two user themes is the one changed, and it moves last.
    QCOMPARE(themes.at(3).toObject().value("background").toString(), QString("#000002"));
    QCOMPARE(themes.at(3).toObject().value("comments").toString(), QString("#abcdef"));
    QCOMPARE(themes.at(0).toObject().value("background").toString(), QString("#000001"));

    // Without one, the user theme is made from the current colours (no selection key).
    QJsonArray none;
    // Set before the call so that it can turn up in the new theme, where 1, 2, 3 is stored
    // zero-padded as #010203.
    current.keywords = QColor(1, 2, 3);
    ColorThemes::setUserColour(none, "selectedText", QColor(Qt::red), current);
    const QJsonObject made = none.at(0).toObject();
    QCOMPARE(made.value("name").toString(), user);
    QCOMPARE(made.value("keywords").toString(), QString("#010203"));
    QCOMPARE(made.value("selectedText").toString(), QString("#ff0000"));
    // One name, one entry per theme key, and selectedText, which this call adds on top of those
    // keys.
    QCOMPARE(made.size(), 1 + ColorThemes::themeKeys().size() + 1);
}

void TestScriptRules::themeFileRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("styles/themes.json");
    // A missing file reads as an empty list, the same result as the cut-off JSON further down.
    QVERIFY(ColorThemes::readThemes(path).isEmpty());
    const QJsonArray themes{QJsonObject{{"name", "Пользовательская"}, {"background", "#0a0b0c"}}};
    // Only the temporary folder itself exists so far, so writing has to create the styles folder
    // as well.
    QVERIFY(ColorThemes::writeThemes(path, themes));
    QCOMPARE(ColorThemes::readThemes(path), themes);

    QFile broken(dir.filePath("broken.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"themes\": [");
    // Closing flushes the buffered bytes; without it the read below might find an empty file
    // instead of the cut-off JSON.
    broken.close();
    QVERIFY(ColorThemes::readThemes(broken.fileName()).isEmpty());
}

void TestScriptRules::frameLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minimizeX");
    QTest::addColumn<int>("maximizeX");
    QTest::addColumn<int>("closeX");
    QTest::addColumn<int>("stripRight");
    // The buttons are 21 wide and laid out from the right edge: at 1014, close starts at 1014 - 21
    // = 993, maximize at 972 and minimize at 951. The strip ends one pixel before them, at 950.
    QTest::newRow("initial size") << 1014 << 951 << 972 << 993 << 950;
    QTest::newRow("resized") << 1200 << 1137 << 1158 << 1179 << 1136;
}

void TestScriptRules::frameLayout()
{
    QFETCH(int, width);
    QFETCH(int, minimizeX);
    QFETCH(int, maximizeX);
    QFETCH(int, closeX);
    QFETCH(int, stripRight);
    const EditorFrame::Layout layout = EditorFrame::layoutFor(width);
    QCOMPARE(layout.minimizeButton, QRect(minimizeX, 0, 21, 21));
    QCOMPARE(layout.maximizeButton, QRect(maximizeX, 0, 21, 21));
    QCOMPARE(layout.closeButton, QRect(closeX, 0, 21, 21));
    QCOMPARE(layout.dragStrip.left(), 220);
    // QRect::right() is left + width - 1, the last column inside the rectangle, so the strip and
    // the minimize button touch without overlapping.
    QCOMPARE(layout.dragStrip.right(), stripRight);
    QCOMPARE(layout.dragStrip.height(), 21);
}

void TestScriptRules::resizeBand_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("cursor");
    const QSize size(1014, 706);
    // The band is 8 pixels deep, so offsets 0 to 7 count and 8 does not. In a height of 706 its
    // first bottom row is 705 - 7 = 698; in a width of 1014 its first right column is 1006, which
    // leaves 1005 outside.
    QTest::newRow("bottom left corner") << QPoint(7, 705 - 7) << false << int(Qt::LeftEdge | Qt::BottomEdge)
                                        << int(Qt::SizeBDiagCursor);
    QTest::newRow("top right corner") << QPoint(1013, 0) << false << int(Qt::RightEdge | Qt::TopEdge)
                                      << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom right corner") << QPoint(1010, 700) << false << int(Qt::RightEdge | Qt::BottomEdge)
                                         << int(Qt::SizeFDiagCursor);
    QTest::newRow("left edge") << QPoint(0, 300) << false << int(Qt::LeftEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPoint(500, 7) << false << int(Qt::TopEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("8 pixels in") << QPoint(8, 300) << false << 0 << int(Qt::ArrowCursor);
    QTest::newRow("8 pixels in from the right") << QPoint(1014 - 9, 300) << false << 0 << int(Qt::ArrowCursor);
    // This point lies in both the left and the top band, so only the maximised flag can bring the
    // result down to 0.
    QTest::newRow("maximised") << QPoint(0, 0) << true << 0 << int(Qt::ArrowCursor);
    QTest::newRow("outside") << QPoint(-1, 300) << false << 0 << int(Qt::ArrowCursor);
}

void TestScriptRules::resizeBand()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, maximised);
    QFETCH(int, edges);
    QFETCH(int, cursor);
    // The size must stay the one the rows were worked out for, since the right and bottom bands
    // are measured from it.
    const Qt::Edges found = EditorFrame::resizeEdges(pos, QSize(1014, 706), true, true, maximised);
    QCOMPARE(int(found), edges);
    QCOMPARE(int(EditorFrame::cursorFor(found)), cursor);
    // A window fixed in height never resizes up or down.
    QVERIFY(!(EditorFrame::resizeEdges(pos, QSize(1014, 706), true, false, maximised)
              & (Qt::TopEdge | Qt::BottomEdge)));
}

// Starts a QCoreApplication, so no display is needed. The moc include after it is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestScriptRules)
#include "tst_scriptrules.moc"
