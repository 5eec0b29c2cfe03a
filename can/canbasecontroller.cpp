#include "can/canbasecontroller.h"

#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QTimer>

namespace {

constexpr int AutodetectLimitMs = 60000;

} // namespace

CanBaseController::CanBaseController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("canBase")),
      autodetectCanTimer(new QTimer(this))
{
    autodetectCanTimer->setObjectName(QStringLiteral("autodetectCanTimer"));
    if (QCompleter *completer = ui->canBaseIdComboBox->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
    }
}

void CanBaseController::wire()
{
    connect(this, &CanBaseController::stopAutodetectCan, link, &DeviceInterface::stopAutodetectCan);
    window->addLeaveGuard(this, [this] { return stopAutodetectionBeforeLeaving(); });
    reactions->addReaction({DEV_CAN_AUTODETECT_STARTED, DEV_CAN_AUTODETECT_STOPPED}, this,
                           &CanBaseController::onAutodetectSwitched);
}

bool CanBaseController::stopAutodetectionBeforeLeaving()
{
    if (!autodetectRunning)
        return true;
    const auto answer =
        Prompt::question(window, tr("Автоопределение ТС"), tr("Запущено автоопределение ТС, остановить?"));
    if (answer != Prompt::Yes)
        return false;
    autodetectCanTimer->stop();
    autodetectRunning = false;
    window->waitEndReadStatus();
    emit stopAutodetectCan();
    return true;
}

void CanBaseController::onAutodetectSwitched(DevStates state)
{
    autodetectRunning = state == DEV_CAN_AUTODETECT_STARTED;
    if (autodetectRunning) {
        autodetectCanTimer->start(AutodetectLimitMs);
        window->setProgress(0, 0);
    } else {
        window->setProgress(0, 1);
        qDebug().noquote() << "Autodetect stop OK/C:17";
    }
}
