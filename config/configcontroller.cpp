#include "config/configcontroller.h"

#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/prompt.h"
#include "files/fsrequestrouter.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalMapper>

ConfigController::ConfigController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("config")),
      fileSystem(fileSystem)
{
    link->setConfigurationObject(&configFromDevice);
    fillProviderBoxes();
}

void ConfigController::fillProviderBoxes()
{
    GPRS_CONFIG automatic;
    automatic.name = tr("Авто");
    providerList = catalogue->getProviderList();
    providerList.prepend(automatic);
    const QString programDir = AppPaths::programDir();
    for (QComboBox *box : {ui->provider0Box, ui->provider1Box}) {
        for (const GPRS_CONFIG &provider : qAsConst(providerList)) {
            QString icon = provider.icon;
            if (!icon.isEmpty() && !icon.startsWith(QLatin1Char(':')))
                icon = programDir + QLatin1Char('/') + icon;
            box->addItem(QIcon(icon), provider.name);
        }
    }
}

void ConfigController::wire()
{
    connect(link, &DeviceInterface::parceAnswerComplite, this, &ConfigController::readXmlBuffer);
    connect(this, &ConfigController::startWriteConfiguration, link, &DeviceInterface::writeConfiguration);
    connect(this, &ConfigController::getFileFromDevice, link, &DeviceInterface::getFileProperties);

    reactions->addReaction({DEV_PIN_SET_OK, DEV_PIN_SET_ERROR, DEV_PIN_DISABLE_OK, DEV_PIN_DISABLE_ERROR}, this,
                           &ConfigController::onPinResult);
    reactions->addReaction({DEV_PASS_CHANGE_OK}, this, &ConfigController::onPasswordChanged);
    reactions->addReaction({DEV_REMCFG_ENABLE_OK, DEV_REMCFG_ENABLE_ERROR, DEV_REMCFG_DISABLE_OK,
                            DEV_REMCFG_DISABLE_ERROR},
                           this, &ConfigController::onRemoteConfigSwitched);
    reactions->addGate({DEV_DISCONNECTED, DEV_READ_CONFIG}, this, &ConfigController::pauseTracking);
    reactions->addReaction({DEV_DISCONNECTED, DEV_READ_ERROR, DEV_NOT_RESPOND, DEV_AUTH_ERROR}, this,
                           &ConfigController::onLinkLost);
    reactions->addReaction({DEV_READ_CONFIG}, this, &ConfigController::onReadStarted);
    window->addCloseGuard(this, [this] { return writeBeforeClosing(); });

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::ConfigSave, this, [this] { return readScriptToSave(); });
    fileSystem.addStep(Event::FileRead, Waiter::ConfigSave, this, [this] { return scriptToSaveRead(); });
}

void ConfigController::reset()
{
    configFromDevice = QJsonObject();
    workingConfig = QJsonObject();
    changedConfig = QJsonObject();
}

void ConfigController::setReadValue(const QString &group, const QString &field, const QString &value)
{
    QJsonObject fields = configFromDevice.value(group).toObject();
    fields.insert(field, value);
    configFromDevice.insert(group, fields);
}

QString ConfigController::getCurConfigParam(const QString &confName, const QString &paramName) const
{
    return configFromDevice.value(confName).toObject().value(paramName).toString();
}

void ConfigController::setTracking(bool on)
{
    for (QSignalMapper *mapper : {changeConfigMapper, editConfigMapper}) {
        if (mapper)
            mapper->blockSignals(!on);
    }
}

void ConfigController::writeChanges()
{
    emit extCanBaseUploadNeeded();
    emit startWriteConfiguration(&changedConfig);
}

// After a configuration read (the window was not ready) the read copy becomes
// the working copy and the pages show it; an exchange started from the ready
// state (a page asking a few values) leaves both alone. Either way the
// tracker is ready again afterwards.
void ConfigController::readXmlBuffer(QStringList noAnswerList)
{
    Q_UNUSED(noAnswerList) // the link reports the commands left without an answer
    if (!window->isDeviceReady()) {
        qDebug().noquote() << "Configuration read OK/C:14";
        workingConfig = configFromDevice;
        changedConfig = QJsonObject();
        ui->writeConfigButton->setEnabled(false);
        emit fillNeeded();
    }
    window->setGlobalState(DEV_READY);
}

void ConfigController::onPinResult(DevStates state)
{
    const QString sim = QString::number(pinSimIndex);
    const QString title = tr("Установка PIN");
    QCheckBox *usePin = pinSimIndex == 1 ? ui->usePin1CheckBox : ui->usePin0CheckBox;
    switch (state) {
    case DEV_PIN_SET_OK:
        Prompt::information(window, title, tr("PIN на SIM") + sim + tr(" успешно установлен"));
        break;
    case DEV_PIN_SET_ERROR:
        Prompt::critical(window, title, tr("PIN на SIM") + sim + tr(" не установлен"));
        usePin->setChecked(false);
        break;
    case DEV_PIN_DISABLE_OK:
        Prompt::information(window, title, tr("PIN на SIM") + sim + tr(" успешно отключен"));
        break;
    default:
        Prompt::critical(window, title, tr("Ошибка отключения PIN на SIM") + sim);
        usePin->setChecked(true);
        break;
    }
    pinSimIndex = -1;
}

void ConfigController::onPasswordChanged(DevStates)
{
    ui->passLine->clear();
    wrongPassword = false;
}

void ConfigController::onRemoteConfigSwitched(DevStates state)
{
    // Checked afterwards exactly when remote configuration is on.
    ui->enableRemCfg->setChecked(state == DEV_REMCFG_ENABLE_OK || state == DEV_REMCFG_DISABLE_ERROR);
}

// Before the form is reset, so that the reset marks nothing as edited.
bool ConfigController::pauseTracking(DevStates)
{
    setTracking(false);
    return false;
}

void ConfigController::onLinkLost(DevStates)
{
    wrongPassword = false;
}

void ConfigController::onReadStarted(DevStates)
{
    emit readStarted();
}

// Changes not yet on the tracker: written first when the user wants them; the
// restart that ends the write then ends the program.
bool ConfigController::writeBeforeClosing()
{
    if (!hasChanges() || window->state() != DEV_READY)
        return true;
    const auto answer =
        Prompt::question(window, tr("Предупреждение"),
                         tr("Имеются не записанные в терминал изменения.\nЗаписать изменения в терминал?"),
                         Prompt::Yes | Prompt::No | Prompt::Cancel);
    if (answer == Prompt::No)
        return true;
    if (answer == Prompt::Yes) {
        if (!window->waitEndReadStatus())
            return false;
        window->closeAfterRestart();
        writeChanges();
    }
    return false;
}

bool ConfigController::readScriptToSave()
{
    if (!waitFsAuth)
        return false;
    emit getFileFromDevice(getCurConfigParam(QStringLiteral("script_autorun"), QStringLiteral("path")), QString(),
                           0, &savedFileBody);
    return true;
}

bool ConfigController::scriptToSaveRead()
{
    if (waitFsAuth)
        emit scriptToSaveReadOk();
    return false;
}
