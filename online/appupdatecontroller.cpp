#include "online/appupdatecontroller.h"

#include "catalogue/canbasereplacer.h"
#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/version.h"
#include "commands/deviceinterface.h"
#include "form/mainwindowform.h"
#include "online/net.h"
#include "online/updateofferbox.h"
#include "online/updatereports.h"
#include "online/updateunpacker.h"
#include "online/viewchangelogform.h"
#include "shell/aboutcontroller.h"
#include "shell/linkstatedisplay.h"
#include "shell/mainwindow.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

AppUpdateController::AppUpdateController(const WindowContext &context, AboutController &about)
    : FeatureController(context, QStringLiteral("appUpdate"))
    , about(about)
    , net(new Net(this))
{
    window->installEventFilter(this);
}

bool AppUpdateController::selfUpdateAllowed()
{
    return QFileInfo(AppPaths::programDir()).isWritable();
}

void AppUpdateController::wire()
{
    // Downloads are filed, and the store matched with the server's list,
    // under the catalogue's model names.
    net->setDeviceNameLookup([this](int deviceId) {
        return catalogue ? catalogue->getNameById(deviceId) : QString();
    });
    connect(ui->checkUpdatesButton, &QPushButton::pressed, this, &AppUpdateController::checkUpdates);
    connect(net, &Net::updaterFinished, this, &AppUpdateController::onFinished);
    connect(net, &Net::availableSw, this, &AppUpdateController::onOffer);
    connect(net, &Net::swDownloaded, this, &AppUpdateController::onDownloaded);
    connect(net, &Net::swDownloadFailed, this, &AppUpdateController::onDownloadFailed);
    connect(net, &Net::setMaxProgress, window, &MainWindow::setMaxProgressValue);
    connect(net, &Net::updateProgress, window, &MainWindow::setCurProgressValue);
    connect(net, &Net::updateCanBaseFile, this, &AppUpdateController::canBaseDownloaded);
    connect(net, &Net::checkAvailableNewFw, this, &AppUpdateController::firmwareStoreRefreshed);
    connect(net, &Net::changeLogReady, this, [this](const QString &, const QByteArray &text) {
        auto *form = new ViewChangelogForm(window);
        form->setChangelog(text);
        form->show();
    });
    connect(window, &MainWindow::aboutToClose, this, &AppUpdateController::onClosing);
    connect(&about, &AboutController::changelogNeeded, this, &AppUpdateController::showLocalChangelog);
    connect(&about, &AboutController::internetTestNeeded, this,
            [this](AboutController::InternetTestDone done) { Net::testInternetConnection(this, std::move(done)); });
}

bool AppUpdateController::eventFilter(QObject *watched, QEvent *event)
{
    // The first check waits until the window is on screen.
    if (watched == window && event->type() == QEvent::Show && !firstShowSeen) {
        firstShowSeen = true;
        ui->checkUpdatesButton->setEnabled(false);
        Clock::singleShot(firstCheckDelayMs, this, [this] { startUpdater(); });
    }
    return FeatureController::eventFilter(watched, event);
}

QString AppUpdateController::localCanBaseVersion() const
{
    QString error;
    return CanBaseReplacer::checkedVersion(AppPaths::writablePath(QStringLiteral("sharedbase.db")), &error);
}

void AppUpdateController::beginCheck()
{
    if (manualCheck)
        window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow),
                                    [this] { return tr("Запрос обновлений конфигуратора"); });
    ui->checkUpdatesButton->setEnabled(false);
    if (!net->checkUpdates(QLatin1String(AppVersion::version), localCanBaseVersion()))
        qDebug() << "Update check not started: one is running";
}

void AppUpdateController::startUpdater()
{
    beginCheck();
}

void AppUpdateController::checkUpdates()
{
    manualCheck = true;
    beginCheck();
}

void AppUpdateController::onFinished(int code)
{
    qDebug().noquote() << "----------------Updater finished---------------- with exit code:"
                       << code << "/C:9";
    if (!net->isChecking())
        ui->checkUpdatesButton->setEnabled(true);
    if (manualCheck && UpdateReports::endsReport(code)) {
        manualCheck = false;
        const UpdateReports::Report report = UpdateReports::forEndCode(code, true);
        switch (report.kind) {
        case UpdateReports::Report::Kind::Information:
            Prompt::information(window, UpdateReports::checkTitle(), report.text);
            break;
        case UpdateReports::Report::Kind::Warning:
            Prompt::warning(window, UpdateReports::checkTitle(), report.text);
            break;
        case UpdateReports::Report::Kind::Critical:
            Prompt::critical(window, UpdateReports::checkTitle(), report.text);
            break;
        case UpdateReports::Report::Kind::None:
            break;
        }
        // The check's request line gives way. The state line belongs to the
        // link: "unreachable" stays there only while no tracker is connected,
        // until the link's next state; with a tracker the box alone says it.
        if (report.unreachable && window->state() == DEV_DISCONNECTED)
            window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Red), [code] {
                return UpdateReports::forEndCode(code, true).text;
            });
        else
            window->showLinkStateLine();
    }
}

void AppUpdateController::onOffer(const QString &version, qint64 size, const QString &fileName)
{
    ui->checkUpdatesButton->setEnabled(true);
    if (!selfUpdateAllowed()) {
        qDebug().noquote() << "Program update " + version
                                  + " available; this installation is updated by the system's packages";
        return;
    }
    // One offer at a time: a newer check's offer replaces an unanswered one.
    if (offerBox)
        offerBox->close();
    auto *box = new UpdateOfferBox(version, size, window);
    offerBox = box;
    connect(box, &UpdateOfferBox::changelogRequested, this, &AppUpdateController::showChangelog);
    connect(box, &QMessageBox::finished, this, [this, box, size, fileName](int) {
        if (box->clickedButton() != box->button(QMessageBox::Yes))
            return;
        manualCheck = true;
        window->setGlobalState(DEV_APP_UPDATE);
        net->requestDownloadSw(QLatin1String(AppVersion::version), size, fileName);
    });
    // Not modal: the change list opened from its link stays usable beside it.
    box->show();
}

void AppUpdateController::onDownloaded(const QString &archive)
{
    const QString problem = UpdateUnpacker::install(archive, net->updatesFolder());
    if (!problem.isEmpty()) {
        // A refused archive goes: updates/ stays as it was before the download.
        QFile::remove(archive);
        onDownloadFailed(problem);
        return;
    }
    installPending = true;
    qDebug() << "UNPACKER: the update is installed when the window closes";
    window->close();
}

void AppUpdateController::onDownloadFailed(const QString &reason)
{
    qDebug().noquote() << "Program update failed: " + reason << "/C:12";
    manualCheck = false;
    // Only the state the download set is given back: a tracker unplugged or
    // read meanwhile has moved the link on.
    if (window->state() == DEV_APP_UPDATE)
        window->setGlobalState(link->isDeviceConnected() ? DEV_READY : DEV_DISCONNECTED);
    window->setCurProgressValue(0);
    Prompt::critical(window, UpdateReports::offerTitle(),
                     tr("Не удалось загрузить обновление конфигуратора. Повторите попытку позже."));
}

void AppUpdateController::onClosing()
{
    net->abort();
    if (!installPending)
        return;
    installPending = false;
    if (!UpdateUnpacker::startInstaller(net->updatesFolder(), AppPaths::programDir()))
        qWarning() << "UNPACKER: the install script could not be started";
}

void AppUpdateController::showChangelog(const QString &origin)
{
    net->getChangeLog(origin);
}

void AppUpdateController::showLocalChangelog()
{
    QFile file(AppPaths::shippedPath(QStringLiteral("changelog.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto *form = new ViewChangelogForm(window);
    form->setChangelog(file.readAll());
    form->show();
}
