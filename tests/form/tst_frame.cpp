// Tests of the main window frame: size, navigation rows, initial pages, the
// style sheet, the objects the features join and the text pass.

#include "form/mainwindowform.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Qt's message handler is a plain function pointer with no room for user data, so the list and the
// previous handler have to live at file level, shared by captureMessage() and MessageCapture.
QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

// Records the message and passes it on, so the test log still shows everything while a capture is
// active. previousHandler must be set by then, which the MessageCapture constructor does from the
// return value of qInstallMessageHandler().
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedMessages << message;
    previousHandler(type, context, message);
}

// Collects the warnings logged while it lives.
struct MessageCapture
{
    // Starts from an empty list, so messages from an earlier capture do not count. Keep one
    // capture alive at a time: a second one would clear the first one's list and store
    // captureMessage as its own previous handler.
    MessageCapture() { capturedMessages.clear(); previousHandler = qInstallMessageHandler(captureMessage); }
    ~MessageCapture() { qInstallMessageHandler(previousHandler); }
    QStringList containing(const QString &text) const { return capturedMessages.filter(text); }
};

// Answers every text of the form's context with "EN:" and the source.
class PseudoTranslator : public QTranslator
{
public:
    // A null QString means "no translation here", so Qt falls back to the source text for every
    // context but "MainWindow". A translated text is therefore recognised by its prefix alone:
    // "Сервисы" becomes "EN:Сервисы".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return QStringLiteral("EN:") + QString::fromUtf8(source);
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() returns
    // false for an empty one. This one makes its answers in code, so it has to say that it is not
    // empty.
    bool isEmpty() const override { return false; }
};

// What one row of the navigation list must look like, together with the page it opens. The
// position in the table below serves as both the list row and the stack index.
struct NavigationRow
{
    const char *page;
    const char *text;
    const char *dark;    // nullptr: no icon
    const char *light;   // nullptr: no light picture
    bool wizardStep;     // the row has no item flags at all
};

// Order matters: entry i is checked against list row i and stacked page i. Other tests write some
// positions as numbers (8, 9, 19 and 21 for the shared icon, 38 for the starting page), so
// inserting or moving an entry means adjusting those too. A row without an icon is not necessarily
// a wizard step: extCanBasePage has no picture but keeps the normal item flags.
const NavigationRow navigation[] = {
    {"statusPage", "Состояние", "information", "information_light", false},
    {"gnssMonitorPage", "GNSS-монитор", "gnss_monitor", "gnss_monitor_light", false},
    {"historyPage", "История", "history", "history_light", false},
    {"gpsPage", "Навигация", "satellite", "satellite_light", false},
    {"altNavigationPage", "Альт. навигация", "alternative_navigation", "alternative_navigation_light", false},
    {"IOpage", "Входы/Выходы", "connectors", "connectors_light", false},
    {"simPage", "SIM-карты", "sim", "sim_light", false},
    {"serverPage", "Серверы", "server", "server_light", false},
    {"oneWirePage", "1-Wire", "interface", "interface_light", false},
    {"interfacesPage", "Интерфейсы", "interface", "interface_light", false},
    {"rs485Page", "ДУТы LLS", "dut", "dut_light", false},
    {"bleScanPage", "BLE сканер", "ble_scaner", "ble_scaner_light", false},
    {"bleFlsPage", "Датчики BLE", "ble_fls", "ble_fls_light", false},
    {"fuelFilterPage", "Фильтры ДУТ", "flsFilter", "flsFilter_light", false},
    {"blankPage", "Тарировка баков", "tarirovka", nullptr, false},
    {"generalInfoPage", "Общая информация", nullptr, nullptr, true},
    {"tankAndFlsPage", "Баки и ДУТы", nullptr, nullptr, true},
    {"tankCalibrationPage", "Тарировка", nullptr, nullptr, true},
    {"calibrationReportPage", "Формирование отчета", nullptr, nullptr, true},
    {"canLogPage", "CAN-LOG", "interface", "interface_light", false},
    {"iQFreezePage", "iQFreeze", "iq_freeze", "iq_freeze_light", false},
    {"canPage", "J1939 (FMS)", "interface", "interface_light", false},
    {"extCanBasePage", "EXT_CAN_BASE", nullptr, nullptr, false},
    {"canBasePage", "База CAN", "can_base", "can_base_lite", false},
    {"canFilterPage", "CAN фильтр", "can_filter", "can_filter_light", false},
    {"canPusherPage", "CAN пушер", "can_pusher", "can_pusher_light", false},
    {"canScanPage", "CAN сканер", "can_scaner", "can_scaner_light", false},
    {"rfidPage", "Считыватели RFID", "rfid", "rfid_light", false},
    {"bleIdBeaconPage", "Идентификация BLE", "bleIdBeacon", "bleIdBeacon_light", false},
    {"modbusPage", "Modbus", "modbus", "modbus_light", false},
    {"tachoPage", "Тахограф", "tacho", "tacho_light", false},
    {"fotocamPage", "Фотокамера", "fotocam", "fotocam_light", false},
    {"voicePage", "Голосовая связь", "voice", "voice_light", false},
    {"phonebookPage", "Телефоны", "phonebook", "phonebook_light", false},
    {"scriptPage", "Скрипт", "script", "script_light", false},
    {"ecoDrivePage", "Экодрайвинг", "ecodrive", "ecodrive_light", false},
    {"geofencePage", "Геозоны", "geofence", "geofence_light", false},
    {"wifiPage", "WiFi", "wifi", "wifi_light", false},
    {"servicesPage", "Сервисы", "services", "services_light", false},
    {"systemPage", "Система", "settings", "settings_light", false},
    {"terminalPage", "Консоль", "console", "console_light", false},
    {"servicePage", "Сервис", "service", "service_light", false},
    {"newInstallPage", "Новая установка", nullptr, nullptr, true},
    {"checkObjectPage", "Проверка объекта", nullptr, nullptr, true},
    {"systemInfoPage", "Сведения о системе", nullptr, nullptr, true},
    {"checkCalibrationPage", "Пролив", nullptr, nullptr, true},
    {"checkCalibrationFlsPage", "Настройка пролива", nullptr, nullptr, true},
    {"flsLevelSpillPage", "Установка уровней", nullptr, nullptr, true},
    {"checkCalibrationSpillPage", "Данные пролива", nullptr, nullptr, true},
    {"checkCalibrationReportPage", "Отчет пролива", nullptr, nullptr, true},
    {"fsPage", "Файлы", "filesistem", "filesistem_light", false},
};
// Taken from the table, so a row added there is covered by every loop; int matches what count()
// returns in the comparisons.
constexpr int rowCount = int(sizeof(navigation) / sizeof(navigation[0]));

// The push buttons whose clicked() the window and its features join.
const char *const clickedByName[] = {
    "abortCalibrationButton", "abortCheckCalibrationSpillButton", "abortFSOperate",
    "acceptCan0ParamsPushButton", "acceptCan1ParamsPushButton", "acceptCarFilterPushButton",
    "acceptCarPusherPushButton", "addObjectPushButton", "applyCurExtCanBasePushButton",
    "autodetectCanTsPushButton", "backToCheckCalibrationPage", "backToGeneralInfoPage",
    "backToServicePushButton_2", "backToServicePushButton_3", "backToServicePushButton",
    "backToSpiilTankInformationPage", "blackNetworks0PushButton", "blackNetworks1PushButton",
    "calibrationInclPushButton", "calibrationPosPushButton", "canBusLogsPushButton",
    "cancelAddObjectPushButton", "changePasspushButton", "checkObjectPushButton",
    "checkTankCalibrationPushButton", "clearCanScanTablePushButton", "clearTamperPushButton",
    "closeMainWindow", "connectToHostingPushButton", "continueSpill", "createSysReportPushButton",
    "debugModeButton", "discartCan0ParamsPushButton", "discartCan1ParamsPushButton",
    "discartCarBasePushButton", "discartCarFilterPushButton", "discartCarPusherPushButton",
    "endCalibrationButton", "endCheckCalibrationSpillButton", "endSpill", "exportCsvButton",
    "exportHistoryPushButton", "exportPdfButton", "exportSpillCsvButton", "exportSpillPdfButton",
    "exportSysInfoPushButton", "fls1SetMaxLevelPushButton", "fls1SetMinLevelPushButton",
    "fls2SetMaxLevelPushButton", "fls2SetMinLevelPushButton", "flsSetMaxLevelPushButton",
    "flsSetMinLevelPushButton", "genUuidPushButton", "getAllHistoryPushButton", "getCan1SpeedPushButton",
    "getCanMsgPushButton", "getCanSpeedPushButton", "getLlsReportPushButton", "getRangeHistoryPushButton",
    "getSnapShotPushButton", "goToCheckCalibrationSpillPage_2", "goToCheckCalibrationSpillPage",
    "goToReportPage", "goToSpillReportPage", "goToTankCalibrationPage", "gotoSpiilTankInformationPage",
    "gotoTankCalibrationPage", "loadCarPushButton", "logo_button", "minimizeButton", "newInstallPushButton",
    "openCanBaseTablePushButton", "openCanScanTablePushButton", "openCanScmListPushButton",
    "openGeoMapPushButton", "openHistoryTablePushButton", "openKmlFilePushButton",
    "preferredNetworks0PushButton", "preferredNetworks1PushButton", "readKmlPushButton",
    "reciveFileFromDevice", "refreshObjectTablePushButton", "rsToUsbButton", "runPawnEditorPushButton",
    "runStopScriptPushButton", "saveCanScanTablePushButton", "saveCarPushButton", "saveDddToPcPushButton",
    "saveKmlFilePushButton", "scanBlePushButton", "searchHistoryByDatePushButton", "selectScriptPushButton",
    "sendCommand", "sendDddToServerPushButton", "sendFileToDevice", "sendSnapToServerPushButton",
    "setManualFlsSmoothPushButton", "showSecurityStateFlags", "supportTSPushButton",
    "switchExtCanBasePushButton", "switchStdCanBasePushButton", "systemInfoPushButton",
    "updateFlsFwPushButton", "writeKmlPushButton",
};

// Icons are compared by their pixels: two QIcon objects built from the same file have different
// cache keys, but their 20 x 20 images are equal.
QImage render(const QIcon &icon, QIcon::Mode mode, QIcon::State state)
{
    return icon.pixmap(QSize(20, 20), mode, state).toImage();
}

// The expected picture, loaded from the resources by its bare name: "sim" gives
// :/pict/svg/sim.svg. A name with no resource behind it yields a null image, which
// navigationRows() checks for before it compares.
QImage render(const char *picture)
{
    return render(QIcon(QStringLiteral(":/pict/svg/%1.svg").arg(QLatin1String(picture))), QIcon::Normal, QIcon::Off);
}

// Texts the frame sets when it is built and never translates.
QMap<QString, QString> buildTimeTexts(QWidget *window)
{
    // The names must exist with exactly these widget types, as the result of findChild() is used
    // directly. Renaming one of these objects in the form means renaming it here.
    QMap<QString, QString> texts;
    for (const char *name : {"mainTitleWindow", "sigLevelText", "sigLevelDbm", "globalStatusPict",
                             "globalStatusText", "imei_lbl", "status_lbl", "logo_text"})
        texts.insert(QLatin1String(name), window->findChild<QLabel *>(QLatin1String(name))->text());
    // A group box has a title() and no text(), so it is read apart from the labels but stored in
    // the same map.
    texts.insert(QStringLiteral("deviceStatus"), window->findChild<QGroupBox *>("deviceStatus")->title());
    for (const char *name : {"openFileButton", "btCfgButton", "canSchematicButton", "closeMainWindow",
                             "minimizeButton", "restartButton", "logo_button"})
        texts.insert(QLatin1String(name), window->findChild<QAbstractButton *>(QLatin1String(name))->text());
    return texts;
}

// What the input widgets of the whole form show, by object name.
QMap<QString, QString> shownValues(QWidget *window)
{
    // The key is the object name, so widgets that share a name, or have none, share one entry and
    // the last one visited stands. Two calls on an unchanged widget tree visit in the same order
    // and stay comparable.
    QMap<QString, QString> values;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        values.insert(edit->objectName(), edit->text());
    // Index and item data are kept instead of the visible entry, because a translation may rename
    // the entry without changing the choice. Index 2 with data 9600 is stored as "2 9600".
    for (QComboBox *combo : window->findChildren<QComboBox *>())
        values.insert(combo->objectName(), QStringLiteral("%1 %2").arg(combo->currentIndex()).arg(combo->currentData().toString()));
    // Only the checked state counts as a value here; the caption is left out since the text pass
    // is free to change it.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        values.insert(button->objectName(), button->isChecked() ? "checked" : "clear");
    for (QAbstractSpinBox *spin : window->findChildren<QAbstractSpinBox *>())
        values.insert(spin->objectName(), spin->text());
    for (QPlainTextEdit *edit : window->findChildren<QPlainTextEdit *>())
        values.insert(edit->objectName(), edit->toPlainText());
    return values;
}

// Puts values into the input widgets as a read configuration would.
void enterValues(QWidget *window)
{
    // Spin boxes and editable combo boxes contain a line edit of their own. Those are skipped, as
    // their text belongs to the outer widget, which gets its value further down.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!edit->parent()->inherits("QAbstractSpinBox") && !edit->parent()->inherits("QComboBox"))
            edit->setText(QStringLiteral("1"));
    // Picks the last entry, so that a text pass which rebuilt the list and fell back to the first
    // one would show. An empty combo box gets index -1, which means no choice.
    for (QComboBox *combo : window->findChildren<QComboBox *>())
        combo->setCurrentIndex(combo->count() - 1);
    // Flips whatever can be checked. In an exclusive group Qt may refuse to clear the checked
    // button; that does no harm, because the caller records the values only after this function
    // has run.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            button->setChecked(!button->isChecked());
    for (QSpinBox *spin : window->findChildren<QSpinBox *>())
        spin->setValue(spin->maximum());
    for (QPlainTextEdit *edit : window->findChildren<QPlainTextEdit *>())
        edit->setPlainText(QStringLiteral("value"));
    // This label is also read by buildTimeTexts(), which the caller runs afterwards, so the text
    // pass is shown to keep a value that arrived after the form was built.
    window->findChild<QLabel *>("imei_lbl")->setText(QStringLiteral("356000000000001"));
}

} // namespace

// Tests that only look use the shared form; those that show, click, fill or translate a window
// build their own, so no test depends on what another left behind. Each slot ending in _data
// supplies the rows for the slot of the same name.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowHasFixedSize();
    void navigationRows_data();
    void navigationRows();
    void navigationRowsShareIcons();
    void wizardRowsIgnoreTheUser();
    void initialPages();
    void styleSheetApplies();
    void windowSlotsAreNotBoundByName();
    void objectsBoundByNameExist_data();
    void objectsBoundByNameExist();
    void textPassTranslatesTextsOnly();
    void translationFilesChangeCaptions_data();
    void translationFilesChangeCaptions();

private:
    // One form built once for the tests that only look at it.
    QMainWindow builtWindow;
    MainWindowForm built;
};

// Qt Test runs this slot before all the others, so the shared form is complete by the time a test
// reads it.
void TestFrame::initTestCase()
{
    built.buildForm(&builtWindow);
}

void TestFrame::windowHasFixedSize()
{
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    // Equal minimum and maximum sizes are what fix the window. The later resize() to 1200 x 800 is
    // clamped to these limits, so the size must still read 960 x 600.
    QCOMPARE(window.minimumSize(), QSize(960, 600));
    QCOMPARE(window.maximumSize(), QSize(960, 600));
    window.show();
    window.resize(1200, 800);
    QCOMPARE(window.size(), QSize(960, 600));
}

void TestFrame::navigationRows_data()
{
    QTest::addColumn<int>("row");
    // Only the index goes into the data row and the test looks the rest up in the table. The tag
    // carries number and page, such as "07 serverPage", so a failure names the row.
    for (int row = 0; row < rowCount; ++row)
        QTest::addRow("%02d %s", row, navigation[row].page) << row;
}

void TestFrame::navigationRows()
{
    QFETCH(int, row);
    const NavigationRow &expected = navigation[row];
    const MainWindowForm &form = built;

    // Both counts are checked before the row is used, since item() and widget() return null
    // outside their range and would be dereferenced below.
    QCOMPARE(form.terminalMenu->count(), rowCount);
    QCOMPARE(form.stackedWidget->count(), rowCount);
    QCOMPARE(form.stackedWidget->widget(row)->objectName(), QLatin1String(expected.page));

    const QListWidgetItem *item = form.terminalMenu->item(row);
    QCOMPARE(item->text(), QString::fromUtf8(expected.text));
    // An ordinary row must have the flags of a freshly made item, so the expectation follows Qt's
    // defaults instead of repeating them. A wizard row has none, and so can be neither selected
    // nor enabled.
    QCOMPARE(item->flags(), expected.wizardStep ? Qt::NoItemFlags : QListWidgetItem().flags());
    QVERIFY(item->data(Qt::UserRole).isNull());
    QVERIFY(!item->isHidden());

    const QIcon icon = item->icon();
    if (!expected.dark) {
        QVERIFY(icon.isNull());
        return;
    }
    // Two null images compare equal, so without this check a misspelt picture name together with
    // an icon that failed to load would pass.
    QVERIFY(!render(expected.dark).isNull());
    QCOMPARE(render(icon, QIcon::Normal, QIcon::Off), render(expected.dark));
    // With no light picture named, there is no file to compare with. It is enough that the
    // selected icon looks different from the dark one.
    if (!expected.light) {
        QVERIFY(render(icon, QIcon::Selected, QIcon::On) != render(expected.dark));
        return;
    }
    // If both files drew the same image, the checks below could not tell which one the icon used.
    QVERIFY(render(expected.light) != render(expected.dark));
    // An icon has eight combinations of mode and state. The dark picture belongs to two, Normal
    // and Disabled when off; the light one belongs to the other six: those two when on, and Active
    // and Selected in both states.
    QCOMPARE(render(icon, QIcon::Disabled, QIcon::Off), render(expected.dark));
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        QCOMPARE(render(icon, mode, QIcon::On), render(expected.light));
    for (QIcon::Mode mode : {QIcon::Active, QIcon::Selected})
        for (QIcon::State state : {QIcon::Off, QIcon::On})
            QCOMPARE(render(icon, mode, state), render(expected.light));
}

void TestFrame::navigationRowsShareIcons()
{
    const MainWindowForm &form = built;
    // Copies of one QIcon keep its cache key, while an icon loaded again from the same file gets a
    // new one. Equal keys thus prove that the four rows naming "interface" share one icon object.
    const qint64 shared = form.terminalMenu->item(8)->icon().cacheKey();
    for (int row : {9, 19, 21})
        QCOMPARE(form.terminalMenu->item(row)->icon().cacheKey(), shared);
}

void TestFrame::wizardRowsIgnoreTheUser()
{
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListWidget *list = form.terminalMenu;
    for (int row = 0; row < rowCount; ++row) {
        if (!navigation[row].wizardStep)
            continue;
        // Starts each round from row 0, an ordinary row, so a current row equal to the wizard row
        // could only come from the clicks.
        list->setCurrentRow(0);
        // The row must be scrolled into view first: visualItemRect() gives viewport coordinates,
        // and a point outside the visible area would not hit the row. For the same reason the
        // clicks go to viewport() and not to the list.
        list->scrollToItem(list->item(row));
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY2(list->currentRow() != row, navigation[row].page);
        QVERIFY(!list->item(row)->isSelected());
    }
}

void TestFrame::initialPages()
{
    const MainWindowForm &form = built;
    const QMainWindow &window = builtWindow;
    // Index and page name are checked together, so moving a page without adjusting the starting
    // index is noticed.
    QCOMPARE(form.stackedWidget->currentIndex(), 38);
    QCOMPARE(form.stackedWidget->currentWidget()->objectName(), QStringLiteral("servicesPage"));
    QCOMPARE(form.progressBar->value(), 0);
    QVERIFY(!form.progressBar->isTextVisible());
    QCOMPARE(form.globalStatusText->textFormat(), Qt::PlainText);
    QCOMPARE(form.sigLevelDbm->textFormat(), Qt::RichText);
    // Widgets of the pages that the build gives a current index.
    for (const char *name : {"in2comboBox", "in4comboBox", "in3comboBox", "in5comboBox"})
        if (auto combo = window.findChild<QComboBox *>(QLatin1String(name)); combo && combo->count())
            QCOMPARE(combo->currentIndex(), 0);
    if (auto tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget")))
        QCOMPARE(tabs->currentIndex(), 0);
}

void TestFrame::styleSheetApplies()
{
    // Has to exist before the form is built, because Qt only logs a style sheet it cannot parse;
    // nothing is returned to the caller.
    MessageCapture capture;
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Widgets on pages that are not shown have not been polished yet. Forcing it applies the style
    // sheet to them too, so their messages arrive before the list is read.
    for (QWidget *child : window.findChildren<QWidget *>())
        child->ensurePolished();
    const QStringList parseErrors = capture.containing(QStringLiteral("Could not parse"));
    QVERIFY2(parseErrors.isEmpty(), qPrintable(parseErrors.join('\n')));

    // Background colours the sheet gives, probed where no child draws.
    const struct { const char *widget; QPoint point; QColor colour; } probes[] = {
        {"headTitleWidget", {500, 12}, {202, 209, 221}},
        {"verticalWidget", {24, 300}, {162, 173, 188}},
        {"terminalMenu", {150, 2}, {193, 200, 211}},
        {"horizontalWidget", {100, 20}, {202, 209, 221}},
        {"statusWidget", {405, 8}, {202, 209, 221}},
        {"progressBar", {100, 5}, {202, 209, 221}},
        {"logo_text", {1, 1}, {26, 45, 59}},
    };
    const QImage image = window.grab().toImage();
    for (const auto &probe : probes) {
        QWidget *target = window.findChild<QWidget *>(QLatin1String(probe.widget));
        QVERIFY2(target, probe.widget);
        // Each probe point is relative to its own widget and is mapped to the window before the
        // pixel is read. Window coordinates serve directly as image coordinates, which holds at a
        // device pixel ratio of 1.
        const QColor colour(image.pixel(target->mapTo(&window, probe.point)));
        QVERIFY2(colour == probe.colour, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                        .arg(QLatin1String(probe.widget), colour.name(), probe.colour.name())));
    }
}

// The frame's buttons are joined by typed connects (tst_mainwindow
// titleButtonsMinimizeAndClose, tst_aboutbox for the logo). The generated
// setupUi still joins any slot named on_<object>_<signal> by its name, a
// second road the compiler does not check: the window has none.
void TestFrame::windowSlotsAreNotBoundByName()
{
    // The static meta object is enough, so no window is created. Starting at methodOffset() leaves
    // out the methods inherited from Qt's classes.
    const QMetaObject &meta = MainWindow::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QByteArray name = meta.method(i).name();
        QVERIFY2(!name.startsWith("on_"), name.constData());
    }
}

void TestFrame::objectsBoundByNameExist_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("signal");
    for (const char *name : clickedByName)
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray("clicked()");
    // The one entry that is not a click. Signatures must be in Qt's normalized form, with
    // parameter types but no names or extra spaces, or indexOfSignal() will not find them.
    QTest::newRow("canBaseIdComboBox") << "canBaseIdComboBox" << QByteArray("currentIndexChanged(int)");
}

// The objects the window and its features join: they keep their names and
// their signals.
void TestFrame::objectsBoundByNameExist()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, signal);
    QObject *object = builtWindow.findChild<QObject *>(name);
    QVERIFY2(object, "no such object");
    // indexOfSignal() also searches the base classes, so clicked() is found on any button type; -1
    // means the object no longer has that signal.
    QVERIFY(object->metaObject()->indexOfSignal(signal) >= 0);
}

void TestFrame::textPassTranslatesTextsOnly()
{
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    enterValues(&window);
    // Both snapshots are taken after the values are entered and before the text pass, and compared
    // again at the end. Taken earlier, they would report the entered values as changes.
    const QMap<QString, QString> values = shownValues(&window);
    const QMap<QString, QString> buildTime = buildTimeTexts(&window);
    // With sorting on, setting the row texts must still keep row i at page i.
    form.terminalMenu->setSortingEnabled(true);

    PseudoTranslator translator;
    // The translator is installed only around the text pass, so later tests see the source texts,
    // and it is removed before it goes out of scope.
    QCoreApplication::installTranslator(&translator);
    form.retranslateForm(&window);
    QCoreApplication::removeTranslator(&translator);

    auto translated = [](const QString &text) { return text.startsWith(QLatin1String("EN:")); };
    QVERIFY(translated(window.windowTitle()));
    for (int row = 0; row < rowCount; ++row)
        QCOMPARE(form.terminalMenu->item(row)->text(), QStringLiteral("EN:") + QString::fromUtf8(navigation[row].text));
    // The pass may turn sorting off while it sets the row texts, but it must leave the list as it
    // found it.
    QVERIFY(form.terminalMenu->isSortingEnabled());
    // Every label in the device box must be translated, except those whose text is set at build
    // time and those still showing the designer's placeholder.
    for (QLabel *caption : form.deviceStatus->findChildren<QLabel *>()) {
        if (buildTime.contains(caption->objectName()) || caption->text() == QLatin1String("TextLabel")
            || caption->objectName() == QLatin1String("sigLevelText") || caption->objectName() == QLatin1String("sigLevelDbm"))
            continue;
        QVERIFY2(translated(caption->text()), qPrintable(caption->objectName()));
    }
    QVERIFY(translated(form.gps_lbl->toolTip()));
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // Counts only direct children of the two button bars, plus the logo. Buttons on the pages
        // are not required to have a tool tip.
        const bool frameButton = button->parentWidget() == form.verticalWidget || button->parentWidget() == form.horizontalWidget
                                 || button == form.logo_button;
        if (frameButton)
            QVERIFY2(translated(button->toolTip()), qPrintable(button->objectName()));
    }
    QCOMPARE(buildTimeTexts(&window), buildTime);
    QCOMPARE(shownValues(&window), values);
    // A second pass without a translator must bring the Russian title back, which shows that the
    // pass works from the source texts and not from what is on display.
    form.retranslateForm(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Конфигуратор"));
}

void TestFrame::translationFilesChangeCaptions_data()
{
    // Three samples stand for the whole file, one for each kind of text: window title, list row
    // and tool tip.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("openTip");
    QTest::newRow("en") << "en" << "Configurator" << "Status" << "Open configuration file";
    QTest::newRow("es") << "es" << "Configurador" << "Estado" << QString::fromUtf8("Abrir archivo de configuración");
}

void TestFrame::translationFilesChangeCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, firstRow);
    QFETCH(QString, openTip);
    QMainWindow window;
    MainWindowForm form;
    form.buildForm(&window);
    QTranslator translator;
    // Reads the compiled translation from the build folder, so the .qm files must have been built
    // before this test runs; load() returns false if one is missing.
    QVERIFY(translator.load(QStringLiteral(TEST_BINARY_DIR "/translations/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    form.retranslateForm(&window);
    // Removing the translator does not undo texts already set: this plain QMainWindow does not
    // call retranslateForm() by itself, so the comparisons below still see the translated form.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(form.terminalMenu->item(0)->text(), firstRow);
    QCOMPARE(form.openFileButton->toolTip(), openTip);
    // The title label inside the window is one of the build-time texts, so it stays Russian while
    // the window title changes.
    QCOMPARE(form.mainTitleWindow->text(), QStringLiteral("Конфигуратор"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
