#include "shell/remotelinkcontroller.h"

#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/remoteconnectform.h"

#include "core/prompt.h"

#include <QDebug>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>

RemoteLinkController::RemoteLinkController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("remoteLink")),
      ui(context.ui)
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
        // Closing ends what runs on the link: nothing is sent to the tracker.
        qDebug().noquote() << "Disconnecting from remote config server...";
        ui->remCfgButton->setEnabled(false);
        link->linkCore().closeRemoteSocket();
        return;
    }
    if (testing)
        return;
    if (!isSignalConnected(QMetaMethod::fromSignal(&RemoteLinkController::internetTestNeeded))) {
        qDebug().noquote() << "Remote configure: nobody tests the internet/C:12";
        Prompt::warning(window, tr("Информация"),
                        tr("Отсутствует подключение к сети интернет, проверьте подключение к сети."));
        return;
    }
    // Without the internet the server is not tried: the user is told at once
    // instead of after every connection attempt has run out.
    testing = true;
    const QPointer<RemoteLinkController> self(this);
    emit internetTestNeeded([self](bool reachable) {
        if (!self)
            return;
        self->testing = false;
        if (!reachable) {
            Prompt::warning(self->window, tr("Информация"),
                            tr("Отсутствует подключение к сети интернет, проверьте подключение к сети."));
            return;
        }
        self->openConnectForm();
    });
}

void RemoteLinkController::openConnectForm()
{
    if (link->isRemoteMode())
        return;
    qDebug().noquote() << "Start remote configure.../C:15";
    // Modal to the window without a loop of its own; it deletes itself.
    auto *form = new RemoteConnectForm(window);
    connect(form, &RemoteConnectForm::connectToServer, &link->linkCore(), &LinkCore::connectToServer);
    form->open();
}
