#include "shell/remotelinkcontroller.h"

#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/remoteconnectform.h"

#include <QDebug>
#include <QPushButton>

RemoteLinkController::RemoteLinkController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("remoteLink"))
{
}

void RemoteLinkController::wire()
{
    connect(ui->remCfgButton, &QPushButton::pressed, this, &RemoteLinkController::startRemoteConfig);
}

void RemoteLinkController::startRemoteConfig()
{
    if (link->isRemoteMode()) {
        if (!window->allowDiscard())
            return; // the edits stay, and the link with them
        qDebug().noquote() << "Disconnecting from remote config server...";
        ui->remCfgButton->setEnabled(false);
        window->waitEndReadStatus();
        link->linkCore().closeRemoteSocket();
        return;
    }
    qDebug().noquote() << "Start remote configure.../C:15";
    // Modal to the window without a loop of its own; it deletes itself.
    auto *form = new RemoteConnectForm(window);
    connect(form, &RemoteConnectForm::connectToServer, &link->linkCore(), &LinkCore::connectToServer);
    form->open();
}
