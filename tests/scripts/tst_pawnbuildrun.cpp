// Building and running from the script editor window with the stand-in
// compiler: the build log's links and the jump to a line, the hand-over of a
// built script, the name rule, the platform, and builds that fail.
#include "editorrig.h"
#include "promptscript.h"
#include "testenvironment.h"

#include "core/apppaths.h"
#include "core/settings.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

using namespace EditorRig;

namespace {

// TEST_SOURCE_DIR is a string literal set by the build, so the two pieces join at compile time and
// the path needs no lookup at run time.
const QString standIn = QStringLiteral(TEST_SOURCE_DIR "/standin_pawncc");

} // namespace

class TestPawnBuildRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init();
    void cleanup();

    void messagesBecomeLinksToLines();
    void doubleClickOnAMessageJumps();
    void modifiedTabOfTheFileIsUsed();
    void successfulBuildHandsOverTheScript();
    void failedBuildsSendNothing_data();
    void failedBuildsSendNothing();
    void nameRuleOnRun_data();
    void nameRuleOnRun();
    void platformFromTheDevice_data();
    void platformFromTheDevice();
    void runArgumentsFromTheDialog();

private:
    PawnEditorForm *makeWindow();
    QString writeSource(const QString &name, const QByteArray &content);

    // A QPointer turns null when the window is destroyed, so cleanup() can delete it without
    // knowing whether a test got as far as making one.
    QPointer<PawnEditorForm> window;
    std::unique_ptr<QTemporaryDir> folder;
    QDir dir;
};

// Removing the settings file comes first: done after writeSetting() it would throw away the
// compiler path, and not done at all it would carry flags from one test into the next.
void TestPawnBuildRun::init()
{
    QFile::remove(AppPaths::settingsFile());
    writeSetting("Pawn", "CompilerPath", standIn);
    // Replacing the pointer destroys the previous QTemporaryDir, which removes the previous test's
    // folder with its scripts and compiled files.
    folder = std::make_unique<QTemporaryDir>();
    // The blank in the folder name means that a path split at blanks anywhere between window and
    // compiler breaks these tests.
    dir.setPath(folder->path() + "/my scripts");
    QDir().mkpath(dir.path());
}

void TestPawnBuildRun::cleanup()
{
    delete window;
}

PawnEditorForm *TestPawnBuildRun::makeWindow()
{
    window = new PawnEditorForm;
    window->setTargetDev(QString());
    // One second bounds the "//@hang" row; the other builds have to finish within it too.
    window->setBuildTimeLimitMs(1000);
    window->show();
    return window;
}

// Returns the path even if the write failed: the QVERIFY inside writeAll() leaves just writeAll(),
// so the failure is recorded while the calling test goes on.
QString TestPawnBuildRun::writeSource(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    writeAll(path, content);
    return path;
}

void TestPawnBuildRun::messagesBecomeLinksToLines()
{
    makeWindow();
    const QString include = writeSource("io.inc", "// io\n\nstock f() {}\n\n");
    const QString source = writeSource("alarm.p", "//@stderr {source}(12) : error 017: undefined symbol <b>\n"
                                                  "//@stderr " + include.toUtf8() + "(3) : warning 203: unused\n"
                                                  "//@stderr Pawn compiler\n"
                                                  "//@exit 1\n\n\n\n\n\n\n\n\n\nmain() {}\n");
    QVERIFY(window->readScriptFile(source));
    QSignalSpy run(window.data(), &PawnEditorForm::runPawnScript);
    QCOMPARE(window->buildScript(), 1);

    // The map is keyed by line number, and the href in the log carries that same number. The two
    // messages need different numbers, 12 and 3, to have an entry each.
    QCOMPARE(window->messageFiles().value(12), source);
    QCOMPARE(window->messageFiles().value(3), include);
    const QString html = buildLog(window)->toHtml();
    QVERIFY(html.contains("href=\"12\""));
    QVERIFY(html.contains("href=\"3\""));
    QVERIFY(html.contains("color:#ff0000"));
    QVERIFY(html.contains("color:#ef9b0f"));
    // Compiler text shows literally, markup and all.
    QVERIFY(buildLog(window)->toPlainText().contains("undefined symbol <b>"));

    // runScript() builds by itself, gets exit code 1 again and so must not emit runPawnScript.
    window->runScript();
    QCOMPARE(run.count(), 0);

    // The warning's file is not open: it opens in a new tab at its line.
    window->lineSelected(3);
    QCOMPARE(tabs(window)->count(), 2);
    QCOMPARE(tabs(window)->tabText(1), QString("io.inc"));
    int line = -1, index = -1;
    editor(window)->getCursorPosition(&line, &index);
    QCOMPARE(line, 2);
    QCOMPARE(index, 0);
}

void TestPawnBuildRun::doubleClickOnAMessageJumps()
{
    makeWindow();
    const QString source = writeSource("alarm.p", "//@stderr {source}(12) : error 017: x\n//@exit 1\n"
                                                  "\n\n\n\n\n\n\n\n\n\nmain() {}\n");
    QVERIFY(window->readScriptFile(source));
    window->createNewScript(); // the message's file is on another tab
    // buildScript() works on the current tab, so the script's tab is brought forward for the build
    // and left again afterwards. Otherwise the jump would have no tab to switch to.
    tabs(window)->setCurrentIndex(0);
    QCOMPARE(window->buildScript(), 1);
    tabs(window)->setCurrentIndex(1);

    QTextEdit *log = buildLog(window);
    QTextCursor found = log->document()->find("alarm.p(12)");
    QVERIFY(!found.isNull());
    // cursorRect() answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the text edit itself.
    QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, log->cursorRect(found).center());
    QCOMPARE(tabs(window)->currentIndex(), 0);
    int line = -1, index = -1;
    editor(window)->getCursorPosition(&line, &index);
    QCOMPARE(line, 11);
}

void TestPawnBuildRun::modifiedTabOfTheFileIsUsed()
{
    makeWindow();
    const QString source = writeSource("alarm.p", "//@stderr {source}(2) : error 001: x\n//@exit 1\nmain() {}\n");
    QVERIFY(window->readScriptFile(source));
    window->buildScript();
    window->createNewScript();
    // Edits tab 0 while tab 1 is current. The title becomes "alarm.p*", so a search for the open
    // file by its tab title would miss it and open a second copy.
    editor(window, 0)->insert("// edited\n");
    QCOMPARE(tabs(window)->tabText(0), QString("alarm.p*"));
    window->lineSelected(2);
    QCOMPARE(tabs(window)->count(), 2);
    QCOMPARE(tabs(window)->currentIndex(), 0);
}

void TestPawnBuildRun::successfulBuildHandsOverTheScript()
{
    makeWindow();
    const QString source = writeSource("alarm.p", "main() {}\n");
    QVERIFY(window->readScriptFile(source));
    // The insertion exists in the editor alone until runScript() saves it; finding it in the file
    // afterwards proves that the save happened.
    editor(window)->insert("// saved before the build\n");
    window->updateBuilRunOptions(window->compilerOptions(), "1,2");
    QSignalSpy run(window.data(), &PawnEditorForm::runPawnScript);
    window->runScript();

    QCOMPARE(run.count(), 1);
    // The signal carries the compiled file's path first and the run arguments second. The compiled
    // file lies beside its source with the suffix exchanged.
    QCOMPARE(run[0][0].toString(), dir.filePath("alarm.amx"));
    QCOMPARE(run[0][1].toString(), QString("1,2"));
    QVERIFY(readAll(source).startsWith("// saved before the build\n"));
    QVERIFY(readAll(dir.filePath("alarm.amx")).startsWith("AMX-STANDIN"));
    QVERIFY(buildLog(window)->toPlainText().contains("-o" + dir.filePath("alarm.amx")));

    QSignalSpy stop(window.data(), &PawnEditorForm::stopPawnScript);
    window->stopScript();
    QCOMPARE(stop.count(), 1);
}

void TestPawnBuildRun::failedBuildsSendNothing_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QByteArray>("sourceText");
    QTest::addColumn<QString>("logged");
    QTest::newRow("compiler missing") << "/nonexistent/pawncc" << QByteArray("main() {}\n")
                                      << "/nonexistent/pawncc (путь задаёт настройка Pawn/CompilerPath)";
    QTest::newRow("past the time limit") << standIn << QByteArray("//@hang\n") << "остановлен";
    QTest::newRow("errors") << standIn << QByteArray("//@stderr {source}(1) : error 1: x\n//@exit 1\n")
                            << "error 1: x";
}

void TestPawnBuildRun::failedBuildsSendNothing()
{
    QFETCH(QString, compiler);
    QFETCH(QByteArray, sourceText);
    QFETCH(QString, logged);
    // Replaces the path that init() wrote, before the window exists, so the row's compiler is in
    // force from the start.
    writeSetting("Pawn", "CompilerPath", compiler);
    makeWindow();
    const QString source = writeSource("alarm.p", sourceText);
    // A leftover compiled file must be gone after a failed build, or old code could be sent in
    // place of the new.
    writeAll(dir.filePath("alarm.amx"), "stale");
    QVERIFY(window->readScriptFile(source));
    editor(window)->insert("// still saved\n");

    QSignalSpy run(window.data(), &PawnEditorForm::runPawnScript);
    window->runScript();
    QCOMPARE(run.count(), 0);
    QVERIFY(!QFile::exists(dir.filePath("alarm.amx")));
    QVERIFY2(buildLog(window)->toPlainText().contains(logged), qPrintable(buildLog(window)->toPlainText()));
    // Editing and saving go on as before.
    QVERIFY(readAll(source).startsWith("// still saved\n"));
    QVERIFY(!editor(window)->isModified());
}

void TestPawnBuildRun::nameRuleOnRun_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sent");
    // "longname9" has nine characters, one more than the 8+3 rule allows, and the next row shows
    // the same name passing on 71X.
    QTest::newRow("long name on 702") << "Orvik702" << "longname9.p" << false;
    QTest::newRow("long name on 71X") << "Orvik712" << "longname9.p" << true;
    QTest::newRow("first dot decides") << "Orvik704" << "my.test.p" << true;
}

void TestPawnBuildRun::nameRuleOnRun()
{
    QFETCH(QString, device);
    QFETCH(QString, name);
    QFETCH(bool, sent);
    makeWindow();
    window->setTargetDev(device);
    QVERIFY(window->readScriptFile(writeSource(name, "main() {}\n")));
    PromptScript prompt;
    QSignalSpy run(window.data(), &PawnEditorForm::runPawnScript);
    window->runScript();
    // A run ends in exactly one of two ways: the script is sent without a question, or one message
    // is shown and nothing is sent.
    QCOMPARE(run.count(), sent ? 1 : 0);
    QCOMPARE(prompt.asked.size(), sent ? 0 : 1);
    if (!sent)
        QCOMPARE(prompt.asked[0].text, QString("Слишком длинное имя скрипта, максимальный размер имени 8+3"));
    else
        QCOMPARE(run[0][0].toString(), dir.filePath(name.left(name.lastIndexOf('.')) + ".amx"));
}

void TestPawnBuildRun::platformFromTheDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("checked");
    QTest::newRow("no tracker yet") << "" << "702" << "orvik702Action";
    QTest::newRow("712") << "Orvik712" << "71X" << "orvik71XAction";
    // "xyz" matches no platform, so the 702 that makeWindow() got from its empty device name
    // stays.
    QTest::newRow("unknown keeps the platform") << "xyz" << "702" << "orvik702Action";
}

void TestPawnBuildRun::platformFromTheDevice()
{
    QFETCH(QString, device);
    QFETCH(QString, platform);
    QFETCH(QString, checked);
    makeWindow(); // starts on 702
    window->setTargetDev(device);
    QCOMPARE(window->platform(), platform);
    const QStringList actions = {"orvik702Action", "orvik703Action", "orvik704Action", "orvik71XAction"};
    // Goes through the four actions, so a second one left checked fails as surely as the right one
    // left unchecked.
    for (const QString &name : actions)
        QCOMPARE(window->findChild<QAction *>(name)->isChecked(), name == checked);
    const auto labels = window->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                        [&](QLabel *label) { return label->text() == " Платформа: Орвик" + platform; }));

    // A window that never had a platform keeps none for an unknown device.
    auto fresh = std::make_unique<PawnEditorForm>();
    // This window skips makeWindow() and its empty device name, so it has no platform to fall back
    // on.
    fresh->setTargetDev("xyz");
    QCOMPARE(fresh->platform(), QString());
}

void TestPawnBuildRun::runArgumentsFromTheDialog()
{
    makeWindow();
    // Read after makeWindow(), because opening the window already writes the compiler flags to the
    // file.
    const QByteArray settingsBefore = readAll(AppPaths::settingsFile());
    window->updateBuilRunOptions(window->compilerOptions(), "5");
    QCOMPARE(window->runArgs(), QString("5"));
    // Unchanged flags leave the settings file alone.
    QCOMPARE(readAll(AppPaths::settingsFile()), settingsBefore);
    // Changed flags do get written; the run arguments stay at "5", so the flags are the sole
    // difference.
    window->updateBuilRunOptions("-d0", "5");
    QCOMPARE(settingValue("Pawn", "CompilerFlags").toString(), QString("-d0"));
}

// The window needs a QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPawnBuildRun)
#include "tst_pawnbuildrun.moc"
