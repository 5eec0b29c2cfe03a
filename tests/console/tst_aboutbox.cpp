// The frame's small buttons on the window: the about box (versions, change
// list link, hidden picture, language switch), the help button with its
// manuals and the QR-code service, the logo and the beacon UUID. Openings go
// through the opener seam, boxes through the prompt seam.
#include "consolewindow.h"
#include "promptscript.h"
#include "trackerwindow.h"
#include "userinput.h"

#include "config/configcontroller.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "online/viewchangelogform.h"
#include "shell/aboutcontroller.h"
#include "shell/aboutform.h"
#include "shell/consolecontroller.h"
#include "shell/modelsetupcontroller.h"
#include "services/opener.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QTcpServer>
#include <QtTest>

namespace {

AboutController *aboutOf(const MainWindow &window)
{
    return window.controller<AboutController>();
}

// Records what the program asks the desktop to open.
struct OpenedUrls
{
    OpenedUrls()
    {
        // The handler captures this, so the destructor has to take it out again: left in place, it
        // would append to the list of a dead object. It reports success without reaching the
        // desktop.
        Opener::setHandler([this](const QUrl &url) {
            urls.append(url);
            return true;
        });
    }
    ~OpenedUrls() { Opener::setHandler({}); }
    QList<QUrl> urls;
};

// Feeds the window an identity as if a tracker had reported it; only the code (third field) and
// the model (fourth) vary. The PromptScript lives just for this call, so a warning raised here
// does not show up in a script the test sets up later.
void identify(MainWindow &window, const QString &code, const QString &model)
{
    const QString identity[6] = {"3.2.9", "CAN RS485", code, model, "", ""};
    PromptScript quiet; // an unknown model's warning
    window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
}

// Creates a small file whose modification time lies ageSeconds in the past: 3600 makes it an hour
// old, 0 makes it current. A failed QVERIFY leaves only this helper, not the calling test.
void makeFile(const QString &path, int ageSeconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    // The bytes must be on disk before the time is set. A write still buffered would go out on
    // closing and renew the modification time.
    file.flush();
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// A settings file that cannot be opened gives an empty array, the same as an empty one.
QByteArray settingsBytes()
{
    QFile file(AppPaths::settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set again before each test, because some tests point this variable at a temporary folder
        // that is gone once they end.
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        // Deleting the whole file, not just the language key, keeps server addresses and other
        // values written by one test out of the next.
        QFile::remove(AppPaths::settingsFile());
        writeSetting("Language", "lang", "ru");
    }

    void aboutBoxShowsVersionsAndLinksTheChangeList();
    void aboutButtonKeepsOneBox();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void fourQuickPressesShowThePicture();
    void languageSwitchTranslatesAndRemembers();
    void missingTranslationLeavesRussian();
    void helpOpensTheNewestManualOrTheFolder_data();
    void helpOpensTheNewestManualOrTheFolder();
    void helpWithoutManualAsksTheService();
    void logoAndUuid();
};

void TestAboutBox::aboutBoxShowsVersionsAndLinksTheChangeList()
{
    auto window = quietWindow();
    QTest::mouseClick(window->form()->aboutButton, Qt::LeftButton);
    AboutForm *box = aboutOf(*window)->aboutForm();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->size(), QSize(318, 175));
    QVERIFY(!box->isModal());

    const QString text = box->findChild<QLabel *>("aboutText")->text();
    const QString version = AboutController::appVersionText();
    // Exactly one space separates month and day here, so a single-digit day padded with a second
    // space, the way __DATE__ gives it, would not match.
    QVERIFY2(QRegularExpression("^3\\.9\\.6 \\([A-Z][a-z]{2} \\d{1,2} \\d{4}\\)$").match(version).hasMatch(),
             qPrintable(version));
    QVERIFY(text.startsWith("Конфигуратор абонентских терминалов Орвик7XX.<br>Версия " + version));
    QVERIFY(text.contains("<A HREF='changelog'>история версий</A>"));
    QVERIFY(text.contains("Версия базы CAN " + window->controller<ModelSetupController>()->canBaseVersionText()));

    auto *languages = box->findChild<QComboBox *>("languageComboBox");
    QCOMPARE(languages->count(), 3);
    QCOMPARE(languages->itemData(0).toString(), QString("ru"));
    QCOMPARE(languages->itemData(1).toString(), QString("en"));
    QCOMPARE(languages->itemData(2).toString(), QString("es"));
    QCOMPARE(languages->currentIndex(), 0);

    // The link shows the program's own change list and closes the box.
    QVERIFY(UserInput::clickLink(box->findChild<QLabel *>("aboutText"), "changelog"));
    auto *changelog = window->findChild<ViewChangelogForm *>();
    QVERIFY(changelog && changelog->isVisible());
    QVERIFY(changelog->shownText().contains("3.9.6"));
    // The box goes away through the event loop, so its end is waited for. From here on the box
    // pointer must not be used.
    QTRY_VERIFY(!aboutOf(*window)->aboutForm());

    // OK and the close button end the box too.
    for (const char *button : {"okPushButton", "closeAboutFormButton"}) {
        // Each pass needs a box of its own, since the button pressed in the pass before has ended
        // the last one.
        aboutOf(*window)->aboutShow();
        QTest::mouseClick(aboutOf(*window)->aboutForm()->findChild<QPushButton *>(button), Qt::LeftButton);
        QTRY_VERIFY(!aboutOf(*window)->aboutForm());
    }
}

// Pressed again while the box is open, the button brings that box forward
// instead of stacking another one on it.
void TestAboutBox::aboutButtonKeepsOneBox()
{
    auto window = quietWindow();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window->form()->aboutButton, Qt::LeftButton);
    // Counts the real child objects: aboutForm() returns one pointer, so it could not show a
    // second box stacked on the first.
    QCOMPARE(window->findChildren<AboutForm *>().size(), 1);
    AboutForm *box = aboutOf(*window)->aboutForm();
    QVERIFY(box && box->isVisible());
    QTest::mouseClick(box->findChild<QPushButton *>("okPushButton"), Qt::LeftButton);
    // Waits until the old box is really gone. Otherwise the count of 1 at the end could be that
    // box and not a newly opened one.
    QTRY_VERIFY(window->findChildren<AboutForm *>().isEmpty());
    QTest::mouseClick(window->form()->aboutButton, Qt::LeftButton);
    QCOMPARE(window->findChildren<AboutForm *>().size(), 1);
}

// Qt's own texts (the buttons of a question, the file dialogs) come in the
// window's language, from the system's translations of Qt.
void TestAboutBox::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("ru") << "ru" << "&Да" << "&Нет" << "Перейти к:";
    QTest::newRow("es") << "es" << "&Sí" << "&No" << "Ver en:";
    QTest::newRow("en") << "en" << "&Yes" << "&No" << "Look in:";
}

void TestAboutBox::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, lookIn);
    auto window = quietWindow();
    // Makes the switch a real change in every row: "ru" is reached from "en", while "en" and "es"
    // are reached from "ru". Translations of the language before must therefore be replaced, not
    // merely never loaded.
    aboutOf(*window)->changeLanguage(language == "ru" ? "en" : "ru"); // from another language
    aboutOf(*window)->changeLanguage(language);
    // Built only after the switch, because the standard buttons get their texts when they are
    // created. The box is never shown.
    QMessageBox question(QMessageBox::Question, "t", "t", QMessageBox::Yes | QMessageBox::No, window.get());
    QCOMPARE(question.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(question.button(QMessageBox::No)->text(), no);
    // Asks the installed translators for the dialog's own text directly, so no file dialog has to
    // open. For English the source text itself is expected.
    QCOMPARE(QFileDialog::tr("Look in:"), lookIn);
}

// Presses as a user's hand makes them: a quick second press of a pair comes
// as a double click, then its release.
void pressQuickPair(QWidget *spot)
{
    QTest::mousePress(spot, Qt::LeftButton);
    QTest::mouseRelease(spot, Qt::LeftButton);
    QTest::mouseDClick(spot, Qt::LeftButton);
    QTest::mouseRelease(spot, Qt::LeftButton);
}

void TestAboutBox::fourQuickPressesShowThePicture()
{
    Clock::setScale(0.05);
    auto window = quietWindow();
    aboutOf(*window)->aboutShow();
    AboutForm *box = aboutOf(*window)->aboutForm();
    auto *spot = box->findChild<QLabel *>("hidenLabel");
    // Looks the picture up afresh on each call, as it comes and goes during the test; null means
    // it is not there.
    auto picture = [box] { return box->findChild<QDialog *>("hiddenPictureBox"); };
    // The spy exists before the first press, so that no timeout of the press timer goes unseen.
    QSignalSpy pauseOver(box->findChild<QTimer *>("pressTimer"), &QTimer::timeout);

    // Three presses, a pause longer than the interval, one more: nothing.
    pressQuickPair(spot);
    QTest::mousePress(spot, Qt::LeftButton);
    QTest::mouseRelease(spot, Qt::LeftButton);
    // Three presses have been made. Once the timer has run out, the next press has to count as the
    // first of a new series, not as the fourth.
    QVERIFY(pauseOver.wait());
    QTest::mousePress(spot, Qt::LeftButton);
    QTest::mouseRelease(spot, Qt::LeftButton);
    QVERIFY(!picture());
    // Lets the single press expire as well. Still counted, it would make the two pairs below five
    // presses, and the picture would be due one press too early.
    QVERIFY(pauseOver.wait());

    // Two quick pairs: the picture, 400 x 400, centred on the box.
    pressQuickPair(spot);
    pressQuickPair(spot);
    QVERIFY(picture());
    QCOMPARE(picture()->size(), QSize(400, 400));
    QCOMPARE(picture()->geometry().center(), box->geometry().center());
    auto *shown = picture()->findChild<QLabel *>();
    QVERIFY(shown);
    QCOMPARE(shown->pixmap(Qt::ReturnByValue).size(), QSize(400, 400));
    // Nothing is clicked here: the picture has to close by itself.
    QTRY_VERIFY(!picture());
    Clock::setScale(1);
}

// The language changes while a configuration is loaded: nothing counts as an
// edit, the setting is written only when the code changes.
void TestAboutBox::languageSwitchTranslatesAndRemembers()
{
    TrackerWindow rig;
    QVERIFY(rig.open());
    std::unique_ptr<MainWindow> &window = rig.window;
    window->controller<StatusPollController>()->setSurvey(false);
    // The configuration is read from the simulated tracker first, which takes a while, hence the
    // long timeout.
    QTRY_COMPARE_WITH_TIMEOUT(window->state(), DEV_READY, 30000);
    window->controller<UsbDiscoveryController>()->searchTimer()->stop();
    ConfigController *config = window->controller<ConfigController>();
    // Without a loaded configuration the later hasChanges() checks would prove little, so the copy
    // must hold something before the language changes.
    QVERIFY(!config->readCopy().isEmpty());
    QVERIFY(!config->hasChanges());

    aboutOf(*window)->aboutShow();
    AboutForm *box = aboutOf(*window)->aboutForm();
    auto *languages = box->findChild<QComboBox *>("languageComboBox");
    // Chosen through the list, as a user would, with the box open. The box must therefore
    // translate its own texts in place, not only those of the window behind it.
    languages->setCurrentIndex(languages->findData("en"));
    QCOMPARE(window->currentLanguage(), QString("en"));
    QCOMPARE(readSetting("Language", "lang").toString(), QString("en"));
    QCOMPARE(window->form()->sendCommand->text(), QString("Send"));
    QCOMPARE(window->controller<ConsoleController>()->action(ConsoleController::Save)->text(), QString("Save to file"));
    QVERIFY(box->findChild<QLabel *>("aboutText")->text().startsWith("Orvik7XX tracker configurator.<br>Version "));
    QCOMPARE(box->findChild<QLabel *>("aboutFormTitleLabel")->text(), QString("    About"));

    // The same language again: translated anew, the settings file untouched.
    const QByteArray before = settingsBytes();
    // The time is compared as well as the bytes, because rewriting the same contents would leave
    // the bytes equal.
    const QDateTime written = QFileInfo(AppPaths::settingsFile()).lastModified();
    // Lets the clock move on, so that a rewrite would get a different modification time.
    QTest::qWait(20);
    // Called directly because choosing the current entry again in the list changes no index and so
    // emits no change signal.
    aboutOf(*window)->changeLanguage("en");
    QCOMPARE(settingsBytes(), before);
    QCOMPARE(QFileInfo(AppPaths::settingsFile()).lastModified(), written);

    languages->setCurrentIndex(languages->findData("es"));
    QCOMPARE(window->form()->sendCommand->text(), QString("Enviar"));
    QCOMPARE(readSetting("Language", "lang").toString(), QString("es"));
    QVERIFY(!config->hasChanges());

    // Russian has no translation file: the source texts come back.
    languages->setCurrentIndex(languages->findData("ru"));
    QCOMPARE(window->form()->sendCommand->text(), QString("Отправить"));
    QCOMPARE(window->controller<ConsoleController>()->action(ConsoleController::Save)->text(),
             QString("Сохранить в файл"));
    QVERIFY(!config->hasChanges());
}

void TestAboutBox::missingTranslationLeavesRussian()
{
    auto window = quietWindow();
    QTemporaryDir shipped;
    QVERIFY(QDir(shipped.path()).mkdir("translations"));
    // Only English is copied, so Spanish has no translation to load from this folder.
    QVERIFY(QFile::copy(TEST_BINARY_DIR "/translations/en.qm", shipped.filePath("translations/en.qm")));
    qputenv("ORVIK7XX_DATA_DIR", shipped.path().toUtf8());

    PromptScript prompts;
    // English comes first for two reasons: it shows that the new folder is in use, and it gives
    // the failed switch something to undo. If the texts stayed English afterwards, the old
    // translator would still be installed.
    window->applyLanguage("en");
    QCOMPARE(window->form()->sendCommand->text(), QString("Send"));
    aboutOf(*window)->changeLanguage("es"); // es.qm is not there
    QCOMPARE(window->form()->sendCommand->text(), QString("Отправить"));
    QCOMPARE(window->controller<ConsoleController>()->action(ConsoleController::Clear)->text(),
             QString("Очистить лог"));
    // The chosen code is kept although the texts fell back to Russian, and the user is not asked
    // or warned.
    QCOMPARE(window->currentLanguage(), QString("es"));
    QVERIFY(prompts.asked.isEmpty());
}

void TestAboutBox::helpOpensTheNewestManualOrTheFolder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("opened"); // a file of the help folder, or "" for the folder itself
    QTest::newRow("703 in English: the newer of two") << "703" << "Orvik703" << "Orvik703_new_en.pdf";
    QTest::newRow("715: the 71X family") << "715" << "Orvik715" << "Orvik71X_guide_en.pdf";
    QTest::newRow("Brant704") << "Brant704B" << "Brant704" << "Brant704_guide_en.pdf";
    QTest::newRow("705: the folder") << "705" << "Orvik705" << "";
    QTest::newRow("no tracker: the folder") << "" << "" << "";
    // Read as a file pattern, "7*3" would match "703" and open a manual. The folder is expected
    // instead, so the code's characters must not act as wildcards.
    QTest::newRow("a wildcard never widens the pattern") << "7*3" << "Orvik703" << "";
}

void TestAboutBox::helpOpensTheNewestManualOrTheFolder()
{
    QFETCH(QString, code);
    QFETCH(QString, model);
    QFETCH(QString, opened);

    auto window = quietWindow();
    window->applyLanguage("en");
    QTemporaryDir shipped;
    const QString help = shipped.filePath("help");
    QVERIFY(QDir().mkpath(help));
    makeFile(help + "/Orvik703_old_en.pdf", 3600);
    makeFile(help + "/Orvik703_new_en.pdf", 60);
    // The newest file of all, but in Russian. The window is in English, so the 60-second-old
    // English manual has to win over both this one and the hour-old one.
    makeFile(help + "/Orvik703_newest_ru.pdf", 0);
    makeFile(help + "/Orvik71X_guide_en.pdf", 0);
    makeFile(help + "/Brant704_guide_en.pdf", 0);
    qputenv("ORVIK7XX_DATA_DIR", shipped.path().toUtf8());
    // With an empty code no identity is set, which is the state before any tracker has been
    // connected.
    if (!code.isEmpty())
        identify(*window, code, model);

    OpenedUrls desktop;
    PromptScript prompts;
    UserInput::click(window->form()->helpButton);
    QCOMPARE(desktop.urls.size(), 1);
    // An empty expected name stands for the help folder itself. The complete list of openings was
    // checked just before, so nothing else was opened alongside.
    QCOMPARE(desktop.urls.at(0), QUrl::fromLocalFile(opened.isEmpty() ? help : help + "/" + opened));
    QVERIFY(prompts.asked.isEmpty());
}

// No manual of the model: the QR-code service when the internet answers (the
// update host, here a local server), else a warning.
void TestAboutBox::helpWithoutManualAsksTheService()
{
    // The server only listens and never sends a reply, so being able to connect must be enough to
    // count as an answer. The system picks a free port, which is then written to the settings.
    QTcpServer updateHost;
    QVERIFY(updateHost.listen(QHostAddress::LocalHost));
    writeSetting("UpdateServer", "IP", "127.0.0.1");
    writeSetting("UpdateServer", "Port", updateHost.serverPort());
    writeSetting("App", "QrServiceUrl", "http://127.0.0.1:9/device");

    auto window = quietWindow();
    QTemporaryDir shipped;
    // The help folder exists but is empty, unlike in the test before, where it held manuals of
    // other models and was opened itself.
    QVERIFY(QDir(shipped.path()).mkdir("help"));
    qputenv("ORVIK7XX_DATA_DIR", shipped.path().toUtf8());
    identify(*window, "703", "Orvik703");
    // The serial number contains characters that have a meaning in a query. Left unescaped, "&x=1"
    // would become a parameter of its own and sn would read back as "AVL12".
    window->form()->snLabel->setText("AVL12&x=1");
    window->form()->imei_lbl->setText("356938035643809");

    OpenedUrls desktop;
    PromptScript prompts;
    UserInput::click(window->form()->helpButton);
    // The update host is asked first and answers through the event loop, so the opening comes some
    // time after the click.
    QTRY_COMPARE(desktop.urls.size(), 1);
    const QUrl page = desktop.urls.at(0);
    QCOMPARE(page.toString(QUrl::RemoveQuery), QString("http://127.0.0.1:9/device"));
    const QUrlQuery query(page);
    QCOMPARE(query.queryItemValue("dev_type", QUrl::FullyDecoded), QString("703"));
    QCOMPARE(query.queryItemValue("sn", QUrl::FullyDecoded), QString("AVL12&x=1"));
    QCOMPARE(query.queryItemValue("indef", QUrl::FullyDecoded), QString("356938035643809"));
    QVERIFY(prompts.asked.isEmpty());

    // Nobody answers any more.
    updateHost.close();
    // Same click, but the closed port refuses the connection. The warning takes the place of a
    // second opening, which is why the number of openings must still be 1 at the end.
    UserInput::click(window->form()->helpButton);
    QTRY_COMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).kind, Prompt::Kind::Warning);
    QCOMPARE(prompts.asked.at(0).title, QString("Справка"));
    QCOMPARE(prompts.asked.at(0).text, QString("Отсутствует файл справки."));
    QCOMPARE(desktop.urls.size(), 1);
}

void TestAboutBox::logoAndUuid()
{
    auto window = quietWindow();
    OpenedUrls desktop;
    QTest::mouseClick(window->form()->logo_button, Qt::LeftButton);
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(settingValue("App", "MakerSiteUrl").toString())});
    // If the setting were unset, both sides of the comparison above would be empty and equal; this
    // check rules that out.
    QVERIFY(!desktop.urls.at(0).isEmpty());

    QLineEdit *uuid = window->form()->bleIdBeaconUuidLineEdit;
    QTest::mouseClick(window->form()->genUuidPushButton, Qt::LeftButton);
    const QString first = uuid->text();
    // The groups of 8, 4, 4, 4 and 12 digits must be in upper case; a UUID in lower case or in
    // braces would fail.
    QVERIFY2(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$").match(first).hasMatch(),
             qPrintable(first));
    QTest::mouseClick(window->form()->genUuidPushButton, Qt::LeftButton);
    // A second press replaces the value with a new one, so the UUID is neither fixed nor kept from
    // the first press.
    QVERIFY(uuid->text() != first);
}

// The tests click real widgets, so they need the QApplication that this macro creates.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
