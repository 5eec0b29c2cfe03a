#include "shell/mainwindow.h"

#include "form/mainwindowform.h"

#include <QDebug>

// The end of every command-list exchange of the link. After a configuration
// read (the window was not ready) the read copy becomes the working copy and
// the pages are filled from it; an exchange started from the ready state
// (a page asking a few values) leaves both alone. Either way the tracker is
// ready again afterwards.
void MainWindow::readXmlBuffer(QStringList noAnswerList)
{
    Q_UNUSED(noAnswerList) // the commands left without an answer are not shown
    if (!deviceReady) {
        qDebug().noquote() << "Configuration read OK/C:14";
        workingConfig = configFromDevice;
        changedConfig = QJsonObject();
        ui->writeConfigButton->setEnabled(false);
        callFeature("updateGui", Q_ARG(QJsonObject *, &configFromDevice));
    }
    setGlobalState(DEV_READY);
}
