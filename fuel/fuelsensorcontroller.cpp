/*
 * Runs the work with the fuel level sensors: fills the sensor lists from the configuration, reads
 * a picked sensor, writes smoothing and empty or full levels, and shows the sensor report.
 * Requests go through window->claimLink(), whose step may run later than the click, so the values
 * a step needs are copied beforehand. Answers come back as signals of the link, connected in
 * wire(). The shared sensors record holds the tank sensors, the protocol and the last readings,
 * while levelSets lets one level set at a time wait for its answer.
 */
#include "fuel/fuelsensorcontroller.h"
#include "fuel/tanksources.h"

#include "catalogue/db_worker.h"
#include "commands/flsframes.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "services/fsrequestrouter.h"
#include "fuel/flsanswers.h"
#include "fuel/smoothingsetupform.h"
#include "commands/deviceinterface.h"
#include "shell/disabledhints.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/pageenums.h"
#include "shell/widgetindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// The value is plain black. showReport() sets it on each model cell that is not red, so a cell
// that was red in the last report loses that colour.
const QString notBlack = QStringLiteral("color: rgb(0, 0, 0);");
const QString red = QStringLiteral("color: rgb(255, 0, 0);");

// Sets the index without the box's signals, so that a change made by code does not start the
// handlers of a user's choice. The former blocking state is put back rather than switched off, in
// case the caller had blocked the box itself. What the signal would have updated is left to the
// caller.
void setIndexQuietly(QComboBox *box, int index)
{
    const bool wasBlocked = box->blockSignals(true);
    box->setCurrentIndex(index);
    box->blockSignals(wasBlocked);
}

} // namespace

// A label of a page by its name, through the window's index: the reset
// before every read clears some hundred of them.
QLabel *FuelSensorController::pageLabel(const QWidget *page, const QString &name) const
{
    // The index covers the whole window, so a label found on another page is turned away and the
    // caller gets null.
    QLabel *label = WidgetIndex::of(window).find<QLabel>(name);
    return label && page->isAncestorOf(label) ? label : nullptr;
}

FuelSensorController::FuelSensorController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("fuelSensors")), ui(context.ui), fileSystem(fileSystem)
{
    // The text is for the eye and changes with the language; the level travels as item data, which
    // flsSmoothLevelChanged() reads.
    for (int i = 0; i < FlsSmoothing::presets().size(); ++i)
        ui->flsSmoothLevelComboBox->addItem(FlsSmoothing::presetText(i), FlsSmoothing::presets().at(i).level);
    // Only the low nibble of the level reaches the sensor.
    ui->flsSmoothLevelLineEdit->setValidator(
        new QRegularExpressionValidator(FlsSmoothing::levelPattern(), ui->flsSmoothLevelLineEdit));
    ui->flsAveragingLineEdit->setEnabled(false);
    for (int row = 0; row < ReportRows; ++row) {
        QVector<QLabel *> cells;
        // A label that is not found stays in the row as null, so that a cell's position still
        // equals its column number. Code that walks the rows has to check for null.
        for (const QString &prefix : FlsSmoothing::reportColumnPrefixes())
            cells << ui->rs485Page->findChild<QLabel *>(prefix + QString::number(row) + QStringLiteral("Label"));
        reportLabels << cells;
    }
    // A level set or a smoothing write needs a sensor to go to.
    auto *hints = new DisabledHints(this);
    for (QWidget *control : std::initializer_list<QWidget *>{ui->flsSetMinLevelPushButton, ui->flsSetMaxLevelPushButton,
                                                             ui->setManualFlsSmoothPushButton})
        hints->add(control, QT_TRANSLATE_NOOP("DisabledHints", "Выберите ДУТ в списке"));
    for (QWidget *control : std::initializer_list<QWidget *>{ui->fls1SetMinLevelPushButton, ui->fls1SetMaxLevelPushButton,
                                                             ui->fls2SetMinLevelPushButton, ui->fls2SetMaxLevelPushButton})
        hints->add(control, QT_TRANSLATE_NOOP("DisabledHints", "Выберите ДУТ источником данных"));
    updateSensorControls();
}

void FuelSensorController::wire()
{
    // Answers of the sensors.
    connect(link, &DeviceInterface::updateFlsInfo, this, &FuelSensorController::updateFlsInfo);
    connect(link, &DeviceInterface::updateFlsSmooth, this, &FuelSensorController::updateFlsSmooth);
    connect(link, &DeviceInterface::updateItalonFlsLevels, this, &FuelSensorController::updateItalonFlsLevels);
    connect(link, &DeviceInterface::answerSetSmoothing, this, &FuelSensorController::answerSetSmoothing);
    // Every level answer, whichever set it belongs to (FlsLevelSets).
    connect(link, &DeviceInterface::answerSetFlsMaxLevel, this, &FuelSensorController::levelAnswered);
    connect(link, &DeviceInterface::answerSetFlsMinLevel, this, &FuelSensorController::levelAnswered);
    connect(link, &DeviceInterface::updateLlsReport, this, &FuelSensorController::updateLlsReport);
    connect(link, &DeviceInterface::answerCheckFile, this, &FuelSensorController::answerTestFile);
    connect(link, &DeviceInterface::fuelParams, this,
            [this](QList<FUEL_PARAMS> fuel) { takeFuelLevels(fuel); });

    // Requests to the link.

    // The RS-485 page.
    connect(ui->flsComboBox, qOverload<int>(&QComboBox::activated), this, &FuelSensorController::flsSourceChanged);
    // activated comes only with a user's pick, so filling the list by code reads no sensor.
    // currentIndexChanged comes with changes by code too, so the buttons follow both.
    connect(ui->flsComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FuelSensorController::updateSensorControls);
    // The spill's sensors are chosen on the page before its level page.
    connect(window, &MainWindow::pageShown, this, &FuelSensorController::updateSensorControls);
    connect(ui->flsSmoothTypeComboBox, qOverload<int>(&QComboBox::activated), this,
            &FuelSensorController::flsSmoothTypeChanged);
    connect(ui->flsSmoothLevelComboBox, qOverload<int>(&QComboBox::activated), this,
            &FuelSensorController::flsSmoothLevelChanged);
    connect(ui->flsTermoCheckBox, &QCheckBox::clicked, this, &FuelSensorController::flsTermoChanged);
    connect(ui->flsMaxVal1023, &QRadioButton::clicked, this, &FuelSensorController::flsMaxLevelChanged);
    connect(ui->flsMaxVal4095, &QRadioButton::clicked, this, &FuelSensorController::flsMaxLevelChanged);
    connect(ui->flsManufacturerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FuelSensorController::changeFlsManufacturer);
    connect(ui->setManualFlsSmoothPushButton, &QPushButton::clicked, this, &FuelSensorController::applyManualSmoothing);
    connect(ui->flsSetMaxLevelPushButton, &QPushButton::clicked, this, [this] { flsSetMaxLevel(0); });
    connect(ui->flsSetMinLevelPushButton, &QPushButton::clicked, this, [this] { flsSetMinLevel(0); });
    connect(ui->getLlsReportPushButton, &QPushButton::clicked, this, &FuelSensorController::getFlsReport);
    connect(ui->updateFlsFwPushButton, &QPushButton::clicked, this, &FuelSensorController::openFirmwareUpdate);
    // The spill's level page sets the levels of its two sensors.
    connect(ui->fls1SetMaxLevelPushButton, &QPushButton::clicked, this, [this] { flsSetMaxLevel(1); });
    connect(ui->fls1SetMinLevelPushButton, &QPushButton::clicked, this, [this] { flsSetMinLevel(1); });
    connect(ui->fls2SetMaxLevelPushButton, &QPushButton::clicked, this, [this] { flsSetMaxLevel(2); });
    connect(ui->fls2SetMinLevelPushButton, &QPushButton::clicked, this, [this] { flsSetMinLevel(2); });
    // The sensor lists follow the configuration read.
    connect(link, &DeviceInterface::parceAnswerComplite, this, [this] {
        // Without a configuration object the lists stay as they are.
        if (const QJsonObject *configuration = link->configurationObject())
            showSensorAddresses(configuration->value(QStringLiteral("lls_adreses")).toObject());
    });

    // The sensor firmware update.
    reactions->addReaction({DEV_FLS_FW_WRITE_END}, this, &FuelSensorController::onFirmwareWritten);
    reactions->addReaction({DEV_FLS_FW_WRITE_ERROR, DEV_FLS_FW_CHECK_ERROR, DEV_FLS_FW_UPDATE_ERROR}, this,
                           &FuelSensorController::onUpdateFailed);
    reactions->addGate({DEV_FLS_FW_UPDATE_OK}, this, &FuelSensorController::finishUpdateFlsFw);
    fileSystem.addStep(FsRequestRouter::Event::LoggedIn, FsRequestRouter::Waiter::SensorFirmware, this,
                       [this] { return checkFirmwareFile(); });
    // Belongs to the login step above, under the same waiter: checkFirmwareFile() runs after the
    // login, and updateFlsFw() is told whether the file exists.
    fileSystem.addExistsStep(FsRequestRouter::Waiter::SensorFirmware, this,
                             [this](bool exists) { updateFlsFw(exists); });
}

void FuelSensorController::retranslate()
{
    // Only the texts are replaced, so the chosen preset and the levels in the item data stay. The
    // second bound keeps the loop inside the box should it hold fewer entries than the table.
    for (int i = 0; i < FlsSmoothing::presets().size() && i < ui->flsSmoothLevelComboBox->count(); ++i)
        ui->flsSmoothLevelComboBox->setItemText(i, FlsSmoothing::presetText(i));
    for (QComboBox *source : {ui->fls1Source, ui->fls2Source, ui->fls1SpillSource, ui->fls2SpillSource})
        TankSources::retranslate(source);
    TankSources::retranslate(ui->flsComboBox, true);
    // The copy is needed: showReport() begins with flsInfoClear(), which empties shownReport. With
    // a reference to shownReport itself there would be no rows left to show.
    if (!shownReport.isEmpty())
        showReport(QList<LLS_REPORT>(shownReport));
}

void FuelSensorController::reset()
{
    dutLabelsClear();
    flsInfoClear();
    ui->flsComboBox->clear();
    // The empty entry keeps index 0 for "no sensor"; sensorChosen(0) counts only indexes above 0.
    ui->flsComboBox->addItem(QString(), -1);
    sensors.fls1Info = FLS_PARAMS();
    sensors.fls2Info = FLS_PARAMS();
    sensors.flsManufacturer = 0;
    link->fuelSensors().protocol = 0;
    // The boxes change without their signal, so changeFlsManufacturer() does not run; this is why
    // the stored manufacturer and the link's protocol are set to 0 by hand above.
    for (QComboBox *manufacturer : {ui->flsManufacturerComboBox, ui->fls1Manufacturer})
        setIndexQuietly(manufacturer, 0);
    llsFlsCount = 0;
    sensorIndexShown = 0;
    ui->flsAveragingLineEdit->setEnabled(false);
    // A new link answers none of the sets of the last one.
    levelSets.clear();
    updateSensorControls();
}

// An Italon sensor has no address: the pick is what counts on the page.
bool FuelSensorController::sensorChosen(int flsNum) const
{
    switch (flsNum) {
    case 0: return ui->flsComboBox->currentIndex() > 0;
    // A fresh record has number -1 and address 0 and counts as not chosen. Number 0 is a real
    // sensor (LLS0), hence the comparison with >= 0; a nonzero address alone is enough too.
    case 1: return sensors.fls1Info.inNum >= 0 || sensors.fls1Info.address() != 0;
    case 2: return sensors.fls2Info.inNum >= 0 || sensors.fls2Info.address() != 0;
    default: return false;
    }
}

// Has to run after each change that sensorChosen() depends on. Signals cover the list and the page
// change; reset() and showSensorIndex() call it themselves.
void FuelSensorController::updateSensorControls()
{
    const struct
    {
        int flsNum;
        QWidget *control;
    } controls[] = {
        {0, ui->flsSetMinLevelPushButton},  {0, ui->flsSetMaxLevelPushButton},  {0, ui->setManualFlsSmoothPushButton},
        {1, ui->fls1SetMinLevelPushButton}, {1, ui->fls1SetMaxLevelPushButton}, {2, ui->fls2SetMinLevelPushButton},
        {2, ui->fls2SetMaxLevelPushButton},
    };
    for (const auto &row : controls)
        row.control->setEnabled(sensorChosen(row.flsNum));
}

void FuelSensorController::showSensorAddresses(const QJsonObject &group)
{
    QComboBox *const sources[] = {ui->fls1Source, ui->fls2Source, ui->fls1SpillSource, ui->fls2SpillSource};
    // The lists are emptied before the check for sensors below, so a configuration without any
    // leaves no entries of the last device behind.
    ui->flsComboBox->clear();
    for (QComboBox *source : sources)
        source->clear();
    // The readings belong to the sensors of the former configuration. Left in place, they would
    // still count as delivering sensors in changeFlsManufacturer().
    sensors.flsSourceMap.clear();
    sensors.fuelReadings.clear();
    llsFlsCount = 0;
    sensorIndexShown = 0;

    const QListWidgetItem *rs485Row = ui->terminalMenu->item(RS485_PAGE);
    // A "-" as the first address, or an RS-485 row that is hidden or not there, ends the filling:
    // the lists stay without entries and the calibration row is hidden. A first address that is
    // absent reads as an empty text and does not stop here; the loop below merely skips it.
    if (group.value(QStringLiteral("lls_adr0")).toString() == QLatin1String("-") || !rs485Row
        || rs485Row->isHidden()) {
        window->setRowsHidden(TANK_CALIBRATION_PAGE, TANK_CALIBRATION_PAGE, true);
        return;
    }
    ui->flsComboBox->addItem(QString(), -1);
    for (QComboBox *source : sources)
        source->addItem(QString());
    for (int n = 0; n <= 6; ++n) {
        const QString address = group.value(QStringLiteral("lls_adr%1").arg(n)).toString();
        // Gaps are allowed, so a position in a list is not the sensor's number. With addresses
        // "1", "-" and "5" for sensors 0 to 2, two sensors are counted and stand at indexes 1 and
        // 2, with the numbers 0 and 2 as data.
        if (address.isEmpty() || address == QLatin1String("-"))
            continue;
        ++llsFlsCount;
        for (QComboBox *source : sources)
            source->addItem(TankSources::sourceText(n, address), n);
        // This list carries the address as its data, while the source lists above carry the
        // sensor's number; the two must not be mixed up when the data is read.
        ui->flsComboBox->addItem(TankSources::sensorText(n, address), address.toInt());
    }
}

// ---- The RS-485 page ----

void FuelSensorController::flsSourceChanged(int index)
{
    // The levels shown are those of the sensor picked before, so they go at once, before the new
    // sensor has answered.
    ui->flsCurLevelLabel->clear();
    ui->flsMinLevelLabel->clear();
    ui->flsMaxLevelLabel->clear();
    // Kept for the way back: when the read does not take place, the list returns to this index.
    const int before = sensorIndexShown;
    if (index <= 0) {
        sensorIndexShown = 0;
        return;
    }
    // Taken now and captured by value, since the list may show another entry by the time the claim
    // is served.
    const quint8 address = quint8(ui->flsComboBox->itemData(index).toInt());
    const LinkClaims::Outcome outcome = window->claimLink(
        LinkAction::SensorChoice, this,
        [this, address] {
            // Says whose read goes out: 0 for this page, the tank's number in requestTankSensor().
            // It is set inside the step, so a pick that still waits does not relabel a read under
            // way.
            sensors.flsInfoTank = 0;
            link->fuelSensors().getFlsInfo(address);
        },
        // Not read: the list shows the sensor it showed before.
        [this, before] { showSensorIndex(before); });
    // The index moves on only when the claim was not dropped; otherwise the next pick would take a
    // sensor that was never read as the one to return to.
    if (outcome != LinkClaims::Outcome::Dropped)
        sensorIndexShown = index;
}

void FuelSensorController::showSensorIndex(int index)
{
    // Goes back without a signal, so the buttons have to be updated by hand afterwards.
    setIndexQuietly(ui->flsComboBox, index);
    sensorIndexShown = index;
    updateSensorControls();
}

void FuelSensorController::flsSmoothTypeChanged()
{
    // Index 0 is the intelligent type. The presets serve that type only, so their box is disabled
    // for median smoothing, where the number in the level field counts by itself.
    const bool median = ui->flsSmoothTypeComboBox->currentIndex() != 0;
    ui->flsSmoothLevelComboBox->setEnabled(!median);
    quint8 &config = sensors.flsInfo.configByte;
    // Only bit 6 changes: 0x80 becomes 0xC0 for median and goes back to 0x80, so the thermo flag
    // in bit 7 survives. Nothing is sent here; applyManualSmoothing() sends the byte.
    config = median ? quint8(config | FLS_PARAMS::MedianBit) : quint8(config & ~FLS_PARAMS::MedianBit);
}

void FuelSensorController::flsSmoothLevelChanged()
{
    // applyManualSmoothing() reads the level from the field, not from this box, so the preset's
    // number has to be written there: the third preset puts in 6.
    ui->flsSmoothLevelLineEdit->setText(QString::number(ui->flsSmoothLevelComboBox->currentData().toInt()));
}

void FuelSensorController::flsTermoChanged(bool checked)
{
    quint8 &config = sensors.flsInfo.configByte;
    // A checked box sets the bit, and the set bit means that the compensation is off.
    config = checked ? quint8(config | FLS_PARAMS::ThermoOffBit) : quint8(config & ~FLS_PARAMS::ThermoOffBit);
}

void FuelSensorController::flsMaxLevelChanged()
{
    quint8 &backup = sensors.flsInfo.backUpByte;
    // Reads the state of one button instead of taking an argument, so both radio buttons can share
    // this handler. The other seven bits go back to the sensor as they came.
    backup = ui->flsMaxVal4095->isChecked() ? quint8(backup | FLS_PARAMS::Max4095Bit)
                                            : quint8(backup & ~FLS_PARAMS::Max4095Bit);
}

void FuelSensorController::applyManualSmoothing()
{
    const std::optional<quint8> address = targetAddress(0);
    if (!address)
        return; // its button waits for a sensor
    if (sensors.flsManufacturer == FlsFrames::Italon) {
        QByteArray &config = sensors.flsRawAnswer;
        // Bytes 0 and 4 are changed below, so the stored answer must hold at least five bytes. A
        // shorter one, such as the empty array before any answer, is refused rather than padded.
        if (config.size() < 5) {
            Prompt::critical(window, tr("Ошибка"), tr("Ошибка установки параметров ДУТ"));
            return;
        }
        // config refers to the stored answer, so the change stays there for the next write. Only
        // bit 4 is touched: 0x03 becomes 0x13 for the 1023 range and 0x03 again for 4095.
        config[0] = char(ui->flsMaxVal1023->isChecked() ? quint8(config.at(0)) | 0x10 : quint8(config.at(0)) & ~0x10);
        const int averaging = FlsSmoothing::italonAveraging(ui->flsAveragingLineEdit->text());
        // The field shows the value after the bounds were applied, so the user sees what is really
        // sent: a typed 1 turns into 2.
        ui->flsAveragingLineEdit->setText(QString::number(averaging));
        config[4] = char(averaging);
    }
    // What the page shows now goes to the sensor chosen now, also when the
    // write waits for the link meanwhile.
    const quint8 level = FlsSmoothing::levelFromText(ui->flsSmoothLevelLineEdit->text());
    const quint8 configByte = sensors.flsInfo.configByte;
    const quint8 backUpByte = sensors.flsInfo.backUpByte;
    const QByteArray italonConfig = sensors.flsRawAnswer;
    window->claimLink(LinkAction::FuelSmoothing, this, [this, address = *address, level, configByte, backUpByte,
                                                         italonConfig] {
        // Asked when the claim is served, as another sensor request may have begun to wait since
        // the click. On refusal the stored levels stay untouched, so they do not claim a write
        // that was never sent.
        if (!linkTakesRequest(QStringLiteral("smoothing"))) {
            Prompt::critical(window, tr("Ошибка"),
                             tr("Ошибка установки параметров ДУТ") + QLatin1Char('\n') + notSentText());
            return;
        }
        sensors.flsInfo.smoothLevel = level;
        sensors.smoothSetLevel = level;
        link->fuelSensors().setFlsSmoothing(address, level, configByte, backUpByte, italonConfig);
    });
}

void FuelSensorController::showSmoothSetupDialog(std::function<void()> closed)
{
    sensors.smoothSetupActive = true;
    auto *dialog = new SmoothingSetupForm(window);
    smoothingDialog = dialog;
    connect(dialog, &SmoothingSetupForm::changeSmoothParams, this, &FuelSensorController::changeSmoothParams);
    // The dialog's level sets are sets of sensor 1 or 2, answered like any other.
    const auto levelSet = [this](quint8 address, FlsLevelSets::Kind kind) {
        // The dialog passes only an address, but a set also needs the sensor's number to choose
        // its labels and messages. The address of the first record gives 1, and any other address
        // gives 2.
        const int sensor = address == sensors.fls1Info.address() ? 1 : 2;
        askLevelSet({0, sensor, address, kind, FlsLevelSets::Origin::Dialog});
    };
    connect(dialog, &SmoothingSetupForm::setFlsMinLevel, this,
            [levelSet](quint8 address) { levelSet(address, FlsLevelSets::Kind::Empty); });
    connect(dialog, &SmoothingSetupForm::setFlsMaxLevel, this,
            [levelSet](quint8 address) { levelSet(address, FlsLevelSets::Kind::Full); });
    dialog->setFlsParams(sensors.fls1Info, sensors.fls2Info);
    qDebug().noquote() << "Run smooth setup form...";
    // Kept by its owner, however it ends; what follows it goes on from its end.
    connect(dialog, &QDialog::finished, this, [dialog, closed = std::move(closed)] {
        // Deleted later, not at once, because the dialog is still emitting finished here. The
        // signal comes after accepting and after rejecting, so closed() runs in both cases.
        dialog->deleteLater();
        if (closed)
            closed();
    });
    // open() returns at once without waiting for the user; work that has to follow the dialog
    // belongs in closed, not after this call.
    dialog->open();
}

void FuelSensorController::changeSmoothParams(const FLS_PARAMS &fls1, const FLS_PARAMS &fls2)
{
    qDebug().noquote() << "Setup smoothing params...";
    qDebug().noquote() << QStringLiteral("FLS 1: smooth type: %1 level: %2").arg(fls1.smoothTypeText).arg(fls1.smoothLevel);
    qDebug().noquote() << QStringLiteral("FLS 2: smooth type: %1 level: %2").arg(fls2.smoothTypeText).arg(fls2.smoothLevel);
    // The dialog's records replace the stored ones whole. Nothing is sent to a sensor here;
    // writeSmoothing() does that.
    sensors.fls1Info = fls1;
    sensors.fls2Info = fls2;
}

void FuelSensorController::writeSmoothing(const FLS_PARAMS &sensor, quint8 level, std::function<void()> notSent)
{
    // Copied out of the record before the claim, because sensor is a reference and its record may
    // be changed or gone when the step runs.
    const quint8 address = sensor.address();
    const quint8 configByte = sensor.configByte;
    const quint8 backUpByte = sensor.backUpByte;
    window->claimLink(
        LinkAction::FuelSmoothing, this,
        [this, address, level, configByte, backUpByte, notSent] {
            // notSent is called here when the link already holds a waiting request, and is also
            // handed to the claim for the case that this step does not run. It may be empty, hence
            // the check.
            if (!linkTakesRequest(QStringLiteral("smoothing"))) {
                if (notSent)
                    notSent();
                return;
            }
            sensors.smoothSetLevel = level;
            // The last argument is the raw Italon configuration; it is empty here, whereas
            // applyManualSmoothing() passes the edited answer.
            link->fuelSensors().setFlsSmoothing(address, level, configByte, backUpByte, QByteArray());
        },
        notSent);
}

bool FuelSensorController::flsSetMaxLevel(int flsNum)
{
    return setLevel(flsNum, true);
}

bool FuelSensorController::flsSetMinLevel(int flsNum)
{
    return setLevel(flsNum, false);
}

// True means only that the claim was not dropped. The set may still wait for the link, be refused
// when its turn comes, or get no answer; those outcomes are reported by message boxes, not by this
// result.
bool FuelSensorController::setLevel(int flsNum, bool full)
{
    // Without a chosen sensor the set would go to address 0 (its buttons wait for one).
    if (window->state() == DEV_DISCONNECTED || !sensorChosen(flsNum))
        return false;
    const QString text = full ? tr("Установить текущий уровень в качестве полного?")
                              : tr("Установить текущий уровень в качестве пустого?");
    // Any answer but Yes ends here, before a set is recorded or the link is claimed. The address
    // is looked up after the question, so it is the one valid when the user agreed.
    if (Prompt::question(window, tr("Установка уровня"), text, Prompt::Buttons(Prompt::Yes) | Prompt::Cancel)
        != Prompt::Yes)
        return false;
    // Only the three records have a sensor: another number sets nothing.
    const std::optional<quint8> address = targetAddress(flsNum);
    if (!address)
        return false;
    return askLevelSet(
        {0, flsNum, *address, full ? FlsLevelSets::Kind::Full : FlsLevelSets::Kind::Empty, FlsLevelSets::Origin::Page});
}

// The page's sensor is the one its list shows, even while that choice still
// waits to be read: its record may hold the sensor chosen before.
std::optional<quint8> FuelSensorController::targetAddress(int flsNum) const
{
    switch (flsNum) {
    case 0:
        // The check matters for the value as well: the empty entry holds -1, which the cast below
        // would turn into address 255.
        if (!sensorChosen(0))
            return std::nullopt;
        return quint8(ui->flsComboBox->currentData().toInt());
    case 1: return sensors.fls1Info.address();
    case 2: return sensors.fls2Info.address();
    default: return std::nullopt;
    }
}

bool FuelSensorController::askLevelSet(const FlsLevelSets::Set &set)
{
    // Refused before the claim, so the user learns at the click that another set is waiting and
    // not only when the link becomes free.
    if (levelSetRefused(set))
        return false;
    // The set is captured by value; the reference may not outlive this call, while the step can
    // run after it.
    return window->claimLink(LinkAction::FuelLevelSet, this, [this, set] { sendLevelSet(set); })
           != LinkClaims::Outcome::Dropped;
}

// One set waits for its answer at a time: the sensor's answer does not say
// whose it is. Asked when the set is pressed and again when it goes out.
bool FuelSensorController::levelSetRefused(const FlsLevelSets::Set &set)
{
    if (const std::optional<FlsLevelSets::Set> &waiting = levelSets.waiting()) {
        qWarning().noquote() << QStringLiteral("Level set of %1 not sent: the set of %2 waits for its answer/C:12")
                                    .arg(sensorName(set), sensorName(*waiting));
        levelSetFailed(set, tr("Запрос не отправлен: ещё нет ответа на установку уровня, %1").arg(sensorName(*waiting)));
        return true;
    }
    // Checked second, so when both reasons apply the user is told about the unanswered set.
    if (!linkTakesRequest(QStringLiteral("level set"))) {
        levelSetFailed(set, notSentText());
        return true;
    }
    return false;
}

// Only logs a refusal; telling the user is the caller's part, since each caller words its own
// message or runs its own callback.
bool FuelSensorController::linkTakesRequest(const QString &what)
{
    if (!link->fuelSensors().isPausing())
        return true;
    qWarning().noquote() << QStringLiteral("Fuel sensor %1 not sent: another sensor request waits to go out/C:12")
                                .arg(what);
    return false;
}

QString FuelSensorController::notSentText()
{
    return tr("Запрос не отправлен: предыдущий запрос к ДУТу ещё не ушёл");
}

// Step of "fuel level set": from the claim of the button or the dialog.
bool FuelSensorController::sendLevelSet(const FlsLevelSets::Set &set)
{
    // Two sets pressed while the link is busy can both pass the first check, as neither has been
    // sent. The first then goes out and is recorded, and this second check stops the other one,
    // which keeps the rule that sent() is called with none waiting.
    if (levelSetRefused(set))
        return false;
    // Recorded before the request goes out, so the set is already known when its answer arrives.
    const int id = levelSets.sent(set);
    Clock::singleShot(FlsLevelSets::answerWaitMs, this, [this, id] {
        // The id ties the timer to its own set. If that set was answered and a newer one waits
        // when the time is up, givenUp() finds no match and the newer set keeps its full wait.
        if (const std::optional<FlsLevelSets::Set> unanswered = levelSets.givenUp(id)) {
            qWarning().noquote() << QStringLiteral("Level set of %1 unanswered/C:12").arg(sensorName(*unanswered));
            levelSetFailed(*unanswered, tr("ДУТ не ответил"));
        }
    });
    if (set.kind == FlsLevelSets::Kind::Full)
        link->fuelSensors().setFlsMaxLevel(set.address);
    else
        link->fuelSensors().setFlsMinLevel(set.address);
    return true;
}

QString FuelSensorController::sensorName(const FlsLevelSets::Set &set) const
{
    return set.sensor == 0 ? tr("ДУТ (адрес %1)").arg(set.address)
                           : tr("ДУТ %1 (адрес %2)").arg(set.sensor).arg(set.address);
}

QWidget *FuelSensorController::boxParent(const FlsLevelSets::Set &set) const
{
    // The answer may come after the dialog has gone; the message then belongs to the main window.
    if (set.origin == FlsLevelSets::Origin::Dialog && smoothingDialog)
        return smoothingDialog;
    return window;
}

void FuelSensorController::levelSetFailed(const FlsLevelSets::Set &set, const QString &reason)
{
    const bool full = set.kind == FlsLevelSets::Kind::Full;
    QString text = (full ? tr("Ошибка установки уровня полного") : tr("Ошибка установки уровня пустого"))
                   + QLatin1Char('\n') + sensorName(set);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    Prompt::critical(boxParent(set), full ? tr("Установка полного") : tr("Установка пустого"), text);
}

void FuelSensorController::levelAnswered(const QString &answer)
{
    const QByteArray frame = FlsAnswers::frameFromHex(answer);
    // A matching set is taken off before its result is looked at, so a refusal by the sensor also
    // frees the way for the next set.
    const std::optional<FlsLevelSets::Set> set = levelSets.answered(sensors.flsManufacturer, frame);
    // An answer that comes after the wait is over normally ends here: its set was given up, so no
    // label changes and no message appears.
    if (!set) {
        qWarning().noquote() << "Level set answer that is no waiting set's dropped: " + answer;
        return;
    }
    const FlsAnswers::LevelSet result = FlsAnswers::levelSet(sensors.flsManufacturer, set->kind, frame);
    if (!result.ok) {
        levelSetFailed(*set);
        return;
    }
    const bool full = set->kind == FlsLevelSets::Kind::Full;
    qDebug().noquote() << (full ? "Set fls max level param OK! Fls max level: " : "Set fls min level param OK! Fls min level: ")
                       << result.level;
    const QString level = QString::number(result.level);
    // A set asked by the dialog shows its level only there. With the dialog gone no label of the
    // page changes, but the message below still reports the success.
    if (set->origin == FlsLevelSets::Origin::Dialog) {
        if (smoothingDialog)
            smoothingDialog->showLevel(set->sensor, set->kind, result.level);
    } else {
        QLabel *const labels[3][2] = {{ui->flsMinLevelLabel, ui->flsMaxLevelLabel},
                                      {ui->fls1MinLevelLabel, ui->fls1MaxLevelLabel},
                                      {ui->fls2MinLevelLabel, ui->fls2MaxLevelLabel}};
        // The row is the sensor and the column the kind: a full set of sensor 2 goes to
        // labels[2][1], the label fls2MaxLevelLabel. The index stays within 0..2, because
        // setLevel() finds an address for those numbers only.
        labels[set->sensor][full ? 1 : 0]->setText(level);
    }
    Prompt::information(boxParent(*set), full ? tr("Установка полного") : tr("Установка пустого"),
                        (full ? tr("Уровень полного успешно установлен (") : tr("Уровень пустого успешно установлен ("))
                            + level + QLatin1Char(')'));
}

void FuelSensorController::changeFlsManufacturer(int index)
{
    // Counts the map's values, not its keys: true stands for a sensor whose last reading was a
    // level, as takeFuelLevels() stores it.
    const int delivering = int(std::count(sensors.flsSourceMap.cbegin(), sensors.flsSourceMap.cend(), true));
    QComboBox *const boxes[] = {ui->flsManufacturerComboBox, ui->fls1Manufacturer};
    // An Italon frame names the command but not the sensor, so with two on the bus an answer could
    // not be told apart. One delivering sensor, or none, is accepted.
    if (index == FlsFrames::Italon && delivering > 1) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Настройка ДУТ Italon возможна только если подключен один ДУТ на шине"));
        for (QComboBox *box : boxes)
            setIndexQuietly(box, 0);
        return;
    }
    // The two boxes show one and the same setting, so both are set whichever was used. Without the
    // quiet way each change would call this handler again.
    for (QComboBox *box : boxes)
        setIndexQuietly(box, index);
    sensors.flsManufacturer = index;
    link->fuelSensors().protocol = index;
    // Another index is still stored and passed to the link, but the controls below keep their
    // state.
    if (index != FlsFrames::Escort && index != FlsFrames::Italon)
        return;
    const bool escort = index == FlsFrames::Escort;
    for (QWidget *escortOnly : std::initializer_list<QWidget *>{ui->flsTermoCheckBox, ui->flsSmoothTypeComboBox,
                                                                ui->flsSmoothLevelLineEdit, ui->flsSmoothLevelComboBox,
                                                                ui->useFls2, ui->fls1Model})
        escortOnly->setEnabled(escort);
    // An Italon sensor has to be alone on the bus, so a second sensor cannot stay chosen.
    if (!escort)
        ui->useFls2->setChecked(false);
    ui->flsAveragingLineEdit->setEnabled(!escort);
    // An Italon sensor is asked for its levels, not its identity, so its serial number is left
    // open for typing.
    ui->fls1SnLine->setReadOnly(escort);
}

void FuelSensorController::getFlsReport()
{
    if (!catalogue->checkSupportedCmd(CMD_LLSREPORT_READ))
        return;
    window->claimLink(LinkAction::SensorReport, this, [this] {
        // Locked when the request really goes out, not at the click, so a claim that waits or is
        // dropped does not leave the page locked. updateLlsReport() unlocks it.
        setPageLocked(true);
        window->displayDeviceStatus(2, [this] { return tr("Запрос информации о ДУТах"); });
        link->request(CMD_LLSREPORT_READ);
    });
}

void FuelSensorController::updateLlsReport(QList<LLS_REPORT> *report)
{
    showReport(*report);
    setPageLocked(false);
    // The system report takes the report it asked for from the link itself.
    link->exchangeEnded();
}

void FuelSensorController::showReport(const QList<LLS_REPORT> &report)
{
    // Clears all rows first, so a report shorter than the last one leaves no old sensors below it.
    // It also empties shownReport, so report must not refer to that member.
    flsInfoClear();
    shownReport = report; // kept for a change of language
    // Rows beyond the table are not shown, but they stay in shownReport.
    for (int row = 0; row < report.size() && row < ReportRows; ++row) {
        const FlsSmoothing::ReportRow cells = FlsSmoothing::reportRow(row, report.at(row));
        for (int column = 0; column < reportLabels.at(row).size(); ++column) {
            QLabel *label = reportLabels.at(row).at(column);
            if (!label)
                continue;
            label->setText(cells.cells.at(column));
            // Column 2 is the model, the only cell with a colour of its own.
            if (column == 2)
                label->setStyleSheet(cells.unknownSensor ? red : notBlack);
        }
    }
}

// The sensor's row of the report shows the mode the sensor confirmed, not
// the one asked for before the write.
void FuelSensorController::showConfirmedMode(quint8 address, quint8 modeByte)
{
    // Columns 1 (address), 5 and 6 (smoothing type and level).
    const QStringList cells = FlsSmoothing::confirmedModeCells(modeByte);
    // The kept report is changed along with the labels; otherwise a change of language would draw
    // the old mode again from it.
    for (LLS_REPORT &sensor : shownReport) {
        if (sensor.addr.toInt() == address) {
            sensor.mode = modeByte & 0x40 ? QStringLiteral("M") : QStringLiteral("I");
            sensor.level = QString::number(modeByte & 0x0F);
        }
    }
    for (const QVector<QLabel *> &row : qAsConst(reportLabels)) {
        const QLabel *addressLabel = row.at(1);
        bool isNumber = false;
        // isNumber is needed for address 0: an empty cell also reads as 0 and would match. toInt()
        // fills it in the middle condition, so the test of isNumber has to come last.
        if (!addressLabel || addressLabel->text().toInt(&isNumber) != address || !isNumber)
            continue;
        // The two cells go to columns 5 and 6; the others do not depend on the mode byte.
        for (int column = 0; column < cells.size(); ++column) {
            if (QLabel *label = row.at(5 + column))
                label->setText(cells.at(column));
        }
    }
}

void FuelSensorController::setPageLocked(bool locked)
{
    // A disabled group box blocks the controls inside without changing their own state, so after
    // unlocking, those that were disabled for another reason stay so.
    for (QWidget *control : std::initializer_list<QWidget *>{ui->setFlsSmoothGroupBox, ui->setFlsLevelsGroupBox,
                                                             ui->updateFlsFwPushButton, ui->getLlsReportPushButton})
        control->setEnabled(!locked);
}

void FuelSensorController::flsInfoClear()
{
    // Emptied with the labels, so that retranslate() does not bring a cleared report back.
    shownReport.clear();
    for (const QVector<QLabel *> &row : qAsConst(reportLabels)) {
        for (QLabel *label : row) {
            if (label)
                label->clear();
        }
    }
}

// The live fuel labels of the status page: hidden and empty until values arrive.
void FuelSensorController::dutLabelsClear()
{
    struct Family
    {
        const char *pattern;
        int count;
    };
    // Each count is the number of labels, numbered from 0: "dutN%1_lbl" with 7 covers dutN0_lbl to
    // dutN6_lbl. Together the families name 84 labels; a name the page does not have is skipped
    // below.
    static const Family families[] = {
        {"dutN%1_lbl", 7},     {"dut%1_level", 7},    {"dut%1_signal", 7},    {"dut%1_temp", 7},
        {"dutBleN%1_lbl", 8},  {"dutBle%1_level", 8}, {"dutBle%1_temp", 8},   {"dutBle%1_bat", 8},
        {"dutBle%1_rssi", 8},  {"dutInN%1_lbl", 4},   {"dutIn%1_level", 4},   {"dutFmsCanN%1_lbl", 4},
        {"dutFmsCan%1_level", 4},
    };
    for (const Family &family : families) {
        for (int n = 0; n < family.count; ++n) {
            if (QLabel *label = pageLabel(ui->statusPage, QString::fromLatin1(family.pattern).arg(n))) {
                // Labels ending in "_lbl" keep their text and are only hidden; the others hold
                // values of the last device and are emptied as well.
                if (!label->objectName().endsWith(QLatin1String("_lbl")))
                    label->clear();
                label->hide();
            }
        }
    }
    ui->dutBase_lbl->hide();
    ui->dutBase_level->clear();
    ui->dutBase_level->hide();
}

void FuelSensorController::takeFuelLevels(const QList<FUEL_PARAMS> &fuel)
{
    sensors.fuelReadings = fuel;
    // A level of "?" marks a sensor that gives no reading. Each reading replaces the entry of its
    // number, while sensors absent from this list keep theirs until showSensorAddresses() clears
    // the map.
    for (const FUEL_PARAMS &sensor : fuel)
        sensors.flsSourceMap.insert(sensor.number.toInt(), sensor.level != QLatin1String("?"));
}

void FuelSensorController::requestTankSensor(int tank, quint8 address, std::function<void()> notSent)
{
    window->claimLink(
        LinkAction::TankSensorRead, this,
        [this, tank, address] {
            // Stored as the request goes out, so the number belongs to this read and not to one
            // still waiting. The manufacturer is also looked up only now, so a change made during
            // the wait decides which request is sent.
            sensors.flsInfoTank = tank;
            // An Italon sensor (only ever the first) answers its levels, not its identity.
            if (tank == 1 && sensors.flsManufacturer == FlsFrames::Italon)
                link->fuelSensors().getItalonFlsLevels(address);
            else
                link->fuelSensors().getFlsInfo(address);
        },
        std::move(notSent));
}
