#include "shell/mainwindow.h"

#include "catalogue/catalogue_check.h"
#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/logging.h"
#include "core/settings.h"
#include "core/version.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/comboelision.h"
#include "shell/disabledhints.h"
#include "shell/eventfilters.h"
#include "shell/consolecontroller.h"
#include "shell/featurecontroller.h"
#include "shell/filedialogs.h"
#include "shell/filenotice.h"
#include "shell/formreset.h"
#include "shell/headerfit.h"
#include "shell/linkquestions.h"
#include "shell/linkstatedisplay.h"
#include "shell/screenfit.h"
#include "shell/timezones.h"
#include "shell/trackersceneview.h"
#include "shell/usbdiscoverycontroller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QDebug>
#include <QLibraryInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

namespace {

// __DATE__ reads like "Dec 17 2026" (a day below 10 is padded with a blank).
QString buildDate()
{
    const QString text = QString::fromLatin1(__DATE__).simplified();
    const QDate date = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

// Check boxes centred in their grid cells: prefix, first and last number, suffix.
struct CheckBoxFamily
{
    const char *prefix;
    int first;
    int last;
    const char *suffix;
};

const CheckBoxFamily kCentredCheckBoxes[] = {
    {"rfid_temp", 0, 3, ""},
    {"fms", 0, 27, "_checkBox"},
    {"scriptParam", 0, 31, "_checkBox"},
    {"tachoSend", 0, 11, "_checkBox"},
    {"canBase", 0, 8, "_checkBox"},
    {"mainSim", 0, 1, "HomePermCheckBox"},
    {"mainSim", 0, 1, "RoamingPermCheckBox"},
    {"altSim", 0, 1, "HomePermCheckBox"},
    {"altSim", 0, 1, "RoamingPermCheckBox"},
    {"cam", 0, 1, "TimeOverlayCheckBox"},
    {"cam", 0, 1, "CoordOverlayCheckBox"},
};

} // namespace

MainWindow::MainWindow(const ControllerFactory &createControllers, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Widgets without a font of their own, the dialogs' too, take the one
    // the form is laid out for rather than the desktop's default.
    QApplication::setFont(MainWindowForm::defaultFont());

    // The form.
    ui = new MainWindowForm;
    ui->buildForm(this);
    frameWidgets = FrameWidgets::of(*ui);
    // The frame joins the title bar's own buttons; closing goes through
    // closeEvent's guards.
    frame = new WindowFrame(ui, this);
    navigator = new PageNavigator(ui, this);
    connect(navigator, &PageNavigator::pageShown, this, &MainWindow::pageShown);
    connect(navigator, &PageNavigator::calibrationGroupOpened, this, &MainWindow::calibrationGroupOpened);
    formReset = std::make_unique<FormReset>(ui, this);
    ui->scanWifiApPushButton->hide();
    ui->connectDrcParamsGroupBox->hide();

    // The banners stay on one line each, so that every line of a log file
    // carries its kind and time stamp.
    qDebug().noquote() << "-----------------Configurator started-----------------";
    qDebug().noquote() << QStringLiteral("Version: %1 revision: %2 build date: %3")
                              .arg(QLatin1String(AppVersion::version),
                                   QLatin1String(AppVersion::revision), buildDate());

    // Without a usable device catalogue the program cannot start.
    dbWorker = new DB_Worker(this);
    if (!checkCatalogueAtStart(dbWorker, this)) {
        usable = false;
        return;
    }

    // The features read their settings and prepare their widgets in the
    // installed language; the log shows how far start-up came.
    installCopyFilters();
    installTranslation();
    scene = new TrackerSceneView(ui->view3dGridLayout,
                                 !QCoreApplication::arguments().contains(QStringLiteral("-no3d")), this);
    createLink();
    const WindowControllers made = createControllers(WindowContext{this, ui, deviceInterface, dbWorker, &stateReactions});
    controllers = made.all;
    console = made.console;
    deviceActions = made.deviceActions;
    usbDiscovery = made.usbDiscovery;
    firmwareQueries = made.firmwareQueries;
    qDebug() << "Configurator settings read OK!";

    qDebug() << "Variables init OK!";
    clearLabels();
    qDebug() << "Clear labels OK!";

    // The Files and external CAN base rows wait for their reasons to show.
    setRowsHidden(FS_PAGE, FS_PAGE, true);
    setRowsHidden(EXT_CAN_BASE_PAGE, EXT_CAN_BASE_PAGE, true);
    ui->stackedWidget->setFrameShape(QFrame::NoFrame);
    qDebug() << "Pre init OK!";

    // The frame's state line, check boxes and navigation list.
    ui->globalStatusText->setMinimumWidth(300);
    linkLine = {uchar(LinkStateDisplay::Light::Grey), [this] { return tr("Ожидание подключения терминала"); }, {}};
    showStateLine(linkLine);
    showOfflineTitle([this] { return tr("Конфигуратор"); });
    centreGridCheckBoxes();
    // Entries from the catalogue that can be longer than their box.
    for (QComboBox *box : {ui->bleModeComboBox, ui->tachoTypeComboBox})
        ComboElision::install(box);
    // Column labels that are longer in another language widen their column.
    for (QTableView *table : ui->stackedWidget->findChildren<QTableView *>())
        HeaderFit::install(table);
    installDisabledHints();
    // The controls locked while an exchange runs, found once.
    for (const QString &name : LinkActions::controlsDisabledDuringExchanges()) {
        if (QWidget *control = widget<QWidget>(name))
            exchangeControls.append(control);
    }
    explainHistoryCount();
    new ScreenFit::DialogWatcher(this);

    frame->installHoverWatcher();
    fillTimeZones();
    ui->logo_text->setPixmap(QIcon(QStringLiteral(":/pict/svg/logo_text.svg")).pixmap(200, 40));

    // The shortcuts exist before the features connect them.
    frame->createShortcuts();
    // Every connection: the window's own, then each controller's.
    wireWindow();
    for (FeatureController *controller : qAsConst(controllers))
        controller->wire();
    ui->stackedWidget->setCurrentIndex(STATUS_PAGE);

    // The program's own folder that takes no more of the log is told once,
    // from the event loop (the log may fail in any thread).
    const QPointer<MainWindow> self(this);
    Logging::setWriteFailureHandler([self](const QString &path, const QString &reason) {
        QMetaObject::invokeMethod(qApp, [self, path, reason] {
            if (self)
                self->showNotice(uchar(LinkStateDisplay::Light::Red), [reason] { return FileNotice::logNotWritten(reason); },
                                 [path, reason] { return FileNotice::logNotWrittenDetail(path, reason); });
        }, Qt::QueuedConnection);
    });

    // The first device search runs once the event loop runs.
    qDebug() << "App constructor end, start enumerate devices...";
    usbDiscovery->searchAfter(100);
}

MainWindow::~MainWindow()
{
    Logging::setWriteFailureHandler({});
    // What the link reports while it closes is no longer the window's business.
    if (deviceInterface) {
        deviceInterface->disconnect(this);
        disconnect(deviceInterface);
    }
    // The controllers go first, the newest first, while the form and the link
    // they use still exist.
    while (!controllers.isEmpty())
        delete controllers.takeLast();
    delete deviceInterface;
    deviceInterface = nullptr;
    // The 3D view ends with its renderer before the closing banner.
    delete scene;
    scene = nullptr;
    formReset.reset();
    delete ui;
    ui = nullptr;
    qDebug().noquote() << "-----------------Configurator closed.-----------------";
    emit deleteDebugLog();
}

void MainWindow::cleanupApp()
{
    qDebug() << "Start destroy APP.................................";
}

void MainWindow::postShowInit()
{
    // The Bluetooth worker starts here (the update client too, once it exists).
    deviceInterface->deviceSearch().checkBt();
}

void MainWindow::installTranslation()
{
    applyLanguage(settingValue(QStringLiteral("Language"), QStringLiteral("lang")).toString());
}

void MainWindow::applyLanguage(const QString &code)
{
    language = code;
    // A missing translation leaves the Russian source texts; nothing to report.
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(AppPaths::shippedPath(QStringLiteral("translations/") + code + QStringLiteral(".qm")),
                        QStringLiteral(".")))
        QCoreApplication::installTranslator(&translator);
    // Qt's own texts (the buttons of boxes, the file dialogs) from the system's
    // translations of Qt; English is Qt's own language.
    QCoreApplication::removeTranslator(&qtTranslator);
    if (qtTranslator.load(QStringLiteral("qtbase_") + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);
    // The catalogue answers in the new language before the controllers set
    // their texts again from it.
    dbWorker->setLang(code);
    const FormReset::Values values = formReset->values();
    ui->retranslateForm(this);
    FormReset::restoreValues(values);
    QEvent languageChange(QEvent::LanguageChange);
    for (FeatureController *controller : qAsConst(controllers))
        QCoreApplication::sendEvent(controller, &languageChange);
    // The frame's own texts (the form leaves them alone).
    formReset->retranslateParityBoxes();
    explainHistoryCount();
    if (shownLine.text)
        showStateLine(shownLine);
    if (globalState == DEV_DISCONNECTED && offlineTitle)
        ui->mainTitleWindow->setText(offlineTitle());
}

// The header's history count ("История: 1") says what it counts, on its
// caption and its value; the form's own tip ("Точек/Объём") says too little.
void MainWindow::explainHistoryCount()
{
    const QString tip = tr("Чёрный ящик терминала: сколько точек (записей) он хранит и какой объём они занимают");
    ui->label_13->setToolTip(tip);
    ui->gps_lbl->setToolTip(tip);
}

void MainWindow::createLink()
{
    deviceInterface = new DeviceInterface;
    deviceInterface->setObjectName(QStringLiteral("deviceInterface"));
    deviceInterface->linkCore().setAppVersion(QLatin1String(AppVersion::version));
    new LinkQuestions(deviceInterface, this); // the link asks, the window answers
    createLinkClaims();
}

void MainWindow::wireWindow()
{
    connect(deviceInterface, &DeviceInterface::changeDeviceStatus, this, &MainWindow::setGlobalState);
    connect(deviceInterface, &DeviceInterface::setProgressValue, this, &MainWindow::setCurProgressValue);
    connect(deviceInterface, &DeviceInterface::setProgress, this, &MainWindow::setMaxProgressValue);
    connect(deviceInterface, &DeviceInterface::hideRefreshButton, this, &MainWindow::hideRefreshButton);
    // An answer has come or its wait was given up: an action may go.
    connect(deviceInterface, &DeviceInterface::deviceAnswerWaitCancel, claims, &LinkClaims::linkMayBeFree);
    connect(this, &MainWindow::aboutToClose, claims, [this] { claims->dropAll(QStringLiteral("the window closes")); });


    connect(ui->terminalMenu, &QAbstractItemView::activated, this, &MainWindow::itemSelected);
    connect(ui->terminalMenu, &QAbstractItemView::pressed, this, &MainWindow::itemSelected);
}

void MainWindow::installCopyFilters()
{
    // Plain objects that live as long as the window.
    for (QLabel *label : {ui->imei_lbl, ui->snLabel})
        label->installEventFilter(new MouseDoubleClickCopyFilter(this));
}

// What enables a control, told by its tool tip while it is disabled.
void MainWindow::installDisabledHints()
{
    static const char exchange[] =
        QT_TRANSLATE_NOOP("DisabledHints", "Доступно при подключённом терминале, когда нет обмена с ним");
    const struct
    {
        QWidget *widget;
        const char *hint;
    } hints[] = {
        {ui->readConfigButton, exchange},
        {ui->writeConfigButton, exchange},
        {ui->saveFileButton, exchange},
        {ui->restartButton, exchange},
        {ui->eraseMemButton, exchange},
        {ui->extraSendButton, exchange},
        {ui->refreshButton, QT_TRANSLATE_NOOP("DisabledHints", "Доступно, когда нет обмена с терминалом")},
        {ui->updateFwButton,
         QT_TRANSLATE_NOOP("DisabledHints", "Доступно при подключённом терминале, для которого есть новая прошивка")},
        {ui->checkUpdatesButton, QT_TRANSLATE_NOOP("DisabledHints", "Доступно по окончании проверки обновлений")},
        {ui->reciveFileFromDevice,
         QT_TRANSLATE_NOOP("DisabledHints", "Выберите файл в терминале и папку на компьютере, куда его сохранить")},
        {ui->sendFileToDevice, QT_TRANSLATE_NOOP("DisabledHints", "Выберите файл на компьютере")},
        {ui->openGeoMapPushButton,
         QT_TRANSLATE_NOOP("DisabledHints", "Карта недоступна: конфигуратор запущен с параметром -no3d")},
    };
    auto *disabledHints = new DisabledHints(this);
    for (const auto &hint : hints)
        disabledHints->add(hint.widget, hint.hint);
}

void MainWindow::centreGridCheckBoxes()
{
    for (const CheckBoxFamily &family : kCentredCheckBoxes) {
        for (int n = family.first; n <= family.last; ++n) {
            const QString name = QLatin1String(family.prefix) + QString::number(n) + QLatin1String(family.suffix);
            QWidget *box = widget<QWidget>(name);
            if (!box || !box->parentWidget())
                continue;
            // The layout that holds the box, if it sits in a grid cell.
            const auto grids = box->parentWidget()->findChildren<QGridLayout *>();
            for (QGridLayout *grid : grids) {
                if (grid->indexOf(box) >= 0) {
                    grid->setAlignment(box, Qt::AlignCenter);
                    break;
                }
            }
        }
    }
}

void MainWindow::fillTimeZones()
{
    for (const TimeZones::Entry &entry : TimeZones::entries())
        ui->timeZoneComboBox->addItem(entry.text, entry.data);
}

// ---- Navigation ----

void MainWindow::setFilesPageVisible(bool show)
{
    if (show)
        setRowsHidden(FS_PAGE, FS_PAGE, false);
}

// ---- Reset of the displayed values ----

void MainWindow::clearLabels()
{
    dbWorker->closeDb();
    setWindowTitle(tr("Конфигуратор"));
    formReset->clearValues();
    // Nothing of the previous tracker remains in the features either.
    for (FeatureController *controller : qAsConst(controllers))
        controller->reset();
    formReset->clearEditedHighlights();
    navigator->hideModelRows();
    qDebug().noquote() << "Reset GUI OK!/C:15";
}

// ---- Closing ----

void MainWindow::closeAppFromQml()
{
    close();
}

// Every close request (the close button, the window manager, the task bar,
// the QML pages) comes here, so unsaved changes are asked about whichever way
// the user closes. What the user asked for and still waits for the link goes
// with the window; what the program tells the tracker on the way out (its
// debug output off, its files logged out) waits for the poll's cycle or an
// answer awaited, and is left out while another exchange runs.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (quitting) {
        event->accept();
        return;
    }
    event->ignore();
    if (closeInProgress)
        return;
    closeInProgress = true;
    if (!closeGuards.allow()) {
        closeInProgress = false;
        return;
    }
    qDebug().noquote() << "Close event received/C:16";
    claims->dropAll(QStringLiteral("the window closes"));
    closingInEvent = true;
    claims->claim(LinkAction::Closing, this, [this] { endSession(true); }, [this] { endSession(false); });
    closingInEvent = false;
    if (quitting)
        event->accept(); // the link was free: the way out is done already
}

void MainWindow::endSession(bool trackerFree)
{
    emit closeDebugLog();
    if (!trackerFree) {
        qDebug().noquote() << "Closing while an exchange runs: the tracker's debug output is left as it is/C:16";
        finishSession();
        return;
    }
    // Its files are logged out once the debug output's switch-off is over.
    console->switchDebugOutputOff([this] { finishSession(); });
}

// The write asked for on the way out has ended with the tracker's restart:
// nothing is left to tell the tracker, the window goes.
void MainWindow::closeAfterWrite()
{
    if (quitting || closeInProgress)
        return;
    qDebug().noquote() << "The write before closing has ended: the program closes/C:16";
    closeInProgress = true;
    emit closeDebugLog();
    finishSession();
}

void MainWindow::finishSession()
{
    emit aboutToClose();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *other : windows) {
        if (other != this && other->isVisible())
            other->close();
    }
    quitting = true;
    closeInProgress = false;
    if (!closingInEvent)
        close(); // after a wait for the link
}

// ---- File dialogs ----

QString MainWindow::getOpenFileDlg(QWidget *parent, QString caption, QString dirPath, QString fileName,
                                   QString filter)
{
    return FileDialogs::openPath(parent, caption, dirPath, fileName, filter);
}

QString MainWindow::getSaveFileDlg(QWidget *parent, QString caption, QString dirPath, QString fileName,
                                   QString filter, QString *chosenFilter)
{
    return FileDialogs::savePath(parent, caption, dirPath, fileName, filter, chosenFilter);
}
