/*
 * Turns a tracker's parameters, its option text and the catalogue's answers into a ModelPlan:
 * plain values such as the firmware group and input counts, plus an ordered list of form actions.
 * ModelSetup::plan() runs a PlanBuilder in two stages, identify() first and modelPages() only if a
 * firmware group was found. The builder touches no widget; it names widgets by string and appends
 * actions for someone else to carry out. The order of that list matters, because boxes are cleared
 * before they are filled and a later step may override an earlier one on the same widget. The
 * ModelEntries functions parse the catalogue's colon-separated strings into combo box entries.
 */
#include "catalogue/modelsetup.h"

#include "catalogue/db_worker.h"
#include "core/naturalcompare.h"
#include "catalogue/pageenums.h"
#include "core/settings.h"

#include <QDebug>
#include <QRegularExpression>

// The loosest of the three option tests: any part of the text counts, in any case. "CAN" is found
// in "CAN1" and in "can" alike, so use it only where such relatives should also answer yes.
bool OptionWords::mentions(const QString &word) const
{
    return text.contains(word, Qt::CaseInsensitive);
}

// Still a substring test, but the case must agree: "RS232" is found in "xRS232y" and not in
// "rs232".
bool OptionWords::containsExactCase(const QString &word) const
{
    return text.contains(word, Qt::CaseSensitive);
}

// The strictest test: a whole word in exact case. simplified() first turns tabs, line breaks and
// runs of blanks into single spaces. For the text "CAN1 RS485" this denies "CAN", while mentions()
// would accept it; "CAN," with a comma attached does not match either.
bool OptionWords::hasWord(const QString &word) const
{
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(word);
}

namespace ModelEntries {

// Reads "text:data" strings, so "LLS:3" gives the text "LLS" with the data "3". With dataAsInt the
// data becomes the integer 3; a missing or non-numeric part then gives 0, and without dataAsInt a
// missing part gives an empty string.
QList<ComboEntry> textData(const QStringList &values, bool dataAsInt)
{
    QList<ComboEntry> entries;
    for (const QString &value : values) {
        // Text and data are the first two parts; further parts ("Тахограф с
        // ID:2:1:0": the type's access fields) are no part of the data.
        const QString text = value.section(QLatin1Char(':'), 0, 0);
        const QString data = value.section(QLatin1Char(':'), 1, 1);
        entries.append({text, dataAsInt ? QVariant(data.toInt()) : QVariant(data)});
    }
    return entries;
}

// The data is an invalid QVariant, so code reading such a box can tell its entries apart by text
// or position only.
QList<ComboEntry> plain(const QStringList &values)
{
    QList<ComboEntry> entries;
    for (const QString &value : values)
        entries.append({value, QVariant()});
    return entries;
}

// Reads "text:data:flag". Only a third field of exactly "1" sets the entry's flag. fields.value()
// returns an empty string past the end, so a short entry such as "A" gives empty data and a false
// flag instead of an index error.
QList<ComboEntry> serverProtocols(const QStringList &values)
{
    QList<ComboEntry> entries;
    for (const QString &value : values) {
        const QStringList fields = value.split(QLatin1Char(':'));
        entries.append({fields.value(0), QVariant(fields.value(1)),
                        fields.value(2) == QLatin1String("1")});
    }
    return entries;
}

// Reads "text:value:flag1:flag2:flag3:flag4:output:hidden". For example "A:3:1:0:0:0:2:0" gives
// the text "A", value "3", flag1 set, output 2 and not hidden. The value stays a string. The field
// order is fixed by the indexes below, so a new field can only go at the end.
ComboEntry inputMode(const QString &entry)
{
    const QStringList fields = entry.split(QLatin1Char(':'));
    // Any non-zero number counts as set; a missing or non-numeric field converts to 0 and so reads
    // as not set.
    const auto set = [&fields](int index) { return fields.value(index).toInt() != 0; };
    IN_MODE mode;
    mode.value = fields.value(1);
    mode.flag1 = set(2);
    mode.flag2 = set(3);
    mode.flag3 = set(4);
    mode.flag4 = set(5);
    mode.output = fields.value(6).toInt();
    mode.hidden = set(7);
    // The whole IN_MODE travels as the entry's data and is read back with value<IN_MODE>() in
    // inputsAndOutputs(). The hidden flag is repeated in the entry itself, so it can be read
    // without unpacking the data.
    return {fields.value(0), QVariant::fromValue(mode), mode.hidden};
}

} // namespace ModelEntries

// Matches by substring, so variants with a suffix get their base model: "Orvik710.B" takes the 710
// object at scale 1.2. Because the first hit wins, a more specific row has to stand above a more
// general one.
TerminalModel terminalModelFor(const QString &deviceType)
{
    struct Row
    {
        const char *typeContains;
        const char *source;
        float scale;
    };
    // First match wins; "704" is tested without the family name.
    static const Row table[] = {
        {"Orvik710", "qrc:/pict/3d/710.obj", 1.2f},
        {"Orvik703", "qrc:/pict/3d/703.obj", 1.0f},
        {"Orvik715", "qrc:/pict/3d/715.obj", 1.1f},
        {"704", "qrc:/pict/3d/704.obj", 1.6f},
    };
    for (const Row &row : table) {
        if (deviceType.contains(QLatin1String(row.typeContains)))
            return {QUrl(QString::fromLatin1(row.source)), row.scale};
    }
    // An unknown type still gets an object to show, so callers need no empty case.
    return {QUrl(QStringLiteral("qrc:/pict/3d/700.obj")), 1.0f};
}

// The pattern covers 710, 711, 712 and 715. It is not anchored, so "Orvik710.B" matches through
// its first part, while "Orvik713" does not match.
bool isUsb71xModel(const QString &deviceType)
{
    static const QRegularExpression models(QStringLiteral("Orvik71[0125]"));
    return models.match(deviceType).hasMatch();
}

// An offer stands only when the local version compares strictly higher; an equal version gives
// none. The version text is filled in either way, so readers must look at the flag first.
FirmwareOffer firmwareOfferFor(const QString &newestLocal, const QString &trackerVersion)
{
    return {naturalCompare(newestLocal, trackerVersion) > 0, newestLocal};
}

// A tab separates the program name from the device. The type "Orvik710.B" with serial 5 becomes
// "Орвик710.B SN: 5" after the tab: the Latin family name is cut out and its translatable form put
// in front. Types containing "Brant" keep their name as it is.
QString ModelSetup::windowTitle(const QString &deviceType, const QString &serialNumber)
{
    const QString serial = QStringLiteral(" SN: ") + serialNumber;
    if (deviceType.contains(QLatin1String("Brant")))
        return tr("Конфигуратор") + QLatin1Char('\t') + deviceType + serial;
    QString model = deviceType;
    model.remove(QStringLiteral("Orvik"));
    return tr("Конфигуратор") + QLatin1Char('\t') + tr("Орвик") + model + serial;
}

QString ModelSetup::unsupportedFirmwareTitle()
{
    return tr("Предупреждение");
}

QString ModelSetup::unsupportedFirmwareText()
{
    return tr("Версия прошивки терминала не поддерживается конфигуратором");
}

// The result is markup, so the version is escaped; a "<" in it would otherwise be read as the
// start of a tag and swallow text.
QString ModelSetup::firmwareOfferText(const QString &version)
{
    return QStringLiteral("<font color=blue>")
           + tr("Доступно обновление прошивки терминала версии")
           + QStringLiteral(" </font><b>") + version.toHtmlEscaped() + QStringLiteral("</b>");
}

QString ModelSetup::firmwareOfferToolTip(const QString &version)
{
    return tr("Обновить прошивку терминала до версии ") + version;
}

namespace {

using Op = FormAction::Op;

// Collects the actions of one set-up and answers element questions.
class PlanBuilder
{
    // Makes tr() in this class look up its strings in the "MainWindow" translation context. With
    // another context name the existing translations of these strings would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The catalogue, parameters, context and plan are held by reference, so they must all outlive
    // the builder. Results go straight into the caller's plan, and nothing has to be collected at
    // the end.
    PlanBuilder(DB_Worker &catalogue, const DEVICE_PARAMS &params,
                const ModelSetup::Context &context, ModelPlan &plan)
        : catalogue(catalogue), params(params), context(context), options(params.opt), plan(plan)
    {
    }

    // Must run before modelPages(), which relies on the firmware group that is made current here.
    void identify();
    void modelPages();

private:
    // Element answers
    QStringList values(const QString &element) { return catalogue.getFormElements(element); }
    // A missing element answers with an empty string. It is then neither "true" nor "hide", and
    // this decides what each step below does with elements the catalogue does not list.
    QString first(const QString &element) { return values(element).value(0); }
    // Only the exact lower-case text "true" counts; "1" or "True" do not.
    bool isTrue(const QString &element) { return first(element) == QLatin1String("true"); }
    bool isHide(const QString &element) { return first(element) == QLatin1String("hide"); }
    bool page(const QString &name) { return catalogue.checkSupportPage(name); }

    // Actions
    void add(FormAction action) { plan.actions.append(std::move(action)); }
    // Actions are filled by position: operation, widget name, on/off, number, text, further names,
    // entries, value. Slots that an operation does not use stay empty. Changing the order of
    // FormAction's fields would break every such list here, often without a compile error.
    void showRow(int row) { add({Op::ShowRow, QString(), false, row, {}, {}, {}, {}}); }
    void visible(const QString &name, bool on) { add({Op::Visible, name, on, 0, {}, {}, {}, {}}); }
    void visible(const QStringList &names, bool on)
    {
        for (const QString &name : names)
            visible(name, on);
    }
    void enabled(const QString &name, bool on) { add({Op::Enabled, name, on, 0, {}, {}, {}, {}}); }
    void enabled(const QStringList &names, bool on)
    {
        for (const QString &name : names)
            enabled(name, on);
    }
    void plainText(const QString &name, const QString &text)
    {
        add({Op::PlainText, name, false, 0, text, {}, {}, {}});
    }
    void clear(const QString &name) { add({Op::ClearItems, name, false, 0, {}, {}, {}, {}}); }
    // Appends without emptying. Steps that fill a box only under a condition call clear()
    // themselves beforehand, so that the box also loses its old entries when the condition fails.
    void addItems(const QString &name, const QList<ComboEntry> &entries)
    {
        add({Op::AddItems, name, false, 0, {}, {}, entries, {}});
    }
    // Every combo box the set-up fills is emptied first, so that a second
    // identification (another tracker, a file shown) never doubles entries.
    void fill(const QString &name, const QList<ComboEntry> &entries)
    {
        clear(name);
        addItems(name, entries);
    }
    // The hook's kind is stored in the number slot, so the caller's own number has to travel in
    // the value slot.
    void hook(ModelPlan::Hook which, const QString &argument = QString(), int number = 0)
    {
        add({Op::Hook, QString(), false, static_cast<int>(which), argument, {}, {}, number});
    }

    void optionWords();
    void pageChecks();
    void blePages();
    void fuelSensorModels();
    void statusMask();
    void enableElements();
    void rs485();
    void rs232();
    void canInterfaces();
    void rsToUsb();
    void inputsAndOutputs();
    void voice();
    void serverProtocols();
    void plainEnableElements();
    void threeStateElements();
    void hideElements();
    void backupPower();
    void storage();
    void simCards();
    void fuelSensorAddresses();
    void powerLabels();
    void modelCombos();
    void outputScenarios();
    void camera();
    void view3dAndAccelerometer();
    void navigation();
    void canFlyUpdate();
    void networkLists();
    void wifi();
    void trackQuality();
    void externalCanBase();

    DB_Worker &catalogue;
    const DEVICE_PARAMS &params;
    const ModelSetup::Context &context;
    const OptionWords options;
    // The single output of all steps. Some of them also read back what an earlier step stored
    // here.
    ModelPlan &plan;
};

// Works out which tracker this is and whether its firmware is supported. On an unknown firmware it
// stops early with a warning; otherwise it makes the firmware group current and shows the rows
// that do not depend on page answers.
void PlanBuilder::identify()
{
    plan.lastFwVer = params.fwVer;
    // Without a connection, as when a file is shown, these labels are left alone, and the title
    // below takes the serial number from the context instead.
    if (context.connected) {
        plainText(QStringLiteral("softVer_lbl"), params.fwVer);
        plainText(QStringLiteral("snLabel"), params.serialNumber);
        plainText(QStringLiteral("imei_lbl"), params.imei);
    }
    plan.devType = params.devIdByName;
    // This field receives the device type text, the same one used for the title. The firmware
    // version is in lastFwVer, so take care not to swap the two when reading the plan.
    plan.fwVer = params.device;
    plainText(QStringLiteral("mainTitleWindow"),
              ModelSetup::windowTitle(params.device, context.connected
                                                         ? params.serialNumber
                                                         : context.shownSerialNumber));

    // Like the other packet sizes: a block of 1 to 1024 bytes, or the default
    // (the settings table keeps the range).
    const int usb71xPackSize =
        settingValue(QStringLiteral("Device"), QStringLiteral("Usb71xMaxPackSize")).toInt();
    // The setting applies only to a direct link to a 71x model. Over Bluetooth or remotely, and
    // for other models, usbPackSize keeps the value ModelPlan starts with.
    if (isUsb71xModel(params.device) && !context.btMode && !context.remoteMode)
        plan.usbPackSize = usb71xPackSize;

    // Needs only the option text and no catalogue answer, so it can run before the group is known.
    // Its results therefore stand in the plan even when the firmware turns out to be unsupported.
    optionWords();

    // Without a configuration to read, a fixed group replaces the lookup by version and id. It is
    // never empty, so this mode does not reach the warning below.
    plan.fwGroup = context.noReadCfg ? QStringLiteral("group_test")
                                     : catalogue.getFwGroup(plan.lastFwVer, plan.devType);
    enabled(QStringLiteral("sendCommand"), true);

    // An empty group means that the catalogue has no match for this version and device id.
    // Returning before setCurrentFwGroup() keeps the element questions below from being asked for
    // this tracker, and fwSupported tells plan() to skip modelPages().
    if (plan.fwGroup.isEmpty()) {
        plan.fwSupported = false;
        add({Op::Warning, ModelSetup::unsupportedFirmwareTitle(), false, 0,
             ModelSetup::unsupportedFirmwareText(), {}, {}, {}});
        return;
    }

    plan.fwSupported = true;
    // Must come before the first isTrue(), first() or page() call. Those pass only an element or
    // page name, so their answers depend on the group chosen here.
    catalogue.setCurrentFwGroup(plan.fwGroup);
    if (context.connected) {
        showRow(HISTORY_PAGE);
        enabled({QStringLiteral("rsToUsbButton"), QStringLiteral("passLine"),
                 QStringLiteral("debugModeButton")},
                true);
    }
    // The same condition holds back the CAN and WIFI rows in optionWords().
    if (!context.noReadCfg) {
        for (int row : {GPS_PAGE, SIM_PAGE, SERVER_PAGE, SYSTEM_PAGE})
            showRow(row);
    }
    hook(ModelPlan::GpsServiceListHook, params.device);
    plan.multiCommands = isTrue(QStringLiteral("multiCommands"));
    plan.newProtocol = isTrue(QStringLiteral("newStyleComands"));
    plan.statusCmdList = catalogue.getStatusCommandList();
}

void PlanBuilder::optionWords()
{
    // The loose test lets "CAN1" alone open the page as well. canInterfaces() later decides for
    // each interface separately, with stricter tests.
    if (options.mentions(QStringLiteral("CAN")) && !context.noReadCfg) {
        showRow(CAN_PAGE);
        enabled(QStringLiteral("canGroupBox"), true);
    }
    if (options.mentions(QStringLiteral("WIFI")) && !context.noReadCfg)
        showRow(WIFI_PAGE);

    // Hosting models take their server presets from the hosting service.
    plan.hostingSupport = options.mentions(QStringLiteral("Hosting"));
    // The action is written for both outcomes, so identifying an ordinary model after a hosting
    // one enables these fields again.
    enabled({QStringLiteral("mainGpsServiceComboBox"), QStringLiteral("host0_ip_line"),
             QStringLiteral("altGpsServicecomboBox"), QStringLiteral("url_line"),
             QStringLiteral("thirdGpsServicecomboBox"), QStringLiteral("url_line_3")},
            !plan.hostingSupport);

    plan.keySupport = options.mentions(QStringLiteral("KEY"));
    visible(QStringLiteral("tamperGroupBox"), plan.keySupport);
}

// The order of the calls carries meaning. rs232() may disable the CAN group that canInterfaces()
// can enable again, powerLabels() overrides part of what threeStateElements() made visible, and
// modelCombos() positions a box relative to groups that inputsAndOutputs() has sized. Check which
// widgets two steps share before moving one.
void PlanBuilder::modelPages()
{
    pageChecks();
    blePages();
    plan.terminalModel = terminalModelFor(params.device);
    // The address travels in the text slot and the scale in the value slot; the plan also keeps
    // both for direct reading.
    add({Op::TerminalModel, QString(), false, 0, plan.terminalModel->source.toString(), {}, {},
         plan.terminalModel->scale});
    fuelSensorModels();
    statusMask();
    enableElements();
    rs485();
    rs232();
    canInterfaces();
    rsToUsb();
    inputsAndOutputs();
    voice();
    serverProtocols();
    plainEnableElements();
    threeStateElements();
    hideElements();
    backupPower();
    storage();
    simCards();
    fuelSensorAddresses();
    powerLabels();
    modelCombos();
    outputScenarios();
    camera();
    view3dAndAccelerometer();
    navigation();
    canFlyUpdate();
    networkLists();
    wifi();
    trackQuality();
    externalCanBase();
}

void PlanBuilder::pageChecks()
{
    // Page trusts the catalogue alone. PageOrOneWireOption also accepts the tracker's option, so a
    // unit with "1-Wire" gets its row even if the catalogue does not list the page.
    // PageAndCanOption demands both, so a listed CAN page stays out on a unit without CAN.
    enum Needs { Page, PageOrOneWireOption, PageAndCanOption };
    struct Check
    {
        const char *page;
        QList<int> rows;
        Needs needs;
    };
    // One check may open several rows: "canPusherPage" stands for the filter row and the pusher
    // row together. A new page that needs no entries of its own takes just one more line here.
    static const QList<Check> checks = {
        {"ioPage", {IO_PAGE}, Page},
        {"interfacePage", {INTERFACES_PAGE}, Page},
        {"rs485Page", {RS485_PAGE}, Page},
        {"voicePage", {VOICE_PAGE}, Page},
        {"oneWirePage", {ONE_WIRE_PAGE}, PageOrOneWireOption},
        {"rfidPage", {RFID_PAGE}, Page},
        {"canLogPage", {CANLOG_PAGE}, Page},
        {"iQFreezePage", {IQFREEZE_PAGE}, Page},
        {"scriptPage", {SCRIPT_PAGE}, Page},
        {"ecoDrivePage", {ECO_DRIVE_PAGE}, Page},
        {"geofencePage", {GEOFENCE_PAGE}, Page},
        {"gnssMonitorPage", {GNSS_MONITOR_PAGE}, Page},
        {"fuelFilterPage", {FUEL_FILTER_PAGE}, Page},
        {"canScanPage", {CAN_SCANER_PAGE}, PageAndCanOption},
        {"bleIdBeaconPage", {BLE_ID_BEACON_PAGE}, Page},
        {"canPusherPage", {CAN_FILTER_PAGE, CAN_PUSHER_PAGE}, PageAndCanOption},
        {"canBasePage", {CAN_BASE_PAGE}, PageAndCanOption},
        {"modbusPage", {MODBUS_PAGE}, Page},
        {"tachoPage", {TACHO_PAGE}, Page},
        {"fotocamPage", {FOTOCAM_PAGE}, Page},
        {"altNavigationPage", {ALT_NAVIGATION_PAGE}, Page},
        {"servicesPage", {SERVICES_PAGE}, Page},
    };
    const bool can = options.mentions(QStringLiteral("CAN"));
    // Cleared outside the loop, so that a model without the CAN base page does not keep the
    // vehicles of the one before.
    clear(QStringLiteral("canBaseIdComboBox"));
    for (const Check &check : checks) {
        const QString name = QString::fromLatin1(check.page);
        bool shown = page(name);
        if (check.needs == PageOrOneWireOption)
            shown = shown || options.mentions(QStringLiteral("1-Wire"));
        else if (check.needs == PageAndCanOption)
            shown = shown && can;
        if (!shown)
            continue;
        for (int row : check.rows)
            showRow(row);
        if (name == QLatin1String("canBasePage")) {
            // The list starts with a blank entry whose data is 0. Vehicles follow in ascending id
            // order, as QMap iterates by key; id 7 named "X" is shown as "7 - X" and carries 7 as
            // its data.
            QList<ComboEntry> vehicles{{QString(), 0}};
            const QMap<int, QString> base = catalogue.getCanBaseData();
            for (auto it = base.cbegin(); it != base.cend(); ++it)
                vehicles.append({QString::number(it.key()) + QStringLiteral(" - ") + it.value(),
                                 it.key()});
            addItems(QStringLiteral("canBaseIdComboBox"), vehicles);
        }
    }
}

void PlanBuilder::blePages()
{
    // The exact comparison limits this exception to one type. Such a unit gets no BLE rows,
    // whatever the catalogue says, and the plan records that BLE commands are to be skipped. For
    // other types the catalogue decides alone.
    if (params.device == QLatin1String("Orvik710.B") && !options.mentions(QStringLiteral("BLE"))) {
        qDebug() << "Set Orvik710.B without BLE!";
        plan.skipBleCommands = true;
        return;
    }
    plan.skipBleCommands = false;
    if (page(QStringLiteral("bleScanPage")))
        showRow(BLE_SCAN_PAGE);
    if (page(QStringLiteral("bleFlsPage")))
        showRow(BLE_FLS_PAGE);
}

// One answer serves two boxes: the element "fls1Model" fills both fls1Model and fls1SpillModel, so
// the two offer the same entries in the same order. The second sensor works alike.
void PlanBuilder::fuelSensorModels()
{
    for (const char *sensor : {"fls1", "fls2"}) {
        const QString model = QString::fromLatin1(sensor) + QStringLiteral("Model");
        const QString spillModel = QString::fromLatin1(sensor) + QStringLiteral("SpillModel");
        const QList<ComboEntry> entries = ModelEntries::textData(values(model));
        fill(model, entries);
        fill(spillModel, entries);
    }
}

void PlanBuilder::statusMask()
{
    const QString mask = first(QStringLiteral("statusBitMask"));
    // Read as a decimal number: "5" sets bits 0 and 2. A missing element or text that is not
    // decimal, such as "0x5", gives 0, that is, no bit set.
    plan.statusBitMask = mask.toUInt();
    qDebug().noquote() << "STATUS BIT MASK: " + mask;
    // The hook carries no argument, so the mask has to be in the plan before the hook is run.
    hook(ModelPlan::StatusIconBarHook);
}

void PlanBuilder::enableElements()
{
    // These are only switched on. For any other answer no action is written, and the widget keeps
    // the state it had before the plan.
    for (const char *name : {"pstatic_checkBox", "roamingSim0Check", "roamingSim1Check"}) {
        if (isTrue(QString::fromLatin1(name)))
            enabled(QString::fromLatin1(name), true);
    }
    // Emptied even if the group is not offered, so no entries of an earlier model remain in the
    // box.
    clear(QStringLiteral("uploadPriorityBox"));
    if (isTrue(QStringLiteral("extParamsGroupBox"))) {
        enabled(QStringLiteral("uploadPriorityBox"), true);
        addItems(QStringLiteral("uploadPriorityBox"),
                 ModelEntries::plain(values(QStringLiteral("uploadPriorityBox"))));
        enabled(QStringLiteral("extParamsGroupBox"), true);
    }
}

void PlanBuilder::rs485()
{
    // Two opposite rules apply. For 710, 712, 715 and 704 the interface exists only if the options
    // mention RS485. For other types it exists unless they mention CAN1, so an Orvik703 has it
    // with empty options and lacks it with "CAN1".
    static const QRegularExpression typesWithOption(QStringLiteral("Orvik71[025]|Orvik704"));
    const bool exists = typesWithOption.match(params.device).hasMatch()
                            ? options.mentions(QStringLiteral("RS485"))
                            : !options.mentions(QStringLiteral("CAN1"));
    const QString box = QStringLiteral("rs485ComboBox");
    const QString speed = QStringLiteral("rs485SpeedComboBox");
    clear(box);
    clear(speed);
    // There are three outcomes. Without the interface the group is disabled and both boxes stay
    // empty; with a catalogue "true" they get the catalogue's entries; otherwise the interface is
    // fixed to one sensor protocol at 19200, and the sensor address group is enabled.
    if (!exists) {
        enabled(QStringLiteral("rs485GroupBox"), false);
    } else if (isTrue(QStringLiteral("rs485GroupBox"))) {
        enabled(QStringLiteral("rs485GroupBox"), true);
        addItems(box, ModelEntries::textData(values(box)));
        addItems(speed, ModelEntries::plain(values(speed)));
    } else {
        addItems(box, {{tr("ДУТ по LLS"), QVariant()}});
        addItems(speed, {{QStringLiteral("19200"), QVariant()}});
        enabled(QStringLiteral("dutAdrGroupBox"), true);
    }
}

void PlanBuilder::rs232()
{
    const QString box = QStringLiteral("rs232ComboBox");
    const QString speed = QStringLiteral("rs232SpeedComboBox");
    clear(box);
    clear(speed);
    // Both sources must agree: the catalogue must list the group, and the option text must contain
    // "RS232" in exactly this case.
    if (isTrue(QStringLiteral("rs232GroupBox")) && options.containsExactCase(QStringLiteral("RS232"))) {
        enabled(QStringLiteral("rs232GroupBox"), true);
        // RS232 takes precedence over the CAN group that optionWords() may have enabled.
        // canInterfaces() runs afterwards and enables the group again if the catalogue lists it
        // and the options hold the separate word "CAN".
        enabled(QStringLiteral("canGroupBox"), false);
        addItems(box, ModelEntries::textData(values(box)));
        addItems(speed, ModelEntries::plain(values(speed)));
    } else {
        // A single fixed entry keeps the box from being empty, so it still has a text to show.
        addItems(box, {{tr("Отключен"), QVariant()}});
        addItems(speed, {{QStringLiteral("9600"), QVariant()}});
    }
}

void PlanBuilder::canInterfaces()
{
    struct Interface
    {
        const char *groupBox;
        const char *modeBox;
        const char *speedBox;
    };
    const Interface interfaces[] = {
        {"canGroupBox", "canModeComboBox", "canSpeedComboBox"},
        {"can1GroupBox", "can1ModeComboBox", "can1SpeedComboBox"},
    };
    // CAN0 needs the word "CAN" itself; CAN1 the text "CAN1" anywhere.
    const bool optionPresent[] = {options.hasWord(QStringLiteral("CAN")),
                                  options.containsExactCase(QStringLiteral("CAN1"))};
    // The index n links both arrays, so their order must stay the same. With the options "CAN1
    // RS485" only the second interface is present; with "CAN CAN1" both are.
    for (int n = 0; n < 2; ++n) {
        const QString groupBox = QString::fromLatin1(interfaces[n].groupBox);
        const QString modeBox = QString::fromLatin1(interfaces[n].modeBox);
        const QString speedBox = QString::fromLatin1(interfaces[n].speedBox);
        const bool listed = isTrue(groupBox);
        clear(modeBox);
        clear(speedBox);
        if (listed && optionPresent[n]) {
            enabled(groupBox, true);
            visible(groupBox, true);
            // Both interfaces take the entries of the CAN0 elements.
            addItems(modeBox, ModelEntries::textData(values(QStringLiteral("canModeComboBox"))));
            addItems(speedBox, ModelEntries::plain(values(QStringLiteral("canSpeedComboBox"))));
        } else {
            addItems(modeBox, {{tr("Отключен"), QVariant()}});
            addItems(speedBox, {{QStringLiteral("0"), QVariant()}});
            // A listed interface that this unit lacks stays visible with the single "Отключен"
            // entry and speed 0. One that the catalogue does not list is hidden altogether.
            visible(groupBox, listed);
        }
    }
}

void PlanBuilder::rsToUsb()
{
    const QStringList boxes{QStringLiteral("rsSourseComboBox"), QStringLiteral("rsSpeedComboBox")};
    // Clearing comes before the early return, so that a model without this feature is left with
    // empty boxes.
    for (const QString &box : boxes)
        clear(box);
    if (!isTrue(QStringLiteral("rsToUsbGroupBox")))
        return;
    enabled(QStringLiteral("rsToUsbGroupBox"), true);
    for (const QString &box : boxes)
        addItems(box, ModelEntries::plain(values(box)));
}

void PlanBuilder::inputsAndOutputs()
{
    // Without the page nothing below runs, and the two counts keep the values a new ModelPlan
    // starts with.
    if (!page(QStringLiteral("ioPage")))
        return;
    visible(QStringLiteral("inputsGroupBox"), true);
    // The first value is the number of inputs, the second the number of outputs. A missing or
    // non-numeric value counts as 0.
    const QStringList counts = values(QStringLiteral("ioCount"));
    plan.inputsCount = counts.value(0).toInt();
    plan.outputsCount = counts.value(1).toInt();

    for (int n = 0; n < plan.outputsCount; ++n) {
        const QString o = QString::number(n);
        visible({"out" + o + "NameLabel", "output" + o + "State", "output" + o + "NameLabel"}, true);
        // These are enabled first; the input loop below may disable some of them again, so the two
        // loops must not change places.
        for (const QString &name : {"output" + o + "CheckBox", "out" + o + "ScenarioComboBox"}) {
            enabled(name, true);
            visible(name, true);
        }
        visible("out" + o + "ScenarioParamLineEdit", true);
    }

    // All six input rows are visited, whatever inputsCount says, so that rows left from an earlier
    // model are either filled anew or hidden. Whether an input exists depends on its own element,
    // "in0" to "in5".
    for (int i = 0; i < 6; ++i) {
        const QString in = QString::number(i);
        const QString combo = "in" + in + "comboBox";
        clear(combo);
        visible(combo, true);
        // The first value is the input's name and the rest are its modes. Empty strings are
        // dropped first, so an element made only of blanks counts as missing, and an empty string
        // cannot be taken for the name.
        QStringList entries = values("in" + in);
        entries.removeAll(QString());
        if (entries.isEmpty()) {
            // Resets the stored name, which would otherwise still be that of an earlier model's
            // input.
            add({Op::Property, combo, false, 0, QStringLiteral("inName"), {}, {}, QString()});
            visible({"in" + in + "NameLabel", "input" + in}, false);
            // Input i sits in grid row i + 1, so input 0 is in row 1 and row 0 is never touched
            // here.
            add({Op::GridRowVisible, QStringLiteral("inputsGridLayout"), false, i + 1, {}, {}, {}, {}});
            continue;
        }
        // An earlier model may have hidden this input's row.
        add({Op::GridRowVisible, QStringLiteral("inputsGridLayout"), true, i + 1, {}, {}, {}, {}});
        // Removes the name from the list, so that only modes are left for the loop below. The
        // check for an empty list above has to come first, since takeFirst() needs at least one
        // element.
        const QString name = entries.takeFirst();
        add({Op::Property, combo, false, 0, QStringLiteral("inName"), {}, {}, name});
        QList<ComboEntry> modes;
        for (const QString &entry : qAsConst(entries))
            modes.append(ModelEntries::inputMode(entry));
        addItems(combo, modes);
        // Input 2 named "AIN" is captioned "IN2 (AIN)" in both places where it appears.
        const QString caption = QStringLiteral("IN%1 (%2)").arg(i).arg(name);
        for (const QString &label : {"input" + in + "NameLabel", "in" + in + "NameLabel"}) {
            plainText(label, caption);
            visible(label, true);
        }
        visible("input" + in, true);
        // A mode that drives an output shares that output's pin.
        for (const ComboEntry &mode : qAsConst(modes)) {
            // Outputs are counted from 1 in the catalogue and from 0 in widget names, so 2 refers
            // to output1CheckBox. A value of 0 means that the mode drives no output.
            const int output = mode.data.value<IN_MODE>().output;
            if (output <= 0)
                continue;
            const QString o = QString::number(output - 1);
            // It is enough that the input offers such a mode; which mode is selected plays no part
            // here.
            enabled({"output" + o + "CheckBox", "out" + o + "ScenarioComboBox",
                     "out" + o + "ScenarioParamLineEdit"},
                    false);
        }
    }

    const QString staticInput = QStringLiteral("inStaticInputComboBox");
    // The data is turned into integers here, unlike the mode boxes above, whose data is a whole
    // IN_MODE.
    const QList<ComboEntry> staticInputs = ModelEntries::textData(values(staticInput), true);
    fill(staticInput, staticInputs);
    // Without items there is no input to choose: the reset left it disabled.
    if (!staticInputs.isEmpty())
        enabled(staticInput, true);

    visible(QStringLiteral("outputGroup"), !isHide(QStringLiteral("outputGroup")));
    // Heights grow with the number of rows: 6 inputs give 6 * 30 + 40 = 220, and 4 outputs give 4
    // * 26 + 41 = 145 further down. Each height is set before another box is placed below that
    // one, since the position depends on where the upper box ends.
    add({Op::Height, QStringLiteral("inputsSettingsGroupBox"), false, plan.inputsCount * 30 + 40,
         {}, {}, {}, {}});
    add({Op::PlaceBelow, QStringLiteral("outputGroup"), false, 0, {},
         {QStringLiteral("inputsSettingsGroupBox")}, {}, {}});
    add({Op::Height, QStringLiteral("outputGroup"), false, plan.outputsCount * 26 + 41, {}, {}, {},
         {}});
    // This group shows inputs and outputs together, so both counts enter: 6 and 4 give 10 * 20 +
    // 15 = 215.
    add({Op::Height, QStringLiteral("inputsGroupBox"), false,
         (plan.inputsCount + plan.outputsCount) * 20 + 15, {}, {}, {}, {}});
    add({Op::PlaceBelow, QStringLiteral("internalSensors"), true, 0, {},
         {QStringLiteral("inputsGroupBox")}, {}, {}});
}

void PlanBuilder::voice()
{
    const QStringList boxes{QStringLiteral("autoAnswerComboBox"), QStringLiteral("melodyComboBox")};
    // Both boxes are emptied before the page is checked, so a model without voice keeps no old
    // choices.
    for (const QString &box : boxes)
        clear(box);
    if (!page(QStringLiteral("voicePage")))
        return;
    enabled({QStringLiteral("tangentaGroupBox"), QStringLiteral("callsGroupBox"),
             QStringLiteral("whiteTelsGroupBox"), QStringLiteral("dialTelsGroupBox")},
            true);
    for (const QString &box : boxes)
        addItems(box, ModelEntries::plain(values(box)));
}

void PlanBuilder::serverProtocols()
{
    const QStringList boxes{QStringLiteral("mainServProtoComboBox"),
                            QStringLiteral("altServProtoComboBox"),
                            QStringLiteral("thirdServProtoComboBox")};
    for (const QString &box : boxes)
        clear(box);
    // One element supplies all three servers, so their lists are identical. If it is missing, the
    // boxes stay empty and no enabling action is written.
    const QList<ComboEntry> entries =
        ModelEntries::serverProtocols(values(QStringLiteral("mainServProtoComboBox")));
    if (entries.isEmpty())
        return;
    // Only the main server's box is enabled at this point; the other two get entries but no change
    // of state.
    enabled(boxes.first(), true);
    for (const QString &box : boxes)
        addItems(box, entries);
}

void PlanBuilder::plainEnableElements()
{
    struct Element
    {
        const char *element;
        const char *widget; // null: the widget of the element's own name
    };
    // "true" enables; anything else leaves the widget as it is.
    static const Element enableOnly[] = {
        {"canLogGroupBox", nullptr}, {"iQFreezeGroupBox", nullptr}, {"onLineGroupBox", nullptr},
        {"hdopGroupBox", nullptr}, {"rfidAdrGroupBox", nullptr}, {"odometrCheckBox", nullptr},
        {"maxPackSizeLine", nullptr}, {"idleBackupTimeEdit", nullptr},
        {"standbyTimeEdit", nullptr}, {"idleTimeEdit", nullptr}, {"lightCheckBox", nullptr},
        {"remoteCfgGroupBox", nullptr}, {"owAdrGroupBox", nullptr}, {"serverBox_2", nullptr},
        {"standbyVoltageLineEdit", nullptr}, {"idleVoltageLineEdit", nullptr},
        {"activWinStartTimeEdit", nullptr}, {"activWinDurationTimeEdit", nullptr},
        {"standbyDaysEdit", nullptr}, {"thresholdSpeedLine", nullptr},
        {"filterCoeffLine", nullptr}, {"simModeGroupBox", nullptr},
        {"useAgnssCheckBox", nullptr}, {"enWifiOpenCheckBox", nullptr},
        {"updNotRoamingCheckBox", nullptr}, {"netRegPause", "netRegPauseLineEdit"},
        {"gsmBypassMode", "gsmBypassModeCheckBox"},
    };
    // "true" enables; anything else, a missing element too, disables.
    static const Element enableOrDisable[] = {
        {"minBetweenPointsLine", nullptr}, {"alwaysTransmitCheckBox", nullptr},
        {"btParamsGroupBox", nullptr}, {"sendLastSnapshotTimeCheckBox", nullptr},
        {"userDrcIdLineEdit", nullptr}, {"pointsForMinSpeedCheckBox", nullptr},
        {"llsReport", "getLlsReportPushButton"}, {"updateFls", "updateFlsFwPushButton"},
        {"scriptArguments", "scriptArgLineEdit"},
    };
    // Most elements share the widget's name. Where they differ, the second field names the widget:
    // "netRegPause" switches netRegPauseLineEdit.
    const auto widgetOf = [](const Element &e) {
        return QString::fromLatin1(e.widget ? e.widget : e.element);
    };
    for (const Element &e : enableOnly) {
        if (isTrue(QString::fromLatin1(e.element)))
            enabled(widgetOf(e), true);
    }
    for (const Element &e : enableOrDisable)
        enabled(widgetOf(e), isTrue(QString::fromLatin1(e.element)));
}

void PlanBuilder::threeStateElements()
{
    struct Element
    {
        const char *name;
        QStringList captions;
        // The voltage check boxes have this off: they are hidden without an action on their
        // enabled state. The others are also disabled, so that a hidden box is not left active.
        bool disabledWhenHidden;
    };
    QList<Element> elements = {
        {"extVoltageCb", {"extVoltageNameLabel"}, false},
        {"akbVoltageCb", {"akbVoltageNameLabel"}, false},
        {"owTempCheckBox", {"oneWireTempNameLabel"}, true},
        {"owBtnCheckBox", {"oneWireIbuttonNameLabel"}, true},
        {"intTempCheckBox", {"intTempNameLabel"}, true},
        {"lbsCheckBox", {"lbsNameLabel"}, true},
    };
    // With the SoftAcc option the vibration row is not handled here; view3dAndAccelerometer()
    // hides its widgets.
    if (!options.mentions(QStringLiteral("SoftAcc")))
        elements.append({"accVibCheckBox",
                         {"accVibNameLabel", "accVibValueNameLabel", "accVibValueLabel"}, true});
    for (const Element &e : qAsConst(elements)) {
        const QString name = QString::fromLatin1(e.name);
        // "hide" removes the widget and its captions, "true" shows and enables it, and anything
        // else shows it disabled. A missing element falls under the last case, so the user sees
        // the row but cannot change it.
        const QString state = first(name);
        if (state == QLatin1String("hide")) {
            visible(name, false);
            visible(e.captions, false);
            if (e.disabledWhenHidden)
                enabled(name, false);
        } else {
            enabled(name, state == QLatin1String("true"));
            visible(name, true);
            visible(e.captions, true);
        }
    }
}

// Here only an explicit "hide" takes widgets away, so a missing element leaves them visible. That
// is the reverse of the groups that appear only on "true", and mixing up the two tests would
// change what models without the element show.
void PlanBuilder::hideElements()
{
    for (const char *name : {"storgeGroupBox", "rs232GroupBox", "rsToUsbGroupBox"})
        visible(QString::fromLatin1(name), !isHide(QString::fromLatin1(name)));
    visible({QStringLiteral("internalTemp"), QStringLiteral("interrnalTempNameLabel")},
            !isHide(QStringLiteral("internalTemp")));

    // One answer governs the whole battery block. Its two input fields are enabled and shown
    // together, while the captions need only visibility.
    const bool battery = !isHide(QStringLiteral("akbGroupBox"));
    visible(QStringLiteral("akbGroupBox"), battery);
    const QStringList fields{QStringLiteral("capasityLineEdit"), QStringLiteral("fastChargeCheckBox")};
    enabled(fields, battery);
    visible(fields, battery);
    visible({QStringLiteral("capasityNameLbl"), QStringLiteral("fastChargeNameLbl")}, battery);
}

void PlanBuilder::backupPower()
{
    const QStringList groups{QStringLiteral("backUpStaticPowerGroup"),
                             QStringLiteral("backUpVoltagePowerGroup")};
    const QString box = QStringLiteral("inVoltageSaveComboBox");
    clear(box);
    // The box was emptied just above, so a model without backup power is left with hidden groups
    // and no old voltages.
    if (!isTrue(QStringLiteral("backUpPowerGroup"))) {
        visible(groups, false);
        return;
    }
    visible(groups, true);
    enabled(groups, true);
    addItems(box, ModelEntries::textData(values(box), true));
    enabled(box, true);
}

void PlanBuilder::storage()
{
    const QString box = QStringLiteral("storgeComboBox");
    const QString kmlBox = QStringLiteral("kmlStorgeComboBox");
    clear(box);
    clear(kmlBox);
    const QList<ComboEntry> memories{{tr("FLASH память"), QStringLiteral("/flash/")},
                                     {tr("EEPROM память"), QStringLiteral("/eeprom/")}};
    // The element need not be "true" here: any value at all will do, as long as the options also
    // mention SDCARD.
    if (!values(QStringLiteral("lightCheckBox")).isEmpty()
        && options.mentions(QStringLiteral("SDCARD"))) {
        enabled(box, true);
        addItems(box, ModelEntries::plain(values(box)));
        // The card goes in front of the two built-in memories, so it is the first choice where it
        // exists. The data of each entry is the path of that memory.
        addItems(kmlBox, QList<ComboEntry>{{tr("SD карта"), QStringLiteral("/sdcard/")}} + memories);
    } else {
        addItems(box, {{tr("Терминал"), QVariant()}});
        addItems(kmlBox, memories);
    }
}

void PlanBuilder::simCards()
{
    const QStringList servers{QStringLiteral("main"), QStringLiteral("alt"), QStringLiteral("third")};
    // The loops build widget names such as "mainSim1HomePermCheckBox". Three servers with 3
    // captions and 2 times 3 SIM widgets each give 27 names, 9 of which belong to the second SIM
    // and go into sim1Widgets too.
    QStringList permissionWidgets;
    QStringList sim1Widgets;
    for (const QString &s : servers) {
        permissionWidgets << s + "PermLabel" << s + "PermHomeLabel" << s + "PermRoamingLabel";
        for (const QString sim : {"0", "1"}) {
            const QStringList widgets{s + "Sim" + sim + "NameLabel",
                                      s + "Sim" + sim + "HomePermCheckBox",
                                      s + "Sim" + sim + "RoamingPermCheckBox"};
            permissionWidgets << widgets;
            if (sim == QLatin1String("1"))
                sim1Widgets << widgets;
        }
    }
    const bool permissions = isTrue(QStringLiteral("simPermission"));
    visible(permissionWidgets, permissions);

    // Only an explicit "false" denies the second SIM; a missing element counts as two SIMs.
    const bool secondSim = first(QStringLiteral("twoSim")) != QLatin1String("false");
    visible({QStringLiteral("sim1GroupBox"), QStringLiteral("simModeGroupBox")}, secondSim);
    // The second SIM's permission widgets exist only where permissions do.
    visible(sim1Widgets, secondSim && permissions);
    // Both positions are written out, so going from a one-SIM model to a two-SIM model moves the
    // box back.
    add({Op::X, QStringLiteral("netRegGroupBox"), false, secondSim ? 255 : 5, {}, {}, {}, {}});
}

// Must run before modelCombos(), which uses allFls for the rows of the BLE sensor table. The loop
// covers the fields lls_adr3 to lls_adr6 with their labels; lower numbers are not touched.
void PlanBuilder::fuelSensorAddresses()
{
    plan.allFls = !isHide(QStringLiteral("allFls"));
    for (int n = 3; n <= 6; ++n) {
        const QString field = QStringLiteral("lls_adr%1").arg(n);
        visible({field, field + QStringLiteral("_label")}, plan.allFls);
    }
}

// Runs after threeStateElements() and sets the external voltage widgets once more, so
// "powerParamsGroupBox" has the last word on whether they are visible.
void PlanBuilder::powerLabels()
{
    visible({QStringLiteral("powerVoltageNameLabel"), QStringLiteral("powerVoltageLabel"),
             QStringLiteral("extVoltageNameLabel"), QStringLiteral("extVoltageCb")},
            isTrue(QStringLiteral("powerParamsGroupBox")));
    // The labels need "true", while the check box of the same name is hidden only on "hide". With
    // any other answer the box is therefore shown without these labels.
    visible({QStringLiteral("akbVoltageLabelName"), QStringLiteral("akbVoltageLabel")},
            isTrue(QStringLiteral("akbVoltageCb")));
}

void PlanBuilder::modelCombos()
{
    // In this group the catalogue element has the same name as the box it fills.
    for (const char *name : {"bleModeComboBox", "simModeBox", "tachoTypeComboBox",
                             "camResolutionComboBox", "camChanelComboBox"}) {
        const QString box = QString::fromLatin1(name);
        fill(box, ModelEntries::textData(values(box)));
    }
    // The catalogue is asked once, outside the loop, and the same entries go to ffMode0ComboBox up
    // to ffMode23ComboBox.
    const QList<ComboEntry> filterModes =
        ModelEntries::textData(values(QStringLiteral("ffModeComboBox")));
    for (int n = 0; n < 24; ++n)
        fill(QStringLiteral("ffMode%1ComboBox").arg(n), filterModes);
    const QList<ComboEntry> rfidModes =
        ModelEntries::textData(values(QStringLiteral("rfidModeComboBox")));
    for (int n = 0; n < 4; ++n)
        fill(QStringLiteral("rfid%1ModeComboBox").arg(n), rfidModes);

    // Eight BLE sensors at most; rows 4 to 7 only where every sensor is offered.
    add({Op::TableCombos, QStringLiteral("bleSensorsTableWidget"), false, 1, {}, {},
         ModelEntries::textData(values(QStringLiteral("bleSensorTypeComboBox"))), 8});
    // From row 4 on the rows follow allFls; rows 0 to 3 are not affected.
    add({Op::TableRowsVisible, QStringLiteral("bleSensorsTableWidget"), plan.allFls, 4, {}, {}, {},
         {}});

    // Combo boxes whose group box exists only when the element says so.
    struct Grouped
    {
        const char *box;
        const char *groupBox;
    };
    for (const Grouped &g : {Grouped{"gnssModeComboBox", "gnssModeGroupBox"},
                             Grouped{"posServiceComboBox", "posServiceGroupBox"}}) {
        const QString box = QString::fromLatin1(g.box);
        const QString groupBox = QString::fromLatin1(g.groupBox);
        // Cleared before the offer is known, so a hidden group keeps no entries of an earlier
        // model.
        clear(box);
        const bool offered = isTrue(groupBox);
        if (offered)
            addItems(box, ModelEntries::textData(values(box)));
        visible(groupBox, offered);
    }

    const QString sosBox = QStringLiteral("inSosNumComboBox");
    clear(sosBox);
    if (isTrue(QStringLiteral("inSosGroupBox"))) {
        // Two boxes are named as neighbours above. Their heights were set in inputsAndOutputs(),
        // so this action has to come later in the list.
        add({Op::PlaceBelow, QStringLiteral("inSosGroupBox"), false, 0, {},
             {QStringLiteral("inputsSettingsGroupBox"), QStringLiteral("outputGroup")}, {}, {}});
        addItems(sosBox, ModelEntries::textData(values(sosBox)));
        visible(QStringLiteral("inSosGroupBox"), true);
    } else {
        visible(QStringLiteral("inSosGroupBox"), false);
    }

    const QString strategyBox = QStringLiteral("altGnssStrategyComboBox");
    const QList<ComboEntry> strategies = ModelEntries::textData(values(strategyBox));
    clear(strategyBox);
    // With no strategies the box is left empty and no visibility action is written, so it stays as
    // it was before the plan.
    if (!strategies.isEmpty()) {
        addItems(strategyBox, strategies);
        visible({strategyBox, QStringLiteral("altGnssStrategyNameLabel")}, true);
    }

    const QString roleBox = QStringLiteral("wifiRoleComboBox");
    const QList<ComboEntry> roles = ModelEntries::textData(values(roleBox));
    clear(roleBox);
    // With two or more roles the box is enabled, with one it is disabled but still shows that
    // role, and with none it is empty and its state is not changed.
    if (!roles.isEmpty()) {
        addItems(roleBox, roles);
        // A single role leaves nothing to choose.
        enabled(roleBox, roles.size() != 1);
    }
}

// All four boxes are filled, independent of the number of outputs. The "off" entry with data -1
// comes last and is present even if the catalogue has no scenarios, so there is always one entry
// to select.
void PlanBuilder::outputScenarios()
{
    for (int n = 0; n < 4; ++n) {
        const QString box = QStringLiteral("out%1ScenarioComboBox").arg(n);
        fill(box, ModelEntries::textData(values(box))
                      + QList<ComboEntry>{{tr("Отключён"), QVariant(-1)}});
    }
}

void PlanBuilder::camera()
{
    // One element decides about both groups; the power group has no element of its own.
    visible({QStringLiteral("analogCamConfigGroupBox"), QStringLiteral("powerCamGroupBox")},
            isTrue(QStringLiteral("analogCamConfigGroupBox")));
}

void PlanBuilder::view3dAndAccelerometer()
{
    const bool softAcc = options.mentions(QStringLiteral("SoftAcc"));
    // SoftAcc overrules the catalogue: with this option the 3D view is hidden even if its element
    // says "true".
    const bool view = isTrue(QStringLiteral("view3dGridLayout")) && !softAcc;
    add({Op::LayoutVisible, QStringLiteral("view3dGridLayout"), view, 0, {}, {}, {}, {}});
    visible({QStringLiteral("logoPosLabel"), QStringLiteral("textPosLabel")}, view);
    // These widgets follow the option alone, without a catalogue question.
    visible({QStringLiteral("accNameLabel"), QStringLiteral("accXYZ"),
             QStringLiteral("accVibValueNameLabel"), QStringLiteral("accVibValueLabel"),
             QStringLiteral("intAccNameLabel"), QStringLiteral("intAccCheckBox"),
             QStringLiteral("accVibNameLabel"), QStringLiteral("accVibCheckBox")},
            !softAcc);
}

// Two methods are mixed on purpose of the result: the network buttons and the GNSS limits stay
// visible and are only disabled, while the time zone and geofence name widgets disappear when not
// supported.
void PlanBuilder::navigation()
{
    enabled({QStringLiteral("preferredNetworks0PushButton"),
             QStringLiteral("preferredNetworks1PushButton")},
            isTrue(QStringLiteral("supportNetList")));
    visible(QStringLiteral("timeZoneGroupBox"), isTrue(QStringLiteral("timeZoneGroupBox")));
    enabled({QStringLiteral("maxValidSpeedLineEdit"), QStringLiteral("minValidHeightLineEdit"),
             QStringLiteral("maxValidHeightLineEdit"), QStringLiteral("countDefectPoitsLineEdit"),
             QStringLiteral("maxAccelerateSecLineEdit"), QStringLiteral("maxMove2SecLineEdit")},
            isTrue(QStringLiteral("gnssAdvancedParams")));
    visible({QStringLiteral("nameGeoCheckBox"), QStringLiteral("nameGeoLabel")},
            isTrue(QStringLiteral("nameGeoCheckBox")));
}

void PlanBuilder::canFlyUpdate()
{
    // One answer switches all fourteen widgets for both CAN interfaces, the base, the filter and
    // the pusher. The names are plain strings that the compiler does not check, so their spelling
    // has to be kept as it is.
    visible({QStringLiteral("acceptCan0ParamsPushButton"), QStringLiteral("discartCan0ParamsPushButton"),
             QStringLiteral("canStatusLabel"), QStringLiteral("acceptCan1ParamsPushButton"),
             QStringLiteral("discartCan1ParamsPushButton"), QStringLiteral("can1StatusLabel"),
             QStringLiteral("discartCarBasePushButton"), QStringLiteral("canBaseStatusLabel"),
             QStringLiteral("acceptCarFilterPushButton"), QStringLiteral("discartCarFilterPushButton"),
             QStringLiteral("canFilterStatusLabel"), QStringLiteral("acceptCarPusherPushButton"),
             QStringLiteral("discartCarPusherPushButton"), QStringLiteral("canPusherStatusLabel")},
            isTrue(QStringLiteral("canFlyUpdate")));
}

void PlanBuilder::networkLists()
{
    const bool longLists = isTrue(QStringLiteral("longNetList"));
    // The limit is stored in the plan and also handed to the hook as its number, so both must come
    // from this one value.
    plan.netListMaxCount = longLists ? 100 : 64;
    enabled({QStringLiteral("blackNetworks0PushButton"), QStringLiteral("blackNetworks1PushButton")},
            longLists);
    hook(ModelPlan::NetListFormHook, QString(), plan.netListMaxCount);
}

void PlanBuilder::wifi()
{
    plan.wifiSupport = isTrue(QStringLiteral("wifiStatus"));
    // An action is written only to show the labels; without support they keep the state from
    // before the plan, and wifiSupport is false.
    if (plan.wifiSupport)
        visible({QStringLiteral("wifiStatusLabel"), QStringLiteral("wifiStatusNameLabel")}, true);
}

void PlanBuilder::trackQuality()
{
    if (!isTrue(QStringLiteral("extendedTrackQuality")))
        return;
    enabled({QStringLiteral("useGnssHomeCheckBox"), QStringLiteral("useGnssRoamingCheckBox")}, true);
    // Passes a group box and the pattern "Home|Roaming" in the text slot instead of listing single
    // widget names.
    add({Op::EnableMatching, QStringLiteral("trackQualityGroupBox"), true, 0,
         QStringLiteral("Home|Roaming"), {}, {}, {}});
}

void PlanBuilder::externalCanBase()
{
    const QStringList format = values(QStringLiteral("fmtVer"));
    const QString programBox = QStringLiteral("extCanBaseIdComboBox");
    clear(programBox);
    // No format version means that the model does not work with the external base. The plan then
    // records 0, the switch button is hidden and two buttons are moved into the group of the
    // built-in base.
    if (format.isEmpty()) {
        plan.fmtVer = 0;
        visible(QStringLiteral("switchExtCanBasePushButton"), false);
        for (const char *button : {"openCanScmListPushButton", "supportTSPushButton"})
            add({Op::Reparent, QString::fromLatin1(button), false, 0,
                 QStringLiteral("canBaseGroupBox"), {}, {}, {}});
        return;
    }
    plan.fmtVer = format.first().toInt();
    visible(QStringLiteral("switchExtCanBasePushButton"), true);
    // Without a base version the program list is not read, and the box stays completely empty,
    // without even the blank entry.
    if (context.canBaseVersion.isEmpty())
        return;
    plainText(QStringLiteral("canBaseDbVerLabel"), context.canBaseVersion);
    QList<ComboEntry> programs{{QString(), 0}};
    // The format version goes into the query, so the programs returned depend on the model. The
    // entries show the name alone and keep the id as data, unlike the built-in base, whose
    // captions start with the id.
    const QMap<int, QString> base = catalogue.getExtCanBaseData(plan.fmtVer);
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        programs.append({it.value(), it.key()});
    addItems(programBox, programs);
}

} // namespace

ModelPlan ModelSetup::plan(const DEVICE_PARAMS &params, const Context &context)
{
    // Each call starts from a fresh plan, so no value of a previously identified tracker can carry
    // over.
    ModelPlan plan;
    PlanBuilder builder(catalogue, params, context, plan);
    builder.identify();
    // The page questions need a current firmware group, and identify() sets one only for supported
    // firmware.
    if (plan.fwSupported)
        builder.modelPages();
    // Appended last and in both cases, so a tracker with unsupported firmware reaches the firmware
    // offer step as well.
    plan.actions.append({FormAction::Op::FirmwareOffer, QString(), false, 0, {}, {}, {}, {}});
    return plan;
}
