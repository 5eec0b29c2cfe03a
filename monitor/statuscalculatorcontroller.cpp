/*
 * Sits between the main window's status links, the live status source, the configuration and the
 * dialogs that decode status codes. Live codes arrive as signals from LiveStatusController and are
 * re-emitted here, so a viewer connects to this controller alone. Masks travel in a circle: a
 * viewer's edit lands in statusMask or priorityMask and goes out to the configuration as a group,
 * while masks coming from the configuration are stored and passed on to the viewers. Nothing is
 * connected until wire() has run, and both masks are 0 until a first value arrives.
 */
#include "monitor/statuscalculatorcontroller.h"

#include "catalogue/db_worker.h"
#include "catalogue/modelsetup_plan.h"
#include "shell/configaccess.h"
#include "monitor/livestatuscontroller.h"
#include "monitor/statuscalc.h"
#include "services/statusmask.h"
#include "monitor/statusviewform.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The three services are kept as references, so they must outlive this controller.
StatusCalculatorController::StatusCalculatorController(const WindowContext &context, LiveStatusController &liveStatus,
                                                       ModelSetupController &modelSetup, ConfigAccess &config)
    : FeatureController(context, QStringLiteral("statusCalculator")),
      ui(context.ui),
      liveStatus(liveStatus),
      modelSetup(modelSetup),
      config(config)
{
}

void StatusCalculatorController::wire()
{
    // pressed carries no arguments, so the lambda is what lets runStatusCalc fall back on its
    // default code and terminal mode.
    connect(ui->statusCalcButton, &QPushButton::pressed, this, [this] { runStatusCalc(); });
    // linkActivated hands over the link's target, and the slot takes that text as the status code
    // to show.
    connect(ui->status_lbl, &QLabel::linkActivated, this, &StatusCalculatorController::runStatusCalcTerminal);
    connect(ui->modemStatusLabel, &QLabel::linkActivated, this, &StatusCalculatorController::runStatusCalcModem);
    connect(ui->wifiStatusLabel, &QLabel::linkActivated, this, &StatusCalculatorController::runStatusCalcWifi);
    using L = LiveStatusController;
    using S = StatusCalculatorController;
    // Signal to signal: the code is passed on unchanged, and viewers opened later join in by
    // connecting to this controller's signal.
    connect(&liveStatus, &L::updateTerminalStatusCode, this, &S::updateTerminalStatusCode);
    connect(&liveStatus, &L::updateModemStatusCode, this, &S::updateModemStatusCode);
    connect(&liveStatus, &L::updateWifiStatusCode, this, &S::updateWifiStatusCode);
    // The masks edited in a viewer are the configuration's "statusMask"; a shown configuration sets them.
    connect(this, &S::statusMaskGroupChanged, &config, &ConfigAccess::storeStatusMaskGroup);
    connect(&config, &ConfigAccess::curStatusMaskChanged, this, &S::setWorkingMasks);
}

// The lambdas hold the catalogue pointer, not its data: decode() calls them anew for each code, so
// the catalogue must live as long as the dialog can decode.
void StatusCalculatorController::connectQueries(StatusDecoderDialog *dialog)
{
    DB_Worker *source = catalogue;
    dialog->setTexts({[source] { return source->getStatusBits(); }, [source] { return source->getModemStatus(); },
                      [source] { return source->getWifiStatus(); }});
}

void StatusCalculatorController::runStatusCalc(QString statCode, StatusCalcDef::StatusCalcMode statusMode)
{
    // statusCalcForm is a QPointer, so it turns null by itself once the dialog is destroyed; a
    // calculator that is merely hidden still counts as open.
    if (statusCalcForm)
        return; // one calculator at a time; the open one keeps its code
    qDebug().noquote() << "Run status calc called";
    // The calculator gets the masks by value, and no mask signal is connected in this method,
    // unlike in openViewer.
    statusCalcForm = new StatusCalc(window, statCode, statusMode, statusMask, priorityMask);
    if (window->state() != DEV_DISCONNECTED) {
        statusCalcForm->setSupportStatusMask(modelSetup.model().statusBitMask);
        statusCalcForm->setServSettings(ui->host0_ip_line->text().isEmpty(), ui->url_line->text().isEmpty(),
                                        ui->url_line_3->text().isEmpty());
    } else {
        // No tracker: every bit any model can have, and all servers set.
        bool ok = false;
        // toUInt reads decimal text. If the entry is missing or not a number the mask becomes 0,
        // and terminalRows then gives no rows at all.
        const uint maxMask = catalogue->getMainInfo(QStringLiteral("max_status_mask")).toUInt(&ok);
        statusCalcForm->setSupportStatusMask(ok ? maxMask : 0);
        // The flags mean "address is empty", so false lets the server rows show the state of their
        // bit instead of "Не задано".
        statusCalcForm->setServSettings(false, false, false);
    }
    // The lambda captures this, so the controller must still exist whenever the calculator asks
    // for a code.
    statusCalcForm->setCodeSource([this](StatusCalcDef::StatusCalcMode mode) { return updateStatusCode(mode); });
    connectQueries(statusCalcForm);
    statusCalcForm->show();
    // Decoding comes last because the base class reads the support mask, server flags and text
    // sources at the moment it decodes; values set later would show only after another decode.
    statusCalcForm->decryptStatus();
}

StatusViewForm *StatusCalculatorController::runStatusCalcTerminal(QString value)
{
    return openViewer(StatusCalcDef::TERMINAL_STATUS_MODE, value);
}

StatusViewForm *StatusCalculatorController::runStatusCalcModem(QString value)
{
    return openViewer(StatusCalcDef::MODEM_STATUS_MODE, value);
}

StatusViewForm *StatusCalculatorController::runStatusCalcWifi(QString value)
{
    return openViewer(StatusCalcDef::WIFI_STATUS_MODE, value);
}

// Gives the text of one field in the configuration group; openViewer turns it into a number with
// StatusMask::fromText.
QString StatusCalculatorController::trackerMask(const char *field) const
{
    return config.getCurConfigParam(QStringLiteral("statusMask"), QLatin1String(field));
}

// Every followed link opens a viewer of its own.
StatusViewForm *StatusCalculatorController::openViewer(StatusCalcDef::StatusCalcMode mode, const QString &value)
{
    using S = StatusCalculatorController;
    // The viewer receives two pairs of masks: the working ones, which may hold edits, and those
    // read from the configuration's current parameters.
    auto *viewer = new StatusViewForm(window, statusMask, priorityMask, StatusMask::fromText(trackerMask("param")),
                                      StatusMask::fromText(trackerMask("priority")), modelSetup.model().wifiSupport);
    connectQueries(viewer);
    // These slots store the edit but do not emit curStatusMaskChanged themselves; that signal is
    // emitted only in setWorkingMasks.
    connect(viewer, &StatusViewForm::updateStatusMask, this, &S::updateStatusMask);
    connect(viewer, &StatusViewForm::updatePriorityMask, this, &S::updatePriorityMask);
    // These connections must exist before the codes are emitted below, since the emits are how the
    // new viewer gets its first codes. Viewers already open receive the same emits.
    connect(this, &S::updateTerminalStatusCode, viewer, &StatusViewForm::updateStatusTerminalCode);
    connect(this, &S::updateModemStatusCode, viewer, &StatusViewForm::updateStatusModemCode);
    connect(this, &S::updateWifiStatusCode, viewer, &StatusViewForm::updateStatusWifiCode);
    connect(this, &S::curStatusMaskChanged, viewer, &StatusViewForm::updateCurrentMask);
    viewer->setSupportStatusMask(modelSetup.model().statusBitMask);
    viewer->setServSettings(ui->host0_ip_line->text().isEmpty(), ui->url_line->text().isEmpty(),
                            ui->url_line_3->text().isEmpty());

    // The followed code goes with its kind; the others are the last ones known.
    const QString terminal = mode == StatusCalcDef::TERMINAL_STATUS_MODE ? value : liveStatus.terminalCode();
    // A code not yet known is passed on as it is, even when empty; the zero text of
    // updateStatusCode is not put in here.
    const QString modem = mode == StatusCalcDef::MODEM_STATUS_MODE ? value : liveStatus.modemCode();
    const QString wifi = mode == StatusCalcDef::WIFI_STATUS_MODE ? value : liveStatus.wifiCode();
    if (mode == StatusCalcDef::TERMINAL_STATUS_MODE) {
        emit updateTerminalStatusCode(terminal);
        emit updateModemStatusCode(modem);
        emit updateWifiStatusCode(wifi);
    } else if (mode == StatusCalcDef::MODEM_STATUS_MODE) {
        emit updateModemStatusCode(modem);
        emit updateWifiStatusCode(wifi);
        emit updateTerminalStatusCode(terminal);
    } else {
        emit updateModemStatusCode(modem);
        emit updateWifiStatusCode(wifi);
        emit updateTerminalStatusCode(terminal);
    }
    // With direct connections the slots have already run for all three codes when the kind is
    // switched, and the window appears only after that.
    viewer->changeStatusType(mode);
    viewer->show();
    return viewer;
}

// Only reads, despite its name: it returns the last live code of the kind. An empty code or an
// unlisted kind gives "0x00000000", so the caller gets a text that decodes to no set bits.
QString StatusCalculatorController::updateStatusCode(StatusCalcDef::StatusCalcMode statusMode)
{
    QString code;
    if (statusMode == StatusCalcDef::TERMINAL_STATUS_MODE)
        code = liveStatus.terminalCode();
    else if (statusMode == StatusCalcDef::MODEM_STATUS_MODE)
        code = liveStatus.modemCode();
    else if (statusMode == StatusCalcDef::WIFI_STATUS_MODE)
        code = liveStatus.wifiCode();
    return code.isEmpty() ? QStringLiteral("0x00000000") : code;
}

// The member is set first because storeMaskGroup builds the group from both members, not from an
// argument.
void StatusCalculatorController::updateStatusMask(uint mask)
{
    statusMask = mask;
    storeMaskGroup();
}

void StatusCalculatorController::updatePriorityMask(uint prMask)
{
    priorityMask = prMask;
    storeMaskGroup();
}

// Does not call storeMaskGroup: the values come from the configuration, and storing them would
// send them straight back.
void StatusCalculatorController::setWorkingMasks(uint mask, uint prMask)
{
    statusMask = mask;
    priorityMask = prMask;
    emit curStatusMaskChanged(mask, prMask);
}

void StatusCalculatorController::storeMaskGroup()
{
    // The comparison is made against the read copy's group; if that group is absent, toObject()
    // gives an empty object to compare with.
    const StatusMask::StatusMaskGroup group = StatusMask::statusMaskGroup(
        {statusMask, priorityMask}, config.readCopy().value(QLatin1String("statusMask")).toObject());
    // Emitted even when nothing differs, with changed false, so the receiver also hears that an
    // edit was undone.
    emit statusMaskGroupChanged(group.keyValues, group.changed);
}
