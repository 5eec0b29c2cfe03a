#include "can/extcanbasecontroller.h"

#include "config/configcontroller.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "files/fsrequestrouter.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/formstyles.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QPushButton>

ExtCanBaseController::ExtCanBaseController(const WindowContext &context, FsRequestRouter &fileSystem,
                                           ConfigController &config)
    : FeatureController(context, QStringLiteral("extCanBase")),
      fileSystem(fileSystem),
      config(config)
{
    programPath = settingValue(QStringLiteral("Device"), QStringLiteral("ExtCanBaseProgPath")).toString();
    if (QCompleter *completer = ui->extCanBaseIdComboBox->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
    }
}

void ExtCanBaseController::wire()
{
    connect(this, &ExtCanBaseController::checkExistFile, link, &DeviceInterface::checkExistFile);
    connect(window, &MainWindow::pageShown, this, &ExtCanBaseController::showPage);
    reactions->addReaction({DEV_CAN_BASE_LOAD_OK, DEV_CAN_BASE_LOAD_ERROR}, this,
                           &ExtCanBaseController::onProgramLoaded);
    fileSystem.addStep(FsRequestRouter::Event::LoggedIn, FsRequestRouter::Waiter::CanBaseProgram, this,
                       [this] { return checkProgramFile(); });
}

bool ExtCanBaseController::checkProgramFile()
{
    if (!uploading)
        return false;
    emit checkExistFile(programPath + QStringLiteral("cbprog.bin"));
    return true;
}

void ExtCanBaseController::onProgramLoaded(DevStates state)
{
    uploading = false;
    link->canBaseUploadActive = false;
    if (state == DEV_CAN_BASE_LOAD_OK) {
        ui->extCanBaseIdComboBox->setStyleSheet(QLatin1String(FormStyles::comboBoxNormal));
        // The tracker holds the chosen programme now: the form no longer
        // marks it as changed.
        config.setReadValue(QStringLiteral("ext_can_base_config"), QStringLiteral("config_id"),
                            ui->extCanBaseIdComboBox->currentData().toString());
    } else {
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка программы базы CAN"));
    }
    emit endUploadExtCanBaseProg();
}

// The external base is reached through the CAN base row; its page takes the
// CAN base page's two buttons.
void ExtCanBaseController::showPage(int page)
{
    if (page != EXT_CAN_BASE_PAGE)
        return;
    for (QPushButton *button : {ui->openCanScmListPushButton, ui->supportTSPushButton}) {
        button->setParent(ui->extCanBaseGroupBox);
        button->show();
    }
}
