// What the window shows around its pages: the state line in the language
// in force (also after a switch) and owned by its cause, a look of its own
// for every kind of disabled button, and disabled controls whose tool tips
// say what enables them.
#include "consolewindow.h"
#include "promptscript.h"
#include "testenvironment.h"

#include "filesizelimit.h"

#include "core/clock.h"
#include "core/logging.h"
#include "core/settings.h"
#include "files/viewfileform.h"
#include "shell/aboutcontroller.h"
#include "shell/aboutform.h"
#include "shell/disabledhints.h"
#include "shell/screenfit.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QComboBox>
#include <QtTest>

namespace {

const char kWaitingRu[] = "Ожидание подключения терминала";
const char kWaitingEn[] = "Waiting for a tracker to connect";
const char kConnectedEn[] = "Tracker connected";
const char kGrey[] = ":pict/svg/gray.svg";
const char kGreen[] = ":pict/svg/green.svg";
const char kRed[] = ":pict/svg/red.svg";

bool showsLight(const QLabel *label, const char *icon)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QIcon(QLatin1String(icon)).pixmap(24, 8).toImage();
}

// The share of pixels that differ between two pictures of one widget.
double differingShare(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

QImage pictureOf(QWidget *widget)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage();
}

// A port nothing listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init()
    {
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    // The link state's line and a feature's message both come back in the
    // new language after a switch; the window title too.
    void stateLineFollowsTheLanguage()
    {
        auto window = quietWindow();
        MainWindowForm *ui = window->form();
        QCOMPARE(ui->globalStatusText->text(), QString::fromUtf8(kWaitingRu));
        QCOMPARE(ui->mainTitleWindow->text(), QStringLiteral("Конфигуратор"));

        window->applyLanguage(QStringLiteral("en"));
        QCOMPARE(ui->globalStatusText->text(), QString::fromUtf8(kWaitingEn));
        QVERIFY(showsLight(ui->globalStatusPict, kGrey));
        QCOMPARE(ui->mainTitleWindow->text(), QStringLiteral("Configurator"));

        window->setGlobalState(DEV_CONNECTED);
        QCOMPARE(ui->globalStatusText->text(), QString::fromUtf8(kConnectedEn));
        window->applyLanguage(QStringLiteral("ru"));
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Терминал подключен"));
        QVERIFY(showsLight(ui->globalStatusPict, kGreen));

        // A feature's message, made in the language in force.
        window->displayDeviceStatus(2, [] { return QCoreApplication::translate("MainWindow", "Запись файла"); });
        window->applyLanguage(QStringLiteral("es"));
        QCOMPARE(ui->globalStatusText->text(), QCoreApplication::translate("MainWindow", "Запись файла"));
        QVERIFY(ui->globalStatusText->text() != QStringLiteral("Запись файла"));
    }

    // A file written at the user's request shows its path on the line, the
    // long path cut in its middle and whole in the tool tip; the status poll's
    // repeated ready state leaves it there for ten seconds, a new state or a
    // feature's message at once.
    void fileWrittenNoticeOutlastsThePoll()
    {
        QDateTime now = QDateTime::currentDateTime();
        Clock::setNowSource([&now] { return now; });
        auto window = quietWindow();
        MainWindowForm *ui = window->form();
        window->setGlobalState(DEV_CONNECTED);
        window->setGlobalState(DEV_READY);
        const QString path = QStringLiteral("/home/installer/Documents/vehicles/2026/fleet north/config_861234567890123.json");

        window->showFileWritten(path);
        const QString shown = ui->globalStatusText->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Файл сохранён: /home/")) && shown.endsWith(QStringLiteral(".json"))
                     && shown.contains(QChar(0x2026)),
                 qPrintable(shown));
        QVERIFY(ui->globalStatusText->fontMetrics().horizontalAdvance(shown) <= ui->globalStatusText->width());
        QCOMPARE(ui->globalStatusText->toolTip(), QStringLiteral("Файл сохранён: ") + path);
        QVERIFY(showsLight(ui->globalStatusPict, kGreen));

        now = now.addSecs(9);
        window->setGlobalState(DEV_READY);
        QCOMPARE(ui->globalStatusText->text(), shown);
        window->applyLanguage(QStringLiteral("en"));
        QVERIFY2(ui->globalStatusText->text().startsWith(QStringLiteral("File saved: ")), qPrintable(ui->globalStatusText->text()));
        window->applyLanguage(QStringLiteral("ru"));

        now = now.addSecs(2);
        window->setGlobalState(DEV_READY);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Терминал подключен"));
        QVERIFY(ui->globalStatusText->toolTip().isEmpty());

        window->showFileWritten(path);
        window->setGlobalState(DEV_READ_CONFIG);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Считывание конфигурации"));

        window->setGlobalState(DEV_READY);
        window->showFileWritten(path);
        window->displayDeviceStatus(2, QStringLiteral("Запрос"));
        window->setGlobalState(DEV_READY);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Терминал подключен"));
        Clock::setNowSource({});
    }

    // The program's own folder that takes no more of its log (here a file
    // size limit, as a full disk) is told once on the state line, in red,
    // with the reason; the log file then goes on without a word of it.
    void unwritableLogIsToldOnceOnTheStateLine()
    {
        QTemporaryDir folder;
        const QString logPath = folder.filePath(QStringLiteral("Logs/day.log"));
        QVERIFY(Logging::openLogFile(logPath));
        const QtMessageHandler previous = qInstallMessageHandler(Logging::logMessageHandler);
        auto window = quietWindow();
        MainWindowForm *ui = window->form();
        qDebug() << "the window is there";
        const qint64 size = QFileInfo(logPath).size();
        {
            const FileSizeLimit limit(size + 10);
            qDebug() << "a line that the folder does not take";
        }
        // The line as far as it holds, the whole in its tool tip.
        QTRY_VERIFY2(ui->globalStatusText->text().startsWith(QStringLiteral("Журнал не записывается: файл больше")),
                     qPrintable(ui->globalStatusText->text()));
        QVERIFY(showsLight(ui->globalStatusPict, kRed));
        QCOMPARE(ui->globalStatusText->toolTip(),
                 QStringLiteral("Журнал программы %1 не записывается: файл больше, чем позволяет система").arg(logPath));

        window->showLinkStateLine();
        {
            const FileSizeLimit limit(size + 10);
            qDebug() << "another line that does not fit";
        }
        // A second notice would be on its way from the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ui->globalStatusText->text(), QString::fromUtf8(kWaitingRu));
        QCOMPARE(QFileInfo(logPath).size(), size);
        qInstallMessageHandler(previous);
        Logging::closeLogFile();
    }

    // An update check that cannot reach its server: without a tracker the
    // line says so in red until a tracker connects; with a tracker ready the
    // box says it and the line stays the tracker's.
    void updateCheckLineGivesWayToTheTracker()
    {
        writeSetting(QStringLiteral("UpdateServer"), QStringLiteral("IP"), QStringLiteral("127.0.0.1"));
        writeSetting(QStringLiteral("UpdateServer"), QStringLiteral("Port"), closedPort());
        PromptScript prompts;
        auto window = quietWindow();
        MainWindowForm *ui = window->form();

        QTest::mousePress(ui->checkUpdatesButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 1, 10000);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Сервер обновлений недоступен"));
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Сервер обновлений недоступен"));
        QVERIFY(showsLight(ui->globalStatusPict, kRed));

        window->setGlobalState(DEV_CONNECTED);
        window->setGlobalState(DEV_READY);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Терминал подключен"));
        QVERIFY(showsLight(ui->globalStatusPict, kGreen));

        QTRY_VERIFY(ui->checkUpdatesButton->isEnabled());
        QTest::mousePress(ui->checkUpdatesButton, Qt::LeftButton);
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Запрос обновлений конфигуратора"));
        QTRY_COMPARE_WITH_TIMEOUT(prompts.asked.size(), 2, 10000);
        QCOMPARE(prompts.asked.last().text, QStringLiteral("Сервер обновлений недоступен"));
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Терминал подключен"));
        QVERIFY(showsLight(ui->globalStatusPict, kGreen));
    }

    // Every kind of button looks different when disabled: pictures of the
    // same button enabled and disabled differ in a good share of pixels.
    void disabledButtonsLookDisabled_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("left column") << "readConfigButton";
        QTest::newRow("device strip") << "restartButton";
        QTest::newRow("firmware update") << "updateFwButton";
        QTest::newRow("page button") << "reciveFileFromDevice";
        QTest::newRow("page icon button") << "openCanScanTablePushButton";
        QTest::newRow("page check box") << "pstatic_checkBox";
        QTest::newRow("page radio button") << "flsMaxVal1023";
        QTest::newRow("dialog button") << "dialogButton";
        QTest::newRow("dialog check box") << "dialogCheckBox";
    }

    void disabledButtonsLookDisabled()
    {
        QFETCH(QString, kind);
        auto window = quietWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        MainWindowForm *ui = window->form();
        QDialog dialog(window.get());
        auto *dialogButton = new QPushButton(QStringLiteral("OK"), &dialog);
        dialogButton->setObjectName(QStringLiteral("dialogButton"));
        dialogButton->setGeometry(10, 10, 91, 23);
        auto *dialogCheckBox = new QCheckBox(QStringLiteral("Option"), &dialog);
        dialogCheckBox->setObjectName(QStringLiteral("dialogCheckBox"));
        dialogCheckBox->setGeometry(10, 40, 91, 17);
        dialog.show();

        auto *button = window->findChild<QWidget *>(kind);
        if (!button)
            button = dialog.findChild<QWidget *>(kind);
        QVERIFY(button);
        for (QWidget *page = button; page; page = page->parentWidget()) {
            if (page->parentWidget() == ui->stackedWidget)
                ui->stackedWidget->setCurrentWidget(page);
        }
        button->setEnabled(true);
        const QImage enabled = pictureOf(button);
        button->setEnabled(false);
        const QImage disabled = pictureOf(button);
        const double share = differingShare(enabled, disabled);
        QVERIFY2(share >= 0.1, qPrintable(QStringLiteral("%1 differs in %2 % of its pixels")
                                              .arg(kind).arg(share * 100, 0, 'f', 1)));
    }

    // Every Tab stop of the fuel sensor page shows it has the focus: a combo
    // box reached with Tab looks different from the same box without it.
    void focusedComboBoxesShowIt()
    {
        auto window = quietWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        MainWindowForm *ui = window->form();
        ui->stackedWidget->setCurrentWidget(ui->rs485Page);
        const auto boxes = ui->rs485Page->findChildren<QComboBox *>();
        QVERIFY(!boxes.isEmpty());
        for (QComboBox *box : boxes) {
            if (!box->isVisibleTo(ui->rs485Page) || !(box->focusPolicy() & Qt::TabFocus))
                continue;
            box->setEnabled(true);
            ui->rs485Page->setFocus();
            const QImage plain = pictureOf(box);
            box->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(box->hasFocus());
            const QImage focused = pictureOf(box);
            QVERIFY2(differingShare(plain, focused) > 0.01, qPrintable(box->objectName()));
        }
    }

    // A disabled control's tool tip says what enables it; enabled, it shows
    // its own tool tip alone.
    void disabledToolTipsSayWhatEnables()
    {
        auto window = quietWindow();
        window->applyLanguage(QStringLiteral("en"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        MainWindowForm *ui = window->form();

        // No tracker: the device buttons are off.
        QVERIFY(!ui->readConfigButton->isEnabled());
        const QString own = ui->readConfigButton->toolTip();
        QVERIFY(!own.isEmpty());
        const QString shown = DisabledHints::toolTipOf(ui->readConfigButton);
        QVERIFY2(shown.startsWith(own) && shown.contains(QStringLiteral("tracker")) && shown.length() > own.length(),
                 qPrintable(shown));
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), ui->readConfigButton->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(ui->readConfigButton, &help);
        QTRY_COMPARE(QToolTip::text(), shown);
        QVERIFY(DisabledHints::toolTipOf(ui->restartButton).length() > ui->restartButton->toolTip().length());

        // The files page's "< Receive" before a folder of the PC is chosen.
        ui->stackedWidget->setCurrentWidget(ui->fsPage);
        QVERIFY(!ui->reciveFileFromDevice->isEnabled());
        QVERIFY(ui->reciveFileFromDevice->toolTip().isEmpty());
        QVERIFY2(DisabledHints::toolTipOf(ui->reciveFileFromDevice).contains(QStringLiteral("folder")),
                 qPrintable(DisabledHints::toolTipOf(ui->reciveFileFromDevice)));

        window->setGlobalState(DEV_READY);
        QVERIFY(ui->readConfigButton->isEnabled());
        QCOMPARE(DisabledHints::toolTipOf(ui->readConfigButton), own);
    }

    // Where a dialog goes on a 1280 x 800 screen whose room is 1280 x 770
    // below a panel of 30: always with its title bar on the screen.
    void dialogPlace_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("place");
        const QSize none(0, 0);
        QTest::newRow("inside stays") << QRect(300, 200, 641, 533) << none << QRect(300, 200, 641, 533);
        QTest::newRow("past the bottom") << QRect(300, 400, 641, 533) << none << QRect(300, 267, 641, 533);
        QTest::newRow("title above the top") << QRect(300, 40, 641, 533) << none << QRect(300, 60, 641, 533);
        QTest::newRow("past the right") << QRect(1000, 100, 641, 533) << none << QRect(639, 100, 641, 533);
        QTest::newRow("past the left") << QRect(-50, 100, 641, 533) << none << QRect(0, 100, 641, 533);
        QTest::newRow("taller than the room shrinks") << QRect(100, 50, 641, 900) << QSize(300, 200)
                                                      << QRect(100, 60, 641, 740);
        QTest::newRow("cannot shrink: title bar kept") << QRect(100, 50, 641, 900) << QSize(641, 900)
                                                       << QRect(100, 60, 641, 900);
    }

    void dialogPlace()
    {
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        QFETCH(QRect, place);
        const QRect available(0, 30, 1280, 770);
        const QMargins titleBar(0, 30, 0, 0);
        QCOMPARE(ScreenFit::fitted(geometry, titleBar, available, minimum), place);
    }

    // Shown, a dialog lies on the screen even when the window it is centred
    // on stands partly outside; the file viewer too.
    void dialogsOpenOnTheScreen()
    {
        auto window = quietWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect screen = window->screen()->availableGeometry();
        window->move(screen.right() - 300, screen.bottom() - 200);

        QTest::mousePress(window->form()->aboutButton, Qt::LeftButton);
        AboutForm *about = window->controller<AboutController>()->aboutForm();
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        QVERIFY2(screen.contains(about->frameGeometry()),
                 qPrintable(QStringLiteral("about box at %1,%2").arg(about->x()).arg(about->y())));

        auto *viewer = new ViewFileForm;
        QVERIFY(viewer->isVisible());
        QVERIFY(screen.contains(viewer->frameGeometry()));
        QVERIFY(!(viewer->windowFlags() & Qt::FramelessWindowHint));
        delete viewer;
    }
};

QTEST_MAIN(TestWindowLook)
#include "tst_windowlook.moc"
