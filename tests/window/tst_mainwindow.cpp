// The main window as a whole: start-up order, wiring, the link-state
// display over every state, navigation, reset, closing and waits.
#include "app/programwindow.h"
#include "catalogue/db_worker.h"
#include "config/configcontroller.h"
#include "core/settings.h"
#include "files/fsbrowsercontroller.h"
#include "services/fsrequestrouter.h"
#include "form/mainwindowform.h"
#include "fuel/tankcalibrationcontroller.h"
#include "commands/deviceinterface.h"
#include "monitor/blescancontroller.h"
#include "monitor/livestatuscontroller.h"
#include "monitor/statuspollcontroller.h"
#include "online/firmwareupdatecontroller.h"
#include "shell/commandhistory.h"
#include "shell/consolecontroller.h"
#include "shell/deviceactionscontroller.h"
#include "shell/formstyles.h"
#include "core/clock.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "faketransport.h"
#include "promptscript.h"
#include "readywindow.h"
#include "simtracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// QVariant must know a pointer type before it can hold it, and QSignalSpy keeps signal arguments
// as QVariant. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace below; initTestCase adds the run-time registration.
Q_DECLARE_METATYPE(QJsonObject *)

namespace {

// No device search and no polling while a test drives the window.
void quiet(MainWindow &window)
{
    // Goes through the controllers' own switches: the search timer is stopped and the survey
    // turned off. The link states a test sees then come from its own setGlobalState calls, its
    // emitted signals or the transport it attached.
    window.controller<UsbDiscoveryController>()->searchTimer()->stop();
    window.controller<StatusPollController>()->setSurvey(false);
}

// A Qt message handler is a plain function and cannot capture a test's locals, so handler and test
// meet in this static list. It grows until somebody clears it, which a test has to do before
// installing the handler.
QStringList &capturedLog()
{
    static QStringList lines;
    return lines;
}

// While this handler is installed, messages land in the list and are not passed on to the handler
// that was there before. Type and context are dropped, since the test compares the text alone.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog().append(message);
}

// Builds the program's own window type but hands it out as MainWindow, already quiet. The caller
// owns it, and as the program has one window at a time, a local pointer that ends with the test
// function makes room for the next test's window.
std::unique_ptr<MainWindow> makeWindow()
{
    auto window = std::make_unique<ProgramWindow>();
    quiet(*window);
    return window;
}

// A QLabel keeps a pixmap and not the path it came from, so the expected icon is rendered again
// and the pixels are compared. The size has to be the one the window renders at; with another size
// the same icon would count as different.
bool showsIcon(const QLabel *label, const QString &path)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QIcon(path).pixmap(24, 8).toImage();
}

// What the window shows after a state, starting from a ready window.
struct Expectation
{
    // The key by which stateDisplay_data finds the row. The place of a row in the table has no
    // meaning, but two rows with the same state would leave the earlier one unused.
    DevStates state;
    // The state the window is in once setGlobalState has returned, which need not be the one
    // passed in: DEV_PIN_SET_OK falls through to 2, the number of DEV_READY, and DEV_RELOAD ends
    // as 0, like DEV_DISCONNECTED. As these are plain numbers, a value inserted into the middle of
    // the enum shows up here too.
    int finalState;
    const char *text;     // nullptr: the ready line stays
    const char *icon;     // nullptr: the green icon stays
    // Every control a state switches: the exchange controls (readConfig restart
    // extraSend saveFile refresh terminalMenu), then eraseMem updateFw
    // writeConfig remCfg btCfg. A ready window has no firmware to offer.
    const char *controls;
};

// Plain UTF-8 arrays, so that the table below needs no QString built at start-up; stateDisplay
// decodes them with fromUtf8. This one is also what a row with a null text is compared with.
const char kReady[] = "Терминал подключен";
const char kWaiting[] = "Ожидание подключения терминала";
const char kGrey[] = ":pict/svg/gray.svg";
const char kYellow[] = ":pict/svg/yellow.svg";
const char kRed[] = ":pict/svg/red.svg";

// To read a row, take DEV_READ_ERROR with "110111 10111": the third digit turns extraSend off and
// the eighth turns updateFw off, while the other nine controls stay on. The state stays 6, with
// its own text and the red icon. A new value of DevStates needs a row here, or its stateDisplay
// row fails.
const Expectation kExpectations[] = {
    {DEV_DISCONNECTED, 0, kWaiting, kGrey, "000111 00011"},
    {DEV_CONNECTED, 1, kReady, nullptr, "111111 10111"},
    {DEV_READY, 2, kReady, nullptr, "111111 10111"},
    // During an exchange the controls of the actions that would cross it are
    // off too (shell/linkactions.h): the write during a read or a history
    // read, the save (it reads the script) during a write. Before, they stayed
    // on and their lines went out between the exchange's.
    {DEV_READ_CONFIG, 3, "Считывание конфигурации", kYellow, "000000 00011"},
    {DEV_READ_STATUS, 4, nullptr, nullptr, "111111 10111"},
    {DEV_WRITE_CONFIG, 5, "Запись конфигурации", kYellow, "000000 00011"},
    {DEV_READ_ERROR, 6, "Ошибка чтения конфигурации", kRed, "110111 10111"},
    // A stopped write is an error that offers a new read, not "ready".
    {DEV_WRITE_ERROR, 7, "Ошибка записи конфигурации", kRed, "110111 10011"},
    {DEV_NOT_RESPOND, 8, "Терминал не отвечает", kRed, "110111 10111"},
    {DEV_AUTH_ERROR, 9, "Ошибка авторизации", kRed, "111111 10111"},
    {DEV_RELOAD, 0, kWaiting, kGrey, "000101 00011"},
    {DEV_PIN_SET_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_PIN_SET_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_PIN_DISABLE_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_PIN_DISABLE_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_PASS_CHANGE_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_PASS_CHANGE_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_FILE_READ, 17, "Чтение файла", kYellow, "000000 00011"},
    {DEV_FILE_WRITE, 18, "Запись файла", kYellow, "000000 00011"},
    {DEV_FILE_READ_END, 2, kReady, nullptr, "111111 10111"},
    {DEV_FILE_WRITE_END, 2, kReady, nullptr, "111111 10111"},
    {DEV_FILE_READ_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_FILE_WRITE_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_APP_UPDATE, 24, "Загрузка обновления", kYellow, "000000 00011"},
    {DEV_FS_LOGIN_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_FS_LOGOUT_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_REMOTE_CONNECTED, 27, nullptr, nullptr, "111111 10111"},
    {DEV_REMOTE_NOT_REGISTERED, 28, nullptr, nullptr, "111111 10111"},
    {DEV_REMOTE_BUSY, 29, nullptr, nullptr, "111111 10111"},
    {DEV_REMOTE_SERVER_UNAVAILABLE, 30, nullptr, nullptr, "111111 10111"},
    {DEV_REMOTE_NOT_RESPOND, 31, nullptr, nullptr, "111111 10111"},
    {DEV_REMOTE_EXCHANGE_ERROR, 32, nullptr, nullptr, "111111 10111"},
    {DEV_REMCFG_ENABLE_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_REMCFG_ENABLE_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_REMCFG_DISABLE_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_REMCFG_DISABLE_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_FLS_SET_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_FLS_SET_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_HISTORY_READ, 40, nullptr, nullptr, "000000 00011"},
    {DEV_BT_SEARCH, 41, "Поиск Bluetooth терминалов...", kYellow, "111111 10101"},
    {DEV_BT_SEARCH_END, 42, "Поиск Bluetooth терминалов завершён", kGrey, "111111 10111"},
    {DEV_BT_CONNECTING, 43, "Подключение к bluetooth терминалу...", kYellow, "111111 10101"},
    {DEV_BT_CONNECTED, 44, nullptr, nullptr, "111111 10111"},
    {DEV_BT_DISCONNECTED, 0, kWaiting, kGrey, "000111 00011"},
    {DEV_BT_CONNECT_ERROR, 0, kWaiting, kGrey, "000111 00011"},
    {DEV_BT_NOT_FOUND, 47, "Bluetooth терминалы не найдены", kGrey, "111111 10111"},
    {DEV_SCRIPT_WRITE_END, 48, nullptr, nullptr, "111111 10111"},
    // A removal no feature waits for (the partial file of a failed upload) ends ready.
    {DEV_FILE_REMOVED, 2, kReady, nullptr, "111111 10111"},
    {DEV_SCRIPT_RUNNING, 2, kReady, nullptr, "111111 10111"},
    {DEV_SCRIPT_RUN_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_SCRIPT_STOPPED, 2, kReady, nullptr, "111111 10111"},
    {DEV_SCRIPT_STOP_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_FLS_FW_WRITE_END, 54, nullptr, nullptr, "111111 10111"},
    {DEV_FLS_FW_WRITE_ERROR, 55, nullptr, nullptr, "111111 10111"},
    {DEV_FLS_FW_CHECK_ERROR, 56, nullptr, nullptr, "111111 10111"},
    {DEV_FLS_FW_UPDATE_OK, 57, nullptr, nullptr, "111111 10111"},
    {DEV_FLS_FW_UPDATE_ERROR, 58, nullptr, nullptr, "111111 10111"},
    {DEV_BLE_SCAN_STARTED, 2, kReady, nullptr, "111111 10111"},
    {DEV_BLE_SCAN_START_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_BLE_RECORD_READ, 61, nullptr, nullptr, "111111 10111"},
    {DEV_BLE_SCAN_STOPPING, 62, nullptr, nullptr, "111111 10111"},
    {DEV_BLE_SCAN_STOPPED, 2, kReady, nullptr, "111111 10111"},
    {DEV_BLE_SCAN_STOP_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_CAN_SCAN_STARTED, 2, kReady, nullptr, "111111 10111"},
    {DEV_CAN_SCAN_STOPPED, 2, kReady, nullptr, "111111 10111"},
    {DEV_EXTRA_PACK_SENT, 2, kReady, nullptr, "111111 10111"},
    {DEV_DDD_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_DDD_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_SNAPSHOT_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_SNAPSHOT_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_POSITION_CALIB_DONE, 2, kReady, nullptr, "111111 10111"},
    {DEV_INCLINE_CALIB_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_INCLINE_CALIB_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_GEOFENCE_WRITE_END, 2, kReady, nullptr, "111111 10111"},
    {DEV_GEOFENCE_WRITE_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_CAN_BASE_LOAD_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_CAN_BASE_LOAD_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_CAN_AUTODETECT_STARTED, 2, kReady, nullptr, "111111 10111"},
    {DEV_CAN_AUTODETECT_STOPPED, 2, kReady, nullptr, "111111 10111"},
    {DEV_TAMPER_RESET_OK, 2, kReady, nullptr, "111111 10111"},
    {DEV_TAMPER_RESET_ERROR, 2, kReady, nullptr, "111111 10111"},
    // The capture holds the link: what would cross it is off until it ends.
    {DEV_CAN_LOG_STARTED, 87, nullptr, nullptr, "000011 00011"},
    {DEV_CAN_LOG_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_HISTORY_NOT_FOUND, 2, kReady, nullptr, "111111 10111"},
    {DEV_REMOTE_UPDATE_SENT, 2, kReady, nullptr, "111111 10111"},
};

// Boxes each state asks (title of the first box), when it asks one.
const QHash<int, QString> &expectedBoxTitles()
{
    // Built on the first call and shared by the rows after it. A state without an entry is not
    // checked for boxes at all, so its absence here does not say that it asks nothing.
    static const QHash<int, QString> titles = {
        {DEV_RELOAD, QStringLiteral("Перезагрузка")},
        {DEV_PIN_SET_OK, QStringLiteral("Установка PIN")},
        {DEV_PASS_CHANGE_ERROR, QStringLiteral("Смена пароля")},
        {DEV_FILE_WRITE_ERROR, QStringLiteral("Запись файла")},
        {DEV_REMOTE_BUSY, QStringLiteral("Удаленное конфигурирование")},
        {DEV_FLS_FW_WRITE_ERROR, QStringLiteral("Обновление прошивки ДУТ")},
        {DEV_BT_CONNECT_ERROR, QStringLiteral("Конфигурирование по Bluetooth")},
        {DEV_CAN_LOG_ERROR, QStringLiteral("Ошибка")},
        {DEV_HISTORY_NOT_FOUND, QStringLiteral("Поиск")},
    };
    return titles;
}

QString controlsOf(const MainWindowForm *ui)
{
    QString bits;
    // The order of this list is the order of the digits in Expectation::controls; moving a control
    // means rewriting the strings of the table. The casts give the braced list one element type,
    // without which the loop would not compile.
    for (QWidget *control : {static_cast<QWidget *>(ui->readConfigButton), static_cast<QWidget *>(ui->restartButton),
                             static_cast<QWidget *>(ui->extraSendButton), static_cast<QWidget *>(ui->saveFileButton),
                             static_cast<QWidget *>(ui->refreshButton), static_cast<QWidget *>(ui->terminalMenu),
                             static_cast<QWidget *>(ui->eraseMemButton), static_cast<QWidget *>(ui->updateFwButton),
                             static_cast<QWidget *>(ui->writeConfigButton), static_cast<QWidget *>(ui->remCfgButton),
                             static_cast<QWidget *>(ui->btCfgButton)}) {
        // Puts the gap after the six exchange controls. It is added once: the text is six
        // characters long before the seventh control, then eight after the gap and that control's
        // digit, so the length 6 does not come back. Eleven controls give twelve characters.
        if (bits.size() == 6)
            bits += QLatin1Char(' ');
        // isEnabled() also takes the parents into account, so a control inside a disabled
        // container reads as 0 even if nobody switched the control itself.
        bits += control->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return bits;
}

// Gives the row numbers as text, so that a failed comparison of two lists prints them. Hidden
// means hidden by setHidden; a row that is merely scrolled out of view still counts as visible.
QStringList visibleRows(QListWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            rows << QString::number(row);
    }
    return rows;
}

} // namespace

// Most tests follow one pattern: makeWindow(), then setGlobalState(), changePage() or real clicks
// and keys, then a look at the form, the controllers and the state. PromptScript answers the
// message boxes in the order of its list and keeps what was asked in "asked". The data-driven
// tests stateDisplay and navigationRowsShowTheirPages keep their window from row to row instead of
// building a new one, so a row there must not rely on the window being fresh.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This runs before a window exists, so the language setting below is already in place when
        // the first window is constructed.
        REQUIRE_SHIPPED_FILES();
        // The texts compared below are the Russian source texts.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        qRegisterMetaType<QJsonObject *>();
    }

    // The program has one window: a window shared by the rows of one test
    // goes before the next test builds its own.
    void init()
    {
        // QtTest calls init() before each data row, so the name tells whether the next row still
        // belongs to the test that shares a window. Row after row of stateDisplay keeps
        // stateWindow; the first row of another test drops it. The QByteArray makes the
        // comparisons below compare characters, where a bare const char * would compare addresses.
        const QByteArray test = QTest::currentTestFunction();
        if (test != "stateDisplay")
            stateWindow.reset();
        if (test != "navigationRowsShowTheirPages")
            navigationWindow.reset();
    }

    void startLogsItsStepsInOrder()
    {
        // The list is shared and may hold lines of an earlier capture; a leftover line would spoil
        // the order check.
        capturedLog().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        {
            // The window has a block of its own because its destructor logs as well: the closing
            // message must arrive while the capturing handler is still installed.
            ProgramWindow window;
        }
        qInstallMessageHandler(previous);
        const QStringList steps{QStringLiteral("Configurator settings read OK!"),
                                QStringLiteral("Variables init OK!"), QStringLiteral("Clear labels OK!"),
                                QStringLiteral("Pre init OK!"),
                                QStringLiteral("App constructor end, start enumerate devices...")};
        // Starting at -1 makes one check do two jobs. A step that was not logged gives indexOf -1,
        // and -1 > -1 fails just as a step logged too early does. Here indexOf on a list wants the
        // whole line to be equal, while filter() and contains() below accept a part of it.
        int last = -1;
        for (const QString &step : steps) {
            const int at = capturedLog().indexOf(step);
            QVERIFY2(at > last, qPrintable(step));
            last = at;
        }
        QVERIFY(!capturedLog().filter(QStringLiteral("Reset GUI OK!")).isEmpty());
        // The closing line has to be the last one captured, so a message logged later during the
        // window's teardown fails here.
        QVERIFY(capturedLog().last().contains(QStringLiteral("Configurator closed.")));
    }

    void timeZoneComboHoldsItsEntries()
    {
        auto window = makeWindow();
        auto *zones = window->findChild<QComboBox *>(QStringLiteral("timeZoneComboBox"));
        QVERIFY(zones);
        // Twelve offsets ahead of UTC, UTC itself and twelve behind it make 25 entries, with UTC
        // at index 12. The checks take both ends and the middle.
        QCOMPARE(zones->count(), 25);
        QCOMPARE(zones->itemText(0), QStringLiteral("UTC+12:00"));
        QCOMPARE(zones->itemData(12).toString(), QStringLiteral("0"));
        QCOMPARE(zones->itemText(24), QStringLiteral("UTC-12:00"));
        // Moves the choice away from UTC first, so that the reset has something to undo. The
        // second count catches a reset that fills the combo box again on top of its old entries.
        zones->setCurrentIndex(3);
        window->clearLabels(); // keeps the entries, selects UTC
        QCOMPARE(zones->count(), 25);
        QCOMPARE(zones->currentData().toString(), QStringLiteral("0"));
    }

    // The connections carry: a state from the link reaches the display, the
    // progress reaches the bar, and the catalogue answers at once.
    void linkSignalsReachTheWindow()
    {
        auto window = makeWindow();
        // The signal is emitted in the link's place and the result is read on the next line, with
        // no event loop between, so the connection has to be a direct one.
        emit window->link()->changeDeviceStatus(DEV_CONNECTED);
        QCOMPARE(window->state(), DEV_CONNECTED);
        // The maximum goes before the value, as in a real transfer: QProgressBar ignores a value
        // outside its range.
        emit window->link()->setProgress(7);
        emit window->link()->setProgressValue(3);
        QCOMPARE(window->form()->progressBar->maximum(), 7);
        QCOMPARE(window->form()->progressBar->value(), 3);
        QVERIFY(!window->findChild<DB_Worker *>()->getStatusBits().isEmpty());
    }

    // The read button is ready exactly when the tracker is: the link state
    // it reports (changeDeviceStatus, through the window's state display)
    // turns it off for a read and on again when the read has ended.
    void readButtonFollowsTheLinkState()
    {
        auto window = makeWindow();
        PromptScript prompts;
        SimTracker tracker;
        attachFakeTracker(*window, &tracker);
        window->link()->setDeviceConnected(true);
        // Polling is turned off again now that the link counts as connected. A status request sent
        // ahead of the read would become the first line the tracker received, and the last check
        // expects WHO there.
        window->controller<StatusPollController>()->setSurvey(false);
        QPushButton *read = window->form()->readConfigButton;
        window->setGlobalState(DEV_CONNECTED);
        QVERIFY(read->isEnabled());

        // The button as each state of the read leaves it.
        QList<QPair<DevStates, bool>> seen;
        // Direct slots run in the order they were connected. The window made its connection while
        // it was built, so by the time this lambda runs the display has handled the state, and the
        // pair holds the button as the user would find it.
        QObject::connect(window->link(), &DeviceInterface::changeDeviceStatus, read,
                         [&seen, read](DevStates state) { seen.append({state, read->isEnabled()}); });
        UserInput::click(read);
        // No event loop has run by the test's own hand since the click, so the read must have
        // reported its start during the click itself. The end of the read takes the tracker's
        // answers, hence the wait on the next line.
        QVERIFY(seen.contains(qMakePair(DEV_READ_CONFIG, false)));
        QTRY_VERIFY_WITH_TIMEOUT(window->isDeviceReady(), 60000);
        QCOMPARE(window->state(), DEV_READY);
        QVERIFY(read->isEnabled());
        QCOMPARE(tracker.received.first(), QStringLiteral("WHO"));
    }

    void enterInCommandLineClicksSend()
    {
        auto window = makeWindow();
        auto *cmdLine = window->findChild<QComboBox *>(QStringLiteral("cmdLine"));
        auto *send = window->findChild<QPushButton *>(QStringLiteral("sendCommand"));
        QVERIFY(cmdLine && send);
        // A disabled button emits no clicked signal, and this window has no tracker that would
        // have enabled it, so the test enables it by hand.
        send->setEnabled(true);
        QSignalSpy clicks(send, &QPushButton::clicked);
        // Two spies tell the two halves apart: whether the key arrived in the line edit, and
        // whether it was turned into a click. Exactly one of each also rules out a command sent
        // twice by one key press.
        QSignalSpy returns(cmdLine->lineEdit(), &QLineEdit::returnPressed);
        // Keys reach the combo box, which hands them to its line edit.
        QTest::keyClicks(cmdLine, QStringLiteral("WHO"));
        QTest::keyClick(cmdLine, Qt::Key_Return);
        QCOMPARE(returns.count(), 1);
        QCOMPARE(clicks.count(), 1);
    }

    void windowKeepsTheNewestHistory()
    {
        // In the file each command follows a line break, and the front of the file is what the
        // window keeps: of CMD0 to CMD5999 it loads the first 5000, ending with CMD4999. The
        // blocks below matter, as the file must be closed before the window reads it and the
        // window gone before the file is read back.
        QByteArray contents;
        for (int i = 0; i < 6000; ++i)
            contents += "\nCMD" + QByteArray::number(i);
        const QString path = CommandHistory::filePath();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        {
            auto window = makeWindow();
            auto *cmdLine = window->findChild<QComboBox *>(QStringLiteral("cmdLine"));
            QVERIFY(cmdLine);
            QCOMPARE(cmdLine->count(), 5000);
            QCOMPARE(cmdLine->itemText(0), QStringLiteral("CMD0"));
            QVERIFY(cmdLine->currentText().isEmpty());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The expected text is cut just before the first "\nCMD5000". No shorter number can match
        // there, because CMD500 is followed by a line break and not by a 0, so what remains is
        // CMD0 to CMD4999 byte for byte.
        QCOMPARE(file.readAll(), contents.left(contents.indexOf("\nCMD5000")));
        // Removes the oversized history, so the windows of later tests do not load it.
        file.remove();
    }

    void stateDisplay_data()
    {
        // The rows come from the enum's meta-object and not from the table. A state added to
        // DevStates therefore gets a row by itself, with index -1 until somebody writes its
        // expectation, and fails with the message in stateDisplay.
        QTest::addColumn<int>("index");
        const QMetaEnum states = QMetaEnum::fromType<DevStates>();
        for (int i = 0; i < states.keyCount(); ++i) {
            int index = -1;
            for (int e = 0; e < int(std::size(kExpectations)); ++e) {
                if (kExpectations[e].state == states.value(i))
                    index = e;
            }
            // Naming the row after the enum key lets a single state be run from the command line,
            // for instance stateDisplay:DEV_RELOAD.
            QTest::newRow(states.key(i)) << index;
        }
    }

    void stateDisplay()
    {
        QFETCH(int, index);
        QVERIFY2(index >= 0, "every state needs its expectation");
        const Expectation &expected = kExpectations[index];

        // One window for every state: each row starts from a disconnect and
        // a ready tracker.
        if (!stateWindow)
            stateWindow = makeWindow();
        MainWindow *window = stateWindow.get();
        PromptScript prompts;
        // These two calls undo what the previous row left behind in the shared window. The prompt
        // script is already in place, so a box they ask is answered, and clearing the list
        // afterwards leaves the boxes of the tested state alone in it.
        window->setGlobalState(DEV_DISCONNECTED);
        window->setGlobalState(DEV_READY);
        prompts.asked.clear();

        window->setGlobalState(expected.state);

        // Checked straight after the call, so a passing state such as DEV_FILE_READ_END must have
        // reached ready inside setGlobalState and not later from the event loop.
        QCOMPARE(int(window->state()), expected.finalState);
        QCOMPARE(window->form()->globalStatusText->text(), QString::fromUtf8(expected.text ? expected.text : kReady));
        QVERIFY(showsIcon(window->form()->globalStatusPict,
                          QLatin1String(expected.icon ? expected.icon : ":pict/svg/green.svg")));
        QCOMPARE(controlsOf(window->form()), QLatin1String(expected.controls));
        if (expectedBoxTitles().contains(expected.state)) {
            // The restart box comes from the event loop, once the state is shown.
            QTRY_VERIFY(!prompts.asked.isEmpty());
            // The first box is compared and further ones are let pass, since one state may ask
            // more than one.
            QCOMPARE(prompts.asked.first().title, expectedBoxTitles().value(expected.state));
        }
    }

    void disconnectAndReadKeepTheirPages()
    {
        auto window = makeWindow();
        QStackedWidget *pages = window->form()->stackedWidget;
        QListWidget *menu = window->form()->terminalMenu;
        // The history row is hidden without a tracker, so it is shown by hand first. That makes
        // the later checks meaningful: a disconnect on the history page leaves the row visible, a
        // disconnect on another page hides it.
        menu->item(HISTORY_PAGE)->setHidden(false);
        window->changePage(HISTORY_PAGE);
        window->setGlobalState(DEV_DISCONNECTED);
        QCOMPARE(pages->currentIndex(), int(HISTORY_PAGE));
        QVERIFY(!menu->item(HISTORY_PAGE)->isHidden());

        // The counterpart: the GPS page does not survive a disconnect, and the window falls back
        // to the status page.
        window->changePage(GPS_PAGE);
        window->setGlobalState(DEV_DISCONNECTED);
        QCOMPARE(pages->currentIndex(), int(STATUS_PAGE));
        QVERIFY(menu->item(HISTORY_PAGE)->isHidden());

        // The start of a configuration read follows the same pattern with another exception: the
        // console page stays open, while IO_PAGE gives way to the status page.
        window->changePage(TERMINAL_PAGE);
        window->setGlobalState(DEV_READ_CONFIG);
        QCOMPARE(pages->currentIndex(), int(TERMINAL_PAGE));
        window->changePage(IO_PAGE);
        window->setGlobalState(DEV_READ_CONFIG);
        QCOMPARE(pages->currentIndex(), int(STATUS_PAGE));
    }

    void fileDialogsReturnTheChoice()
    {
        auto window = makeWindow();
        QTemporaryDir dir;
        // Looks the dialog up among the top-level widgets, because the window's functions return a
        // path and do not hand the dialog out. This works with Qt's own dialog; a native one would
        // have no QFileDialog children to type into.
        auto dialogOf = [] {
            QFileDialog *found = nullptr;
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget *candidate : windows) {
                if (auto *dialog = qobject_cast<QFileDialog *>(candidate))
                    found = dialog;
            }
            return found;
        };

        // The timer has to be armed before the call below, which does not return until the dialog
        // is closed; the lambda then runs inside the dialog's event loop. A QVERIFY that fails in
        // there leaves the lambda and not the test function.
        QTimer::singleShot(100, window.get(), [&] {
            QVERIFY(dialogOf());
            dialogOf()->reject();
        });
        // A rejected dialog gives an empty path, which is how a caller recognises that the user
        // cancelled.
        QVERIFY(window->getOpenFileDlg(window.get(), QStringLiteral("Open"), dir.path(), QString(),
                                       QStringLiteral("JSON (*.json)"))
                    .isEmpty());

        QTimer::singleShot(100, window.get(), [&] {
            QFileDialog *dialog = dialogOf();
            QVERIFY(dialog);
            // Typed into the name field, as the user does.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("console"));
            // accept() is virtual, so going through the base class changes the access and not the
            // behaviour: QFileDialog's version still runs and takes the typed name. The name
            // "console" comes back as "console.log", with the suffix of the filter added.
            static_cast<QDialog *>(dialog)->accept(); // public in QDialog
        });
        QCOMPARE(window->getSaveFileDlg(window.get(), QStringLiteral("Save"), dir.path(), QString(),
                                        QStringLiteral("LOG Files (*.log)")),
                 dir.filePath(QStringLiteral("console.log")));
    }

    void stateEdgeCases()
    {
        // One window goes through all the scenes below, so their order counts: a scene starts from
        // the state, timers and flags the one before it left, and cleans up what would disturb the
        // next.
        auto window = makeWindow();
        PromptScript prompts;
        MainWindowForm *ui = window->form();
        QTimer *restartWait = window->controller<DeviceActionsController>()->restartTimer();

        // A restart in progress keeps the window busy through the disconnect.
        window->setGlobalState(DEV_READ_CONFIG);
        QVERIFY(window->isDeviceBusy());
        // Five seconds are far more than the next lines take, so the timer is surely still running
        // at the check. The running timer is what makes a disconnected window report itself busy;
        // it is stopped afterwards so that it does not fire in a later scene.
        restartWait->start(5000);
        window->setGlobalState(DEV_DISCONNECTED);
        QVERIFY(window->isDeviceBusy());
        restartWait->stop();

        // With a BLE scan status pending, ready only fetches the next record.
        window->link()->setDeviceConnected(true); // a tracker to be ready with
        auto *bleScan = window->controller<BleScanController>();
        QSignalSpy nextRecord(bleScan, &BleScanController::getBleScanRecord);
        window->setGlobalState(DEV_BLE_SCAN_STARTED);
        QVERIFY(bleScan->isRunning());
        // The write state serves as a marker. Its text and its disabled read button differ from
        // the ready display, so finding both unchanged after DEV_READY proves that ready did not
        // redraw the window.
        window->setGlobalState(DEV_WRITE_CONFIG);
        // Marks a scan status as pending. The next DEV_READY uses the mark up: one record is
        // requested and isStatusPending() is false again.
        bleScan->updateGetBleScanStatus(1);
        window->setGlobalState(DEV_READY);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Запись конфигурации"));
        QVERIFY(!ui->readConfigButton->isEnabled());
        QVERIFY(!bleScan->isStatusPending());
        QCOMPARE(nextRecord.count(), 1);
        window->setGlobalState(DEV_BLE_SCAN_STOPPED);
        QVERIFY(!bleScan->isRunning());

        // A running tank calibration keeps the navigation list locked.
        auto *calibration = window->controller<TankCalibrationController>();
        // The flag alone makes the difference here: DEV_READY otherwise enables the list, as its
        // row in kExpectations shows.
        calibration->setRunning(true);
        window->setGlobalState(DEV_READY);
        QVERIFY(!ui->terminalMenu->isEnabled());
        calibration->setRunning(false);

        // A restart after a firmware upload says so, once.
        auto *firmware = window->controller<FirmwareUpdateController>();
        // The flag stands for an upload in progress, and the restart consumes it. A second restart
        // without a new upload would therefore be announced as an ordinary one.
        firmware->setUpdateRunning(true);
        prompts.asked.clear();
        window->setGlobalState(DEV_RELOAD);
        QTRY_VERIFY(!prompts.asked.isEmpty()); // shown from the event loop
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Обновление прошивки..."));
        QVERIFY(!firmware->isUpdateRunning());
        // The restart has started the wait for the tracker, and DEV_READY ends it. If the timer
        // kept running past ready, isDeviceBusy() would go on reporting a restart.
        QVERIFY(restartWait->isActive());
        window->setGlobalState(DEV_READY);
        QVERIFY(!restartWait->isActive());

        // A firmware upload shows itself as one; its failure says so, once, and ends ready.
        firmware->setUpdateRunning(true);
        // The same state without the flag shows the plain file text from kExpectations, so the
        // text here depends on setUpdateRunning.
        window->setGlobalState(DEV_FILE_WRITE);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Обновление прошивки"));
        prompts.asked.clear();
        window->setGlobalState(DEV_FILE_WRITE_ERROR);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Обновление прошивки"));
        QVERIFY(!firmware->isUpdateRunning());
        QCOMPARE(window->state(), DEV_READY);

        // The sensor firmware check error does nothing without an update.
        prompts.asked.clear();
        window->setGlobalState(DEV_FLS_FW_CHECK_ERROR);
        QVERIFY(prompts.asked.isEmpty());

        // The file system is logged in once; later logins only return to ready.
        QSignalSpy roots(window->controller<FsBrowserController>(), &FsBrowserController::getRootDirectories);
        // Two logins and one request for the root directories: the first login triggers it, the
        // second merely passes through to ready.
        window->setGlobalState(DEV_FS_LOGIN_OK);
        window->setGlobalState(DEV_FS_LOGIN_OK);
        QCOMPARE(roots.count(), 1);
        QCOMPARE(window->state(), DEV_READY);
    }

    // Features waiting on one file-system event are served in that event's
    // order; the first that takes the event ends it.
    void fileSystemWaitersTakeTurns_data()
    {
        // Takers are steps that return true and end the event, passers return false and let it go
        // on. In the first row ConfigSave is added before FirmwareUpdate, yet FirmwareUpdate alone
        // is asked, which shows that the order belongs to the event and not to the adding.
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("takers");
        QTest::addColumn<QStringList>("passers");
        QTest::addColumn<QStringList>("asked");
        // Shows who ended the event. When a step takes it, the window stays in the event's state
        // and the taker carries on from there; when nobody takes it, the window goes to DEV_READY.
        QTest::addColumn<int>("finalState");
        QTest::newRow("login: firmware before the configuration save")
            << int(DEV_FS_LOGIN_OK) << QStringList{"ConfigSave", "FirmwareUpdate"} << QStringList()
            << QStringList{"FirmwareUpdate"} << int(DEV_FS_LOGIN_OK);
        QTest::newRow("login: scripts before DDD files")
            << int(DEV_FS_LOGIN_OK) << QStringList{"DddFiles", "ScriptList"} << QStringList()
            << QStringList{"ScriptList"} << int(DEV_FS_LOGIN_OK);
        QTest::newRow("login: nobody waits") << int(DEV_FS_LOGIN_OK) << QStringList() << QStringList()
                                             << QStringList() << int(DEV_READY);
        QTest::newRow("removed: DDD files before scripts")
            << int(DEV_FILE_REMOVED) << QStringList{"ScriptList", "DddFiles"} << QStringList()
            << QStringList{"DddFiles"} << int(DEV_FILE_REMOVED);
        // Both steps return false, so both are asked, Geofence first although ConfigSave was added
        // first, and the state ends as DEV_READY. In the next row Snapshots returns true, so
        // Geofence is not asked and the state stays DEV_FILE_READ_END.
        QTest::newRow("read: geofence and save let the read end")
            << int(DEV_FILE_READ_END) << QStringList() << QStringList{"ConfigSave", "Geofence"}
            << QStringList{"Geofence", "ConfigSave"} << int(DEV_READY);
        QTest::newRow("read: snapshots take it first")
            << int(DEV_FILE_READ_END) << QStringList{"Snapshots"} << QStringList{"Geofence"}
            << QStringList{"Snapshots"} << int(DEV_FILE_READ_END);
    }

    void fileSystemWaitersTakeTurns()
    {
        QFETCH(int, state);
        QFETCH(QStringList, takers);
        QFETCH(QStringList, passers);
        QFETCH(QStringList, asked);
        QFETCH(int, finalState);
        using Waiter = FsRequestRouter::Waiter;
        using Event = FsRequestRouter::Event;
        // The rows use names so that a failed comparison prints who was asked. A name used in a
        // new row must be added here as well: value() returns a default Waiter for an unknown key
        // and reports nothing. The same goes for the events below.
        const QHash<QString, Waiter> waiters = {
            {"FirmwareUpdate", Waiter::FirmwareUpdate}, {"ScriptList", Waiter::ScriptList},
            {"DddFiles", Waiter::DddFiles},             {"Snapshots", Waiter::Snapshots},
            {"Geofence", Waiter::Geofence},             {"ConfigSave", Waiter::ConfigSave},
        };
        const QHash<int, Event> events = {{DEV_FS_LOGIN_OK, Event::LoggedIn},
                                          {DEV_FILE_READ_END, Event::FileRead},
                                          {DEV_FILE_REMOVED, Event::FileRemoved}};
        auto window = makeWindow();
        window->link()->setDeviceConnected(true); // a tracker whose file system is used
        auto *fileSystem = window->controller<FsRequestRouter>();
        QStringList calls;
        for (const QString &name : takers + passers) {
            const bool takes = takers.contains(name);
            // The name and the result are captured by value because both belong to one pass of the
            // loop, while the steps run later, from setGlobalState. The list is captured by
            // reference, so the steps all write to the same one.
            fileSystem->addStep(events.value(state), waiters.value(name), this, [&calls, name, takes] {
                calls << name;
                return takes;
            });
        }
        window->setGlobalState(DevStates(state));
        QCOMPARE(calls, asked);
        QCOMPARE(int(window->state()), finalState);
    }

    void groupBoxesLayTheirTablesOut()
    {
        auto window = makeWindow();
        auto *box = window->findChild<QWidget *>(QStringLiteral("historyGroupBox"));
        auto *table = window->findChild<QWidget *>(QStringLiteral("historyTable"));
        auto *buttons = window->findChild<QWidget *>(QStringLiteral("historyButtonGroupBox"));
        QVERIFY(box && table && buttons);
        // The window must be visible, because Qt holds back the resize event of a hidden widget
        // until it is shown and the table would keep its old geometry.
        window->show();
        window->changePage(HISTORY_PAGE);
        box->resize(600, 400);
        // For a box of 600 by 400 the table starts at (10, 25) and is 590 wide, so it reaches the
        // right edge at 600. It ends at 25 + 335 = 360, and the buttons start at 365, five pixels
        // below it.
        QCOMPARE(table->geometry(), QRect(10, 25, 590, 335));
        QCOMPARE(buttons->y(), 335 + 30);
    }

    void pinBoxNamesTheSim()
    {
        auto window = makeWindow();
        PromptScript prompts;
        window->setGlobalState(DEV_READY);
        prompts.asked.clear();
        // The number set here is the one the box names, and the success uses it up: afterwards
        // pinSim() is back at -1, which stands for no SIM.
        window->controller<ConfigController>()->setPinSim(1);
        window->setGlobalState(DEV_PIN_SET_OK);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("PIN на SIM1 успешно установлен"));
        QCOMPARE(window->controller<ConfigController>()->pinSim(), -1);
    }

    void navigationRowsShowTheirPages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fmtVer");
        QTest::addColumn<int>("page");
        for (int row = 0; row <= FS_PAGE; ++row) {
            // This row is the heading of a group and has no page of its own in the test's eyes:
            // choosing it opens the group's first sub-page. The other rows show the page with
            // their own number as long as the CAN base format is 0.
            if (row == TANK_CALIBRATION_PAGE)
                QTest::addRow("row 14 opens the calibration group") << row << 0 << int(GENERAL_INFO_SUB_PAGE);
            else
                QTest::addRow("row %d", row) << row << 0 << row;
        }
        QTest::newRow("row 23, CAN base format 1") << int(CAN_BASE_PAGE) << 1 << int(EXT_CAN_BASE_PAGE);
        QTest::newRow("row 23, CAN base format 2") << int(CAN_BASE_PAGE) << 2 << int(EXT_CAN_BASE_PAGE);
    }

    void navigationRowsShowTheirPages()
    {
        QFETCH(int, row);
        QFETCH(int, fmtVer);
        QFETCH(int, page);
        if (!navigationWindow)
            navigationWindow = makeWindow();
        MainWindow *window = navigationWindow.get();
        PromptScript prompts;
        // Set for each row, because the window is shared: without it the format 1 or 2 of one row
        // would still hold in the next.
        window->setCanBaseFormat(fmtVer);
        window->changePage(row);
        QCOMPARE(window->form()->stackedWidget->currentIndex(), page);
        // The list keeps the chosen row even where the page shown has another number, as for the
        // calibration group and the two extended CAN base rows.
        QCOMPARE(window->form()->terminalMenu->currentRow(), row);
    }

    // Every page can be reached without the mouse: Tab brings the keyboard
    // to the navigation list, the arrows move along its rows and Return opens
    // the page; the list keeps the keyboard for the next page.
    void navigationListWorksFromTheKeyboard()
    {
        // The rows' window is gone, but its 3D scene's teardown is still
        // queued; a window made active on top of it crashes Qt 3D's
        // offscreen surface, so the teardown ends first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deferred deletions are asked for by type above because processEvents() by itself leaves
        // them for the event loop. This call then handles what those deletions posted in turn.
        QCoreApplication::processEvents();
        auto window = makeWindow();
        PromptScript prompts;
        window->show();
        // Keyboard focus exists only in an active window; without this wait focusWidget() could be
        // null and the Tab presses would lead nowhere.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QListWidget *menu = window->form()->terminalMenu;
        window->setFocus();
        // The bound of 200 makes the loop end when Tab cannot reach the list; the comparison after
        // it then fails instead of the test hanging. Each key goes to the widget that has the
        // focus at that moment, as a real key press would.
        for (int tab = 0; tab < 200 && QApplication::focusWidget() != menu; ++tab)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Home);
        QTest::keyClick(menu, Qt::Key_Down); // row 1 is hidden without a tracker: History
        QCOMPARE(menu->currentRow(), int(HISTORY_PAGE));
        // The arrow moved the current row, and Return is what opens its page, so the page is
        // checked after this key. The focus check that follows makes sure that opening a page does
        // not take the keyboard away from the list.
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(window->form()->stackedWidget->currentIndex(), int(HISTORY_PAGE));
        QCOMPARE(QApplication::focusWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(window->form()->stackedWidget->currentIndex(), int(TERMINAL_PAGE));
    }

    void calibrationGroupOpensAndCloses()
    {
        auto window = makeWindow();
        PromptScript prompts;
        QListWidget *menu = window->form()->terminalMenu;
        // The sub-rows follow the open page: entering the group shows them, moving between two of
        // its pages keeps them, and a page outside hides them again.
        window->changePage(TANK_CALIBRATION_PAGE);
        QVERIFY(!menu->item(GENERAL_INFO_SUB_PAGE)->isHidden());
        window->changePage(TANKS_AND_FLS_SUB_PAGE);
        QVERIFY(!menu->item(GENERAL_INFO_SUB_PAGE)->isHidden());
        window->changePage(GPS_PAGE);
        QVERIFY(menu->item(GENERAL_INFO_SUB_PAGE)->isHidden());

        // The service group obeys the same rule, checked with its heading, one of its sub-pages
        // and a page outside it.
        window->changePage(SERVICE_PAGE);
        QVERIFY(!menu->item(NEW_INSTALL_PAGE)->isHidden());
        window->changePage(CHECK_CALIBRATION_SPILL_PAGE);
        QVERIFY(!menu->item(NEW_INSTALL_PAGE)->isHidden());
        window->changePage(STATUS_PAGE);
        QVERIFY(menu->item(NEW_INSTALL_PAGE)->isHidden());
    }

    void gnssPageSpeedsUpPolling()
    {
        auto window = makeWindow();
        // Read from the window and not written as a number, so the test holds whatever interval is
        // configured. Polling itself is off here; it is the interval that is compared.
        const int configured = window->controller<StatusPollController>()->pollInterval();
        window->changePage(GNSS_MONITOR_PAGE);
        QCOMPARE(window->controller<StatusPollController>()->pollInterval(), 450);
        window->changePage(STATUS_PAGE);
        QCOMPARE(window->controller<StatusPollController>()->pollInterval(), configured);
    }

    void largePagesEnlargeTheLayout()
    {
        auto window = makeWindow();
        QStackedWidget *pages = window->form()->stackedWidget;
        // Both values are taken before the first page change, as they are the yardstick for the
        // large layout.
        const int normalHeight = pages->height();
        const int normalTop = pages->y();

        window->changePage(TERMINAL_PAGE);
        // The stack moves up to 64 and gains 160 in height. Against the normal top of 170 that is
        // 106 pixels upwards, so its lower edge goes down by the other 54.
        QCOMPARE(pages->height(), normalHeight + 160);
        QCOMPARE(pages->y(), 64);
        QVERIFY(window->form()->deviceStatus->isHidden());

        // From one large page straight to another: the height must stay at 160 above normal and
        // not grow to 320.
        window->changePage(FS_PAGE);
        QCOMPARE(pages->height(), normalHeight + 160);
        QCOMPARE(pages->y(), 64);
        QVERIFY(window->form()->deviceStatus->isHidden());

        window->changePage(STATUS_PAGE);
        QCOMPARE(pages->height(), normalHeight);
        QCOMPARE(pages->y(), 170); // the normal layout's top, whatever the form had
        QVERIFY(normalTop > 64);
        // isHidden() is used because the window is not shown in this test: isVisible() would be
        // false for each widget in it, whether the layout hides it or not.
        QVERIFY(!window->form()->deviceStatus->isHidden());
        QVERIFY(!window->form()->line->isHidden());
    }

    void debugGuardKeepsTheConsole()
    {
        auto window = makeWindow();
        window->changePage(TERMINAL_PAGE);
        window->controller<ConsoleController>()->setDebugMode(true);
        {
            // The block ends the first script before the second one is set up, so the answer No
            // cannot meet the second question.
            PromptScript prompts({Prompt::No});
            window->changePage(STATUS_PAGE);
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().title, QStringLiteral("Режим отладки"));
            // After No both the page and the marked row must be the console's; a list left on the
            // status row would no longer match the page.
            QCOMPARE(window->form()->stackedWidget->currentIndex(), int(TERMINAL_PAGE));
            QCOMPARE(window->form()->terminalMenu->currentRow(), int(TERMINAL_PAGE));
        }
        PromptScript prompts({Prompt::Yes});
        QSignalSpy sent(window->controller<ConsoleController>(), &ConsoleController::sendTerminalCommand);
        // After Yes, changePage() sends the command that ends the debug output and waits for the
        // tracker's reply before it returns. The reply therefore has to be scheduled beforehand;
        // the timer fires while that wait runs its event loop.
        QTimer::singleShot(50, window.get(), [&] { emit window->link()->syslogCmdRecv(); });
        QElapsedTimer timer;
        timer.start();
        window->changePage(STATUS_PAGE);
        // The reply comes after 50 ms, so a wait that went on for seconds would mean the signal
        // did not end it.
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toString(), QStringLiteral("SYSLOG LEVEL=ALL,F"));
        QCOMPARE(window->form()->stackedWidget->currentIndex(), int(STATUS_PAGE));
        QVERIFY(!window->controller<ConsoleController>()->debugMode());
    }

    void resetLeavesNothingEdited()
    {
        auto window = makeWindow();
        const QString edited = QLatin1String(FormStyles::editError);
        // Collected before the reset, so the same widgets are marked first and inspected
        // afterwards. The count of marked ones guards against a loop that found no field and so
        // would prove nothing.
        const auto fields = window->form()->stackedWidget->findChildren<QWidget *>();
        int marked = 0;
        for (QWidget *field : fields) {
            if (qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field)
                || qobject_cast<QAbstractButton *>(field)) {
                field->setStyleSheet(edited);
                ++marked;
            }
        }
        QVERIFY(marked > 0);
        window->controller<ConfigController>()->setChanges({{QStringLiteral("device_name"), QJsonObject()}});
        auto *setup = window->controller<ModelSetupController>();
        // Values the model setup accepts as a supported firmware, confirmed by the check that
        // follows. Without that check, the later one for "not supported" could pass even if the
        // reset did nothing.
        const QString supported[6] = {"3.2.9", "CAN", "715", "Orvik715", "", ""};
        setup->setCurrentFwVer(DEVICE_PARAMS(supported));
        QVERIFY(setup->model().fwSupported);
        window->form()->terminalMenu->item(GPS_PAGE)->setHidden(false);

        window->clearLabels();

        QStringList stillEdited;
        for (QWidget *field : fields) {
            // Looks for the colour of the edit mark and not for an empty style sheet, as the reset
            // may leave another style on a field. The text has to stay part of
            // FormStyles::editError; if the colour changes there, it must change here.
            if (field->styleSheet().contains(QStringLiteral("rgba(255, 84, 0, 128)")))
                stillEdited << field->objectName();
        }
        QVERIFY2(stillEdited.isEmpty(), qPrintable(stillEdited.join(QLatin1Char(' '))));
        QVERIFY(!window->controller<ConfigController>()->hasChanges());
        QVERIFY(!setup->model().fwSupported);
        // The rows that remain without a tracker. GPS_PAGE, shown by hand above, has to be gone
        // again, and once the files page is switched on, row 50 survives a reset too.
        QCOMPARE(visibleRows(window->form()->terminalMenu), (QStringList{"0", "2", "40"}));

        window->setFilesPageVisible(true);
        window->clearLabels();
        QCOMPARE(visibleRows(window->form()->terminalMenu), (QStringList{"0", "2", "40", "50"}));

        for (const char *name : {"rs232ParityComboBox", "rs485ParityComboBox"}) {
            auto *parity = window->findChild<QComboBox *>(QLatin1String(name));
            if (!parity)
                continue;
            // The extra entry makes four or more, so a count of 3 shows that the reset rebuilt the
            // list instead of leaving it or adding to it.
            parity->addItem(QStringLiteral("extra"));
            window->clearLabels();
            QCOMPARE(parity->count(), 3);
        }
    }

    void closingWithChangesAsks_data()
    {
        QTest::addColumn<int>("answer");
        // The value close() returns. It is false for two different reasons: after Cancel the
        // window simply stays, after Yes it stays until the write is done. The last column tells
        // the two apart.
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("writes");
        QTest::newRow("cancel keeps the window") << int(Prompt::Cancel) << false << false;
        QTest::newRow("no closes without writing") << int(Prompt::No) << true << false;
        QTest::newRow("yes writes first") << int(Prompt::Yes) << false << true;
    }

    void closingWithChangesAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, writes);
        auto window = makeWindow();
        // A link that takes the first line and stays silent: the write is still running below.
        attachFakeTracker(*window, nullptr);
        window->show();
        window->setGlobalState(DEV_READY);
        window->controller<ConfigController>()->setChanges(
            {{QStringLiteral("device_name"), QJsonObject{{QStringLiteral("name"), QStringLiteral("truck")}}}});
        // Created before close(), since the write is requested during that call and a spy records
        // only what comes after its creation.
        QSignalSpy write(window->controller<ConfigController>(), &ConfigController::startWriteConfiguration);
        PromptScript prompts({Prompt::Button(answer)});

        // The window manager's close and the close button take the same road.
        QCOMPARE(window->close(), closed);

        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Предупреждение"));
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(write.count(), writes ? 1 : 0);
        // The window counts as closing while the write it asked for is under way. After No it is
        // already closed, and after Cancel nothing is left to wait for.
        QCOMPARE(window->isClosing(), writes);
    }

    void failedWriteOnCloseDoesNotQuitLater()
    {
        auto window = makeWindow();
        window->show();
        window->setGlobalState(DEV_READY);
        window->controller<ConfigController>()->setChanges({{QStringLiteral("device_name"), QJsonObject()}});
        PromptScript prompts({Prompt::Yes});
        QVERIFY(!window->close());
        // Reports the failure in the tracker's place. It must clear the closing mark: if that
        // stayed set, a later successful write would close the window the user has gone on working
        // in.
        window->setGlobalState(DEV_WRITE_ERROR);
        QVERIFY(!window->isClosing());
        QVERIFY(window->isVisible());
    }

    // Without changes closing asks nothing, whatever the link does. With
    // changes it asks in every state: before, it asked only when the state
    // was exactly ready, so a close during any exchange (a status read most
    // of the time with a slow tracker) dropped the edits without a word.
    void closingWithoutChangesAsksNothing()
    {
        {
            // The block destroys this window before the second one is built.
            auto window = makeWindow();
            window->show();
            window->setGlobalState(DEV_READ_CONFIG);
            PromptScript prompts;
            QSignalSpy logout(window->controller<FsRequestRouter>(), &FsRequestRouter::fsLogout);
            QVERIFY(window->close());
            QVERIFY(prompts.asked.isEmpty());
            // Not in the middle of the read: its answers would cross the logout's.
            QCOMPARE(logout.count(), 0);
        }
        auto window = makeWindow();
        window->show();
        // Here the link counts as connected as well, so the missing logout at the end is due to
        // the read in progress and not to the lack of a tracker.
        window->link()->setDeviceConnected(true);
        window->setGlobalState(DEV_READ_CONFIG);
        window->controller<ConfigController>()->setChanges({{QStringLiteral("device_name"), QJsonObject()}});
        PromptScript prompts({Prompt::No});
        QSignalSpy logout(window->controller<FsRequestRouter>(), &FsRequestRouter::fsLogout);
        QVERIFY(window->close()); // No: closed without the write
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text,
                 QStringLiteral("Имеются не записанные в терминал изменения.\nЗаписать изменения в терминал?"));
        QCOMPARE(logout.count(), 0);
    }

    // The title bar's buttons: the close button takes the road of every
    // close, with its question about unsaved changes.
    void titleButtonsMinimizeAndClose()
    {
        auto window = makeWindow();
        window->show();
        QTest::mouseClick(window->form()->minimizeButton, Qt::LeftButton);
        QVERIFY(window->isMinimized());
        // Brought back to its normal size so that the close button can be clicked and visibility
        // checked as usual.
        window->showNormal();

        window->setGlobalState(DEV_READY);
        window->controller<ConfigController>()->setChanges({{QStringLiteral("device_name"), QJsonObject()}});
        // One answer for each click on the close button: Cancel keeps the window, No closes it.
        // The list of questions is not cleared in between, so its size goes from 1 to 2.
        PromptScript prompts({Prompt::Cancel, Prompt::No});
        QTest::mouseClick(window->form()->closeMainWindow, Qt::LeftButton);
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(window->isVisible());
        QTest::mouseClick(window->form()->closeMainWindow, Qt::LeftButton);
        QCOMPARE(prompts.asked.size(), 2);
        QVERIFY(!window->isVisible());
    }

    // An action that waits for the poll's cycle holds the poll, goes as soon
    // as the cycle ends, and waits no longer than its bound (the state line
    // then says it was not sent).
    void actionWaitingForThePollIsBounded()
    {
        auto window = makeWindow();
        // Shortens the program's waits to a hundredth, so the bound is reached well within the 5 s
        // the spy allows. The scale is global and is put back at the end for the tests that
        // follow.
        Clock::setScale(0.01);
        window->setGlobalState(DEV_READ_STATUS);
        int ran = 0;
        QCOMPARE(window->claimLink(LinkAction::TamperReset, window.get(), [&ran] { ++ran; }),
                 LinkClaims::Outcome::Queued);
        // While the action waits, the poll timer must stand still: otherwise a new cycle could
        // start as soon as this one ended and keep the action waiting.
        QVERIFY(!window->controller<StatusPollController>()->timer()->isActive());
        QSignalSpy gaveUp(&window->linkClaims(), &LinkClaims::gaveUp);
        QVERIFY(gaveUp.wait(5000));
        QCOMPARE(ran, 0);
        QCOMPARE(window->form()->globalStatusText->text(), QStringLiteral("Терминал занят: команда не отправлена"));

        // The cycle's end lets it go at once.
        window->claimLink(LinkAction::TamperReset, window.get(), [&ran] { ++ran; });
        // The second claim was made while the window was still in DEV_READ_STATUS, so it was
        // queued as well; ready ends the cycle and releases it. The counter going from 0 to
        // exactly 1 also shows that the abandoned first claim does not run late.
        window->setGlobalState(DEV_READY);
        QTRY_COMPARE(ran, 1);
        QVERIFY(!window->linkClaims().isWaiting());
        Clock::setScale(1);
    }

    void refreshButtonFollowsTheSearch()
    {
        auto window = makeWindow();
        window->show();
        // The hidden button stays hidden when the tracker becomes ready and comes back with the
        // disconnect, when a search is useful again.
        window->hideRefreshButton(true);
        window->setGlobalState(DEV_READY);
        QVERIFY(window->form()->refreshButton->isHidden());
        window->setGlobalState(DEV_DISCONNECTED);
        QVERIFY(!window->form()->refreshButton->isHidden());
    }

    void dragOnlyInTheTitleStrip()
    {
        auto window = makeWindow();
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QPoint start = window->pos();
        // A press below the strip stops dragging until the button is released.
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        // Built by hand because a drag needs the left button held during the move, and
        // QTest::mouseMove takes no button. The move ends at a height of 30, inside the strip, so
        // it is the place of the press that forbids the drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(320, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        QCOMPARE(window->pos(), start);
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));

        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        QMouseEvent drag(QEvent::MouseMove, QPointF(330, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drag);
        // The press at (300, 20) and the move to (330, 30) differ by (30, 10), and the window has
        // to follow by just that much.
        QCOMPARE(window->pos(), start + QPoint(30, 10));
    }

    void cleanupTestCase()
    {
        // init() frees a shared window when another test follows. If the run ends with the test
        // that uses it, for instance because that test alone was asked for, no init() comes after
        // it and the window goes here. QtTest calls this function last, wherever it is declared.
        stateWindow.reset();
        navigationWindow.reset();
    }

    void yesWritesToTheTrackerAndQuitsAfterTheRestart()
    {
        auto window = makeWindow();
        SimTracker tracker;
        // Unlike in closingWithChangesAsks, the tracker here answers, so the write can run to its
        // end and the whole way out is covered: write, restart, window closed.
        attachFakeTracker(*window, &tracker);
        window->show();
        window->setGlobalState(DEV_READY);
        window->controller<ConfigController>()->setChanges(
            {{QStringLiteral("device_name"), QJsonObject{{QStringLiteral("name"), QStringLiteral("truck")}}}});
        PromptScript prompts({Prompt::Yes});
        // close() refuses at first because the write has only begun; the window closes itself
        // later, from the event loop that the wait below runs.
        QVERIFY(!window->close());
        QVERIFY(window->isClosing());

        // The window goes after the tracker's restart (and with it the program).
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 15000);
        QVERIFY(tracker.received.contains(QStringLiteral("RELOAD")));
    }

private:
    // Null until the first row of its test builds it, then reused by the rows that follow. init()
    // drops one before the other test starts, so the two do not exist side by side.
    std::unique_ptr<MainWindow> stateWindow;
    std::unique_ptr<MainWindow> navigationWindow;
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included after
// it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
