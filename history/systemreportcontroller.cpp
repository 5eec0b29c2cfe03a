/*
 * Runs the collection of the system information and feeds its result to the two report outputs.
 * collect() claims the link and requests the network data; the answer reaches buildCheckList(),
 * which copies the page values, fills the table and may ask for the sensor report, whose rows
 * addSensorRows() appends. The last of these steps to run calls exchangeEnded(). shownInput and
 * shownSensors keep what the table was built from, so retranslate() can build it again without the
 * tracker, while reportAllowed carries the verdict to createPdfReport() and exportCsv(), which
 * read the rows back from the table.
 */
#include "history/systemreportcontroller.h"

#include "history/historyexport.h"
#include "history/sysinfotable.h"
#include "history/sysreport.h"

#include "catalogue/db_worker.h"
#include "shell/configaccess.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "core/version.h"
#include "commands/deviceinterface.h"
#include "shell/filenotice.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "services/opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

const QString reportFolderKey = QStringLiteral("RepDirPath");

// Takes both the shown name of the protocol and its item data: the name depends on the language,
// the data lets retranslate() find the entry again.
SysCheckInput::Server serverOf(const QLineEdit *host, const QLineEdit *port, const QComboBox *protocol)
{
    return {host->text(), port->text(), protocol->currentText(), protocol->currentData(Qt::UserRole)};
}

QString setting(const char *key)
{
    return settingValue(QStringLiteral("SystemReport"), QLatin1String(key)).toString();
}

// The build date as the compiler writes it ("Oct 20 2026").
QString buildDate()
{
    // The compiler pads a one-digit day with a second space ("Oct  5"); simplified() reduces it to
    // one.
    return QString::fromLatin1(__DATE__).simplified();
}

} // namespace

SystemReportController::SystemReportController(const WindowContext &context, ModelSetupController &modelSetup,
                                               ConfigAccess &config, std::function<bool()> accValuesOk)
    : FeatureController(context, QStringLiteral("systemReport")),
      ui(context.ui),
      modelSetup(modelSetup),
      config(config),
      accValuesOk(std::move(accValuesOk))
{
    // Also hides the icon path column, which holds text for the report outputs and is not meant to
    // be seen.
    SysInfoTable::clear(ui->sysInfoTableWidget);
}

void SystemReportController::wire()
{
    connect(link, &DeviceInterface::answerNetInfo, this, &SystemReportController::buildCheckList);
    connect(link, &DeviceInterface::updateLlsReport, this, &SystemReportController::addSensorRows);
    connect(ui->systemInfoPushButton, &QPushButton::clicked, this, &SystemReportController::collect);
    connect(ui->createSysReportPushButton, &QPushButton::clicked, this, &SystemReportController::createPdfReport);
    connect(ui->exportSysInfoPushButton, &QPushButton::clicked, this, &SystemReportController::exportCsv);
    connect(ui->backToServicePushButton, &QPushButton::clicked, this, &SystemReportController::backToService);
}

// The tracker's values leave the window: so does the list (the verdict stays
// until the next list).
void SystemReportController::reset()
{
    SysInfoTable::clear(ui->sysInfoTableWidget);
    shownInput.reset();
    shownSensors.reset();
}

void SystemReportController::retranslate()
{
    // Without kept input there is nothing to build from, and showCheckList() would dereference an
    // empty optional.
    if (!shownInput || ui->sysInfoTableWidget->rowCount() == 0)
        return;
    // The protocols are named as their lists name them now.
    for (auto server : {std::make_pair(&shownInput->mainServer, ui->mainServProtoComboBox),
                        std::make_pair(&shownInput->altServer, ui->altServProtoComboBox),
                        std::make_pair(&shownInput->thirdServer, ui->thirdServProtoComboBox)}) {
        const int entry = server.second->findData(server.first->protocolValue);
        // An invalid value means that no protocol was selected, and it must not be matched with an
        // entry that merely has no data. When no entry fits, the old name stays. The pairs hold
        // pointers, so the new name lands in shownInput itself.
        if (server.first->protocolValue.isValid() && entry >= 0)
            server.first->protocolText = server.second->itemText(entry);
    }
    // The rows are built from the kept input and not from the pages, so values edited since the
    // collection do not slip into the list.
    showCheckList();
}

// The list of the input kept, and its sensor rows when it has them.
void SystemReportController::showCheckList()
{
    // Needs shownInput to be set. The verdict is not touched here, since only the texts can differ
    // when the same input is shown again.
    SysInfoTable::clear(ui->sysInfoTableWidget);
    SysInfoTable::appendRows(ui->sysInfoTableWidget, buildSysCheckList(*shownInput).rows);
    SysInfoTable::fitCheckList(ui->sysInfoTableWidget);
    // The sensor rows come after the check list, as in the first build, and the columns are fitted
    // again because the new rows may need other widths.
    if (shownSensors) {
        SysInfoTable::appendRows(ui->sysInfoTableWidget, llsReportRows(*shownSensors));
        SysInfoTable::fitSensorRows(ui->sysInfoTableWidget);
    }
}

void SystemReportController::collect()
{
    window->changePage(SYSTEM_INFO_PAGE);
    window->setSelectedSubItem(SYSTEM_INFO_PAGE);
    // The checks read the fields of the pages, so unsaved edits would be judged as if the tracker
    // already worked with them. The page is changed before this test, so the warning appears over
    // the system information page.
    if (config.hasChanges()) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Имеются не сохраненные изменения. Необходимо сохранить все изменения перед сбором "
                           "информации"));
        return;
    }
    // The old list and its input are dropped inside the callback, together with the request, so
    // they stay in place until the callback runs.
    window->claimLink(LinkAction::SystemInformation, this, [this] {
        SysInfoTable::clear(ui->sysInfoTableWidget);
        shownInput.reset();
        shownSensors.reset();
        link->request(CMD_NETWORK_SIM_INFO_READ);
    });
}

// Copies the values of the pages at the moment of the network answer. The checks then work on this
// copy alone and need no widgets.
SysCheckInput SystemReportController::checkInput(const NET_INFO &net)
{
    const ModelPlan &model = modelSetup.model();
    SysCheckInput in;
    in.devType = model.devType;
    in.devModelName = model.fwVer; // the model word as the tracker gave it
    in.hostingSupport = model.hostingSupport;
    // Looks up the model word set two lines above, so it must stay after that assignment.
    in.requiredFirmware = catalogue->getReqVerByName(in.devModelName);
    in.serial = ui->snLabel->text();
    in.imei = ui->imei_lbl->text();
    in.firmware = ui->softVer_lbl->text();
    in.date = ui->date_lbl->text();
    in.time = ui->time_lbl->text();
    in.latitude = ui->lat_lbl->text();
    in.longitude = ui->lon_lbl->text();
    in.satellites = ui->sat_lbl->text();
    in.internalTemp = ui->internalTemp->text();
    // Asked through the function given to the constructor, at build time, so the answer is as
    // recent as the other values.
    in.accValuesOk = accValuesOk();
    in.mainServer = serverOf(ui->host0_ip_line, ui->port0_line, ui->mainServProtoComboBox);
    in.altServer = serverOf(ui->url_line, ui->url_port_line, ui->altServProtoComboBox);
    in.thirdServer = serverOf(ui->url_line_3, ui->url_port_line_3, ui->thirdServProtoComboBox);
    in.speedMin = ui->speedMin_line->text();
    in.angle = ui->angel_line->text();
    in.distance = ui->distance_line->text();
    in.speedChange = ui->speedChange_line->text();
    in.minBetweenPoints = ui->minBetweenPointsLine->text();
    in.thresholdSpeed = ui->thresholdSpeedLine->text();
    in.periodMin = ui->periodMinLine->text();
    in.periodMax = ui->periodMaxLine->text();
    in.roamingSim0 = ui->roamingSim0Check->isChecked();
    in.roamingSim1 = ui->roamingSim1Check->isChecked();
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false just
    // because another page is in front, as it is after collect() has changed the page.
    in.sim1Shown = !ui->sim1GroupBox->isHidden();
    in.remoteConfig = ui->enableRemCfg->isChecked();
    in.akbShown = !ui->akbGroupBox->isHidden();
    in.fastCharge = ui->fastChargeCheckBox->isChecked();
    in.userDrcId = ui->userDrcIdLineEdit->text();
    in.gatewayHost = setting("GatewayHost");
    in.gatewayAddress = setting("GatewayAddress");
    in.eraGlonassAddress = setting("EraGlonassAddress");
    in.net = net;
    return in;
}

// Step of "system information": the sensor report, on the network answer.
void SystemReportController::buildCheckList(const NET_INFO &net)
{
    // Kept before the list is built, because showCheckList() reads it. The sensors of an earlier
    // collection are dropped with it, or their rows would be added to the new list.
    shownInput = checkInput(net);
    shownSensors.reset();
    // Built here for its two flags; showCheckList() builds the rows again from the same input.
    const SysCheckList list = buildSysCheckList(*shownInput);
    showCheckList();
    reportAllowed = list.reportAllowed;
    // The sensors are asked before the box below: the link is not left free
    // between the two steps while the user reads it.
    const bool askSensors =
        catalogue->checkSupportedCmd(CMD_LLSREPORT_READ) && configuredFuelSensors(config.readCopy()) > 0;
    if (askSensors) {
        window->displayDeviceStatus(2, [this] { return tr("Запрос информации о ДУТах"); });
        // Set before the request, so that addSensorRows() accepts the answer.
        sensorReportAsked = true;
        link->request(CMD_LLSREPORT_READ);
    }
    if (list.earlyCoordinates) {
        Prompt::warning(window, tr("Предупреждение"),
                        tr("Координаты не определены. С момента запуска терминала прошло мение 5 минут, ожидайте "
                           "определение координат. Если по истечению 5 минут координаты не будут определены, "
                           "мастер позволит сформировать отчет с соответствующими предупреждениями."));
    }
    // With a sensor request under way the exchange is still open, and addSensorRows() ends it
    // instead.
    if (!askSensors)
        link->exchangeEnded();
}

void SystemReportController::addSensorRows(QList<LLS_REPORT> *sensors)
{
    // Only the report this collection asked for; the fuel sensor page has its own.
    if (!sensorReportAsked || !sensors)
        return;
    // Cleared at once, so one request accepts one report and later ones are ignored.
    sensorReportAsked = false;
    // If the user has left the page, the rows are dropped and shownSensors stays unset, but the
    // exchange is still ended below.
    if (window->currentPage() == SYSTEM_INFO_PAGE) {
        shownSensors = *sensors;
        SysInfoTable::appendRows(ui->sysInfoTableWidget, llsReportRows(*sensors));
        SysInfoTable::fitSensorRows(ui->sysInfoTableWidget);
    }
    link->exchangeEnded();
}

void SystemReportController::createPdfReport()
{
    // The verdict of the last built list; a single blocking failure is enough to refuse both
    // outputs.
    if (!reportAllowed) {
        Prompt::critical(window, tr("Ошибка"), tr("Для формирования отчета необходимо устранить все имеющиеся ошибки"));
        return;
    }
    // Reads the rows as the table shows them, sensor rows included, in the language they were
    // built in.
    const QString html = SysReport::html(SysInfoTable::lines(ui->sysInfoTableWidget), Clock::today(),
                                         QLatin1String(AppVersion::version), buildDate());
    const QString folder = AppPaths::writablePath(QStringLiteral("system_reports"));
    // Creates missing parent folders too and does nothing when the folder exists.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(
        SysReport::pdfFileName(modelSetup.model().fwVer, ui->snLabel->text(), Clock::now()));
    QString error;
    if (!SysReport::printPdf(html, path, &error)) {
        qWarning().noquote() << QStringLiteral("System report not written: %1/C:12").arg(error);
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка сохранения файла") + QLatin1Char('\n') + FileNotice::notWritten(path, error));
        return;
    }
    window->showFileWritten(path);
    // The report is already written at this point, so a failure to open it is only logged.
    if (!Opener::openFile(path))
        qWarning().noquote() << QStringLiteral("The system report could not be opened: %1/C:12").arg(path);
}

void SystemReportController::exportCsv()
{
    if (!reportAllowed) {
        Prompt::critical(window, tr("Ошибка"), tr("Для формирования файла необходимо устранить все имеющиеся ошибки"));
        return;
    }
    const QString stored = settingValue(QStringLiteral("App"), reportFolderKey).toString();
    // The remembered folder may have been deleted or be on a removed drive; then the dialog gets
    // an empty folder.
    const QString folder = !stored.isEmpty() && QFileInfo(stored).isDir() ? stored : QString();
    const QString path = window->getSaveFileDlg(window, tr("Сохранить CSV"), folder,
                                                SysReport::csvFileName(ui->imei_lbl->text(), Clock::now()),
                                                QStringLiteral("CSV Files (*.csv)"));
    // An empty path means the dialog was cancelled, which is no error and needs no message.
    if (path.isEmpty())
        return;
    QString error;
    if (!HistoryExport::saveFile(path, SysReport::csv(SysInfoTable::lines(ui->sysInfoTableWidget)), &error)) {
        qWarning().noquote() << QStringLiteral("System report CSV not written: %1: %2/C:12").arg(path, error);
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка сохранения файла") + QLatin1Char('\n') + FileNotice::notWritten(path, error));
        return;
    }
    window->showFileWritten(path);
    // Remembered only after a successful write, so a folder that could not be written to is not
    // offered next time. absolutePath() gives the folder without the file name.
    writeSetting(QStringLiteral("App"), reportFolderKey, QFileInfo(path).absolutePath());
}

void SystemReportController::backToService()
{
    // The page and the marked menu entry are set by separate calls, as in collect(), so both must
    // name the same page.
    window->changePage(SERVICE_PAGE);
    window->setSelectedSubItem(SERVICE_PAGE);
}
