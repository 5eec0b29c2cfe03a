// The on-board scripts end to end: the real window, offscreen, on the
// simulated tracker served by tools/trksim on a pseudo-terminal, whose file
// system is mirrored into a folder (--fs-dir) that cmp compares. The script
// editor builds with the stand-in compiler.
#include "app/programwindow.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "scripts/pawneditorform.h"
#include "scripts/scriptcontroller.h"
#include "scripts/selectscriptform.h"

#include "editorrig.h"
#include "filedialoganswer.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "trackerwindow.h"
#include "userinput.h"
#include "../files/wirefaults.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString kSerial = QStringLiteral("AVL0012345");
const QString kStandIn = QStringLiteral(TEST_SOURCE_DIR "/standin_pawncc");

QString fixture(const QString &name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/scripts/") + name;
}

bool sameFiles(const QString &a, const QString &b)
{
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b}) == 0;
}

// The file-system and script lines among what the tracker received, the
// login code and the Base64 blocks left out.
QStringList scriptTraffic(const QStringList &lines)
{
    static const QRegularExpression kept(QStringLiteral("^(FsLogin|FsLogout|RDDIR |MkFile |RmFile |WrFile |RUN |ABORT)"));
    QStringList traffic;
    for (const QString &line : lines) {
        if (!kept.match(line).hasMatch())
            continue;
        if (line.startsWith(QLatin1String("FsLogin")))
            traffic << QStringLiteral("FsLogin");
        else if (line.startsWith(QLatin1String("WrFile")))
            traffic << line.section(QLatin1Char(','), 0, 1);
        else
            traffic << line;
    }
    return traffic;
}

// A window read from a simulated tracker with its file system mirrored.
struct ScriptRig : TrackerWindow
{
    explicit ScriptRig(const QStringList &trackerOptions)
        : TrackerWindow(QStringList{QStringLiteral("--log-requests")} + trackerOptions, Files::Mirrored, kSerial)
    {
    }

    MainWindowForm *ui() const { return window->form(); }
    // Read, then the script page opened from the side menu.
    bool startOnThePage() { return start() && UserInput::openPage(ui()->terminalMenu, SCRIPT_PAGE); }
    ScriptController *scripts() const { return window->controller<ScriptController>(); }
    SelectScriptForm *dialog() const { return scripts()->scriptDialog(); }
    QListWidget *list() const { return dialog() ? dialog()->findChild<QListWidget *>() : nullptr; }
    QPushButton *dialogButton(const char *name) const
    {
        return dialog()->findChild<QPushButton *>(QLatin1String(name));
    }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; list() && row < list()->count(); ++row)
            names << list()->item(row)->text();
        return names;
    }
    bool listUsable() const { return list() && list()->isEnabled(); }

    void pick(const QString &name) const
    {
        const QList<QListWidgetItem *> items = list()->findItems(name, Qt::MatchExactly);
        UserInput::clickItem(list(), list()->model()->index(list()->row(items.value(0)), 0));
    }

    // Opens the dialog and waits for its list.
    bool openDialog() const
    {
        UserInput::click(ui()->selectScriptPushButton);
        return QTest::qWaitFor([this] { return listUsable(); }, 10000);
    }

    // What the tracker has received since the last call.
    QStringList traffic()
    {
        const QStringList all = tracker.requests();
        const QStringList fresh = all.mid(seen);
        seen = all.size();
        return scriptTraffic(fresh);
    }

    // Waits until the tracker has received `line`; everything since the last
    // call up to then.
    QStringList trafficUntil(const QString &line)
    {
        QStringList received;
        // The caller compares what came, also when the line never did.
        (void)QTest::qWaitFor([&] {
            received += traffic();
            return received.contains(line);
        }, 15000);
        return received;
    }

    QString pcFile(const QString &name, const QByteArray &content) const
    {
        const QString path = pc.filePath(name);
        EditorRig::writeAll(path, content);
        return path;
    }

    QTemporaryDir pc;
    int seen = 0;
};

using Traffic = QStringList;

} // namespace

class TestScriptWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        writeSetting(QStringLiteral("Pawn"), QStringLiteral("CompilerPath"), kStandIn);
    }

    void buildAndRunOnTheTracker();
    void pageChoosesStartsUploadsAndDeletes();
    void refusalsGiveTheListBack();
    void stateFromThePoll();
    void editorKeepsTheWindowOpen();
};

void TestScriptWindow::buildAndRunOnTheTracker()
{
    PromptScript prompts;
    ScriptRig rig({QStringLiteral("--fs-serial-code")});
    QVERIFY(rig.startOnThePage());
    MainWindowForm *ui = rig.ui();

    // The page's button opens the one editor; pressing it again keeps it.
    UserInput::click(ui->runPawnEditorPushButton);
    PawnEditorForm *editor = rig.scripts()->editor();
    QVERIFY(editor && editor->isVisible());
    UserInput::click(ui->runPawnEditorPushButton);
    QCOMPARE(rig.scripts()->editor(), editor);
    QCOMPARE(editor->platform(), QStringLiteral("71X")); // the Orvik710 on the link

    QDir folder(rig.pc.path() + QStringLiteral("/my scripts"));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString source = folder.filePath(QStringLiteral("alarm.p"));
    EditorRig::writeAll(source, "main() {}\n");
    const QString built = folder.filePath(QStringLiteral("alarm.amx"));
    QVERIFY(editor->readScriptFile(source));
    editor->updateBuilRunOptions(editor->compilerOptions(), QStringLiteral("5,10"));
    rig.traffic();

    editor->runScript();
    QCOMPARE(rig.trafficUntil(QStringLiteral("RUN /eeprom/alarm.amx,5,10")),
             Traffic({"FsLogin", "RDDIR /eeprom/", "MkFile /eeprom/alarm.amx,-rw-rw-rw-,0",
                      "WrFile /eeprom/alarm.amx,0", "RUN /eeprom/alarm.amx,5,10"}));
    QTRY_COMPARE(ui->scriptStateLabel->text(), QStringLiteral("Выполняется"));
    QCOMPARE(ui->runStopScriptPushButton->text(), QStringLiteral("Остановить"));
    QCOMPARE(ui->scriptNameLabel->text(), QStringLiteral("alarm.amx"));
    QCOMPARE(ui->scriptArgLineEdit->text(), QStringLiteral("5,10"));
    QVERIFY(sameFiles(rig.mirror.filePath(QStringLiteral("eeprom/alarm.amx")), built));
    QCOMPARE(prompts.asked.size(), 0);

    // Built again while it runs: stopped first, then replaced and started.
    // Meanwhile the page starts nothing of its own.
    EditorRig::editor(editor)->append(QStringLiteral("// second build\n"));
    editor->runScript();
    UserInput::click(ui->runStopScriptPushButton);
    QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Предыдущая операция со скриптом ещё не закончена"));
    QCOMPARE(rig.trafficUntil(QStringLiteral("RUN /eeprom/alarm.amx,5,10")),
             Traffic({"ABORT", "FsLogin", "RDDIR /eeprom/", "RmFile /eeprom/alarm.amx",
                      "MkFile /eeprom/alarm.amx,-rw-rw-rw-,0", "WrFile /eeprom/alarm.amx,0",
                      "RUN /eeprom/alarm.amx,5,10"}));
    QTRY_COMPARE(ui->scriptStateLabel->text(), QStringLiteral("Выполняется"));
    QVERIFY(EditorRig::readAll(built).contains("second build"));
    QVERIFY(sameFiles(rig.mirror.filePath(QStringLiteral("eeprom/alarm.amx")), built));

    editor->stopScript();
    QTRY_COMPARE(ui->scriptStateLabel->text(), QStringLiteral("Остановлен"));
    QCOMPARE(rig.traffic(), Traffic({"ABORT"}));
}

void TestScriptWindow::pageChoosesStartsUploadsAndDeletes()
{
    WireFaults faults;
    PromptScript prompts;
    ScriptRig rig({QStringLiteral("--fs-serial-code"), QStringLiteral("--fixture"), fixture("tracker.fixture")});
    QVERIFY(rig.startOnThePage());
    MainWindowForm *ui = rig.ui();
    QVERIFY(ui->scriptArgLineEdit->isEnabled());

    // Nothing chosen: nothing to start.
    rig.traffic();
    UserInput::click(ui->runStopScriptPushButton);
    QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Не выбран скрипт для запуска!"));
    QCOMPARE(rig.traffic(), Traffic());

    // Choosing a script closes the dialog and ends its file-system session.
    QVERIFY(rig.openDialog());
    QCOMPARE(rig.listed(), QStringList({"RUN.AMX", "old.amx", "stuck.amx"}));
    rig.pick(QStringLiteral("old.amx"));
    UserInput::click(rig.dialogButton("selectButton"));
    QTRY_VERIFY(!rig.dialog());
    QCOMPARE(ui->scriptNameLabel->text(), QStringLiteral("old.amx"));
    QCOMPARE(rig.trafficUntil(QStringLiteral("FsLogout")), Traffic({"FsLogin", "RDDIR /eeprom/", "FsLogout"}));

    // Started without arguments; listing the scripts stops it.
    ui->scriptArgLineEdit->clear();
    UserInput::click(ui->runStopScriptPushButton);
    QTRY_COMPARE(ui->scriptStateLabel->text(), QStringLiteral("Выполняется"));
    QCOMPARE(rig.traffic(), Traffic({"RUN /eeprom/old.amx"}));
    QVERIFY(rig.openDialog());
    QTRY_COMPARE(ui->scriptStateLabel->text(), QStringLiteral("Остановлен"));
    QCOMPARE(rig.traffic(), Traffic({"FsLogin", "RDDIR /eeprom/", "ABORT"}));

    // Uploads from the PC: the 8+3 rule, a name the tracker has in another
    // case (kept on No), a new name.
    struct Upload
    {
        QString name;
        Prompt::Button answer;
        QString asked;
        Traffic sent;
    };
    const QList<Upload> uploads = {
        {"toolong12.amx", Prompt::Ok, "Имя файла не должно превышить 8+3 символа", {}},
        {"run.amx", Prompt::No, "Скрипт с именем run.amx уже существует, перезаписать?", {}},
        {"abcdefgh.amx", Prompt::Ok, QString(),
         {"MkFile /eeprom/abcdefgh.amx,-rw-rw-rw-,0", "WrFile /eeprom/abcdefgh.amx,0", "FsLogin", "RDDIR /eeprom/"}},
    };
    for (const Upload &upload : uploads) {
        const QString path = rig.pcFile(upload.name, "AMX-" + upload.name.toUtf8());
        prompts.asked.clear();
        prompts.answers = {upload.answer};
        answerFileDialog(path);
        UserInput::click(rig.dialogButton("addScriptButton"));
        QTRY_VERIFY2(rig.listUsable(), qPrintable(upload.name));
        QCOMPARE(prompts.asked.value(0).text, upload.asked);
        if (upload.sent.isEmpty()) {
            QCOMPARE(rig.traffic(), upload.sent);
            QVERIFY(!QFile::exists(rig.mirror.filePath("eeprom/" + upload.name)));
        } else {
            QCOMPARE(rig.trafficUntil(QStringLiteral("RDDIR /eeprom/")), upload.sent);
            QTRY_VERIFY(rig.listed().contains(upload.name) && rig.listUsable());
            QVERIFY(sameFiles(rig.mirror.filePath("eeprom/" + upload.name), path));
        }
    }

    // Deleting the chosen script empties the page's name before the list is read again.
    prompts.asked.clear();
    prompts.answers = {Prompt::Yes};
    rig.pick(QStringLiteral("old.amx"));
    UserInput::click(rig.dialogButton("delScriptButton"));
    QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Удалить скрипт old.amx ?"));
    QCOMPARE(rig.trafficUntil(QStringLiteral("RDDIR /eeprom/")),
             Traffic({"FsLogin", "RmFile /eeprom/old.amx", "FsLogin", "RDDIR /eeprom/"}));
    QTRY_VERIFY(rig.listUsable() && !rig.listed().contains(QStringLiteral("old.amx")));
    QCOMPARE(ui->scriptNameLabel->text(), QString());
    QVERIFY(!QFile::exists(rig.mirror.filePath(QStringLiteral("eeprom/old.amx"))));

    // The close button ends the session.
    UserInput::click(rig.dialogButton("closeSelectScriptFormButton"));
    QCOMPARE(rig.trafficUntil(QStringLiteral("FsLogout")), Traffic({"FsLogout"}));
    // No request went while another one's answer was awaited.
    QVERIFY2(faults.seen().isEmpty(), qPrintable(faults.text()));
}

// A refused upload or removal says so once and gives the list back.
void TestScriptWindow::refusalsGiveTheListBack()
{
    PromptScript prompts;
    ScriptRig rig({QStringLiteral("--fs-serial-code"), QStringLiteral("--fixture"), fixture("tracker.fixture")});
    QVERIFY(rig.startOnThePage());
    QVERIFY(rig.openDialog());
    const QStringList names = rig.listed();

    answerFileDialog(rig.pcFile(QStringLiteral("nospace.amx"), "AMX"));
    UserInput::click(rig.dialogButton("addScriptButton"));
    QTRY_VERIFY(rig.listUsable());
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.value(0).title, QStringLiteral("Загрузка скрипта"));
    QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Не удалось загрузить скрипт в терминал"));
    QCOMPARE(rig.listed(), names);
    // Ready again (the status poll runs while the list is open).
    QTRY_COMPARE(rig.window->state(), DEV_READY);

    prompts.asked.clear();
    rig.pick(QStringLiteral("stuck.amx"));
    rig.traffic();
    UserInput::click(rig.dialogButton("delScriptButton"));
    QTRY_VERIFY(rig.listUsable());
    QCOMPARE(rig.traffic(), Traffic({"FsLogin", "RmFile /eeprom/stuck.amx"}));
    QCOMPARE(prompts.asked.size(), 2); // the question, then the refusal
    QCOMPARE(prompts.asked.value(1).title, QStringLiteral("Удаление скрипта"));
    QCOMPARE(prompts.asked.value(1).text, QStringLiteral("Не удалось удалить скрипт stuck.amx"));
    QCOMPARE(rig.listed(), names);

    // A tracker that refuses the login code.
    rig.window.reset();
    ScriptRig refusing({QStringLiteral("--fs-code"), QStringLiteral("NOPE")});
    QVERIFY(refusing.startOnThePage());
    prompts.asked.clear();
    UserInput::click(refusing.ui()->selectScriptPushButton);
    QTRY_VERIFY(refusing.listUsable());
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Терминал не принял вход в файловую систему"));
    QCOMPARE(refusing.traffic(), Traffic({"FsLogin"}));
}

// The poll's "RUN" on the script page: a code the catalogue has no text for.
void TestScriptWindow::stateFromThePoll()
{
    ScriptRig rig({QStringLiteral("--fixture"), fixture("refusing.fixture")});
    QVERIFY(rig.start());
    MainWindowForm *ui = rig.ui();
    // The configuration read has asked once; the page shows what its poll brings.
    ui->scriptStateLabel->setText(QStringLiteral("Выполняется"));
    ui->scriptErrStateLabel->setText(QStringLiteral("Нет"));
    for (QLabel *label : {ui->amx0ValLabel, ui->amx31ValLabel})
        label->setText(QStringLiteral("7"));
    rig.window->changePage(SCRIPT_PAGE);
    QTRY_COMPARE_WITH_TIMEOUT(ui->scriptErrStateLabel->text(), QStringLiteral("Неизвестная ошибка"), 10000);
    QCOMPARE(ui->scriptStateLabel->text(), QStringLiteral("Остановлен"));
    QCOMPARE(ui->runStopScriptPushButton->text(), QStringLiteral("Запустить"));
    QCOMPARE(ui->amx0ValLabel->text(), QString());
    QCOMPARE(ui->amx31ValLabel->text(), QString());
    QVERIFY(!rig.scripts()->isRunning());
}

// Closing the program asks the editor about its unsaved scripts first; a
// cancel keeps both windows open.
void TestScriptWindow::editorKeepsTheWindowOpen()
{
    PromptScript prompts({Prompt::Cancel});
    ProgramWindow window;
    window.show();
    UserInput::click(window.form()->pawnEditorButton);
    PawnEditorForm *editor = window.controller<ScriptController>()->editor();
    QVERIFY(editor);
    QCOMPARE(editor->platform(), QStringLiteral("702")); // no tracker identified
    editor->createNewScript();
    EditorRig::editor(editor)->setText(QStringLiteral("main() {}"));

    window.close();
    QVERIFY(window.isVisible());
    QVERIFY(editor->isVisible());
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.value(0).title, QStringLiteral("Сохранение"));

    // A script built without a tracker goes nowhere, and says why.
    prompts.asked.clear();
    emit editor->runPawnScript(QStringLiteral("/tmp/x.amx"), QString());
    QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Терминал не подключен"));
}

QTEST_MAIN(TestScriptWindow)
#include "tst_scriptwindow.moc"
