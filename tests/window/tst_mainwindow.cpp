// The main window as a whole: start-up order, wiring, the link-state
// display over every state, navigation, reset, closing and waits.
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/commandhistory.h"
#include "shell/mainwindow.h"
#include "core/settings.h"

#include "faketransport.h"
#include "promptscript.h"
#include "simtracker.h"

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

Q_DECLARE_METATYPE(QJsonObject *)

// Reaches the window's shared state, as the feature code does.
class WindowTestAccess
{
public:
    static DevStates state(const MainWindow &w) { return w.globalState; }
    static MainWindowForm *ui(const MainWindow &w) { return w.ui; }
    static DeviceInterface *link(const MainWindow &w) { return w.deviceInterface; }
    static QJsonObject &changed(MainWindow &w) { return w.changedConfig; }
    static int &fmtVer(MainWindow &w) { return w.fmtVer; }
    static bool closing(const MainWindow &w) { return w.closing; }
    static bool &fwSupported(MainWindow &w) { return w.fwSupported; }
    static int pollInterval(const MainWindow &w) { return w.statusPollInterval; }
    static QTimer *statusTimer(const MainWindow &w) { return w.statusTimer; }
    static void quiet(MainWindow &w)
    {
        // No device search and no polling while a test drives the window.
        w.enumerateTimer->stop();
        w.statusSurvey = false;
    }
    static QString editedStyle(const MainWindow &w) { return w.editErrorStyle; }
    static int &pinSim(MainWindow &w) { return w.pinSimIndex; }
    static bool &debugMode(MainWindow &w) { return w.terminalDebugMode; }
};

namespace {

QStringList &capturedLog()
{
    static QStringList lines;
    return lines;
}

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog().append(message);
}

std::unique_ptr<MainWindow> makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    WindowTestAccess::quiet(*window);
    return window;
}

bool showsIcon(const QLabel *label, const QString &path)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QIcon(path).pixmap(24, 8).toImage();
}

// What the window shows after a state, starting from a ready window.
struct Expectation
{
    DevStates state;
    int finalState;
    const char *text;     // nullptr: the ready line stays
    const char *icon;     // nullptr: the green icon stays
    // Every control a state switches: the exchange controls (readConfig restart
    // extraSend saveFile refresh terminalMenu), then eraseMem updateFw
    // writeConfig remCfg btCfg. A ready window has no firmware to offer.
    const char *controls;
};

const char kReady[] = "Терминал подключен";
const char kWaiting[] = "Ожидание подключения терминала";
const char kGrey[] = ":pict/svg/gray.svg";
const char kYellow[] = ":pict/svg/yellow.svg";
const char kRed[] = ":pict/svg/red.svg";

const Expectation kExpectations[] = {
    {DEV_DISCONNECTED, 0, kWaiting, kGrey, "000111 00011"},
    {DEV_CONNECTED, 1, kReady, nullptr, "111111 10111"},
    {DEV_READY, 2, kReady, nullptr, "111111 10111"},
    {DEV_READ_CONFIG, 3, "Считывание конфигурации", kYellow, "000000 00111"},
    {DEV_READ_STATUS, 4, nullptr, nullptr, "111111 10111"},
    {DEV_WRITE_CONFIG, 5, "Запись конфигурации", kYellow, "000100 00011"},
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
    {DEV_HISTORY_READ, 40, nullptr, nullptr, "000000 00111"},
    {DEV_BT_SEARCH, 41, "Поиск Bluetooth терминалов...", kYellow, "111111 10101"},
    {DEV_BT_SEARCH_END, 42, "Поиск Bluetooth терминалов завершён", kGrey, "111111 10111"},
    {DEV_BT_CONNECTING, 43, "Подключение к bluetooth терминалу...", kYellow, "111111 10101"},
    {DEV_BT_CONNECTED, 44, nullptr, nullptr, "111111 10111"},
    {DEV_BT_DISCONNECTED, 0, kWaiting, kGrey, "000111 00011"},
    {DEV_BT_CONNECT_ERROR, 0, kWaiting, kGrey, "000111 00011"},
    {DEV_BT_NOT_FOUND, 47, "Bluetooth терминалы не найдены", kGrey, "111111 10111"},
    {DEV_SCRIPT_WRITE_END, 48, nullptr, nullptr, "111111 10111"},
    {DEV_FILE_REMOVED, 49, nullptr, nullptr, "111111 10111"},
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
    {DEV_CAN_LOG_STARTED, 87, nullptr, nullptr, "111111 10111"},
    {DEV_CAN_LOG_ERROR, 2, kReady, nullptr, "111111 10111"},
    {DEV_HISTORY_NOT_FOUND, 2, kReady, nullptr, "111111 10111"},
    {DEV_REMOTE_UPDATE_SENT, 2, kReady, nullptr, "111111 10111"},
};

// Boxes each state asks (title of the first box), when it asks one.
const QHash<int, QString> &expectedBoxTitles()
{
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
    for (QWidget *control : {static_cast<QWidget *>(ui->readConfigButton), static_cast<QWidget *>(ui->restartButton),
                             static_cast<QWidget *>(ui->extraSendButton), static_cast<QWidget *>(ui->saveFileButton),
                             static_cast<QWidget *>(ui->refreshButton), static_cast<QWidget *>(ui->terminalMenu),
                             static_cast<QWidget *>(ui->eraseMemButton), static_cast<QWidget *>(ui->updateFwButton),
                             static_cast<QWidget *>(ui->writeConfigButton), static_cast<QWidget *>(ui->remCfgButton),
                             static_cast<QWidget *>(ui->btCfgButton)}) {
        if (bits.size() == 6)
            bits += QLatin1Char(' ');
        bits += control->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return bits;
}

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

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The texts compared below are the Russian source texts.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        qRegisterMetaType<QJsonObject *>();
    }

    // The program has one window: a window shared by the rows of one test
    // goes before the next test builds its own.
    void init()
    {
        const QByteArray test = QTest::currentTestFunction();
        if (test != "stateDisplay")
            stateWindow.reset();
        if (test != "navigationRowsShowTheirPages")
            navigationWindow.reset();
    }

    void startLogsItsStepsInOrder()
    {
        capturedLog().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        {
            MainWindow window;
        }
        qInstallMessageHandler(previous);
        const QStringList steps{QStringLiteral("Configurator settings read OK!"),
                                QStringLiteral("Variables init OK!"), QStringLiteral("Clear labels OK!"),
                                QStringLiteral("Pre init OK!"),
                                QStringLiteral("App constructor end, start enumerate devices...")};
        int last = -1;
        for (const QString &step : steps) {
            const int at = capturedLog().indexOf(step);
            QVERIFY2(at > last, qPrintable(step));
            last = at;
        }
        QVERIFY(!capturedLog().filter(QStringLiteral("Reset GUI OK!")).isEmpty());
        QVERIFY(capturedLog().last().contains(QStringLiteral("Configurator closed.")));
    }

    void timeZoneComboHoldsItsEntries()
    {
        auto window = makeWindow();
        auto *zones = window->findChild<QComboBox *>(QStringLiteral("timeZoneComboBox"));
        QVERIFY(zones);
        QCOMPARE(zones->count(), 25);
        QCOMPARE(zones->itemText(0), QStringLiteral("UTC+12:00"));
        QCOMPARE(zones->itemData(12).toString(), QStringLiteral("0"));
        QCOMPARE(zones->itemText(24), QStringLiteral("UTC-12:00"));
        zones->setCurrentIndex(3);
        window->clearLabels(); // keeps the entries, selects UTC
        QCOMPARE(zones->count(), 25);
        QCOMPARE(zones->currentData().toString(), QStringLiteral("0"));
    }

    void everyMadeConnectionIsLive()
    {
        auto window = makeWindow();
        const QList<WiredConnection> &made = window->wiredConnections();
        QStringList names;
        for (const WiredConnection &connection : made) {
            QVERIFY2(bool(connection.handle), qPrintable(connection.signal));
            names << connection.sender + QLatin1Char('.') + connection.signal + QStringLiteral(" -> ")
                         + connection.receiver + QLatin1Char('.') + connection.method;
        }
        qInfo().noquote() << made.size() << "connections made:\n" + names.join(QLatin1Char('\n'));
        for (const char *expected : {"link.changeDeviceStatus(DevStates) -> window.setGlobalState(DevStates)",
                                     "window.getStatusBits() -> catalogue.getStatusBits()",
                                     "link.setProgress(int) -> window.setMaxProgressValue(int)",
                                     "link.getSupportedCommands() -> catalogue.getCommandList()",
                                     "window.startReadConfiguration() -> link.readConfiguration()",
                                     "terminalMenu.pressed(QModelIndex) -> window.itemSelected(QModelIndex)",
                                     "statusTimer.timeout() -> window.statusTimerTimeout()"}) {
            if (QLatin1String(expected).contains(QLatin1String("statusTimerTimeout"))
                && window->metaObject()->indexOfSlot("statusTimerTimeout()") < 0)
                continue; // that slot belongs to the monitoring feature
            QVERIFY2(names.contains(QLatin1String(expected)), expected);
        }

        // The connections carry: a state from the link reaches the display,
        // the progress reaches the bar, and the catalogue answers at once.
        emit WindowTestAccess::link(*window)->changeDeviceStatus(DEV_CONNECTED);
        QCOMPARE(WindowTestAccess::state(*window), DEV_CONNECTED);
        emit WindowTestAccess::link(*window)->setProgress(7);
        emit WindowTestAccess::link(*window)->setProgressValue(3);
        QCOMPARE(WindowTestAccess::ui(*window)->progressBar->maximum(), 7);
        QCOMPARE(WindowTestAccess::ui(*window)->progressBar->value(), 3);
        QVERIFY(!emit window->getStatusBits().isEmpty());
    }

    void enterInCommandLineClicksSend()
    {
        auto window = makeWindow();
        auto *cmdLine = window->findChild<QComboBox *>(QStringLiteral("cmdLine"));
        auto *send = window->findChild<QPushButton *>(QStringLiteral("sendCommand"));
        QVERIFY(cmdLine && send);
        send->setEnabled(true);
        QSignalSpy clicks(send, &QPushButton::clicked);
        QSignalSpy returns(cmdLine->lineEdit(), &QLineEdit::returnPressed);
        // Keys reach the combo box, which hands them to its line edit.
        QTest::keyClicks(cmdLine, QStringLiteral("WHO"));
        QTest::keyClick(cmdLine, Qt::Key_Return);
        QCOMPARE(returns.count(), 1);
        QCOMPARE(clicks.count(), 1);
    }

    void windowKeepsTheNewestHistory()
    {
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
        QCOMPARE(file.readAll(), contents.left(contents.indexOf("\nCMD5000")));
        file.remove();
    }

    void stateDisplay_data()
    {
        QTest::addColumn<int>("index");
        const QMetaEnum states = QMetaEnum::fromType<DevStates>();
        for (int i = 0; i < states.keyCount(); ++i) {
            int index = -1;
            for (int e = 0; e < int(std::size(kExpectations)); ++e) {
                if (kExpectations[e].state == states.value(i))
                    index = e;
            }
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
        window->setGlobalState(DEV_DISCONNECTED);
        window->setGlobalState(DEV_READY);
        prompts.asked.clear();

        window->setGlobalState(expected.state);

        QCOMPARE(int(WindowTestAccess::state(*window)), expected.finalState);
        QCOMPARE(WindowTestAccess::ui(*window)->globalStatusText->text(), QString::fromUtf8(expected.text ? expected.text : kReady));
        QVERIFY(showsIcon(WindowTestAccess::ui(*window)->globalStatusPict,
                          QLatin1String(expected.icon ? expected.icon : ":pict/svg/green.svg")));
        QCOMPARE(controlsOf(WindowTestAccess::ui(*window)), QLatin1String(expected.controls));
        if (expectedBoxTitles().contains(expected.state)) {
            QVERIFY(!prompts.asked.isEmpty());
            QCOMPARE(prompts.asked.first().title, expectedBoxTitles().value(expected.state));
        }
    }

    void disconnectAndReadKeepTheirPages()
    {
        auto window = makeWindow();
        QStackedWidget *pages = WindowTestAccess::ui(*window)->stackedWidget;
        QListWidget *menu = WindowTestAccess::ui(*window)->terminalMenu;
        menu->item(HISTORY_PAGE)->setHidden(false);
        window->changePage(HISTORY_PAGE);
        window->setGlobalState(DEV_DISCONNECTED);
        QCOMPARE(pages->currentIndex(), int(HISTORY_PAGE));
        QVERIFY(!menu->item(HISTORY_PAGE)->isHidden());

        window->changePage(GPS_PAGE);
        window->setGlobalState(DEV_DISCONNECTED);
        QCOMPARE(pages->currentIndex(), int(STATUS_PAGE));
        QVERIFY(menu->item(HISTORY_PAGE)->isHidden());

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
        auto dialogOf = [] {
            QFileDialog *found = nullptr;
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget *candidate : windows) {
                if (auto *dialog = qobject_cast<QFileDialog *>(candidate))
                    found = dialog;
            }
            return found;
        };

        QTimer::singleShot(100, window.get(), [&] {
            QVERIFY(dialogOf());
            dialogOf()->reject();
        });
        QVERIFY(window->getOpenFileDlg(window.get(), QStringLiteral("Open"), dir.path(), QString(),
                                       QStringLiteral("JSON (*.json)"))
                    .isEmpty());

        QTimer::singleShot(100, window.get(), [&] {
            QFileDialog *dialog = dialogOf();
            QVERIFY(dialog);
            // Typed into the name field, as the user does.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("console"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(window->getSaveFileDlg(window.get(), QStringLiteral("Save"), dir.path(), QString(),
                                        QStringLiteral("LOG Files (*.log)")),
                 dir.filePath(QStringLiteral("console.log")));
    }

    void stateEdgeCases()
    {
        auto window = makeWindow();
        PromptScript prompts;
        MainWindowForm *ui = WindowTestAccess::ui(*window);

        // A restart in progress keeps the window busy through the disconnect.
        window->deviceBusy = true;
        window->rebootTimer->start(5000);
        window->setGlobalState(DEV_DISCONNECTED);
        QVERIFY(window->deviceBusy);
        window->rebootTimer->stop();

        // With a BLE scan status pending, ready only fetches the next record.
        window->setGlobalState(DEV_READ_CONFIG);
        window->bleScanRunning = true;
        window->bleScanStatusReceived = true;
        window->setGlobalState(DEV_READY);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Считывание конфигурации"));
        QVERIFY(!ui->readConfigButton->isEnabled());
        QVERIFY(!window->bleScanStatusReceived);
        window->bleScanRunning = false;

        // A running tank calibration keeps the navigation list locked.
        window->calibrationStarted = true;
        window->setGlobalState(DEV_READY);
        QVERIFY(!ui->terminalMenu->isEnabled());
        window->calibrationStarted = false;

        // A restart after a firmware upload says so, once.
        window->fwUpdateRunning = true;
        prompts.asked.clear();
        window->setGlobalState(DEV_RELOAD);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Обновление прошивки..."));
        QVERIFY(!window->fwUpdateRunning);
        QVERIFY(window->rebootTimer->isActive());
        window->setGlobalState(DEV_READY);
        QVERIFY(!window->rebootTimer->isActive());

        // The sensor firmware check error does nothing without an update.
        prompts.asked.clear();
        window->setGlobalState(DEV_FLS_FW_CHECK_ERROR);
        QVERIFY(prompts.asked.isEmpty());

        // The file system is logged in once; later logins only return to ready.
        QSignalSpy roots(window.get(), &MainWindow::getRootDirectories);
        window->setGlobalState(DEV_FS_LOGIN_OK);
        window->setGlobalState(DEV_FS_LOGIN_OK);
        QCOMPARE(roots.count(), 1);
        QCOMPARE(window->globalState, DEV_READY);
    }

    void groupBoxesLayTheirTablesOut()
    {
        auto window = makeWindow();
        auto *box = window->findChild<QWidget *>(QStringLiteral("historyGroupBox"));
        auto *table = window->findChild<QWidget *>(QStringLiteral("historyTable"));
        auto *buttons = window->findChild<QWidget *>(QStringLiteral("historyButtonGroupBox"));
        QVERIFY(box && table && buttons);
        window->show();
        window->changePage(HISTORY_PAGE);
        box->resize(600, 400);
        QCOMPARE(table->geometry(), QRect(10, 25, 590, 335));
        QCOMPARE(buttons->y(), 335 + 30);
    }

    void pinBoxNamesTheSim()
    {
        auto window = makeWindow();
        PromptScript prompts;
        window->setGlobalState(DEV_READY);
        prompts.asked.clear();
        WindowTestAccess::pinSim(*window) = 1;
        window->setGlobalState(DEV_PIN_SET_OK);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("PIN на SIM1 успешно установлен"));
        QCOMPARE(WindowTestAccess::pinSim(*window), -1);
    }

    void navigationRowsShowTheirPages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fmtVer");
        QTest::addColumn<int>("page");
        for (int row = 0; row <= FS_PAGE; ++row) {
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
        WindowTestAccess::fmtVer(*window) = fmtVer;
        window->changePage(row);
        QCOMPARE(WindowTestAccess::ui(*window)->stackedWidget->currentIndex(), page);
        QCOMPARE(WindowTestAccess::ui(*window)->terminalMenu->currentRow(), row);
    }

    void calibrationGroupOpensAndCloses()
    {
        auto window = makeWindow();
        PromptScript prompts;
        QListWidget *menu = WindowTestAccess::ui(*window)->terminalMenu;
        window->changePage(TANK_CALIBRATION_PAGE);
        QVERIFY(!menu->item(GENERAL_INFO_SUB_PAGE)->isHidden());
        window->changePage(TANKS_AND_FLS_SUB_PAGE);
        QVERIFY(!menu->item(GENERAL_INFO_SUB_PAGE)->isHidden());
        window->changePage(GPS_PAGE);
        QVERIFY(menu->item(GENERAL_INFO_SUB_PAGE)->isHidden());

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
        const int configured = WindowTestAccess::pollInterval(*window);
        window->changePage(GNSS_MONITOR_PAGE);
        QCOMPARE(WindowTestAccess::pollInterval(*window), 450);
        window->changePage(STATUS_PAGE);
        QCOMPARE(WindowTestAccess::pollInterval(*window), configured);
    }

    void largePagesEnlargeTheLayout()
    {
        auto window = makeWindow();
        QStackedWidget *pages = WindowTestAccess::ui(*window)->stackedWidget;
        const int normalHeight = pages->height();
        const int normalTop = pages->y();

        window->changePage(TERMINAL_PAGE);
        QCOMPARE(pages->height(), normalHeight + 160);
        QCOMPARE(pages->y(), 64);
        QVERIFY(WindowTestAccess::ui(*window)->deviceStatus->isHidden());

        window->changePage(FS_PAGE);
        QCOMPARE(pages->height(), normalHeight + 160);
        QCOMPARE(pages->y(), 64);
        QVERIFY(WindowTestAccess::ui(*window)->deviceStatus->isHidden());

        window->changePage(STATUS_PAGE);
        QCOMPARE(pages->height(), normalHeight);
        QCOMPARE(pages->y(), 170); // the normal layout's top, whatever the form had
        QVERIFY(normalTop > 64);
        QVERIFY(!WindowTestAccess::ui(*window)->deviceStatus->isHidden());
        QVERIFY(!WindowTestAccess::ui(*window)->line->isHidden());
    }

    void debugGuardKeepsTheConsole()
    {
        auto window = makeWindow();
        window->changePage(TERMINAL_PAGE);
        WindowTestAccess::debugMode(*window) = true;
        {
            PromptScript prompts({Prompt::No});
            window->changePage(STATUS_PAGE);
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().title, QStringLiteral("Режим отладки"));
            QCOMPARE(WindowTestAccess::ui(*window)->stackedWidget->currentIndex(), int(TERMINAL_PAGE));
            QCOMPARE(WindowTestAccess::ui(*window)->terminalMenu->currentRow(), int(TERMINAL_PAGE));
        }
        PromptScript prompts({Prompt::Yes});
        QSignalSpy sent(window.get(), &MainWindow::sendTerminalCommand);
        QTimer::singleShot(50, window.get(), [&] { emit WindowTestAccess::link(*window)->syslogCmdRecv(); });
        QElapsedTimer timer;
        timer.start();
        window->changePage(STATUS_PAGE);
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toString(), QStringLiteral("SYSLOG LEVEL=ALL,F"));
        QCOMPARE(WindowTestAccess::ui(*window)->stackedWidget->currentIndex(), int(STATUS_PAGE));
        QVERIFY(!WindowTestAccess::debugMode(*window));
    }

    void resetLeavesNothingEdited()
    {
        auto window = makeWindow();
        const QString edited = WindowTestAccess::editedStyle(*window);
        const auto fields = WindowTestAccess::ui(*window)->stackedWidget->findChildren<QWidget *>();
        int marked = 0;
        for (QWidget *field : fields) {
            if (qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field)
                || qobject_cast<QAbstractButton *>(field)) {
                field->setStyleSheet(edited);
                ++marked;
            }
        }
        QVERIFY(marked > 0);
        WindowTestAccess::changed(*window).insert(QStringLiteral("device_name"), QJsonObject());
        WindowTestAccess::fwSupported(*window) = true;
        WindowTestAccess::ui(*window)->terminalMenu->item(GPS_PAGE)->setHidden(false);

        window->clearLabels();

        QStringList stillEdited;
        for (QWidget *field : fields) {
            if (field->styleSheet().contains(QStringLiteral("rgba(255, 84, 0, 128)")))
                stillEdited << field->objectName();
        }
        QVERIFY2(stillEdited.isEmpty(), qPrintable(stillEdited.join(QLatin1Char(' '))));
        QVERIFY(WindowTestAccess::changed(*window).isEmpty());
        QVERIFY(!WindowTestAccess::fwSupported(*window));
        QCOMPARE(visibleRows(WindowTestAccess::ui(*window)->terminalMenu), (QStringList{"0", "2", "40"}));

        window->setFilesPageVisible(true);
        window->clearLabels();
        QCOMPARE(visibleRows(WindowTestAccess::ui(*window)->terminalMenu), (QStringList{"0", "2", "40", "50"}));

        for (const char *name : {"rs232ParityComboBox", "rs485ParityComboBox"}) {
            auto *parity = window->findChild<QComboBox *>(QLatin1String(name));
            if (!parity)
                continue;
            parity->addItem(QStringLiteral("extra"));
            window->clearLabels();
            QCOMPARE(parity->count(), 3);
        }
    }

    void closingWithChangesAsks_data()
    {
        QTest::addColumn<int>("answer");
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
        auto *usb = new FakeTransport(TrackerTransport::Kind::Usb);
        WindowTestAccess::link(*window)->setTransport(usb);
        usb->setPortName(QStringLiteral("ttyACM-test"));
        usb->open();
        window->show();
        window->setGlobalState(DEV_READY);
        WindowTestAccess::changed(*window).insert(QStringLiteral("device_name"),
                                                  QJsonObject{{QStringLiteral("name"), QStringLiteral("truck")}});
        QSignalSpy write(window.get(), &MainWindow::startWriteConfiguration);
        PromptScript prompts({Prompt::Button(answer)});

        // The window manager's close and the close button take the same road.
        QCOMPARE(window->close(), closed);

        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Предупреждение"));
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(write.count(), writes ? 1 : 0);
        QCOMPARE(WindowTestAccess::closing(*window), writes);
    }

    void failedWriteOnCloseDoesNotQuitLater()
    {
        auto window = makeWindow();
        window->show();
        window->setGlobalState(DEV_READY);
        WindowTestAccess::changed(*window).insert(QStringLiteral("device_name"), QJsonObject());
        PromptScript prompts({Prompt::Yes});
        QVERIFY(!window->close());
        window->setGlobalState(DEV_WRITE_ERROR);
        QVERIFY(!WindowTestAccess::closing(*window));
        QVERIFY(window->isVisible());
    }

    void closingWithoutChangesAsksNothing()
    {
        auto window = makeWindow();
        window->show();
        window->setGlobalState(DEV_READ_CONFIG);
        WindowTestAccess::changed(*window).insert(QStringLiteral("device_name"), QJsonObject());
        PromptScript prompts;
        QSignalSpy logout(window.get(), &MainWindow::fsLogout);
        QVERIFY(window->close()); // not ready: nothing is asked
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(logout.count(), 1);
    }

    void statusWaitIsBounded()
    {
        auto window = makeWindow();
        window->setGlobalState(DEV_READY);
        QElapsedTimer timer;
        timer.start();
        window->waitEndReadStatus(); // ready: stops the polling, no wait
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(!WindowTestAccess::statusTimer(*window)->isActive());

        window->setGlobalState(DEV_READ_STATUS);
        timer.restart();
        window->waitEndReadStatus();
        QVERIFY2(timer.elapsed() >= 4800, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(timer.elapsed() < 8000);

        // A ready state ends the wait at once.
        window->setGlobalState(DEV_READ_STATUS);
        QTimer::singleShot(100, window.get(), [&] { window->setGlobalState(DEV_READY); });
        timer.restart();
        window->waitEndReadStatus();
        QVERIFY(timer.elapsed() < 2000);
    }

    void answerWaitReturnsAtOnceWhenIdle()
    {
        auto window = makeWindow();
        QVERIFY(!window->waitDevNoWaitAnswerState());
    }

    void refreshButtonFollowsTheSearch()
    {
        auto window = makeWindow();
        window->show();
        window->hideRefreshButton(true);
        window->setGlobalState(DEV_READY);
        QVERIFY(WindowTestAccess::ui(*window)->refreshButton->isHidden());
        window->setGlobalState(DEV_DISCONNECTED);
        QVERIFY(!WindowTestAccess::ui(*window)->refreshButton->isHidden());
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
        QMouseEvent move(QEvent::MouseMove, QPointF(320, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        QCOMPARE(window->pos(), start);
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));

        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        QMouseEvent drag(QEvent::MouseMove, QPointF(330, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drag);
        QCOMPARE(window->pos(), start + QPoint(30, 10));
    }

    void cleanupTestCase()
    {
        stateWindow.reset();
        navigationWindow.reset();
    }

    // Last: once the application has been told to quit, no local event loop
    // runs any more in this process.
    void yesWritesToTheTrackerAndQuitsAfterTheRestart()
    {
        auto window = makeWindow();
        SimTracker tracker;
        auto *usb = new FakeTransport(TrackerTransport::Kind::Usb, &tracker);
        WindowTestAccess::link(*window)->setTransport(usb);
        usb->setPortName(QStringLiteral("ttyACM-test"));
        usb->open();
        window->show();
        window->setGlobalState(DEV_READY);
        WindowTestAccess::changed(*window).insert(QStringLiteral("device_name"),
                                                  QJsonObject{{QStringLiteral("name"), QStringLiteral("truck")}});
        PromptScript prompts({Prompt::Yes});
        QVERIFY(!window->close());
        QVERIFY(WindowTestAccess::closing(*window));

        QEventLoop running;
        QTimer::singleShot(15000, &running, [&] { running.exit(1); });
        QCOMPARE(running.exec(), 0); // the program was told to end after the tracker's restart
        QVERIFY(tracker.received.contains(QStringLiteral("RELOAD")));
    }

private:
    std::unique_ptr<MainWindow> stateWindow;
    std::unique_ptr<MainWindow> navigationWindow;
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
