#include "shell/mainwindow.h"

#include "catalogue/catalogue_check.h"
#include "catalogue/db_worker.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "core/apppaths.h"
#include "shell/commandhistory.h"
#include "shell/eventfilters.h"
#include "shell/linkquestions.h"
#include "core/settings.h"
#include "shell/timezones.h"
#include "core/version.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>

namespace {

// __DATE__ reads like "Dec 17 2026" (a day below 10 is padded with a blank).
QString buildDate()
{
    const QString text = QString::fromLatin1(__DATE__).simplified();
    const QDate date = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : text;
}

struct SmoothingLevel
{
    const char *text;
    int data;
};

const SmoothingLevel kSmoothingLevels[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Без сглаживания"), 0},
    {QT_TRANSLATE_NOOP("MainWindow", "Бак до 200л"), 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Бак от 200 до 1000л"), 6},
    {QT_TRANSLATE_NOOP("MainWindow", "Бак более 1000л"), 9},
    {QT_TRANSLATE_NOOP("MainWindow", "Тяжелые условия"), 13},
};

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

const char kNavigationScrollBarStyle[] =
    "QScrollBar:vertical { background: rgb(193, 200, 211); width: 10px; margin: 0px; }"
    "QScrollBar::handle:vertical { background: rgba(61, 108, 138, 77); min-height: 50px;"
    " width: 5px; margin: 0px 2px 0px 3px; }"
    "QScrollBar::handle:vertical:hover { background: rgba(61, 108, 138, 255); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // 1. Form object and the styles of edited and normal values.
    ui = new MainWindowForm;
    editErrorStyle = QStringLiteral("background-color: rgba(255, 84, 0, 128);");
    lineEditNormalStyle = QStringLiteral("QLineEdit:enabled { background-color: rgb(255, 255, 255); } "
                                         "QLineEdit:disabled { background-color: rgb(213, 219, 228); }");
    cellChangedStyle = QStringLiteral("background-color: rgba(255, 84, 0, 128); border: none;");
    cellNormalStyle = QStringLiteral("background-color: rgb(255, 255, 255); border: none;");
    checkBoxCheckedStyle = QStringLiteral(
        "QCheckBox::indicator:checked{ image: url(:/pict/svg/chekbox_light_check_edit.svg); }");
    checkBoxUncheckedCheckStyle = QStringLiteral(
        "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_check.svg); }");
    checkBoxUncheckedEditStyle = QStringLiteral(
        "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light_edit.svg); }");
    checkBoxNormalStyle = QStringLiteral(
        "QCheckBox::indicator:unchecked{ image: url(:/pict/svg/chekbox_light.svg); } "
        "QCheckBox::indicator:unchecked:disabled{ image: url(:/pict/svg/chekbox_light_noactive.svg); }");
    comboBoxChangedStyle = QStringLiteral("QComboBox { background-color: rgba(255, 84, 0, 128);}");
    comboBoxNormalStyle = QStringLiteral("QComboBox::enabled { background-color: rgb(255, 255, 255);} "
                                         "QComboBox::disabled { background-color: rgb(213, 219, 228); }");
    comboBoxCellChangedStyle = QStringLiteral("QComboBox { background-color: rgba(255, 84, 0, 128); border: none;}");
    comboBoxCellNormalStyle = QStringLiteral("QComboBox { background-color: rgb(255, 255, 255); border: none;}");

    // 2. The form.
    ui->buildForm(this);
    for (const char *name : {"scanWifiApPushButton", "connectDrcParamsGroupBox"}) {
        if (QWidget *hidden = widget<QWidget>(QLatin1String(name)))
            hidden->hide();
    }

    // 3. Serial-port arrival and removal notices.
    callFeature("registerUsbNotification");

    // 4. - 5.
    appDirPath = QCoreApplication::applicationDirPath();
    dragEnabled = true;
    // The banners stay on one line each, so that every line of a log file
    // carries its kind and time stamp.
    qDebug().noquote() << "-----------------Configurator started-----------------";
    qDebug().noquote() << QStringLiteral("Version: %1 revision: %2 build date: %3")
                              .arg(QLatin1String(AppVersion::version),
                                   QLatin1String(AppVersion::revision), buildDate());

    // 6. - 7. The device catalogue and the CAN base.
    fwSupported = false;
    dbWorker = new DB_Worker(this);
    if (!checkCatalogueAtStart(dbWorker, this)) {
        usable = false;
        return;
    }
    canBaseVersion = dbWorker->initExtCanBase();

    // 8. - 9.
    installInputFilters();
    bool calibrationStored = false;
    askFeature("checkCalibrationFile", Q_RETURN_ARG(bool, calibrationStored));
    qDebug().noquote() << QStringLiteral("Check calibration file is: %1")
                              .arg(QLatin1String(calibrationStored ? "true" : "false"));

    // 10. - 13.
    installTranslation();
    readSettings();
    restoreCommandHistory();
    qDebug() << "Configurator settings read OK!";

    // 14. - 16.
    statusSurvey = settingValue(QStringLiteral("Survey"), QStringLiteral("Status")).toBool();
    lastFwVer = QStringLiteral("255.255.255");
    canFilterRows = new QVector<QStringList>(32, QVector<QString>(6).toList());
    canFilterValues = QVector<int>(32, 0);
    canPusherValues = QVector<int>(16, 0);
    fsRootDirectories = {QStringList{QStringLiteral("/")}};
    const QStringList arguments = QCoreApplication::arguments();
    no3d = arguments.contains(QStringLiteral("-no3d"));
    qDebug() << "Variables init OK!";
    clearLabels();
    qDebug() << "Clear labels OK!";
    callFeature("setInputValidations");

    // 17.
    setRowsHidden(FS_PAGE, FS_PAGE, true);
    setRowsHidden(EXT_CAN_BASE_PAGE, EXT_CAN_BASE_PAGE, true);
    ui->stackedWidget->setFrameShape(QFrame::NoFrame);
    qDebug() << "Pre init OK!";

    // 18. - 21.
    callFeature("sceneInit");
    if (!no3d)
        callFeature("ini3dview");
    noReadCfg = arguments.contains(QStringLiteral("-noreadcfg"));
    ui->globalStatusPict->setPixmap(QIcon(QStringLiteral(":pict/svg/gray.svg")).pixmap(24, 8));
    ui->globalStatusText->setMinimumWidth(300);
    ui->globalStatusText->setText(tr("Ожидание подключения терминала"));
    centreGridCheckBoxes();
    styleNavigationScrollBar();

    // 22. - 24.
    fillProviderBoxes();
    wire(Wiring::Stage::Settings);
    wire(Wiring::Stage::StatusBits);
    readStatusBits();

    // 25. - 26.
    installWidgetFilters();
    wire(Wiring::Stage::Filters);
    callFeature("setupCanBaseElemForm");
    fillTimeZones();
    ui->logo_text->setPixmap(QIcon(QStringLiteral(":/pict/svg/logo_text.svg")).pixmap(200, 40));

    // 27. - 29.
    createLink();
    wire(Wiring::Stage::Link);
    prepareWidgets();
    ui->stackedWidget->setCurrentIndex(STATUS_PAGE);
    createToolButtons();
    statusRecord = new DEVICE_STATUS;
    wire(Wiring::Stage::StatusRecord);

    // 30. - 35.
    createTimers();
    wire(Wiring::Stage::Timers);
    callFeature("setupMapping");
    for (const char *name : {"acceptCarFilterPushButton", "acceptCarPusherPushButton"}) {
        if (QWidget *button = widget<QWidget>(QLatin1String(name)))
            button->setEnabled(false);
    }
    for (const char *table : {"prepareCanFiltersTable", "prepareBleSensorTable", "prepareBleIdBeaconRecvTable",
                              "prepareCanPusherTable", "prepareModbusTable"})
        callFeature(table);
    wire(Wiring::Stage::Console);
    wire(Wiring::Stage::FuelSensors);
    fillSmoothingLevels();
    vehicleInfoTimer = new QTimer(this);
    vehicleInfoTimer->setObjectName(QStringLiteral("vehicleInfoTimer"));
    wire(Wiring::Stage::Spill);
    wire(Wiring::Stage::CanCurrent);

    // 36. - 37.
    okPixmap = QPixmap(QStringLiteral(":/pict/svg/green_booble.svg"));
    errorPixmap = QPixmap(QStringLiteral(":/pict/svg/red_booble.svg"));
    qDebug() << "App constructor end, start enumerate devices...";
    enumerateTimer->start(100);
}

MainWindow::~MainWindow()
{
    if (usable) {
        callFeature("destroyHostingWorker");
        saveCommandHistory();
    }
    // What the link reports while it closes is no longer the window's business.
    if (deviceInterface) {
        deviceInterface->disconnect(this);
        disconnect(deviceInterface);
    }
    delete deviceInterface;
    deviceInterface = nullptr;
    delete statusRecord;
    statusRecord = nullptr;
    // The update client (online feature) is deleted here once it exists.
    delete canFilterRows;
    canFilterRows = nullptr;
    if (usable)
        callFeature("clearStatusIconBar");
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
    // The Bluetooth worker and the update client start here once they exist
    // (tracker link and online features).
}

void MainWindow::installTranslation()
{
    language = settingValue(QStringLiteral("Language"), QStringLiteral("lang")).toString();
    // A missing translation leaves the Russian source texts; nothing to report.
    translator.load(AppPaths::shippedPath(QStringLiteral("translations/") + language + QStringLiteral(".qm")),
                    QStringLiteral("."));
    QCoreApplication::installTranslator(&translator);
    ui->retranslateForm(this);
    dbWorker->setLang(language);
}

void MainWindow::readSettings()
{
    const QString tank = QStringLiteral("TankCalibration");
    const bool autoContinuation = settingValue(tank, QStringLiteral("AutoContinuationEnable")).toBool();
    if (auto *box = widget<QCheckBox>(QStringLiteral("autoContinuationcheckBox")))
        box->setChecked(autoContinuation);
    // The field shows at most 30; the setting keeps its value.
    const int continuation = settingValue(tank, QStringLiteral("AutoContinuationTime")).toInt();
    if (auto *line = widget<QLineEdit>(QStringLiteral("autoContinuationTimeLine")))
        line->setText(QString::number(continuation >= 31 ? 30 : continuation));

    const QString device = QStringLiteral("Device");
    statusPollInterval = settingValue(device, QStringLiteral("GetStatusTime")).toInt();
    savedStatusPollInterval = statusPollInterval;
    scriptDirectory = settingValue(device, QStringLiteral("ScriptDirectory")).toString();
    snapshotDirectory = settingValue(device, QStringLiteral("SnapshotDirectory")).toString();
    extCanBaseProgPath = settingValue(device, QStringLiteral("ExtCanBaseProgPath")).toString();
}

void MainWindow::restoreCommandHistory()
{
    auto *cmdLine = widget<QComboBox>(QStringLiteral("cmdLine"));
    if (!cmdLine)
        return;
    cmdLine->setMaxCount(CommandHistory::MaxEntries);
    cmdLine->setMaxVisibleItems(10);
    cmdLine->setEditable(true);
    cmdLine->addItems(CommandHistory::load(CommandHistory::filePath()));
    // The line starts empty; the history is offered in the list and the completer.
    cmdLine->setCurrentIndex(-1);
    cmdLine->clearEditText();
    cmdCompleter = new QCompleter(cmdLine->model(), this);
    cmdCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    cmdLine->setCompleter(cmdCompleter);

    for (const char *name : {"canBaseIdComboBox", "extCanBaseIdComboBox"}) {
        auto *box = widget<QComboBox>(QLatin1String(name));
        if (box && box->completer()) {
            box->completer()->setCompletionMode(QCompleter::PopupCompletion);
            box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
            box->completer()->setFilterMode(Qt::MatchContains);
        }
    }
}

void MainWindow::saveCommandHistory()
{
    auto *cmdLine = widget<QComboBox>(QStringLiteral("cmdLine"));
    if (!cmdLine)
        return;
    QStringList entries;
    for (int i = 0; i < cmdLine->count(); ++i)
        entries.append(cmdLine->itemText(i));
    CommandHistory::save(CommandHistory::filePath(), entries);
}

QObject *MainWindow::installFilter(const QString &widgetName, const QString &filterName, QObject *filter)
{
    // The filters are children of the window: they go with it.
    filter->setParent(this);
    filter->setObjectName(filterName);
    if (QWidget *target = widget<QWidget>(widgetName))
        target->installEventFilter(filter);
    return filter;
}

void MainWindow::installInputFilters()
{
    installFilter(QStringLiteral("cmdLine"), QStringLiteral("cmdLine.deleteFilter"),
                  new DeleteHighlightedItemWhenShiftDelPressedEventFilter);
    installFilter(QStringLiteral("imei_lbl"), QStringLiteral("imei_lbl.copyFilter"), new MouseDoubleClickCopyFilter);
    installFilter(QStringLiteral("snLabel"), QStringLiteral("snLabel.copyFilter"), new MouseDoubleClickCopyFilter);
}

void MainWindow::installWidgetFilters()
{
    installFilter(QStringLiteral("historyTable"), QStringLiteral("historyTable.wheelFilter"), new MouseWheelEventFilter);
    installFilter(QStringLiteral("historyTable"), QStringLiteral("historyTable.keyFilter"), new KeyUpDownEventFilter);
    QObject *hover = installFilter(QString(), QStringLiteral("toolButtonHoverWatcher"), new ToolButtonHoverWatcher);
    for (const char *name : {"remCfgButton", "btCfgButton", "openFileButton", "saveFileButton", "readConfigButton",
                             "writeConfigButton", "refreshButton", "aboutButton", "helpButton", "checkUpdatesButton",
                             "statusCalcButton", "pawnEditorButton", "canSchematicButton", "extraSendButton",
                             "updateFwButton", "eraseMemButton", "restartButton", "logo_button"}) {
        if (QWidget *button = widget<QWidget>(QLatin1String(name)))
            button->installEventFilter(hover);
    }
    installFilter(QStringLiteral("canScanGroupBox"), QStringLiteral("canScanGroupBox.resizeFilter"),
                  new ResizeGroupBoxFilter);
    installFilter(QStringLiteral("historyGroupBox"), QStringLiteral("historyGroupBox.resizeFilter"),
                  new ResizeGroupBoxFilter);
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

void MainWindow::styleNavigationScrollBar()
{
    ui->terminalMenu->verticalScrollBar()->setStyleSheet(QLatin1String(kNavigationScrollBarStyle));
}

void MainWindow::fillProviderBoxes()
{
    GPRS_CONFIG automatic;
    automatic.name = tr("Авто");
    providerList = dbWorker->getProviderList();
    providerList.prepend(automatic);
    for (const char *name : {"provider0Box", "provider1Box"}) {
        auto *box = widget<QComboBox>(QLatin1String(name));
        if (!box)
            continue;
        for (const GPRS_CONFIG &provider : qAsConst(providerList)) {
            QString icon = provider.icon;
            if (!icon.isEmpty() && !icon.startsWith(QLatin1Char(':')))
                icon = appDirPath + QLatin1Char('/') + icon;
            box->addItem(QIcon(icon), provider.name);
        }
    }
}

void MainWindow::readStatusBits()
{
    const QMap<int, STATUS_STRUCT> bits = emit getStatusBits();
    statusTextMap.clear();
    for (int i = 0; i < bits.size(); ++i) {
        const STATUS_STRUCT record = bits.value(i);
        statusTextMap.insert(record.bitNumber, record);
    }
}

void MainWindow::fillTimeZones()
{
    auto *box = widget<QComboBox>(QStringLiteral("timeZoneComboBox"));
    if (!box)
        return;
    for (const TimeZones::Entry &entry : TimeZones::entries())
        box->addItem(entry.text, entry.data);
}

void MainWindow::fillSmoothingLevels()
{
    auto *box = widget<QComboBox>(QStringLiteral("flsSmoothLevelComboBox"));
    if (!box)
        return;
    for (const SmoothingLevel &level : kSmoothingLevels)
        box->addItem(tr(level.text), level.data);
}

void MainWindow::createLink()
{
    deviceInterface = new DeviceInterface;
    deviceInterface->setObjectName(QStringLiteral("deviceInterface"));
    deviceInterface->setConfigurationObject(&configFromDevice);
    deviceInterface->setAppVersion(QLatin1String(AppVersion::version));
    new LinkQuestions(deviceInterface, this); // the link asks, the window answers
}

void MainWindow::prepareWidgets()
{
    if (QWidget *button = widget<QWidget>(QStringLiteral("changePasspushButton")))
        button->setEnabled(false);
    if (auto *view = widget<QTreeView>(QStringLiteral("pcFs_view"))) {
        view->setColumnHidden(2, true);
        view->setColumnHidden(3, true);
        view->setColumnWidth(0, 270);
        view->setColumnWidth(1, 54);
    }
    for (const char *name : {"deviceFs", "bleDevsTable", "canScanTableWidget"}) {
        if (QWidget *view = widget<QWidget>(QLatin1String(name)))
            view->setContextMenuPolicy(Qt::CustomContextMenu);
    }
}

void MainWindow::createTimers()
{
    auto makeTimer = [this](const char *name) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(name));
        return timer;
    };
    statusTimer = makeTimer("statusTimer");
    enumerateTimer = makeTimer("enumerateTimer");
    enumerateTimer->setSingleShot(true);
    rebootTimer = makeTimer("rebootTimer");
    autodetectCanTimer = makeTimer("autodetectCanTimer");
}

bool MainWindow::hasFeature(const char *signature) const
{
    return metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

bool MainWindow::callFeature(const char *method, QGenericArgument a0, QGenericArgument a1,
                             QGenericArgument a2, QGenericArgument a3)
{
    QByteArray signature = method;
    signature += '(';
    bool first = true;
    for (const QGenericArgument &argument : {a0, a1, a2, a3}) {
        if (!argument.name())
            break;
        if (!first)
            signature += ',';
        signature += argument.name();
        first = false;
    }
    signature += ')';
    if (!hasFeature(signature.constData()))
        return false;
    return QMetaObject::invokeMethod(this, method, Qt::DirectConnection, a0, a1, a2, a3);
}

bool MainWindow::askFeature(const char *method, QGenericReturnArgument result, QGenericArgument a0,
                            QGenericArgument a1)
{
    QByteArray signature = method;
    signature += '(';
    if (a0.name())
        signature += a0.name();
    if (a1.name())
        signature += QByteArray(",") + a1.name();
    signature += ')';
    if (!hasFeature(signature.constData()))
        return false;
    return QMetaObject::invokeMethod(this, method, Qt::DirectConnection, result, a0, a1);
}
