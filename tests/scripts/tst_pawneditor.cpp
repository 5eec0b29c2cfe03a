// The script editor window offscreen, with real QScintilla editors: its
// settings, tabs and closing questions, files, options and themes, find and
// replace, and its frame.
#include "editorrig.h"
#include "promptscript.h"
#include "testenvironment.h"

#include "core/apppaths.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "scripts/findtextform.h"
#include "scripts/pawnoptionsform.h"
#include "services/opener.h"
#include "userinput.h"

#include <Qsci/qscilexercpp.h>

#include <QCheckBox>
#include <QAction>
#include <QColorDialog>
#include <QMouseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QFontDatabase>
#include <QTemporaryDir>

using namespace EditorRig;

namespace {

// Trimming drops the newline that print adds, so results compare directly with plain strings. The
// exit code is optional: callers that judge by the output leave the pointer null.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The keys of one group of settings.conf, read by Python's configparser.
QString settingsKeys(const QString &group)
{
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // turn to lower case. Sorting makes the result independent of the order in the file, and a
    // missing group gives an empty string.
    return run("/usr/bin/python3",
               {"-c",
                "import configparser,sys\nc=configparser.ConfigParser()\nc.optionxform=str\nc.read(sys.argv[1])\n"
                "print(','.join(sorted(c[sys.argv[2]].keys())) if c.has_section(sys.argv[2]) else '')",
                AppPaths::settingsFile(), group});
}

} // namespace

// Tests open the window through makeWindow() after writing the settings it should start with.
// Calls that open a modal dialog block until it closes, so whenShown() is armed before them.
// Message questions are answered from a PromptScript, which takes its answers in order and keeps
// what was asked.
class TestPawnEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init();
    void cleanup();

    void opensWithDefaultsAndWritesOnlyTheFlags();
    void storedOptionsReachTheFirstTab();
    void modifiedMarkFollowsTheText();
    void closeAllTabsStopsAtCancel();
    void closingOneTabSavesIt();
    void windowManagerCloseAsksFirst();
    void loadingRespectsTheSizeLimit_data();
    void loadingRespectsTheSizeLimit();
    void openFillsAnUntouchedTab();
    void openTakesEveryChosenFile();
    void cyrillicTextRoundTrip();
    void saveAsCompletesTheSuffix();
    void completedNameAsksBeforeReplacing();
    void failedSaveKeepsTheTab();
    void applyingOptionsReachesOpenEditors();
    void optionsDialogSavesTheUserTheme();
    void optionsDialogCancelLeavesTheFile();
    void replaceAllReplacesEachMatchOnce_data();
    void replaceAllReplacesEachMatchOnce();
    void findDialogTakesTheSelection();
    void frameFollowsTheWidth();
    void dragStripMovesAndMaximises();
    void helpOpensTheManualOrTheFolder();
    void droppedFilesOpen();
    void f3ContinuesTheSearch();
    void textIsDrawnAsInTheFile();

private:
    PawnEditorForm *makeWindow();

    QPointer<PawnEditorForm> window;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one per test
    QDir dir;
};

// The settings and the user's themes live outside the temporary folder, so they are removed by
// name. A theme saved by one test would otherwise be on offer in the next.
void TestPawnEditor::init()
{
    folder = std::make_unique<QTemporaryDir>();
    dir.setPath(folder->path());
    QFile::remove(AppPaths::settingsFile());
    QFile::remove(AppPaths::writablePath("styles/themes.json"));
}

// Deleting is harmless after a test whose window has already destroyed itself, since the QPointer
// is null by then.
void TestPawnEditor::cleanup()
{
    delete window;
}

// Settings have to be written before this call to reach the first tab. A second call in one test
// would lose hold of the first window, as cleanup() deletes just the one kept here.
PawnEditorForm *TestPawnEditor::makeWindow()
{
    window = new PawnEditorForm;
    window->show();
    return window;
}

void TestPawnEditor::opensWithDefaultsAndWritesOnlyTheFlags()
{
    makeWindow();
    QCOMPARE(window->compilerOptions(), QString("-d1 -O3 -v -V"));
    QCOMPARE(window->theme().name, QString("Default"));
    QCOMPARE(window->options().editorFont.family(), QString("Courier New"));
    QCOMPARE(window->options().editorFont.pointSize(), 11);
    QVERIFY(window->options().lineHighlighting && window->options().autoIndent && window->options().changeTabs);
    QCOMPARE(window->options().spaceCount, 2);
    QCOMPARE(tabs(window)->count(), 1);
    QCOMPARE(tabs(window)->tabText(0), QString("Новый"));
    // The other defaults stay out of the file until options are applied, which
    // applyingOptionsReachesOpenEditors() shows with the longer list of keys.
    QCOMPARE(settingsKeys("Pawn"), QString("CompilerFlags"));
}

void TestPawnEditor::storedOptionsReachTheFirstTab()
{
    writeSetting("Pawn", "SpaceCount", 4);
    writeSetting("Pawn", "ChangeTabs", false);
    writeSetting("Pawn", "ColorThemeName", "Dark"); // one of the shipped themes
    makeWindow();
    QsciScintilla *first = editor(window);
    // The option has the opposite sense of the editor's property: changeTabs means that tabs are
    // replaced by spaces, so false leaves indentation with tabs.
    QVERIFY(first->indentationsUseTabs());
    QCOMPARE(first->indentationWidth(), 4);
    QCOMPARE(first->tabWidth(), 4);
    QCOMPARE(window->theme().name, QString("Dark"));
    QCOMPARE(window->theme().background, QColor("#1e1e1e"));
    QCOMPARE(buildLog(window)->styleSheet(), QString("background-color: #1e1e1e;"));
}

void TestPawnEditor::modifiedMarkFollowsTheText()
{
    makeWindow();
    editor(window)->insert("x");
    QCOMPARE(tabs(window)->tabText(0), QString("Новый*"));
    // Undo brings the text back to its unmodified state, and the star must go with it, not just
    // appear on the first change.
    editor(window)->undo();
    QCOMPARE(tabs(window)->tabText(0), QString("Новый"));
}

void TestPawnEditor::closeAllTabsStopsAtCancel()
{
    makeWindow();
    // Together with the tab the window opens with, this makes four.
    for (int i = 0; i < 3; ++i)
        window->createNewScript();
    editor(window, 1)->setText("changed");
    PromptScript prompt({Prompt::Cancel});

    // Closing runs from the last tab down: 3 and 2 are unmodified and go without a question, tab 1
    // asks, and Cancel stops there. That leaves two tabs with the questioned one in front;
    // starting from the first tab would have left three.
    QVERIFY(!window->closeAllTabs());
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(prompt.asked[0].title, QString("Сохранение"));
    QCOMPARE(prompt.asked[0].text, QString("Сохранить изменения в скрипте \"\" ?"));
    QCOMPARE(tabs(window)->count(), 2);
    QCOMPARE(tabs(window)->currentIndex(), 1);
    QVERIFY(window->isVisible());
}

void TestPawnEditor::closingOneTabSavesIt()
{
    makeWindow();
    window->createNewScript();
    window->createNewScript();
    const QString path = dir.filePath("middle.p");
    QsciScintilla *middle = editor(window, 1);
    // An editor's object name holds the path of its file, and an empty one means not yet saved.
    // Setting it here lets the save go straight to that path without a file dialog.
    middle->setObjectName(path);
    middle->setText("saved text");
    PromptScript prompt({Prompt::Yes});

    QVERIFY(window->tabClosed(1));
    QCOMPARE(readAll(path), QByteArray("saved text"));
    QCOMPARE(tabs(window)->count(), 2);
    QCOMPARE(prompt.asked[0].text, QString("Сохранить изменения в скрипте \"middle.p\" ?"));

    // No drops the changes: the file keeps its text.
    window->readScriptFile(path);
    editor(window)->setText("dropped");
    // Refills the same PromptScript, as its first answer has been used up.
    prompt.answers = {Prompt::No};
    QVERIFY(window->tabClosed(tabs(window)->currentIndex()));
    QCOMPARE(readAll(path), QByteArray("saved text"));
}

void TestPawnEditor::windowManagerCloseAsksFirst()
{
    makeWindow();
    editor(window)->setText("unsaved");
    PromptScript prompt({Prompt::Cancel});
    // close() returns false when the window refuses the close event, which is what Cancel must
    // lead to.
    QVERIFY(!window->close());
    QCOMPARE(prompt.asked.size(), 1);
    QVERIFY(window->isVisible());
    QCOMPARE(tabs(window)->count(), 1);

    prompt.answers = {Prompt::No};
    QVERIFY(window->close());
    // The window is destroyed a little later, from the event loop, so the test waits for the
    // QPointer to turn null instead of checking once.
    QTRY_VERIFY(window.isNull());
}

void TestPawnEditor::loadingRespectsTheSizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("messages");
    QTest::newRow("exactly the limit") << 512000 << true << 0;
    QTest::newRow("one byte more") << 512001 << false << 1;
    // A size of -1 writes no file and leaves the path empty: loading fails, but without a message.
    QTest::newRow("no file") << -1 << false << 0;
}

void TestPawnEditor::loadingRespectsTheSizeLimit()
{
    QFETCH(int, size);
    QFETCH(bool, loaded);
    QFETCH(int, messages);
    makeWindow();
    // Text in the first tab keeps it from being reused, so a loaded file shows as a second tab and
    // a refused one leaves the count at 1.
    editor(window)->setText("keep");
    QString path;
    if (size >= 0) {
        path = dir.filePath("big.p");
        writeAll(path, QByteArray(size, 'a'));
    }
    PromptScript prompt;
    QCOMPARE(window->readScriptFile(path), loaded);
    QCOMPARE(prompt.asked.size(), messages);
    if (messages)
        QCOMPARE(prompt.asked[0].text, QString("Слишком большой размер файла"));
    QCOMPARE(tabs(window)->count(), loaded ? 2 : 1);
}

void TestPawnEditor::openFillsAnUntouchedTab()
{
    makeWindow();
    const QString path = dir.filePath("alarm.p");
    writeAll(path, "main() {}\n");
    QVERIFY(window->readScriptFile(path));
    QCOMPARE(tabs(window)->count(), 1);
    QCOMPARE(tabs(window)->tabText(0), QString("alarm.p"));
    QCOMPARE(tabs(window)->tabToolTip(0), path);
    QCOMPARE(editor(window)->objectName(), path);
    QVERIFY(!editor(window)->isModified());

    // The same file again gets a tab of its own.
    QVERIFY(window->readScriptFile(path));
    // readScriptFile() does not look for a tab that already holds the file; the first tab is no
    // longer untouched, so a new one is added.
    QCOMPARE(tabs(window)->count(), 2);
    QCOMPARE(tabs(window)->currentIndex(), 1);
}

// The open button's dialog takes several files at once, each in its tab.
void TestPawnEditor::openTakesEveryChosenFile()
{
    makeWindow();
    writeAll(dir.filePath("alarm.p"), "main() {}\n");
    writeAll(dir.filePath("pins.inc"), "#define PIN 3\n");
    // Armed before the click, because the click does not return until the dialog has closed.
    whenShown<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(dir);
        // The file name field of Qt's own dialog takes several names when each stands in quotes.
        // The names are relative to the folder set just before.
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("\"alarm.p\" \"pins.inc\"");
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(window->findChild<QWidget *>("openScriptBtn"), Qt::LeftButton);
    QCOMPARE(tabs(window)->count(), 2);
    QCOMPARE(tabs(window)->tabText(0), QString("alarm.p"));
    QCOMPARE(editor(window, 0)->text(), QString("main() {}\n"));
    QCOMPARE(tabs(window)->tabText(1), QString("pins.inc"));
    QCOMPARE(editor(window, 1)->text(), QString("#define PIN 3\n"));
}

void TestPawnEditor::cyrillicTextRoundTrip()
{
    makeWindow();
    const QString path = dir.filePath("привет.p");
    // The first line ends in CR LF and the rest in LF alone. Both have to come back unchanged, so
    // neither loading nor saving may settle on one kind of line end.
    const QByteArray original = "// Проверка датчика\r\nmain()\n{\n\tprintf(\"Ёж\");\n}\n";
    writeAll(path, original);
    QVERIFY(window->readScriptFile(path));
    QCOMPARE(editor(window)->text(), QString::fromUtf8(original));
    // Marks the text as modified without changing a character, so the saved bytes can be compared
    // with the original.
    editor(window)->setModified(true);
    QVERIFY(window->saveScript());
    QCOMPARE(readAll(path), original);
    // The file had no UTF-8 byte order mark, and saving must not add one.
    QVERIFY(!readAll(path).startsWith("\xEF\xBB\xBF"));
    QCOMPARE(tabs(window)->tabText(0), QString("привет.p"));
}

void TestPawnEditor::saveAsCompletesTheSuffix()
{
    makeWindow();
    editor(window)->setText("main() {}");
    PromptScript prompt;
    whenShown<QFileDialog>([this](QFileDialog *dialog) {
        // The chosen filter supplies the suffix: the typed "alarm" is saved as "alarm.p".
        dialog->selectNameFilter("Scripts source (*.p)");
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(dir.filePath("alarm"));
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides its accept()
    });
    QVERIFY(window->saveScript());
    const QString path = dir.filePath("alarm.p");
    QCOMPARE(readAll(path), QByteArray("main() {}"));
    QCOMPARE(editor(window)->objectName(), path);
    QCOMPARE(tabs(window)->tabText(0), QString("alarm.p"));
    // No alarm.p existed, so completing the name raises no question about replacing a file.
    QVERIFY(prompt.asked.isEmpty());
}

void TestPawnEditor::completedNameAsksBeforeReplacing()
{
    makeWindow();
    const QString existing = dir.filePath("keep.p");
    writeAll(existing, "old");
    editor(window)->setText("new");
    // The typed "keep" does not exist as a file, but the completed "keep.p" does. The question
    // about replacing therefore has to come after the suffix is added.
    auto typeName = [this](QFileDialog *dialog) {
        dialog->selectNameFilter("Scripts source (*.p)");
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(dir.filePath("keep"));
        static_cast<QDialog *>(dialog)->accept();
    };
    PromptScript prompt({Prompt::No});
    // No shows the dialog again, and the user leaves it.
    whenShown<QFileDialog>([typeName](QFileDialog *dialog) {
        typeName(dialog);
        // Waits for the dialog to come back after the No. Without it nobody would close the second
        // showing, and saveScriptAs() would not return.
        whenShown<QFileDialog>([](QFileDialog *again) { again->reject(); });
    });
    QVERIFY(!window->saveScriptAs());
    QCOMPARE(readAll(existing), QByteArray("old"));
    QCOMPARE(prompt.asked.size(), 1);

    prompt.answers = {Prompt::Yes};
    whenShown<QFileDialog>(typeName);
    QVERIFY(window->saveScriptAs());
    QCOMPARE(readAll(existing), QByteArray("new"));
    // The editor's status bar says where it went.
    QCOMPARE(window->findChild<QStatusBar *>()->currentMessage(), "Файл сохранён: " + existing);
}

void TestPawnEditor::failedSaveKeepsTheTab()
{
    makeWindow();
    // The folder does not exist, so the file cannot be opened for writing.
    editor(window)->setObjectName(dir.filePath("no such folder/a.p"));
    editor(window)->setText("text");
    // The answers are used in this order: Ok to the error from saveScript(), Yes to the question
    // of closeAllTabs(), Ok to the error from the save that Yes starts.
    PromptScript prompt({Prompt::Ok, Prompt::Yes, Prompt::Ok});
    QVERIFY(!window->saveScript());
    // Which file and why, not only that the save failed.
    QVERIFY2(prompt.asked.value(0).text.startsWith("Ошибка сохраниения скрипта\nФайл " + dir.filePath("no such folder/a.p")
                                                   + " не записан: "),
             qPrintable(prompt.asked.value(0).text));
    // The text must still count as modified after the failure, or closing the tab would drop it
    // without asking.
    QVERIFY(editor(window)->isModified());
    // Yes to the closing question with a save that fails keeps the window open.
    QVERIFY(!window->closeAllTabs());
    QCOMPARE(tabs(window)->count(), 1);
}

void TestPawnEditor::applyingOptionsReachesOpenEditors()
{
    makeWindow();
    auto &options = const_cast<EDITOR_OPTIONS &>(window->options());
    auto &theme = const_cast<COLOR_THEME &>(window->theme());
    options.changeTabs = false;
    options.spaceCount = 3;
    theme.background = QColor("#102030");
    theme.matchBraceFore = QColor("#abcdef");
    window->updateEditorOptions();

    QsciScintilla *open = editor(window);
    // In QScintilla an indentation width of 0 means that the tab width is used. The open editor
    // reports 0, while a tab created afterwards reports the 3 from the options.
    QCOMPARE(open->indentationWidth(), 0);
    QVERIFY(open->indentationsUseTabs());
    QCOMPARE(open->lexer()->paper(QsciLexerCPP::Comment), QColor("#102030"));
    QCOMPARE(buildLog(window)->styleSheet(), QString("background-color: #102030;"));
    window->createNewScript();
    QCOMPARE(editor(window)->indentationWidth(), 3);
    // Applying writes the full set of keys, whereas opening the window writes CompilerFlags alone.
    QCOMPARE(settingsKeys("Pawn"),
             QString("AutoIndent,ChangeTabs,ColorThemeName,CompilerFlags,EditorFont,LineHighlighting,SpaceCount"));
    QCOMPARE(settingValue("Pawn", "SpaceCount").toInt(), 3);
    QCOMPARE(settingValue("Pawn", "ChangeTabs").toBool(), false);
}

void TestPawnEditor::optionsDialogSavesTheUserTheme()
{
    makeWindow();
    window->showOptionsForm();
    auto *form = window->findChild<PawnOptionsForm *>();
    QVERIFY(form);
    // The options form is not waited for like this, since showOptionsForm() returns while it is
    // open; the colour dialog blocks the click that opens it.
    whenShown<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(0x12, 0xAB, 0xEF));
        dialog->accept();
    });
    UserInput::click(form->findChild<QPushButton *>("commentsColPushButton"));
    // The picked colour is in the window's theme at once, before Save is pressed. Save is what
    // puts it in the file.
    QCOMPARE(window->theme().comments, QColor(0x12, 0xAB, 0xEF));
    UserInput::click(form->findChild<QPushButton *>("savePushButton"));

    const QString file = AppPaths::writablePath("styles/themes.json");
    int exitCode = -1;
    // A parser outside the program reads the file, and exit code 0 means that it is valid JSON.
    run("/usr/bin/python3", {"-m", "json.tool", file}, &exitCode);
    QCOMPARE(exitCode, 0);
    // The user's theme is the last in the list. The picked 0x12, 0xAB, 0xEF comes back as #12abef,
    // and the background keeps the white it started with.
    const QString last = run("/usr/bin/python3",
                             {"-c", "import json,sys\nt=json.load(open(sys.argv[1]))['themes'][-1]\n"
                                    "print(t['name']+' '+t['comments']+' '+t['background'])",
                              file});
    QCOMPARE(last, QString("Пользовательская #12abef #ffffff"));
    QCOMPARE(settingValue("Pawn", "ColorThemeName").toString(), QString("Пользовательская"));
    // The shipped themes come first, as the file beside the program had them.
    QVERIFY(run("/usr/bin/python3",
                {"-c", "import json,sys\nprint(' '.join(t['name'] for t in json.load(open(sys.argv[1]))['themes']))",
                 file})
                .startsWith("Default Dark"));
}

void TestPawnEditor::optionsDialogCancelLeavesTheFile()
{
    makeWindow();
    window->showOptionsForm();
    // A first Save creates the themes file, so that there is something for the cancelled round to
    // leave alone.
    UserInput::click(window->findChild<PawnOptionsForm *>()->findChild<QPushButton *>("savePushButton"));
    const QString file = AppPaths::writablePath("styles/themes.json");
    const QString before = dir.filePath("before.json");
    // QFile::copy() does not overwrite, so the target is cleared beforehand.
    QFile::remove(before);
    QVERIFY(QFile::copy(file, before));
    // The closed form goes away later, from the event loop. Until then findChild() could return
    // this old form in place of the new one.
    QTRY_VERIFY(!window->findChild<PawnOptionsForm *>());

    window->showOptionsForm();
    auto *form = window->findChild<PawnOptionsForm *>();
    whenShown<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(Qt::green);
        dialog->accept();
    });
    UserInput::click(form->findChild<QPushButton *>("keywordsColPushButton"));
    UserInput::click(form->findChild<QPushButton *>("cancelPushButton"));
    int exitCode = -1;
    // cmp ends with 0 when the two files are the same byte for byte; the variable starts at -1 so
    // that an unset result cannot pass.
    run("cmp", {before, file}, &exitCode);
    QCOMPARE(exitCode, 0);
    // The pick stays in effect for new tabs, not for the open one.
    window->createNewScript();
    QCOMPARE(editor(window)->lexer()->color(QsciLexerCPP::Keyword), QColor(Qt::green));
    QVERIFY(editor(window, 0)->lexer()->color(QsciLexerCPP::Keyword) != QColor(Qt::green));
}

void TestPawnEditor::replaceAllReplacesEachMatchOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reported");
    // Position 10 is on the second line, past the first "led". Wrapping has to go back for that
    // one to reach three replacements.
    QTest::newRow("a word on three lines") << "led = 1;\nx = led;\nled++;\n" << "led" << "lamp" << true << 10
                                           << "lamp = 1;\nx = lamp;\nlamp++;\n" << "Произведено 3 замен";
    // The replacement contains the search text. A search that looked again at what it had just
    // inserted would replace more than the two originals.
    QTest::newRow("replacement holds the text") << "a b a" << "a" << "aa" << true << 2 << "aa b aa"
                                                << "Произведено 2 замен";
    // Position 7 is in the middle of the last "ab", which still has to be replaced, and exactly
    // once. The text also shrinks with each replacement, so positions taken before the first one
    // no longer hold.
    QTest::newRow("two on the first line") << "ab ab\nab" << "ab" << "x" << true << 7 << "x x\nx"
                                           << "Произведено 3 замен";
    // The cursor at 2 stands right before the second "a"; without wrapping the first one stays,
    // giving "a b b" and a count of 2.
    QTest::newRow("without wrap from the cursor") << "a a a" << "a" << "b" << false << 2 << "a b b"
                                                  << "Произведено 2 замен";
    QTest::newRow("nothing found") << "abc" << "z" << "y" << true << 0 << "abc" << "";
}

void TestPawnEditor::replaceAllReplacesEachMatchOnce()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, wrap);
    QFETCH(int, cursor);
    QFETCH(QString, result);
    QFETCH(QString, reported);
    makeWindow();
    editor(window)->setText(text);
    int line = 0, index = 0;
    // Turns the row's flat position into the line and index that setCursorPosition() takes.
    // Scintilla counts positions in bytes, which equal characters here because the texts are
    // ASCII.
    editor(window)->lineIndexFromPosition(cursor, &line, &index);
    editor(window)->setCursorPosition(line, index);

    window->findActionSlot();
    FindTextForm *form = window->findForm();
    QVERIFY(form);
    form->findChild<QLineEdit *>("findTextLineEdit")->setText(search);
    form->findChild<QLineEdit *>("replaceTextLineEdit")->setText(replacement);
    form->findChild<QCheckBox *>("wrapCheckBox")->setChecked(wrap);
    UserInput::click(form->findChild<QPushButton *>("replaceAllPushButton"));

    QCOMPARE(editor(window)->text(), result);
    QCOMPARE(form->findChild<QLabel *>("resultLabel")->text(),
             reported.isEmpty() ? QString() : "<font color=blue>" + reported + "</font>");
    // One undo step takes the whole replacement back.
    editor(window)->undo();
    // A single undo() has to bring back the original text, so the replacements must be grouped
    // into one step. With nothing found the text is simply unchanged.
    QCOMPARE(editor(window)->text(), text);
}

void TestPawnEditor::findDialogTakesTheSelection()
{
    makeWindow();
    editor(window)->setText("alpha beta alpha");
    editor(window)->setSelection(0, 6, 0, 10);
    window->findActionSlot();
    FindTextForm *form = window->findForm();
    auto *field = form->findChild<QLineEdit *>("findTextLineEdit");
    QCOMPARE(field->text(), QString("beta"));

    // "Найти далее" with a new text starts a new search; Replace with nothing
    // selected only selects the next match.
    editor(window)->setCursorPosition(0, 0);
    field->setText("alpha");
    UserInput::click(form->findChild<QPushButton *>("findNextPushButton"));
    QCOMPARE(editor(window)->selectedText(), QString("alpha"));
    // Drops the selection and puts the cursor inside the first "alpha", so the next match is the
    // one at index 11.
    editor(window)->setCursorPosition(0, 1);
    form->findChild<QLineEdit *>("replaceTextLineEdit")->setText("gamma");
    UserInput::click(form->findChild<QPushButton *>("replacePushButton"));
    // The first press has only selected that match. The second finds it selected and replaces it,
    // which leaves the first "alpha" as it was.
    QCOMPARE(editor(window)->text(), QString("alpha beta alpha"));
    UserInput::click(form->findChild<QPushButton *>("replacePushButton"));
    QCOMPARE(editor(window)->text(), QString("alpha beta gamma"));

    // A second find action refreshes the same dialog; an empty selection empties the field.
    editor(window)->setCursorPosition(0, 0);
    window->findActionSlot();
    // The same pointer shows that the open dialog was reused and not replaced by another.
    QCOMPARE(window->findForm(), form);
    QCOMPARE(field->text(), QString());
    QTest::keyClick(form, Qt::Key_Escape);
    // Escape closes the dialog, but findForm() may turn null only after the event loop has run,
    // hence the wait.
    QTRY_VERIFY(!window->findForm());
}

void TestPawnEditor::frameFollowsTheWidth()
{
    makeWindow();
    window->resize(1200, 706);
    // The buttons sit 21 pixels apart from the right edge: 1200 - 21 = 1179, then 1158, then 1137.
    QCOMPARE(window->findChild<QPushButton *>("closeButton")->x(), 1179);
    QCOMPARE(window->findChild<QPushButton *>("maximizeButton")->x(), 1158);
    QCOMPARE(window->findChild<QPushButton *>("minimizeButton")->x(), 1137);
    // The strip fills the room between x = 220 and the minimise button: 220 + 917 = 1137.
    QCOMPARE(window->findChild<QWidget *>("dragArea")->geometry(), QRect(220, 0, 917, 21));
    QMenu *menu = window->createBuildLogMenu();
    QCOMPARE(menu->actions().first()->text(), QString("Очистить"));
    // createBuildLogMenu() leaves the menu to its caller, who deletes it.
    delete menu;
}

void TestPawnEditor::dragStripMovesAndMaximises()
{
    makeWindow();
    window->move(100, 100);
    QWidget *strip = window->findChild<QWidget *>("dragArea");
    QTest::mousePress(strip, Qt::RightButton, {}, QPoint(10, 10));
    // Built by hand so that the move carries a held button, which the window needs to tell a drag
    // from plain movement. Here it is the right button, and the window must stay put.
    QMouseEvent rightMove(QEvent::MouseMove, QPointF(60, 40), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(strip, &rightMove);
    QCOMPARE(window->pos(), QPoint(100, 100));
    QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(60, 40));

    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent leftMove(QEvent::MouseMove, QPointF(60, 40), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &leftMove);
    // The pointer went from (10, 10) to (60, 40) within the strip, so the window moves by (50, 30)
    // from (100, 100).
    QCOMPARE(window->pos(), QPoint(150, 130));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(60, 40));

    QTest::mouseDClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    // Maximising may take effect only after the window system has answered, so both directions are
    // polled.
    QTRY_VERIFY(window->isMaximized());
    QTest::mouseDClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(!window->isMaximized());
}

void TestPawnEditor::helpOpensTheManualOrTheFolder()
{
    // The shipped files of this test live in its own folder.
    qputenv("ORVIK7XX_DATA_DIR", dir.path().toUtf8());
    QDir().mkpath(dir.filePath("pawn/doc"));
    QList<QUrl> opened;
    // The handler records the addresses in place of opening them, and returning true reports
    // success. It refers to a local list, so it has to be taken out again before the test ends.
    Opener::setHandler([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    makeWindow();
    auto *manual = window->findChild<QAction *>("userManualAction");
    // The documentation folder is still empty at this point, so the manual's action falls back to
    // opening the folder.
    QVERIFY(UserInput::trigger(manual));
    // With two PDF files present the manual has to be picked by its name and not as the first file
    // found.
    writeAll(dir.filePath("pawn/doc/Quillet_manual_v2.pdf"), "%PDF");
    writeAll(dir.filePath("pawn/doc/other.pdf"), "%PDF");
    // The shortcut is pressed inside the editor, so it must work while the editor has the focus.
    UserInput::pressKeys(editor(window), manual->shortcut());
    QVERIFY(UserInput::trigger(window->findChild<QAction *>("openDirDocAction")));
    Opener::setHandler({});
    // Put back before the QCOMPARE, which would leave the test on a mismatch and let later tests
    // run with this temporary folder as their data folder.
    qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);

    const QString doc = QDir(dir.filePath("pawn/doc")).absolutePath() + "/";
    QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(doc), QUrl::fromLocalFile(doc + "Quillet_manual_v2.pdf"),
                                  QUrl::fromLocalFile(doc)}));
}

void TestPawnEditor::droppedFilesOpen()
{
    makeWindow();
    const QString path = dir.filePath("dropped.p");
    writeAll(path, "main() {}");
    // Emits the editor's own drop signal directly, which saves staging a real drag.
    emit editor(window)->SCN_URIDROPPED(QUrl::fromLocalFile(path));
    QCOMPARE(tabs(window)->tabText(0), QString("dropped.p"));
    PromptScript prompt;
    emit editor(window)->SCN_URIDROPPED(QUrl("https://example.invalid/a.p"));
    // An address that is not a local file is ignored without a message and without a new tab.
    QCOMPARE(tabs(window)->count(), 1);
    QVERIFY(prompt.asked.isEmpty());
}

void TestPawnEditor::f3ContinuesTheSearch()
{
    makeWindow();
    editor(window)->setText("x y x y x");
    window->findText(FIND_PARAMS{"x", false, false, false, false, true});
    int line = 0, from = 0, lineTo = 0, to = 0;
    editor(window)->getSelection(&line, &from, &lineTo, &to);
    // The first search starts at the beginning and selects the "x" at index 0, the place F3 has to
    // continue from.
    QCOMPARE(from, 0);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With the focus in the build log, F3 has to work as a shortcut of the window and not as a key
    // of the editor.
    window->findChild<QTextEdit *>("buildLog")->setFocus();
    // The key goes to the native window handle so that it passes through Qt's shortcut handling,
    // which needs the window to be active; hence the wait above.
    QTest::keyClick(window->windowHandle(), Qt::Key_F3);
    editor(window)->getSelection(&line, &from, &lineTo, &to);
    // In "x y x y x" the next match after index 0 is at 4.
    QCOMPARE(from, 4);
}

QTEST_MAIN(TestPawnEditor)
// A line of code is drawn as it is in the file: every character in the
// column the editor measured for it, the same width for each, no gaps
// between the words. With the default "Courier New", which this machine
// lacks, the editor measured through one substitute and drew in another.
void TestPawnEditor::textIsDrawnAsInTheFile()
{
    // The program's own fonts and default font, as main() sets them; the
    // other tests keep theirs.
    struct RestoreFont
    {
        // Holds the font from before the test. The destructor sets it back even when a failed
        // check returns early.
        QFont font = QApplication::font();
        ~RestoreFont() { QApplication::setFont(font); }
    } restore;
    // The fonts are registered before the default font is set, so that it can find its family
    // among them.
    for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"})
        QFontDatabase::addApplicationFont(QLatin1String(path));
    QApplication::setFont(MainWindowForm::defaultFont());
    makeWindow();
    QCOMPARE(window->options().editorFont.family(), QString("Courier New")); // the setting stays as chosen
    QsciScintilla *e = editor(window);
    const QString line = QStringLiteral("main() { printf(\"hi\"); }");
    e->setText(line);
    // The caret line, the caret and brace marks would all colour pixels, so they are switched off:
    // what differs from the background is then text alone.
    e->setCaretLineVisible(false);
    e->setCaretWidth(0);
    e->setBraceMatching(QsciScintilla::NoBraceMatch);
    QCoreApplication::processEvents();

    // One entry more than there are characters: the last is the right edge of the final column.
    // The line is ASCII, so a byte position is also a character index.
    QVector<int> columns;
    for (int i = 0; i <= line.size(); ++i)
        columns << int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(i)));
    const int width = columns.at(1) - columns.at(0);
    // Guards the loop below, which would also pass if the editor reported the same place for every
    // position.
    QVERIFY(width > 0);
    for (int i = 0; i < line.size(); ++i)
        QCOMPARE(columns.at(i + 1) - columns.at(i), width);

    // The editor's coordinates are used directly as image pixels, which fits a device pixel ratio
    // of 1.
    const QImage image = e->viewport()->grab().toImage();
    const int top = int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 0L));
    const int height = int(e->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL, 0L));
    // The background colour is taken two columns past the end of the line, at half its height,
    // where no text is drawn.
    const QColor paper = image.pixelColor(columns.last() + 2 * width, top + height / 2);
    // Tells whether a strip of the line, from inclusive and to exclusive, has a pixel that differs
    // from the background over the full line height.
    const auto inked = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = top; y < top + height; ++y) {
                if (image.pixelColor(x, y) != paper)
                    return true;
            }
        }
        return false;
    };
    for (int i = 0; i < line.size(); ++i) {
        // Inside the column, clear of a neighbour's antialiased edge.
        const bool ink = inked(columns.at(i) + 1, columns.at(i + 1) - 1);
        // Works in both directions: a character without ink in its column fails, and so does a
        // blank with ink, which would mean that text was drawn out of its measured place.
        QVERIFY2(ink == !line.at(i).isSpace(),
                 qPrintable(QStringLiteral("column %1 ('%2') %3").arg(i).arg(line.at(i)).arg(ink ? "has ink" : "is empty")));
    }
}

#include "tst_pawneditor.moc"
