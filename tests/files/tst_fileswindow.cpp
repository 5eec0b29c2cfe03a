// The tracker files features end to end: the real window, offscreen, on the
// simulated tracker served by tools/trksim on a pseudo-terminal, whose file
// system is mirrored into a folder (--fs-dir) that outside tools compare.
#include "commands/fslogincode.h"
#include "core/settings.h"
#include "files/filedialogform.h"
#include "files/fsbrowsercontroller.h"
#include "services/fsrequestrouter.h"
#include "files/snapshotcontroller.h"
#include "files/snapshotviewer.h"
#include "files/tachodddcontroller.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/inputformdialog.h"
#include "shell/mainwindow.h"

#include "folderevents.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "trackerwindow.h"
#include "wirefaults.h"
#include "userinput.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <QRegularExpression>

#include <ctime>
#include <functional>
#include <memory>

namespace {

const QString kSerial = QStringLiteral("AVL0012345");
// The code of a tracker that takes no code derived from its serial number.
const QString kDeveloperCode = QStringLiteral("D3V3L0P");

QString fixture(const QString &name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/files/") + name;
}

// Runs an outside program; its exit code and standard output.
QPair<int, QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

bool sameFiles(const QString &a, const QString &b)
{
    return run(QStringLiteral("cmp"), {a, b}).first == 0;
}

QByteArray bytes(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + size) & 0xFF);
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<class T>
T *topLevel()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Answers the next file dialog once it shows: types the name and accepts,
// or cancels (empty name); the name it proposed goes to *proposed.
void answerFileDialog(QObject *context, const QString &name, QString *proposed = nullptr)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, proposed] {
        QFileDialog *dialog = topLevel<QFileDialog>();
        if (!dialog)
            return;
        poll->deleteLater();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (proposed)
            *proposed = edit->text();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        edit->setText(name);
        static_cast<QDialog *>(dialog)->accept(); // public in QDialog
    });
    poll->start(50);
}

// A window read from a simulated tracker with its file system mirrored. The
// tracker takes the file-system code derived from its serial number, or only
// a developer code.
struct FilesRig : TrackerWindow
{
    enum class Login { SerialCode, DeveloperCode };

    explicit FilesRig(const QStringList &trackerOptions = {}, Login login = Login::SerialCode)
        : TrackerWindow((login == Login::SerialCode ? QStringList{QStringLiteral("--fs-serial-code")}
                                                    : QStringList{QStringLiteral("--fs-code"), kDeveloperCode})
                            + trackerOptions,
                        Files::Mirrored, kSerial),
          login(login)
    {
    }

    MainWindowForm *ui() const { return window->form(); }
    FsBrowserController *browser() const { return window->controller<FsBrowserController>(); }
    QString mirrored(const QString &trackerPath) const { return mirror.path() + trackerPath; }

    int rowOf(const QString &name) const
    {
        for (int row = 0; row < ui()->deviceFs->rowCount(); ++row) {
            if (ui()->deviceFs->item(row, 0) && ui()->deviceFs->item(row, 0)->text() == name)
                return row;
        }
        return -1;
    }

    void pressRow(const QString &name)
    {
        QTableWidget *table = ui()->deviceFs;
        const QPoint at = table->visualItemRect(table->item(rowOf(name), 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    }

    void openRow(const QString &name)
    {
        QTableWidget *table = ui()->deviceFs;
        const QPoint at = table->visualItemRect(table->item(rowOf(name), 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

    // A click in the PC pane on a file or folder.
    bool clickPc(const QString &path)
    {
        auto *model = qobject_cast<QFileSystemModel *>(ui()->pcFs_view->model());
        if (!model)
            return false;
        const QModelIndex index = model->index(path);
        if (!index.isValid())
            return false;
        return UserInput::clickItem(ui()->pcFs_view, index);
    }

    // The code dialog on screen, if any.
    InputFormDialog *codeDialog() const
    {
        const auto dialogs = window->findChildren<InputFormDialog *>();
        for (InputFormDialog *dialog : dialogs) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // Enters the page: the refused listing logs in with the serial number's
    // code; a tracker that refuses it has its developer code typed.
    bool enterFilesPage()
    {
        window->setFilesPageVisible(true);
        window->changePage(FS_PAGE);
        if (login == Login::DeveloperCode) {
            if (!QTest::qWaitFor([this] { return codeDialog() != nullptr; }, 5000))
                return false;
            typeCode(kDeveloperCode);
        }
        return QTest::qWaitFor([this] { return rowOf(QStringLiteral("flash")) > 0; }, 5000);
    }

    void typeCode(const QString &code)
    {
        InputFormDialog *dialog = codeDialog();
        QVERIFY(dialog);
        dialog->inputLine()->setText(code);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    }

    QString codeNote() const
    {
        InputFormDialog *dialog = codeDialog();
        return dialog ? dialog->findChild<QLabel *>(QStringLiteral("inputNoteLabel"))->text() : QString();
    }

    // The entry of the tracker pane's context menu, opened with a right
    // click on the current row (or the first when none is).
    bool menuAction(FsBrowserController::ActionIndex index)
    {
        QTableWidget *table = ui()->deviceFs;
        const int row = table->currentRow() >= 0 ? table->currentRow() : 0;
        const QPoint at = table->visualItemRect(table->item(row, 0)).center();
        return UserInput::chooseFromContextMenu(table->viewport(), browser()->action(index), at);
    }

    // Runs a context action and types the name it asks for.
    void nameAction(FsBrowserController::ActionIndex index, const QString &name)
    {
        QVERIFY(menuAction(index));
        auto *dialog = window->findChild<FileDialogForm *>();
        QVERIFY(dialog);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    bool idle() const
    {
        return QTest::qWaitFor([this] { return window->state() == DEV_READY
                                              && !window->link()->getDeviceWaitAnswerState(); }, 10000);
    }

    const Login login;
    QTemporaryDir pc;
};

} // namespace

Q_DECLARE_METATYPE(FilesRig::Login)

class TestFilesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // DDD names are dated in local time: a PC at UTC+3. The texts are the
        // program's own.
        qputenv("TZ", "Europe/Moscow");
        tzset();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void browseUploadAndDownload();
    void dddAndSnapshot();
    void choosersDismissed();
    void refusalsAndRejections();
    void folderOfFiveThousandNames();
    void codeExplainedAndButtonsOfferedAtOnce();
    void serialNumbersCodeGoesFirst_data();
    void serialNumbersCodeGoesFirst();
    void receiveGoesToTheFolderHighlighted();
    void stoppedUploadIsNoWrittenFile();
    void receivingOverAFileKeepsItUntilWhole();
};

void TestFilesWindow::browseUploadAndDownload()
{
    PromptScript prompts;
    FilesRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.enterFilesPage());
    MainWindowForm *ui = rig.ui();
    QCOMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("/"));

    // "flash" opens with "[..]", which leads back.
    rig.openRow(QStringLiteral("flash"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("[..]"));
    QCOMPARE(rig.browser()->trackerPath(), QStringLiteral("/flash/"));
    rig.openRow(QStringLiteral("[..]"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("/"));
    rig.openRow(QStringLiteral("flash"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("[..]"));

    // New directory, new file, rename, cut and paste, delete.
    rig.nameAction(FsBrowserController::MakeDir, QStringLiteral("logs"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("logs")) > 0);
    QVERIFY(QDir(rig.mirrored(QStringLiteral("/flash/logs"))).exists());
    rig.nameAction(FsBrowserController::MakeFile, QStringLiteral("a.txt"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("a.txt")) > 0);
    rig.pressRow(QStringLiteral("a.txt"));
    rig.nameAction(FsBrowserController::Rename, QStringLiteral("b.txt"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("b.txt")) > 0);
    QVERIFY(rig.rowOf(QStringLiteral("a.txt")) < 0);
    // A name that would change the command is refused with a message.
    rig.pressRow(QStringLiteral("b.txt"));
    prompts.asked.clear();
    rig.nameAction(FsBrowserController::Rename, QStringLiteral("c.txt,/flash/x"));
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Имя файла"));
    QVERIFY(rig.idle());
    QVERIFY(QFile::exists(rig.mirrored(QStringLiteral("/flash/b.txt"))));
    // Cut here, paste inside "logs".
    rig.pressRow(QStringLiteral("b.txt"));
    QVERIFY(rig.menuAction(FsBrowserController::Cut));
    rig.openRow(QStringLiteral("logs"));
    QTRY_COMPARE(rig.browser()->trackerPath(), QStringLiteral("/flash/logs/"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("b.txt")) < 0); // the empty folder listed
    prompts.asked.clear();
    QVERIFY(rig.menuAction(FsBrowserController::Paste)); // answered Yes
    QTRY_VERIFY(rig.rowOf(QStringLiteral("b.txt")) > 0);
    QCOMPARE(prompts.asked.first().text,
             QStringLiteral("Переместить файл из/flash/b.txt в /flash/logs/b.txt"));
    QTRY_VERIFY(QFile::exists(rig.mirrored(QStringLiteral("/flash/logs/b.txt"))));
    // No forgets the name: Delete again does nothing; Yes deletes.
    rig.pressRow(QStringLiteral("b.txt"));
    prompts.answers = {Prompt::No};
    QVERIFY(rig.menuAction(FsBrowserController::Delete));
    prompts.asked.clear();
    UserInput::pressKeys(ui->deviceFs, QKeySequence(QKeySequence::Delete));
    QVERIFY(prompts.asked.isEmpty());
    rig.pressRow(QStringLiteral("b.txt"));
    UserInput::pressKeys(ui->deviceFs, QKeySequence(QKeySequence::Delete));
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Удалить файл b.txt ?"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("b.txt")) < 0);
    QTRY_VERIFY(!QFile::exists(rig.mirrored(QStringLiteral("/flash/logs/b.txt"))));
    rig.openRow(QStringLiteral("[..]"));
    QTRY_COMPARE(rig.browser()->trackerPath(), QStringLiteral("/flash/"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("logs")) > 0);

    // Uploads of sizes around the block, downloads of the same into another folder.
    QDir pcDir(rig.pc.path());
    QVERIFY(pcDir.mkpath(QStringLiteral("back")));
    const QString back = pcDir.filePath(QStringLiteral("back"));
    for (int size : {0, 1, 1023, 1024, 1025, 2500}) {
        const QString name = QStringLiteral("f%1.bin").arg(size);
        const QString original = pcDir.filePath(name);
        QVERIFY(writeFile(original, bytes(size)));
        QTRY_VERIFY(rig.clickPc(original));
        QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.rowOf(name) > 0, 15000);
        QVERIFY(rig.idle());
        QVERIFY2(sameFiles(original, rig.mirrored(QStringLiteral("/flash/") + name)), qPrintable(name));

        QTRY_VERIFY(rig.clickPc(back));
        rig.pressRow(name);
        QVERIFY(ui->reciveFileFromDevice->isEnabled());
        QTest::mouseClick(ui->reciveFileFromDevice, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(back).filePath(name)), 15000);
        QVERIFY(rig.idle());
        QVERIFY2(sameFiles(original, QDir(back).filePath(name)), qPrintable(name));
    }

    // A listed name: Yes replaces, No appends from the tracker's size, Cancel sends nothing.
    const QString log = pcDir.filePath(QStringLiteral("f1025.bin"));
    QVERIFY(writeFile(log, "new"));
    QTRY_VERIFY(rig.clickPc(log));
    const QString mirrored = rig.mirrored(QStringLiteral("/flash/f1025.bin"));
    const struct
    {
        Prompt::Button answer;
        QByteArray content;
    } answers[] = {{Prompt::Cancel, bytes(1025)}, {Prompt::Yes, "new"}, {Prompt::No, "new"}};
    for (const auto &step : answers) {
        prompts.answers = {step.answer};
        prompts.asked.clear();
        QVERIFY(rig.clickPc(log)); // a transfer leaves the button off until the next click
        QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Файл существует, ДА - перезаписать, НЕТ - дописать?"));
        QVERIFY(rig.idle());
        QTest::qWait(100);
        QCOMPARE(readFile(mirrored), step.content);
    }
    // Appending a longer file: only what the tracker lacks is sent.
    QVERIFY(writeFile(log, "new and more"));
    prompts.answers = {Prompt::No};
    QVERIFY(rig.clickPc(log));
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QVERIFY(rig.idle());
    QTRY_COMPARE(readFile(mirrored), QByteArray("new and more"));

    // The viewer reads a copy and deletes it.
    rig.openRow(QStringLiteral("f1023.bin"));
    QTRY_VERIFY(topLevel<QDialog>() && topLevel<QDialog>()->objectName() == QLatin1String("ViewFileForm"));
    QDialog *viewer = topLevel<QDialog>();
    QTRY_VERIFY(!QDir(QDir(qEnvironmentVariable("ORVIK7XX_HOME")).filePath(QStringLiteral("tmp")))
                     .exists(QStringLiteral("f1023.bin")));
    viewer->close();
}

void TestFilesWindow::dddAndSnapshot()
{
    WireFaults faults;
    PromptScript prompts;
    FilesRig rig({QStringLiteral("--ddd"), fixture(QStringLiteral("5F5E1000.ddd")), QStringLiteral("--ddd-time"),
                  QStringLiteral("1600000000"), QStringLiteral("--snapshot"), fixture(QStringLiteral("snapshot.jpg"))});
    QVERIFY(rig.start());
    MainWindowForm *ui = rig.ui();
    auto *ddd = rig.window->controller<TachoDddController>();
    const QString cardOnTracker = rig.mirrored(QStringLiteral("/flash/tacho/5F5E1000.ddd"));

    // A cancelled save keeps the tracker's copy.
    QString proposed;
    answerFileDialog(rig.window.get(), QString(), &proposed);
    QVERIFY(UserInput::openPage(ui->terminalMenu, TACHO_PAGE));
    UserInput::click(ui->saveDddToPcPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(!ddd->isSaving(), 15000);
    QCOMPARE(proposed, QStringLiteral("2020.09.13_15-26-40_RUD0000012345000_ИВАНОВ_ПЁТР_ИВАНОВИЧ"));
    QVERIFY(QFile::exists(cardOnTracker));
    QVERIFY(rig.idle());

    // One file on the tracker (the card read again stores the same name):
    // no chooser, the save dialog at once; saved, read back, gone from the tracker.
    const QString saved = QDir(rig.pc.path()).filePath(QStringLiteral("card.ddd"));
    answerFileDialog(rig.window.get(), saved);
    UserInput::click(ui->saveDddToPcPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(!ddd->isSaving(), 15000);
    QVERIFY(!ddd->chooser());
    QVERIFY(sameFiles(saved, fixture(QStringLiteral("5F5E1000.ddd"))));
    QTRY_VERIFY(!QFile::exists(cardOnTracker));
    QVERIFY(rig.idle());

    // The snapshot: read by the path the tracker reports, shown, saved, deleted.
    auto *snapshots = rig.window->controller<SnapshotController>();
    QVERIFY(UserInput::openPage(ui->terminalMenu, FOTOCAM_PAGE));
    UserInput::click(ui->getSnapShotPushButton);
    QCOMPARE(ui->getSnapShotPushButton->text(), QStringLiteral("Прервать"));
    QTRY_VERIFY_WITH_TIMEOUT(snapshots->viewer(), 15000);
    SnapshotViewer *viewer = snapshots->viewer();
    QCOMPARE(viewer->size(), QSize(661, 551));
    QCOMPARE(viewer->findChild<QPushButton *>(QStringLiteral("savePushButton"))->pos(), QPoint(475, 520));
    QCOMPARE(viewer->findChild<QPushButton *>(QStringLiteral("closePushButton"))->pos(), QPoint(570, 520));
    QTRY_VERIFY(!snapshots->isFetching());
    QVERIFY(!QFile::exists(rig.mirrored(QStringLiteral("/flash/camera/p1.jpg"))));
    QCOMPARE(ui->getSnapShotPushButton->text(), QStringLiteral("Получить снимок"));
    QVERIFY(rig.idle());

    const QString picture = QDir(rig.pc.path()).filePath(QStringLiteral("p1.jpg"));
    answerFileDialog(rig.window.get(), picture);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("savePushButton")), Qt::LeftButton);
    QVERIFY(sameFiles(picture, fixture(QStringLiteral("snapshot.jpg"))));
    QVERIFY(run(QStringLiteral("file"), {QStringLiteral("-b"), picture}).second.startsWith(QLatin1String("JPEG")));
    viewer->close();

    // "Прервать" while the camera works gives the button back at once and
    // logs out once the camera has answered: the logout never goes while
    // the snapshot's answer is awaited.
    QSignalSpy logout(rig.window->controller<FsRequestRouter>(), &FsRequestRouter::fsLogout);
    UserInput::click(ui->getSnapShotPushButton);
    UserInput::click(ui->getSnapShotPushButton);
    QCOMPARE(ui->getSnapShotPushButton->text(), QStringLiteral("Получить снимок"));
    QVERIFY(!snapshots->isFetching());
    QTRY_COMPARE_WITH_TIMEOUT(logout.count(), 1, 15000);
    QVERIFY(rig.idle());
    QVERIFY2(faults.seen().isEmpty(), qPrintable(faults.text()));
}

// Picks a name in the open chooser, as the user does.
void pick(SelectFileForm *chooser, const QString &name)
{
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("fileList"));
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("selectButton")), Qt::LeftButton);
}

// Escape (or the window manager's close) in a chooser ends the operation: the
// tracker's file system is logged out of, the window is usable at once and the
// next fetch works. "Прервать" while the snapshot chooser is open closes it.
// (The chooser once only hid itself: the DDD save ran for ever with the main
// buttons off, and every later snapshot list went into the hidden chooser.)
void TestFilesWindow::choosersDismissed()
{
    QTemporaryDir fixtures;
    const QString fixtureFile = fixtures.filePath(QStringLiteral("tracker.fixture"));
    QVERIFY(writeFile(fixtureFile, "@file /flash/tacho/5F5E1001.ddd another card\n"
                                   "@file /flash/camera/x.jpg no picture\n"
                                   // Channel 0 answers without a path, so the folder is listed.
                                   "CAMSNAPSHOT -1,0 => CAMSNAPSHOT=1\n"));
    PromptScript prompts;
    FilesRig rig({QStringLiteral("--ddd"), fixture(QStringLiteral("5F5E1000.ddd")), QStringLiteral("--ddd-time"),
                  QStringLiteral("1600000000"), QStringLiteral("--snapshot"), fixture(QStringLiteral("snapshot.jpg")),
                  QStringLiteral("--fixture"), fixtureFile, QStringLiteral("--log-requests")});
    QVERIFY(rig.start());
    MainWindowForm *ui = rig.ui();
    auto *ddd = rig.window->controller<TachoDddController>();
    const auto logouts = [&rig] { return rig.tracker.requests().filter(QStringLiteral("FsLogout")).size(); };

    // DDD: two files, the chooser; Escape gives the window back at once.
    UserInput::click(ui->saveDddToPcPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(ddd->chooser() && ddd->chooser()->isVisible(), 15000);
    QVERIFY(!ui->readConfigButton->isEnabled());
    int before = logouts();
    QTest::keyClick(ddd->chooser(), Qt::Key_Escape);
    QVERIFY(!ddd->isSaving());
    QVERIFY(ui->saveDddToPcPushButton->isEnabled());
    QVERIFY(rig.idle());
    QTRY_VERIFY(!ddd->chooser());
    QTRY_COMPARE(logouts(), before + 1);
    for (QWidget *button : std::initializer_list<QWidget *>{ui->readConfigButton, ui->restartButton,
                                                            ui->saveFileButton, ui->refreshButton,
                                                            ui->eraseMemButton, ui->terminalMenu})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));

    // The next save works: the chooser again, the card picked and saved.
    const QString saved = QDir(rig.pc.path()).filePath(QStringLiteral("card.ddd"));
    UserInput::click(ui->saveDddToPcPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(ddd->chooser() && ddd->chooser()->isVisible(), 15000);
    answerFileDialog(rig.window.get(), saved);
    pick(ddd->chooser(), QStringLiteral("5F5E1000.ddd"));
    QTRY_VERIFY_WITH_TIMEOUT(!ddd->isSaving(), 15000);
    QVERIFY(sameFiles(saved, fixture(QStringLiteral("5F5E1000.ddd"))));
    QVERIFY(rig.idle());

    // Snapshots: one sent to the tracker's memory on channel 1 (its path is
    // not kept); the fetch on channel 0 lists the folder and asks.
    auto *snapshots = rig.window->controller<SnapshotController>();
    ui->camChanelComboBox->clear();
    ui->camChanelComboBox->addItem(QStringLiteral("0"), 0);
    ui->camChanelComboBox->addItem(QStringLiteral("1"), 1);
    ui->camServerComboBox->clear();
    ui->camServerComboBox->addItem(QStringLiteral("Память терминала"), -1);
    ui->camChanelComboBox->setCurrentIndex(1);
    UserInput::click(ui->sendSnapToServerPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rig.mirrored(QStringLiteral("/flash/camera/p1.jpg"))), 15000);
    QTRY_VERIFY(!prompts.asked.isEmpty() && prompts.asked.last().text == QStringLiteral("Фотография успешно отправлена"));
    QVERIFY(rig.idle());
    ui->camChanelComboBox->setCurrentIndex(0);

    // The window manager's close in the chooser.
    UserInput::click(ui->getSnapShotPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(snapshots->chooser() && snapshots->chooser()->isVisible(), 15000);
    before = logouts();
    snapshots->chooser()->close();
    QVERIFY(!snapshots->isFetching());
    QCOMPARE(ui->getSnapShotPushButton->text(), QStringLiteral("Получить снимок"));
    QVERIFY(rig.idle());
    QTRY_VERIFY(!snapshots->chooser());
    QTRY_COMPARE(logouts(), before + 1);

    // "Прервать" while the chooser is open closes it.
    UserInput::click(ui->getSnapShotPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(snapshots->chooser() && snapshots->chooser()->isVisible(), 15000);
    QCOMPARE(ui->getSnapShotPushButton->text(), QStringLiteral("Прервать"));
    UserInput::click(ui->getSnapShotPushButton);
    QVERIFY(!snapshots->isFetching());
    QTRY_VERIFY(!snapshots->chooser());
    QVERIFY(rig.idle());

    // Escape, then the next fetch shows the picture picked.
    UserInput::click(ui->getSnapShotPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(snapshots->chooser() && snapshots->chooser()->isVisible(), 15000);
    QTest::keyClick(snapshots->chooser(), Qt::Key_Escape);
    QVERIFY(!snapshots->isFetching());
    QVERIFY(rig.idle());
    UserInput::click(ui->getSnapShotPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(snapshots->chooser() && snapshots->chooser()->isVisible(), 15000);
    pick(snapshots->chooser(), QStringLiteral("p1.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(snapshots->viewer(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(rig.mirrored(QStringLiteral("/flash/camera/p1.jpg"))), 15000);
    QTRY_VERIFY(!snapshots->isFetching());
    QVERIFY(rig.idle());
    QCOMPARE(ui->getSnapShotPushButton->text(), QStringLiteral("Получить снимок"));
}

void TestFilesWindow::refusalsAndRejections()
{
    PromptScript prompts;
    FilesRig rig({QStringLiteral("--model"), QStringLiteral("Orvik702"), QStringLiteral("--fail-writes"),
                  QStringLiteral("7")},
                 FilesRig::Login::DeveloperCode);
    QVERIFY(rig.start());
    MainWindowForm *ui = rig.ui();

    // A refusal while another page is shown asks nothing.
    emit rig.window->link()->fsAuthorizationRequest();
    QVERIFY(!rig.codeDialog());

    // Ctrl+Alt+T shows the files row; pressed on the page it hides it and
    // goes to the first page.
    QShortcut *filesRow = rig.window->shortcut(MainWindow::Shortcut::FilesRow);
    QVERIFY(ui->terminalMenu->item(FS_PAGE)->isHidden());
    UserInput::pressKeys(ui->terminalMenu, filesRow->key());
    QVERIFY(!ui->terminalMenu->item(FS_PAGE)->isHidden());
    rig.window->changePage(FS_PAGE);
    QTRY_VERIFY(rig.codeDialog());
    UserInput::pressKeys(ui->terminalMenu, filesRow->key());
    QVERIFY(ui->terminalMenu->item(FS_PAGE)->isHidden());
    QCOMPARE(rig.window->currentPage(), 0);
    QVERIFY(rig.idle());

    // Cancelling the code dialog empties and disables the pane.
    QTest::mouseClick(rig.codeDialog()->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QTRY_VERIFY(!rig.codeDialog());
    QCOMPARE(ui->deviceFs->rowCount(), 0);
    QVERIFY(!ui->deviceFs->isEnabled());

    QVERIFY(rig.enterFilesPage());

    // While a transfer runs the page sends nothing else: it says why.
    rig.window->setGlobalState(DEV_FILE_WRITE);
    QVERIFY(ui->abortFSOperate->isEnabled());
    prompts.asked.clear();
    rig.openRow(QStringLiteral("flash"));
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Терминал занят"));
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Идёт обмен с терминалом. Повторите действие, когда он закончится."));
    QCOMPARE(rig.browser()->trackerPath(), QString());
    rig.window->setGlobalState(DEV_READY);
    QVERIFY(!ui->abortFSOperate->isEnabled());

    const QString file = QDir(rig.pc.path()).filePath(QStringLiteral("big.bin"));
    QVERIFY(writeFile(file, bytes(700)));

    // The root takes no files on this model.
    rig.openRow(QStringLiteral("flash"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("[..]"));
    rig.openRow(QStringLiteral("[..]"));
    QTRY_COMPARE(rig.browser()->trackerPath(), QStringLiteral("/"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("/"));
    prompts.asked.clear();
    QTRY_VERIFY(rig.clickPc(file));
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Нельзя записывать в рут!"));

    // Four rejections in a row end the upload and delete the partial file;
    // three and an acceptance let it go on (the tracker rejects 7 blocks).
    rig.openRow(QStringLiteral("flash"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("[..]"));
    QVERIFY(rig.idle());
    prompts.asked.clear();
    QVERIFY(rig.clickPc(file));
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.asked.isEmpty(), 15000);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Ошибка файловой системы"));
    QTRY_VERIFY(!QFile::exists(rig.mirrored(QStringLiteral("/flash/big.bin"))));
    QVERIFY(rig.idle());
    QVERIFY(rig.clickPc(file));
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(sameFiles(file, rig.mirrored(QStringLiteral("/flash/big.bin"))), 15000);
}

// A camera folder of 5,000 pictures, one listing line of about 125 KB, is
// listed whole, and the link stays up for what follows.
void TestFilesWindow::folderOfFiveThousandNames()
{
    PromptScript prompts;
    FilesRig rig({QStringLiteral("--fs-files"), QStringLiteral("/sdcard/camera,5000"), QStringLiteral("--log-requests")});
    QVERIFY(rig.start());
    QVERIFY(rig.enterFilesPage());
    MainWindowForm *ui = rig.ui();
    rig.openRow(QStringLiteral("sdcard"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("camera")) > 0);
    rig.openRow(QStringLiteral("camera"));
    QTRY_COMPARE_WITH_TIMEOUT(ui->deviceFs->rowCount(), 5001, 30000);
    QCOMPARE(ui->deviceFs->item(1, 0)->text(), QStringLiteral("p00001.jpg"));
    QCOMPARE(ui->deviceFs->item(5000, 0)->text(), QStringLiteral("p05000.jpg"));
    QCOMPARE(ui->deviceFs->item(5000, 2)->text(), QStringLiteral("10 байт"));
    QVERIFY(rig.idle());
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(rig.tracker.requests().filter(QStringLiteral("RdDir /sdcard/camera/")).size(), 1);

    // Still connected: the folder above lists at once.
    rig.openRow(QStringLiteral("[..]"));
    QTRY_COMPARE(rig.browser()->trackerPath(), QStringLiteral("/sdcard/"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("camera")) > 0);
    QVERIFY(rig.idle());
    QVERIFY(prompts.asked.isEmpty());
}

// The code dialog says what the code is and what happens without one; an
// empty code and a refused one are told. Once listed, "Send >" comes with a
// PC file chosen and sends into a tracker folder pressed once, "< Receive"
// with a tracker file and a PC folder chosen: no folder to open and no file
// to click again first.
void TestFilesWindow::codeExplainedAndButtonsOfferedAtOnce()
{
    PromptScript prompts;
    FilesRig rig({}, FilesRig::Login::DeveloperCode);
    QVERIFY(rig.start());
    MainWindowForm *ui = rig.ui();
    rig.window->setFilesPageVisible(true);
    rig.window->changePage(FS_PAGE);
    QTRY_VERIFY(rig.codeDialog());
    const auto note = [&rig] { return rig.codeNote(); };
    QVERIFY2(note().contains(QStringLiteral("Код разработчика открывает файловую систему терминала: его выдаёт производитель терминала."))
                 && note().contains(QStringLiteral("Без кода файлы терминала не показываются.")),
             qPrintable(note()));
    QVERIFY(!note().startsWith(QStringLiteral("Терминал не принял")));

    QTest::mouseClick(rig.codeDialog()->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Код разработчика не введён: файлы терминала не показаны."));
    QVERIFY(!ui->deviceFs->isEnabled());
    QTRY_VERIFY(!rig.codeDialog());

    rig.window->changePage(STATUS_PAGE);
    rig.window->changePage(FS_PAGE);
    QTRY_VERIFY(rig.codeDialog());
    rig.codeDialog()->inputLine()->setText(QStringLiteral("WRONG"));
    QTest::mouseClick(rig.codeDialog()->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QTRY_VERIFY(rig.codeDialog());
    QVERIFY2(note().startsWith(QStringLiteral("Терминал не принял введённый код.")), qPrintable(note()));
    rig.codeDialog()->inputLine()->setText(kDeveloperCode);
    QTest::mouseClick(rig.codeDialog()->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QTRY_VERIFY(rig.rowOf(QStringLiteral("flash")) > 0);
    QVERIFY(!ui->sendFileToDevice->isEnabled());
    QVERIFY(!ui->reciveFileFromDevice->isEnabled());

    QDir pcDir(rig.pc.path());
    const QString original = pcDir.filePath(QStringLiteral("once.bin"));
    QVERIFY(writeFile(original, bytes(300)));
    QTRY_VERIFY(rig.clickPc(original));
    QVERIFY(ui->sendFileToDevice->isEnabled());
    rig.pressRow(QStringLiteral("flash"));
    QVERIFY(ui->sendFileToDevice->isEnabled());
    prompts.asked.clear();
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(sameFiles(original, rig.mirrored(QStringLiteral("/flash/once.bin"))), 15000);
    QTRY_VERIFY(rig.rowOf(QStringLiteral("once.bin")) > 0);
    // The upload says it has ended, as the download below does.
    QTRY_COMPARE(ui->globalStatusText->text(), QStringLiteral("Файл записан в терминал: /flash/once.bin"));
    QCOMPARE(rig.browser()->trackerPath(), QStringLiteral("/flash/"));
    QVERIFY(rig.idle());
    QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.value(0).text));
    QVERIFY(ui->sendFileToDevice->isEnabled()); // back after the transfer

    QVERIFY(pcDir.mkpath(QStringLiteral("back")));
    const QString back = pcDir.filePath(QStringLiteral("back"));
    QTRY_VERIFY(rig.clickPc(back));
    QVERIFY(!ui->sendFileToDevice->isEnabled());
    QVERIFY(!ui->reciveFileFromDevice->isEnabled());
    rig.pressRow(QStringLiteral("once.bin"));
    QVERIFY(ui->reciveFileFromDevice->isEnabled());
    QTest::mouseClick(ui->reciveFileFromDevice, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(back).filePath(QStringLiteral("once.bin"))), 15000);
    QVERIFY(rig.idle());
    QVERIFY(sameFiles(original, QDir(back).filePath(QStringLiteral("once.bin"))));
    // The file received is confirmed with its path.
    QTRY_COMPARE(ui->globalStatusText->toolTip(), QStringLiteral("Файл сохранён: ") + QDir(back).filePath(QStringLiteral("once.bin")));
}

// Entering the page on a tracker that wants a login: "FsLogin" with the code
// derived from the serial number goes out first; the developer code is asked
// for only when the tracker refused that one, and the dialog says so.
void TestFilesWindow::serialNumbersCodeGoesFirst_data()
{
    QTest::addColumn<FilesRig::Login>("login");
    QTest::newRow("serial number's code taken") << FilesRig::Login::SerialCode;
    QTest::newRow("only a developer code taken") << FilesRig::Login::DeveloperCode;
}

void TestFilesWindow::serialNumbersCodeGoesFirst()
{
    QFETCH(FilesRig::Login, login);
    PromptScript prompts;
    FilesRig rig({QStringLiteral("--log-requests")}, login);
    QVERIFY(rig.start());
    QVERIFY(rig.idle());
    const int before = rig.tracker.requests().size();
    const auto fileSystemRequests = [&rig, before] {
        return rig.tracker.requests().mid(before).filter(QRegularExpression(QStringLiteral("^(RdDir|FsLogin)")));
    };
    rig.window->setFilesPageVisible(true);
    rig.window->changePage(FS_PAGE);
    const QString loginLine = QStringLiteral("FsLogin ***");
    const QString rootLine = QStringLiteral("RdDir /");
    if (login == FilesRig::Login::SerialCode) {
        QTRY_VERIFY(rig.rowOf(QStringLiteral("flash")) > 0);
        QTRY_COMPARE(fileSystemRequests(), (QStringList{rootLine, loginLine, rootLine}));
        QVERIFY(!rig.codeDialog());
        QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.value(0).text));
        return;
    }
    QTRY_VERIFY(rig.codeDialog());
    QTRY_COMPARE(fileSystemRequests(), (QStringList{rootLine, loginLine}));
    QVERIFY2(rig.codeNote().startsWith(
                 QStringLiteral("Терминал не открыл свою файловую систему с кодом, построенным из его серийного номера.")),
             qPrintable(rig.codeNote()));
    rig.typeCode(kDeveloperCode);
    QTRY_VERIFY(rig.rowOf(QStringLiteral("flash")) > 0);
    QTRY_COMPARE(fileSystemRequests(), (QStringList{rootLine, loginLine, loginLine, rootLine}));
    QVERIFY(!rig.codeDialog());
}

// "< Receive" saves into the PC folder highlighted, also when it was reached
// with the keyboard after a click elsewhere.
void TestFilesWindow::receiveGoesToTheFolderHighlighted()
{
    PromptScript prompts;
    FilesRig rig({}, FilesRig::Login::DeveloperCode);
    QVERIFY(rig.start());
    QVERIFY(rig.enterFilesPage());
    MainWindowForm *ui = rig.ui();
    QTreeView *pcView = ui->pcFs_view;
    auto *model = qobject_cast<QFileSystemModel *>(pcView->model());
    QVERIFY(model);
    QDir pcDir(rig.pc.path());
    QVERIFY(pcDir.mkpath(QStringLiteral("a/b")));
    const QString target = pcDir.filePath(QStringLiteral("a/b"));

    // A tracker file to receive.
    const QString original = pcDir.filePath(QStringLiteral("sent.bin"));
    QVERIFY(writeFile(original, bytes(100)));
    rig.openRow(QStringLiteral("flash"));
    QTRY_COMPARE(rig.browser()->trackerPath(), QStringLiteral("/flash/"));
    QTRY_VERIFY(rig.clickPc(original));
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(rig.rowOf(QStringLiteral("sent.bin")) > 0, 15000);
    QVERIFY(rig.idle());

    // The PC folder clicked (as the click does: made current and selected),
    // then two levels down with the arrow keys: Right opens a folder, Down
    // walks to the one wanted.
    const QModelIndex top = model->index(rig.pc.path());
    QVERIFY(top.isValid());
    QVERIFY(UserInput::clickItem(pcView, top));
    const auto stepInto = [&](const QString &folder) {
        const QModelIndex parent = pcView->currentIndex();
        QTest::keyClick(pcView, Qt::Key_Right);
        QTRY_VERIFY(pcView->isExpanded(parent) && !pcView->visualRect(model->index(folder)).isEmpty());
        for (int i = 0; i <= model->rowCount(parent) && model->filePath(pcView->currentIndex()) != folder; ++i)
            QTest::keyClick(pcView, Qt::Key_Down);
        QCOMPARE(model->filePath(pcView->currentIndex()), folder);
    };
    stepInto(pcDir.filePath(QStringLiteral("a")));
    stepInto(target);

    rig.pressRow(QStringLiteral("sent.bin"));
    QVERIFY(ui->reciveFileFromDevice->isEnabled());
    QTest::mouseClick(ui->reciveFileFromDevice, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(target).filePath(QStringLiteral("sent.bin"))), 15000);
    QVERIFY(rig.idle());
    QVERIFY(sameFiles(original, QDir(target).filePath(QStringLiteral("sent.bin"))));
}

// "Прервать операцию" during an upload: the user is told the file on the
// tracker is incomplete, not that it was written (a stop once ended through
// the upload's end steps) nor that the file system failed; the link stays,
// and the folder is listed again with the part the tracker holds.
void TestFilesWindow::stoppedUploadIsNoWrittenFile()
{
    PromptScript prompts;
    FilesRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.enterFilesPage());
    MainWindowForm *ui = rig.ui();
    const QString file = QDir(rig.pc.path()).filePath(QStringLiteral("long.bin"));
    QVERIFY(writeFile(file, bytes(4 * 1024 * 1024)));
    rig.openRow(QStringLiteral("flash"));
    QTRY_COMPARE(ui->deviceFs->item(0, 0)->text(), QStringLiteral("[..]"));
    QVERIFY(rig.idle());
    prompts.asked.clear();
    QTRY_VERIFY(rig.clickPc(file));
    QTest::mouseClick(ui->sendFileToDevice, Qt::LeftButton);
    QTRY_VERIFY(ui->abortFSOperate->isEnabled());
    QTest::mouseClick(ui->abortFSOperate, Qt::LeftButton);
    QTRY_COMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().text, QStringLiteral("Запись файла прервана: файл в терминале неполный."));
    QVERIFY(rig.idle());
    QVERIFY(QFileInfo(rig.mirrored(QStringLiteral("/flash/long.bin"))).size() < 4 * 1024 * 1024);
    QVERIFY(ui->sendFileToDevice->isEnabled());
    // The folder is listed again: the part the tracker holds shows, with its size.
    QTRY_VERIFY(rig.rowOf(QStringLiteral("long.bin")) > 0);
    const qint64 part = QFileInfo(rig.mirrored(QStringLiteral("/flash/long.bin"))).size();
    const QString sizeText = part < 1024 ? QString::number(part) + QStringLiteral(" байт")
                             : part < 1024 * 1024
                                 ? QString::number(part / 1024.0, 'f', 2) + QStringLiteral(" Кб")
                                 : QString::number(part / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" Мб");
    QCOMPARE(ui->deviceFs->item(rig.rowOf(QStringLiteral("long.bin")), 2)->text(), sizeText);
}

// "< Получить" over a PC file of the same name, answered Yes: the old file
// stays until the tracker's has come whole and takes its name in one move,
// so a read stopped half-way leaves it as it was. Into a folder without one,
// a stopped read keeps what came, and No (append) goes on from there.
void TestFilesWindow::receivingOverAFileKeepsItUntilWhole()
{
    QTemporaryDir fixtures;
    const QByteArray content = QByteArray("tracker file ").repeated(1000);
    const QString fixtureFile = fixtures.filePath(QStringLiteral("files.txt"));
    QVERIFY(writeFile(fixtureFile, "@file /flash/long.txt " + content + "\n"));
    PromptScript prompts;
    // Each block answered late enough for the stop to come in the middle.
    FilesRig rig({QStringLiteral("--fixture"), fixtureFile, QStringLiteral("--latency-of"), QStringLiteral("RdFile=50")});
    QVERIFY(rig.start());
    QVERIFY(rig.enterFilesPage());
    MainWindowForm *ui = rig.ui();
    rig.openRow(QStringLiteral("flash"));
    QTRY_VERIFY(rig.rowOf(QStringLiteral("long.txt")) > 0);
    const QString onTracker = rig.mirrored(QStringLiteral("/flash/long.txt"));
    QTRY_VERIFY(QFile::exists(onTracker));

    QDir pcDir(rig.pc.path());
    QVERIFY(pcDir.mkpath(QStringLiteral("back")));
    const QString back = pcDir.filePath(QStringLiteral("back"));
    const QString local = QDir(back).filePath(QStringLiteral("long.txt"));
    const QString oldCopy = pcDir.filePath(QStringLiteral("old copy"));
    QVERIFY(writeFile(local, "the old file") && writeFile(oldCopy, "the old file"));
    // Stopped (when `stop`) once the abort button is there and `begun`
    // holds: the stop comes in the middle of the file.
    const auto receive = [&](Prompt::Button answer, bool stop, const std::function<bool()> &begun = {}) {
        prompts.answers = {answer};
        QVERIFY(rig.clickPc(back));
        rig.pressRow(QStringLiteral("long.txt"));
        QVERIFY(ui->reciveFileFromDevice->isEnabled());
        QTest::mouseClick(ui->reciveFileFromDevice, Qt::LeftButton);
        if (stop) {
            QTRY_VERIFY(ui->abortFSOperate->isEnabled() && (!begun || begun()));
            QTest::mouseClick(ui->abortFSOperate, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(rig.idle() && !ui->abortFSOperate->isEnabled(), 15000);
    };
    const auto othersInBack = [&back] {
        return QDir(back).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };

    receive(Prompt::Yes, true);
    QVERIFY(sameFiles(oldCopy, local));
    QCOMPARE(othersInBack(), QStringList{QStringLiteral("long.txt")});

    FolderEvents events(back);
    QVERIFY(events.isWatching());
    receive(Prompt::Yes, false);
    QVERIFY(sameFiles(onTracker, local));
    QCOMPARE(events.take(QStringLiteral("long.txt")), QStringList{QStringLiteral("moved in long.txt")});
    QCOMPARE(othersInBack(), QStringList{QStringLiteral("long.txt")});

    QVERIFY(QFile::remove(local));
    // Stopped once the progress shows the first blocks in.
    receive(Prompt::Yes, true, [ui] { return ui->progressBar->value() > 0; });
    const qint64 part = QFileInfo(local).size();
    QVERIFY2(part > 0 && part < content.size(), qPrintable(QString::number(part)));
    receive(Prompt::No, false);
    QVERIFY(sameFiles(onTracker, local));
}

QTEST_MAIN(TestFilesWindow)
#include "tst_fileswindow.moc"
