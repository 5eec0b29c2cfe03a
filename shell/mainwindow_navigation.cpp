#include "shell/mainwindow.h"

#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/navigation.h"
#include "core/prompt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDebug>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

using namespace Navigation;

void MainWindow::changePage(int row)
{
    ui->terminalMenu->setCurrentRow(row);
    itemSelected(ui->terminalMenu->currentIndex());
}

void MainWindow::setFilesPageVisible(bool show)
{
    if (show)
        setRowsHidden(FS_PAGE, FS_PAGE, false);
}

void MainWindow::setRowsHidden(int first, int last, bool hidden)
{
    for (int row = first; row <= last; ++row) {
        if (QListWidgetItem *item = ui->terminalMenu->item(row))
            item->setHidden(hidden);
    }
}

void MainWindow::itemSelected(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0)
        return;
    // A field being edited finishes its editing (and its check) first.
    setFocus();

    if (terminalDebugMode && !leaveDebugMode())
        return;
    if (autodetectCanRunning && !stopAutodetectionBeforeLeaving())
        return;
    if (bleScanRunning && currentPageName() == QLatin1String("bleScanPage") && !stopBleScanBeforeLeaving())
        return;
    if (row == CalibrationHeader && calibrationGroupOpen)
        return;

    if (ui->deviceStatus->isHidden())
        setEnlargedLayout(false);

    const int page = pageForRow(row, fmtVer);
    ui->stackedWidget->setCurrentIndex(page);
    QWidget *shown = ui->stackedWidget->currentWidget();
    qDebug().noquote() << "Selected" << (shown ? shown->objectName() : QString()) << "Index: " << row;

    if (page == TERMINAL_PAGE) {
        statusTimer->stop();
        statusReadDone = true;
        scrollConsoleToLastLine();
    } else if (statusSurvey) {
        statusTimer->start(statusPollInterval);
    }

    if (!ui->deviceStatus->isHidden() && usesEnlargedLayout(page))
        setEnlargedLayout(true);

    if (page == FS_PAGE) {
        if (!pcFileSystemModel) {
            pcFileSystemModel = new QFileSystemModel(this);
            pcFileSystemModel->setRootPath(QString());
            if (auto *view = widget<QTreeView>(QStringLiteral("pcFs_view")))
                view->setModel(pcFileSystemModel);
        }
        fsRootDirectories = {QStringList{QStringLiteral("/")}};
        waitEndReadStatus();
        emit getRootDirectories();
    }

    if (row == CalibrationHeader) {
        openCalibrationGroup();
        return;
    }
    enterPage(row);
}

void MainWindow::scrollConsoleToLastLine()
{
    QObject *console = findChild<QObject *>(QStringLiteral("terminalEdit"));
    auto toLastLine = [](QTextCursor cursor) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::StartOfLine);
        return cursor;
    };
    if (auto *rich = qobject_cast<QTextEdit *>(console))
        rich->setTextCursor(toLastLine(rich->textCursor()));
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(console))
        plain->setTextCursor(toLastLine(plain->textCursor()));
}

bool MainWindow::leaveDebugMode()
{
    const auto answer = Prompt::question(
        this, tr("Режим отладки"),
        tr("Включен режим вывода отладочной информации.\nВ этом режиме функции конфигуратора не доступны.\n"
           "Выключить режим отладки?"));
    if (answer != Prompt::Yes) {
        ui->terminalMenu->setCurrentRow(TERMINAL_PAGE);
        return false;
    }
    emit sendTerminalCommand(QStringLiteral("SYSLOG LEVEL=ALL,F"));
    waitForSignal(deviceInterface, SIGNAL(syslogCmdRecv()), 10000);
    terminalDebugMode = false;
    return true;
}

bool MainWindow::stopAutodetectionBeforeLeaving()
{
    const auto answer = Prompt::question(this, tr("Автоопределение ТС"), tr("Запущено автоопределение ТС, остановить?"));
    if (answer != Prompt::Yes)
        return false;
    autodetectCanTimer->stop();
    autodetectCanRunning = false;
    waitEndReadStatus();
    emit stopAutodetectCan();
    return true;
}

bool MainWindow::stopBleScanBeforeLeaving()
{
    const auto answer = Prompt::question(this, tr("Сканирование BLE устройств"),
                                         tr("Включен режим сканирования BLE устройств.\nОстановить сканирование?"));
    if (answer != Prompt::Yes) {
        ui->terminalMenu->setCurrentRow(BLE_SCAN_PAGE);
        return false;
    }
    globalState = DEV_BLE_SCAN_STOPPING;
    bleScanStopRequested = true;
    emit stopBleScan();
    return true;
}

void MainWindow::setEnlargedLayout(bool enlarged)
{
    const int delta = enlarged ? EnlargeBy : -EnlargeBy;
    ui->deviceStatus->setVisible(!enlarged);
    ui->line->setVisible(!enlarged);
    QRect pages = ui->stackedWidget->geometry();
    pages.setTop(enlarged ? EnlargedPageTop : NormalPageTop);
    pages.setHeight(ui->stackedWidget->height() + delta);
    ui->stackedWidget->setGeometry(pages);

    for (const char *name : {"consoleGroupBox", "terminalEdit", "pcFs_view", "deviceFs"}) {
        if (QWidget *grown = widget<QWidget>(QLatin1String(name)))
            grown->resize(grown->width(), grown->height() + delta);
    }
    if (QWidget *console = widget<QWidget>(QStringLiteral("terminalEdit"))) {
        for (const char *name : {"cmdLine", "sendCommand", "debugModeButton"}) {
            if (QWidget *moved = widget<QWidget>(QLatin1String(name)))
                moved->move(moved->x(), console->height() + 19);
        }
    }
    if (QWidget *files = widget<QWidget>(QStringLiteral("pcFs_view"))) {
        for (const char *name : {"reciveFileFromDevice", "sendFileToDevice", "abortFSOperate"}) {
            if (QWidget *moved = widget<QWidget>(QLatin1String(name)))
                moved->move(moved->x(), files->height() + 9);
        }
    }
}

void MainWindow::openCalibrationGroup()
{
    calibrationGroupOpen = true;
    setRowsHidden(CalibrationFirst, CalibrationLast, false);
    ui->stackedWidget->setCurrentIndex(GENERAL_INFO_SUB_PAGE);
    setSelectedSubItem(GENERAL_INFO_SUB_PAGE);
    setWidgetEnabled("averageType", false);
    setWidgetEnabled("amountType", false);

    auto checked = [this](const char *name) {
        auto *box = widget<QAbstractButton>(QLatin1String(name));
        return box && box->isChecked();
    };
    // The second tank and the second sensor follow their check boxes.
    const bool tank2 = checked("useTank2");
    const bool fls2 = checked("useFls2");
    setWidgetEnabled("volTank2Line", tank2);
    setWidgetEnabled("fls2Model", fls2);
    setWidgetEnabled("fls2SnLine", fls2);
    setWidgetEnabled("fls2Source", fls2);
    const bool bothSecond = tank2 && fls2;
    setWidgetEnabled("tankTypesGroup", bothSecond);
    if (!bothSecond)
        setCheckBox("independentTanks", true);
    const bool tank2Lines = bothSecond && checked("independentTanks");
    setWidgetEnabled("calibrationTank2VolLine", tank2Lines);
    setWidgetEnabled("calibrationTank2StepsLine", tank2Lines);

    bool unfinished = false;
    askFeature("checkCalibrationFile", Q_RETURN_ARG(bool, unfinished));
    if (!unfinished)
        return;
    Prompt::Request request;
    request.kind = Prompt::Kind::Information;
    request.title = tr("Тарирование");
    request.text = tr("Имеется не завершенная тарировка. Для продолжения тарировки нажмите \"Да\", для начала "
                      "новой тарировки \"Сбросить\", покинуть мастер - \"Отмена\"");
    request.buttons = Prompt::Yes | Prompt::Reset | Prompt::Cancel;
    switch (Prompt::ask(this, request)) {
    case Prompt::Yes:
        callFeature("resumeCalibration");
        break;
    case Prompt::Reset:
        callFeature("on_abortCalibrationButton_clicked");
        break;
    default:
        changePage(STATUS_PAGE);
        calibrationGroupOpen = false;
        break;
    }
}

void MainWindow::enterPage(int row)
{
    if (calibrationGroupOpen && !keepsCalibrationGroupOpen(row)) {
        calibrationGroupOpen = false;
        setRowsHidden(CalibrationFirst, CalibrationLast, true);
    }
    if (row == ServiceHeader) {
        setRowsHidden(ServiceFirst, ServiceLast, false);
        setSelectedSubItem(ServiceHeader);
        callFeature("initHostingWorker");
    }
    if (!keepsServiceGroupOpen(row))
        setRowsHidden(ServiceFirst, ServiceLast, true);

    const QString page = currentPageName();
    if (page == QLatin1String("historyPage")) {
        waitEndReadStatus();
        emit getHistoryColumnHeader();
    } else if (page == QLatin1String("geofencePage")) {
        callFeature("initQmlMap");
    }
    statusPollInterval = page == QLatin1String("gnssMonitorPage") ? GnssPollInterval : savedStatusPollInterval;

    if (row == CAN_BASE_PAGE && fmtVer >= 1) {
        if (QWidget *box = widget<QWidget>(QStringLiteral("extCanBaseGroupBox"))) {
            for (const char *name : {"openCanScmListPushButton", "supportTSPushButton"}) {
                if (QWidget *button = widget<QWidget>(QLatin1String(name))) {
                    button->setParent(box);
                    button->show();
                }
            }
        }
    }
}

void MainWindow::setSelectedSubItem(int item)
{
    SubItemMarking marking;
    if (!subItemMarking(item, &marking))
        return;
    const QIcon currentIcon(QStringLiteral(":/pict/svg/black_booble.svg"));
    const QIcon otherIcon(QStringLiteral(":/pict/svg/grey_booble.svg"));
    QFont currentFont = ui->terminalMenu->font();
    currentFont.setWeight(75);
    const QFont otherFont = ui->terminalMenu->font();
    for (int row = marking.first; row <= marking.last; ++row) {
        QListWidgetItem *entry = ui->terminalMenu->item(row);
        if (!entry)
            continue;
        const bool current = row == marking.current;
        entry->setIcon(current ? currentIcon : otherIcon);
        entry->setFont(current ? currentFont : otherFont);
        entry->setForeground(QBrush(Qt::black));
    }
}
