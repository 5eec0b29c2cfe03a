#include "config/configcontroller.h"

#include "catalogue/db_worker.h"
#include "catalogue/modelsetup.h"
#include "config/authenticationform.h"
#include "config/bindingvalidators.h"
#include "services/caninterfaceedits.h"
#include "config/configbridge.h"
#include "config/configform.h"
#include "config/devicepagehooks.h"
#include "config/devicepagerules.h"
#include "config/fieldcheck.h"
#include "config/fieldplaces.h"
#include "config/hooks_pages.h"
#include "config/netlisteditor.h"
#include "config/hooks_interfaces.h"
#include "config/hooks_io.h"
#include "config/hooks_sensors.h"
#include "config/maskboxes.h"
#include "config/modbustable.h"
#include "config/passwordprompt.h"
#include "config/presets.h"
#include "config/simpinswitch.h"
#include "core/apppaths.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "services/fsrequestrouter.h"
#include "commands/deviceinterface.h"
#include "link/serverlink.h"
#include "shell/scriptaccess.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDebug>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

ConfigController::ConfigController(const WindowContext &context, FsRequestRouter &fileSystem,
                                   ModelSetupController &modelSetup, ScriptAccess &scripts)
    : ConfigAccess(context, QStringLiteral("config")),
      ui(context.ui),
      fileSystem(fileSystem),
      modelSetup(modelSetup),
      scripts(scripts),
      pins(new SimPinSwitch(window, context.ui, link, this)),
      writeWait(new QTimer(this)),
      scriptReadBound(new QTimer(this))
{
    link->setConfigurationObject(document.readCopyObject());
    link->setFieldCheck(FieldChecks::forTable(BindingTable::form(), document.readCopyObject()));
    form = new ConfigForm(window, document, BindingTable::form(), this);
    fieldPlaces = FieldPlacesOnForm::forForm(form->binding(), BindingTable::form(), ui->stackedWidget, ui->terminalMenu);
    link->setFieldPlaces(fieldPlaces);
    BindingValidators::attach(window, BindingTable::form());
    netLists = new NetListEditor(window, *form, this);
    fillProviderBoxes();
    // The fill selects the last server preset with the document's host and port.
    form->addFillHook({QStringLiteral("server_params"), false, [this](const QString &, const QJsonObject &values) {
        for (const ServerPresetBox &server : serverPresetBoxes()) {
            if (server.box->count() > 0)
                server.box->setCurrentIndex(Presets::serverFor(serverPresets, values.value(QLatin1String(server.host)).toString(),
                                                               values.value(QLatin1String(server.port)).toString()));
        }
    }});
    PageHooks::install(*form, window, [this](const QString &element) { return catalogue->getFormElements(element); });
    writeWait->setSingleShot(true);
    scriptReadBound->setObjectName(QStringLiteral("scriptReadBound"));
    scriptReadBound->setSingleShot(true);
    // Until the user types a new password for a tracker that was read.
    ui->changePasspushButton->setEnabled(false);

    PageServices pageServices;
    pageServices.inputsCount = [this] { return this->modelSetup.model().inputsCount; };
    pageServices.outputsCount = [this] { return this->modelSetup.model().outputsCount; };
    pageServices.connected = [this] { return window->state() != DEV_DISCONNECTED; };
    pageServices.rowShown = [this](int row) {
        const QListWidgetItem *item = ui->terminalMenu->item(row);
        return item && !item->isHidden();
    };
    pageServices.showRow = [this](int row, bool shown) { window->setRowsHidden(row, row, !shown); };
    pageServices.formElements = [this](const QString &element) { return catalogue->getFormElements(element); };
    canEdits = new CanInterfaceEdits(this);
    ioHooks = std::make_unique<IoPageHooks>(window, *form, pageServices);
    sensorHooks = std::make_unique<SensorPageHooks>(window, *form, pageServices);
    interfaceHooks = std::make_unique<InterfacePageHooks>(window, *form, *canEdits);
    ioHooks->install();
    sensorHooks->install();
    interfaceHooks->install();

    ConfigBridge::Services services;
    services.formElements = [this](const QString &element) { return catalogue->getFormElements(element); };
    services.inputsCount = [this] { return this->modelSetup.model().inputsCount; };
    services.outputsCount = [this] { return this->modelSetup.model().outputsCount; };
    services.rfidCount = [this] { return sensorHooks->rfidCount(); };
    services.wifiSupport = [this] { return this->modelSetup.model().wifiSupport; };
    services.multiCommands = [this] { return this->modelSetup.model().multiCommands; };
    services.deviceReady = [this] { return trackerShown(); };
    services.enableWrite = [this] { ui->writeConfigButton->setEnabled(true); };
    services.operatorPresets = [this] { return providerList; };
    services.serverPresets = [this] { return catalogue->getGpsList(this->modelSetup.model().devType); };
    bridge = new ConfigBridge(window, document, *form, services, this);
    devicePages = new DevicePageHooks(window, context.ui, *form, pageServices,
                                      [this] { return this->scripts.scriptDirectory(); }, this);
}

ConfigController::~ConfigController() = default;

// An item's picture: a resource, or a path relative to the program folder.
static QIcon presetIcon(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return QIcon(path);
    return QIcon(AppPaths::programDir() + QLatin1Char('/') + path);
}

void ConfigController::fillProviderBoxes()
{
    providerList = Presets::operatorList(catalogue->getProviderList(), tr("Авто"));
    for (QComboBox *box : {ui->provider0Box, ui->provider1Box}) {
        for (const GPRS_CONFIG &provider : qAsConst(providerList))
            box->addItem(presetIcon(provider.icon), provider.name);
    }
    // The fill selects the first operator with the document's APN; the
    // line edits are then set from the document.
    for (int sim : {0, 1}) {
        QComboBox *box = sim == 0 ? ui->provider0Box : ui->provider1Box;
        form->addFillHook({QStringLiteral("gprs_settings_%1").arg(sim), false,
                           [this, box](const QString &, const QJsonObject &values) {
                               box->setCurrentIndex(
                                   Presets::operatorForApn(providerList, values.value(QStringLiteral("apn")).toString()));
                           }});
    }
}

// The texts this controller composed, in the new language: the file recipient
// lists, the navigation servers and the operators' names (the catalogue's,
// through the translations).
void ConfigController::retranslate()
{
    PageRules::retranslateRecipients(ui->dddServerComboBox, false);
    PageRules::retranslateRecipients(ui->camServerComboBox, true);
    retranslateGpsServices();
    if (sensorHooks)
        sensorHooks->retranslate();
    const QList<GPRS_CONFIG> renamed = Presets::operatorList(catalogue->getProviderList(), tr("Авто"));
    if (renamed.size() != providerList.size())
        return;
    for (int i = 0; i < renamed.size(); ++i) {
        providerList[i].name = renamed.at(i).name;
        for (QComboBox *box : {ui->provider0Box, ui->provider1Box}) {
            if (i < box->count())
                box->setItemText(i, renamed.at(i).name);
        }
    }
}

// The navigation servers offered to a device type, named in the window's language.
QList<GPS_CONFIG> ConfigController::gpsServices(const QString &deviceType) const
{
    GPS_CONFIG maker;
    maker.name = tr("Веларис");
    maker.host = settingValue(QStringLiteral("App"), QStringLiteral("MakerServerHost")).toString();
    maker.port = QStringLiteral("15050");
    maker.icon = QStringLiteral(":/pict/velaris.png");
    return Presets::serverList(catalogue->getGpsList(deviceType), maker, tr("Другой"));
}

// The servers offered keep their order and the choices; only their names change.
void ConfigController::retranslateGpsServices()
{
    if (!gpsDeviceType)
        return;
    const QList<GPS_CONFIG> renamed = gpsServices(*gpsDeviceType);
    const auto rename = [&renamed](GPS_CONFIG &preset) {
        for (const GPS_CONFIG &fresh : renamed) {
            if (fresh.host == preset.host && fresh.port == preset.port && fresh.icon == preset.icon) {
                preset.name = fresh.name;
                return true;
            }
        }
        return false;
    };
    for (GPS_CONFIG &preset : serverPresets)
        rename(preset);
    for (const ServerPresetBox &server : serverPresetBoxes()) {
        for (int i = 0; i < server.box->count(); ++i) {
            GPS_CONFIG preset = server.box->itemData(i).value<GPS_CONFIG>();
            if (rename(preset)) {
                server.box->setItemText(i, preset.name);
                server.box->setItemData(i, QVariant::fromValue(preset));
            }
        }
    }
}

void ConfigController::setGpsServiceList(const QString &deviceType)
{
    gpsDeviceType = deviceType;
    serverPresets = gpsServices(deviceType);
    for (const ServerPresetBox &server : serverPresetBoxes()) {
        server.box->clear();
        for (const GPS_CONFIG &preset : qAsConst(serverPresets))
            server.box->addItem(presetIcon(preset.icon), preset.name, QVariant::fromValue(preset));
    }
}

QVector<ConfigController::ServerPresetBox> ConfigController::serverPresetBoxes() const
{
    return {{ui->mainGpsServiceComboBox, "mainGpsServiceComboBox", "ip", "port"},
            {ui->altGpsServicecomboBox, "altGpsServicecomboBox", "dn", "dn_port"},
            {ui->thirdGpsServicecomboBox, "thirdGpsServicecomboBox", "third_ip", "third_port"}};
}

void ConfigController::wire()
{
    connect(link, &DeviceInterface::parceAnswerComplite, this, &ConfigController::readXmlBuffer);
    connect(link, &DeviceInterface::authenticationFail, this, &ConfigController::authenticationRequest);

    connect(ui->readConfigButton, &QPushButton::pressed, this, &ConfigController::readConfig);
    connect(ui->refreshButton, &QPushButton::pressed, this, &ConfigController::refreshDeviceList);
    connect(ui->writeConfigButton, &QPushButton::pressed, this, &ConfigController::writeConfig);
    connect(form, &ConfigForm::groupStored, this, &ConfigController::onGroupStored);
    connect(devicePages, &DevicePageHooks::statusMasksFilled, this, &ConfigController::curStatusMaskChanged);
    connect(link, &DeviceInterface::updateModbusValues, this, &ConfigController::updateModbusValues);
    connect(this, &ConfigController::readStarted, this, [this] { devicePages->setReadDone(false); });
    connect(this, &ConfigController::configurationRead, this, [this] { devicePages->setReadDone(true); });
    connect(this, &ConfigController::valuesRead, this, [this] { devicePages->setReadDone(true); });
    connect(ui->passLine, &QLineEdit::textEdited, this, &ConfigController::passUiChanged);
    connect(ui->changePasspushButton, &QPushButton::clicked, this, &ConfigController::changePasswordAsked);
    connect(ui->enableRemCfg, &QCheckBox::clicked, this, &ConfigController::useRemoteConfig);
    connect(ui->clearTamperPushButton, &QPushButton::clicked, this, &ConfigController::clearTamperState);
    connect(form, &ConfigForm::saveEnabled, ui->saveFileButton, [this] { ui->saveFileButton->setEnabled(true); });
    // A preset chosen by the user fills its fields (activated: never from code).
    for (QComboBox *box : {ui->provider0Box, ui->provider1Box}) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this,
                [this, box](int index) { bridge->setCurrentComboBoxIndex(box->objectName(), index); });
    }
    for (const ServerPresetBox &server : serverPresetBoxes()) {
        const QString name = QLatin1String(server.name);
        connect(server.box, QOverload<int>::of(&QComboBox::activated), this,
                [this, name](int index) { bridge->setCurrentComboBoxIndex(name, index); });
    }
    connect(&modelSetup, &ModelSetupController::gpsServiceListNeeded, this, &ConfigController::setGpsServiceList);
    connect(ui->usePin0CheckBox, &QCheckBox::clicked, this, [this] { pins->usePin(0); });
    connect(ui->usePin1CheckBox, &QCheckBox::clicked, this, [this] { pins->usePin(1); });
    connect(&modelSetup, &ModelSetupController::netListFormNeeded, this, [this](int length) { netLists->prepare(length); });
    connect(this, &ConfigController::scriptUploadNeeded, &scripts, &ScriptAccess::placeConfigurationScript);
    // A script chosen on the script page is the one the tracker starts.
    connect(&scripts, &ScriptAccess::autorunPathChanged, this, [this](const QString &path) {
        document.applyConfigParam(QStringLiteral("script_autorun"), QStringLiteral("path"), path);
        if (form->tracking())
            form->changeConfig(116); // the group with its marks, the chosen name's path in it
    });
    connect(&scripts, &ScriptAccess::scriptFromCfgWriteOk, this, [this] {
        if (writeStep == WriteStep::Script)
            afterScript();
    });
    connect(scriptReadBound, &QTimer::timeout, this, &ConfigController::scriptReadEnded);
    connect(writeWait, &QTimer::timeout, this, [this] {
        if (writeStep == WriteStep::Script)
            afterScript(); // the upload is slow: the configuration goes anyway
        else if (writeStep == WriteStep::CanBase)
            abandonWrite(tr("Загрузка программы базы CAN не завершилась"));
    });

    reactions->addReaction({DEV_PIN_SET_OK, DEV_PIN_SET_ERROR, DEV_PIN_DISABLE_OK, DEV_PIN_DISABLE_ERROR}, pins,
                           &SimPinSwitch::onResult);
    reactions->addReaction({DEV_PASS_CHANGE_OK}, this, &ConfigController::onPasswordChanged);
    reactions->addReaction({DEV_REMCFG_ENABLE_OK, DEV_REMCFG_ENABLE_ERROR, DEV_REMCFG_DISABLE_OK,
                            DEV_REMCFG_DISABLE_ERROR},
                           this, &ConfigController::onRemoteConfigSwitched);
    reactions->addGate({DEV_DISCONNECTED, DEV_READ_CONFIG}, HookOrder::ConfigEditTracking, this,
                       &ConfigController::pauseTracking);
    reactions->addReaction({DEV_DISCONNECTED, DEV_READ_ERROR, DEV_NOT_RESPOND, DEV_AUTH_ERROR}, this,
                           &ConfigController::onLinkLost);
    reactions->addReaction({DEV_READ_CONFIG}, this, &ConfigController::onReadStarted);
    window->addCloseGuard(HookOrder::UnwrittenChanges, this, [this] { return writeBeforeClosing(); });
    // The link goes next: what the user let go is not kept aside when it does.
    window->addDiscardGuard(this, [this] {
        if (!discardChanges())
            return false;
        setChanges(QJsonObject());
        return true;
    });

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::ConfigSave, this, [this] { return readScriptToSave(); });
    fileSystem.addStep(Event::FileRead, Waiter::ConfigSave, this, [this] { return scriptToSaveRead(); });
    wireFiles();
}

void ConfigController::reset()
{
    document.clear();
    form->binding().forgetFilled();
    devicePages->modbus().clear();
    netLists->clear();
    sensorHooks->reset();
}

void ConfigController::storeGroup(const QString &group, const QStringList &keyValues, bool changed)
{
    form->storeGroup(group, keyValues, changed);
}

void ConfigController::bindMaskBoxes(int number, const QString &group, const QString &field,
                                     const QVector<QCheckBox *> &boxes)
{
    ::bindMaskBoxes(*form, number, group, field, boxes);
}

void ConfigController::bindBleSensorCells(QTableWidget *table)
{
    sensorHooks->bindBleSensorCells(table);
}

void ConfigController::bindListenerCells(QTableWidget *table)
{
    sensorHooks->bindListenerCells(table);
}

void ConfigController::rebuildGroup(int number)
{
    form->changeConfig(number);
}

std::optional<QString> ConfigController::keptText(const QWidget *widget) const
{
    return widget ? form->binding().kept(widget->objectName()) : std::nullopt;
}

void ConfigController::showUnedited(QWidget *widget)
{
    if (widget)
        form->binding().showUnedited(widget->objectName());
}

void ConfigController::emptyCells(const QList<QWidget *> &cells)
{
    const bool tracking = form->tracking();
    form->setTracking(false);
    for (QWidget *cell : cells) {
        if (auto *editor = qobject_cast<QLineEdit *>(cell))
            editor->clear();
        else if (auto *box = qobject_cast<QComboBox *>(cell))
            box->clear();
        FormBinding::markWidget(cell, WidgetMark::Normal);
    }
    form->setTracking(tracking);
}

QMap<int, bool> &ConfigController::flsSourceMap()
{
    return sensorHooks->flsSourceMap();
}

void ConfigController::setReadValue(const QString &group, const QString &field, const QString &value)
{
    QJsonObject *read = document.readCopyObject();
    QJsonObject fields = read->value(group).toObject();
    fields.insert(field, value);
    read->insert(group, fields);
}

QString ConfigController::getCurConfigParam(const QString &confName, const QString &paramName) const
{
    return document.readValue(confName, paramName);
}

void ConfigController::setTracking(bool on)
{
    form->setTracking(on);
}

// Every page set from a whole document. With no tracker connected (a file
// shown offline) the model of the file sets the pages up first.
void ConfigController::fill(const QJsonObject &values)
{
    if (window->state() == DEV_DISCONNECTED) {
        const auto field = [&values](const char *group, const char *name) {
            return values.value(QLatin1String(group)).toObject().value(QLatin1String(name)).toString();
        };
        const QString identity[6] = {field("fw_ver", "param"), field("dev_info", "opt"),
                                     field("dev_info", "dev_id_by_name"), field("dev_info", "device"), QString(),
                                     QString()};
        modelSetup.setCurrentFwVer(DEVICE_PARAMS(identity));
    }
    form->setInputsCount(modelSetup.model().inputsCount);
    form->fill(values);
    window->setCurProgressValue(0);
    // The title names the file's model with the serial number the form now shows.
    if (window->state() == DEV_DISCONNECTED) {
        const QString device = values.value(QLatin1String("dev_info")).toObject().value(QLatin1String("device")).toString();
        QLabel *serial = ui->snLabel;
        window->showOfflineTitle([device, serial] { return ModelSetup::windowTitle(device, serial->text()); });
    }
}

// After a configuration read the read copy becomes the working copy and the
// pages show it, unmarked; the few values a page asked leave both alone.
// Either way the CAN pages show what the tracker runs, and the tracker is
// ready again.
void ConfigController::readXmlBuffer(QStringList noAnswerList)
{
    const bool wholeRead = std::exchange(wholeReadRunning, false);
    if (wholeRead) {
        // The link has told the user which settings it could not read.
        if (noAnswerList.isEmpty())
            qDebug().noquote() << "Configuration read OK/C:14";
        else
            qWarning().noquote() << "Configuration read without: " + noAnswerList.join(QStringLiteral(", ")) + "/C:12";
        document.takeOverRead();
        ui->writeConfigButton->setEnabled(false);
        // What the CAN interfaces run: the values just read.
        canEdits->takeRead(document.readCopy());
        fill(document.readCopy());
        if (kept)
            QTimer::singleShot(0, this, &ConfigController::offerKept); // once the window is ready
        configurationShown = true;
    }
    canEdits->readEnded();
    if (wholeRead)
        emit configurationRead();
    else
        emit valuesRead();
    link->exchangeEnded();
}

void ConfigController::offerKept()
{
    if (!kept || window->state() == DEV_DISCONNECTED)
        return; // the tracker went again: the work waits for the next read
    const KeptWork work = *std::exchange(kept, std::nullopt);
    // Kept for this read by the user's own choice: not asked again.
    const auto answer = work.chosen ? Prompt::Yes
                                    : Prompt::question(window, tr("Предупреждение"), keptQuestion(work),
                                                       Prompt::Yes | Prompt::No, Prompt::Yes);
    if (answer != Prompt::Yes) {
        qDebug().noquote() << "The work kept aside is dropped by the user/C:14";
        return;
    }
    if (window->state() == DEV_DISCONNECTED) {
        kept = work; // the tracker went while the user was asked: the next read offers it again
        return;
    }
    // As a file opened with the tracker connected: what differs from the
    // tracker becomes the changed set. A tracker's edits are its changed
    // groups, shown over what this tracker holds.
    qDebug().noquote() << "The work kept aside is kept as the changes to write/C:14";
    QJsonObject shown = work.fromFile ? work.values : document.readCopy();
    for (auto group = work.values.constBegin(); !work.fromFile && group != work.values.constEnd(); ++group)
        shown.insert(group.key(), group.value());
    fill(shown);
    // The script goes up before the configuration when it is written.
    if (work.values.contains(ConfigFile::kScriptKey))
        document.changedSetObject()->insert(ConfigFile::kScriptKey, work.values.value(ConfigFile::kScriptKey));
    emit fileShown(work.values, true);
    afterFileApplied(work.values);
    if (hasChanges() && trackerShown())
        ui->writeConfigButton->setEnabled(true);
}

QString ConfigController::keptQuestion(const KeptWork &work) const
{
    if (work.fromFile)
        return tr("Конфигурация, открытая из файла, была изменена и не записана в терминал.\n"
                  "Оставить её значения как изменения для записи в терминал?\n"
                  "Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.");
    const QString serial = ui->snLabel->text();
    if (work.serial.isEmpty() || serial.isEmpty() || work.serial == serial)
        return tr("Изменения конфигурации не были записаны в терминал до его отключения.\n"
                  "Оставить их как изменения для записи в терминал?\n"
                  "Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.");
    return tr("Изменения конфигурации не были записаны в терминал с серийным номером %1 до его отключения.\n"
              "Подключен терминал с серийным номером %2.\n"
              "Оставить их как изменения для записи в этот терминал?\n"
              "Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.")
        .arg(work.serial, serial);
}

// A new read replaces what the pages show: edits not written go only on the
// user's word, as when a file is opened. Kept, they are the changes over what
// the read brings.
void ConfigController::readConfig()
{
    if (hasChanges()) {
        const auto answer = Prompt::question(
            window, tr("Чтение конфигурации"),
            tr("Имеются не записанные в терминал изменения.\n"
               "Оставить их как изменения поверх прочитанной конфигурации?\n"
               "Да - оставить, Нет - отказаться от них, Отмена - не читать конфигурацию."),
            Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Cancel);
        if (answer == Prompt::Cancel)
            return;
        keepForRead = answer == Prompt::Yes;
    }
    window->claimLink(
        LinkAction::ReadConfiguration, this,
        [this] {
            if (std::exchange(keepForRead, false) && hasChanges()) {
                qDebug().noquote() << "Edits not written are kept over the new read/C:14";
                kept = KeptWork{document.changed(), false, ui->snLabel->text(), true};
            }
            document.clear();
            ui->writeConfigButton->setEnabled(false);
            link->readConfiguration();
        },
        [this] { keepForRead = false; });
}

// A tracker that stopped answering has lost its link: a search finds it again
// and reads it.
void ConfigController::refreshDeviceList()
{
    link->deviceSearch().enumerateDevices();
}

// A rebuilt group: once a change was tracked, the tracker may be written.
void ConfigController::onGroupStored()
{
    if (trackerShown())
        ui->writeConfigButton->setEnabled(true);
}

void ConfigController::authenticationRequest()
{
    if (wrongPassword)
        Prompt::critical(window, tr("Ошибка"), tr("Неверный пароль"));
    else
        wrongPassword = true;
    ui->changePasspushButton->setEnabled(false);
    const QPointer<ConfigController> self(this);
    passwordPrompt = PasswordPrompt::ask(window, AuthenticationForm::TrackerPassword,
                                         [self](const std::optional<QString> &password) {
        if (!self)
            return;
        if (password) {
            self->link->authenticationDevice(*password);
            return;
        }
        // The login is abandoned: the link closes and the state says why.
        self->link->disconnectDevice();
        self->window->setGlobalState(DEV_AUTH_ERROR);
        qInfo().noquote() << QStringLiteral("Login abandoned: ") + self->ui->globalStatusText->text();
    });
}

void ConfigController::onPasswordChanged(DevStates)
{
    ui->passLine->clear();
    wrongPassword = false;
}

void ConfigController::onRemoteConfigSwitched(DevStates state)
{
    // Checked afterwards exactly when remote configuration is on.
    const bool on = state == DEV_REMCFG_ENABLE_OK || state == DEV_REMCFG_DISABLE_ERROR;
    ui->enableRemCfg->setChecked(on);
    if (state != DEV_REMCFG_ENABLE_OK && state != DEV_REMCFG_DISABLE_OK)
        return;
    // What the tracker confirmed it now holds: the read copy (and the working
    // copy a saved file takes) says so, and the box shows it as if read.
    const QString param = on ? QStringLiteral("1") : QStringLiteral("0");
    document.confirm(QStringLiteral("remote_config"), QStringLiteral("param"), param);
    form->binding().rememberShown(ui->enableRemCfg->objectName(), param);
}

// Before the form is reset, so that the reset marks nothing as edited. The
// reset would drop work not written: an edited configuration file is kept
// aside first, and so are the edits of a tracker that has gone.
bool ConfigController::pauseTracking(DevStates state)
{
    if (hasChanges() && !kept) {
        if (offlineFile) {
            qDebug().noquote() << "The edited configuration file is kept aside/C:14";
            kept = KeptWork{document.working(), true, QString()};
        } else if (state == DEV_DISCONNECTED) {
            qDebug().noquote() << "Edits not written are kept aside: the tracker has gone/C:14";
            kept = KeptWork{document.changed(), false, ui->snLabel->text()};
            // Said once the state of no tracker is shown.
            QTimer::singleShot(0, this, [this] {
                if (kept && window->state() == DEV_DISCONNECTED)
                    window->showNotice(2, [] {
                        return tr("Изменения, не записанные в терминал, сохранены до его подключения");
                    });
            });
        }
    }
    offlineFile = false;
    setTracking(false);
    return false;
}

void ConfigController::onLinkLost(DevStates state)
{
    wrongPassword = false;
    wholeReadRunning = false;
    configurationShown = false;
    if (state != DEV_DISCONNECTED)
        return;
    ui->changePasspushButton->setEnabled(false); // no tracker to give a password to
    // The tracker has gone: nothing is asked of it any more, nothing waits for it.
    if (passwordPrompt)
        passwordPrompt->dismiss();
    if (writeStep != WriteStep::None)
        abandonWrite(QString());
}

void ConfigController::onReadStarted(DevStates)
{
    wholeReadRunning = true;
    configurationShown = false;
    canEdits->readStarted();
    emit readStarted();
}

// Changes not yet on the tracker: written first when the user wants them; the
// restart that ends the write then ends the program.
bool ConfigController::writeBeforeClosing()
{
    // A write on its way is work not yet on the tracker until its last group
    // is answered: the program goes once it has ended with the restart.
    if (writeRunning() || writeWaiting())
        return closeAroundTheWrite();
    if (!hasChanges() && !kept)
        return true;
    const bool noTracker = window->runningExchange() == LinkActions::Exchange::NoTracker || !link->isDeviceConnected();
    if (!hasChanges() || noTracker) {
        // Nothing to write them to now: closed only when the user says so.
        const QString why =
            noTracker ? tr("Имеются не записанные в терминал изменения, терминал не подключен.\nЗакрыть программу без записи?")
                      : tr("Имеются не записанные в терминал изменения, идёт чтение конфигурации терминала.\n"
                           "Закрыть программу без записи?");
        const auto answer =
            Prompt::question(window, tr("Предупреждение"), why, Prompt::Yes | Prompt::Cancel, Prompt::Cancel);
        return answer == Prompt::Yes;
    }
    // Asked whatever the link does now: a status read or another exchange
    // running is no reason to lose the edits.
    const auto answer =
        Prompt::question(window, tr("Предупреждение"),
                         tr("Имеются не записанные в терминал изменения.\nЗаписать изменения в терминал?"),
                         Prompt::Yes | Prompt::No | Prompt::Cancel);
    if (answer == Prompt::No)
        return true;
    if (answer == Prompt::Yes) {
        window->claimLink(LinkAction::WriteBeforeClosing, this, [this] {
            window->closeAfterRestart();
            writeChanges();
        });
    }
    return false;
}

bool ConfigController::writeRunning() const
{
    return writeStep != WriteStep::None || window->state() == DEV_WRITE_CONFIG;
}

bool ConfigController::writeWaiting() const
{
    const LinkClaims &claims = window->linkClaims();
    return claims.isWaiting(LinkAction::WriteConfiguration) || claims.isWaiting(LinkAction::WriteBeforeClosing);
}

// The question says whether the write runs or still waits for the link, and
// what is done is decided by what holds once the user has answered: a write
// that started meanwhile is never cut before its restart, one that ended
// meanwhile lets the program close at once.
bool ConfigController::closeAroundTheWrite()
{
    const bool waiting = !writeRunning();
    const Prompt::Button answer =
        waiting ? Prompt::question(window, tr("Предупреждение"),
                                   tr("Запись конфигурации в терминал ждёт окончания обмена с ним.\n"
                                      "Да - закрыть программу после записи, Нет - закрыть без записи, "
                                      "Отмена - не закрывать."),
                                   Prompt::Yes | Prompt::No | Prompt::Cancel, Prompt::Cancel)
                : Prompt::question(window, tr("Предупреждение"),
                                   tr("Идёт запись конфигурации в терминал.\nЗакрыть программу после её окончания?"),
                                   Prompt::Yes | Prompt::Cancel, Prompt::Cancel);
    if (answer == Prompt::Cancel)
        return false;
    if (writeRunning()) {
        if (answer == Prompt::No)
            qDebug().noquote() << "The write began while the user was asked: the program closes after it/C:14";
        window->closeAfterRestart();
        return false;
    }
    if (answer == Prompt::No)
        return true; // the waiting write goes with the window
    if (writeWaiting()) {
        window->closeAfterRestart();
        return false;
    }
    // The write has ended meanwhile: the program closes at once, unless it
    // left edits behind (they are asked about as ever).
    return hasChanges() || kept ? writeBeforeClosing() : true;
}

bool ConfigController::discardChanges()
{
    if (!hasChanges() && !kept)
        return true;
    const auto answer = Prompt::question(
        window, tr("Предупреждение"),
        tr("Имеются не записанные в терминал изменения.\nОтказаться от них и продолжить?"),
        Prompt::Yes | Prompt::Cancel, Prompt::Cancel);
    if (answer != Prompt::Yes)
        return false;
    kept.reset();
    return true;
}

// Step of "save configuration file": logged in, the script is read.
bool ConfigController::readScriptToSave()
{
    if (!waitFsAuth)
        return false;
    const QString autorunScript = getCurConfigParam(QStringLiteral("script_autorun"), QStringLiteral("path"));
    FileTransfer::of(*link).getFileProperties(autorunScript, QString(), 0, &savedFileBody);
    return true;
}

bool ConfigController::scriptToSaveRead()
{
    if (!waitFsAuth)
        return false;
    emit scriptToSaveReadOk();
    scriptReadEnded();
    return false;
}

// ---- The tracker password and the tamper sensor ----

// A typed password may be sent, to a tracker that is there (offline the line
// only holds the password a configuration file carries).
void ConfigController::passUiChanged(const QString &)
{
    ui->changePasspushButton->setEnabled(window->state() != DEV_DISCONNECTED);
}

bool ConfigController::newPasswordAllowed(const QString &password)
{
    using DevicePageRules::NewPassword;
    const NewPassword verdict = DevicePageRules::checkNewPassword(password, DeviceInterface::factoryPassword(),
                                                                  ui->enableRemCfg->isChecked());
    if (verdict == NewPassword::Empty)
        Prompt::warning(window, tr("Установка пароля"), tr("Пароль не может быть пустым!"));
    else if (verdict == NewPassword::DefaultWithRemoteConfig)
        Prompt::warning(window, tr("Установка пароля"),
                        tr("Включено удаленное конфигурирование, установка пароля по умолчанию не возможна!"));
    return verdict == NewPassword::Accepted;
}

void ConfigController::changePasswordAsked()
{
    const QString password = ui->passLine->text();
    if (!newPasswordAllowed(password))
        return;
    const auto answer = Prompt::question(window, tr("Изменение пароля"),
                                         tr("Изменить пароль терминала на ")
                                             + DevicePageRules::maskedPassword(password) + QStringLiteral(" ?"),
                                         Prompt::Yes | Prompt::No);
    if (answer == Prompt::Yes)
        sendNewPassword(password);
}

void ConfigController::setNewPass(const QString &newPass)
{
    if (newPasswordAllowed(newPass))
        sendNewPassword(newPass);
}

void ConfigController::sendNewPassword(const QString &password, std::function<void()> sent,
                                       std::function<void()> notSent)
{
    window->claimLink(
        LinkAction::PasswordChange, this,
        [this, password, sent] {
            link->changePass(password);
            emit changePassword(password);
            if (sent)
                sent();
        },
        std::move(notSent));
}

void ConfigController::useRemoteConfig(bool checked)
{
    const QString title = tr("Удаленное конфигурирование");
    if (checked && !ServerLink::remoteConfigAllowed(link->devPassword(), DeviceInterface::factoryPassword())) {
        Prompt::information(window, title,
                            tr("Для включения удаленного конфигурирования необходимо\n"
                               "установить пароль отличный от пароля по умолчанию!"));
        ui->enableRemCfg->setChecked(false);
        return;
    }
    if (!checked) {
        const auto answer = Prompt::question(window, title, tr("Отключить удаленное конфигурирование?"),
                                             Prompt::Yes | Prompt::No);
        if (answer != Prompt::Yes) {
            ui->enableRemCfg->setChecked(true); // still on at the tracker
            return;
        }
    }
    window->claimLink(
        LinkAction::RemoteConfigSwitch, this,
        [this, checked] {
            link->setupRemoteConfig(checked);
            emit setupRemoteConfig(checked);
        },
        [this, checked] { ui->enableRemCfg->setChecked(!checked); }); // nothing was sent
}

void ConfigController::clearTamperState()
{
    window->claimLink(LinkAction::TamperReset, this, [this] { link->clearTamperState(); });
}

void ConfigController::storeStatusMaskGroup(const QStringList &keyValues, bool changed)
{
    storeGroup(QStringLiteral("statusMask"), keyValues, changed);
    ui->saveFileButton->setEnabled(true);
}

void ConfigController::updateModbusValues(const QMap<int, QString> &values)
{
    devicePages->modbus().showValues(values);
}
