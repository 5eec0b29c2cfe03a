#include "online/appupdatecontroller.h"

#include "catalogue/canbasereplacer.h"
#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "core/version.h"
#include "commands/deviceinterface.h"
#include "online/net.h"
#include "online/updatereports.h"
#include "online/updateunpacker.h"
#include "online/viewchangelogform.h"
#include "shell/aboutcontroller.h"
#include "shell/linkstatedisplay.h"
#include "shell/mainwindow.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent>

AppUpdateController::AppUpdateController(const WindowContext &context, AboutController &about)
    : FeatureController(context, QStringLiteral("appUpdate"))
    , ui(context.ui)
    , about(about)
    , net(new Net(this))
    , unpackProgress(new QTimer(this))
{
    window->installEventFilter(this);
    // What an update cut short by the program's end left goes before any
    // update starts; its folders, which may hold thousands of files, away
    // from the window's thread.
    const QStringList folders = UpdateUnpacker::clearLeftovers(net->updatesFolder());
    if (!folders.isEmpty())
        QtConcurrent::run([folders] { UpdateUnpacker::removeFolders(folders); });
    unpackProgress->setInterval(100);
    connect(unpackProgress, &QTimer::timeout, this, [this] {
        const qint64 total = unpackState->total;
        window->setCurProgressValue(total > 0 ? int(unpackState->done * 100 / total) : 0);
    });
}

// An installed program belongs to the system's packages, even when the user
// running it could write over it.
bool AppUpdateController::selfUpdateAllowed()
{
    return !AppPaths::installed() && QFileInfo(AppPaths::programDir()).isWritable();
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
    // The check has its answer: its request line gives way to the link's,
    // whatever the user answers the offer.
    if (manualCheck)
        window->showLinkStateLine();
    if (!selfUpdateAllowed()) {
        qDebug().noquote() << "Program update " + version
                                  + " available; this installation is updated by the system's packages";
        return;
    }
    Prompt::Request offer{Prompt::Kind::Question, UpdateReports::offerTitle(), UpdateReports::offerText(version, size),
                          Prompt::Buttons(Prompt::Yes) | Prompt::No};
    offer.linkActivated = [this](const QString &origin) { showChangelog(origin); };
    // One offer at a time: a newer check's offer replaces an unanswered one.
    offer.name = QStringLiteral("updateOfferBox");
    // Not modal: the change list opened from its link stays usable beside it.
    offer.windowModal = false;
    Prompt::open(window, offer, [this, size, fileName](Prompt::Button answer) {
        if (answer != Prompt::Yes)
            return;
        manualCheck = true;
        window->setGlobalState(DEV_APP_UPDATE);
        net->requestDownloadSw(QLatin1String(AppVersion::version), size, fileName);
    });
}

// Unpacked away from the window's thread, which shows the progress and stays
// usable; the limit is read here, where the settings live.
void AppUpdateController::onDownloaded(const QString &archive)
{
    const qint64 limit =
        qint64(settingValue(QStringLiteral("UpdateServer"), QStringLiteral("UnpackLimitKB")).toInt()) * 1024;
    const QString updates = net->updatesFolder();
    const auto state = std::make_shared<Unpacking>();
    unpackState = state;
    window->displayDeviceStatus(uchar(LinkStateDisplay::Light::Yellow),
                                [this] { return tr("Распаковка обновления конфигуратора"); });
    window->setMaxProgressValue(100);
    window->setCurProgressValue(0);
    unpackProgress->start();
    unpacking.disconnect(this);
    connect(&unpacking, &QFutureWatcher<UpdateUnpacker::Outcome>::finished, this,
            [this, archive] { onUnpacked(archive); });
    unpacking.setFuture(QtConcurrent::run([archive, updates, limit, state] {
        return UpdateUnpacker::run(archive, updates, limit, [state](qint64 done, qint64 total) {
            state->done = done;
            state->total = total;
            return !state->stop;
        });
    }));
}

void AppUpdateController::onUnpacked(const QString &archive)
{
    unpackProgress->stop();
    const UpdateUnpacker::Outcome outcome = unpacking.result();
    switch (outcome.kind) {
    case UpdateUnpacker::Outcome::Kind::Installed:
        window->setCurProgressValue(100);
        installPending = true;
        qDebug() << "UNPACKER: the update is installed when the window closes";
        window->close();
        return;
    case UpdateUnpacker::Outcome::Kind::Stopped:
        return; // the window is closing
    case UpdateUnpacker::Outcome::Kind::Refused:
        // The archive goes: updates/ stays as it was before the download.
        QFile::remove(archive);
        onDownloadFailed(outcome.userReason, false);
        return;
    case UpdateUnpacker::Outcome::Kind::NotWritten:
        QFile::remove(archive);
        failUpdate(tr("Обновление конфигуратора не установлено в %1: %2.")
                       .arg(QDir::toNativeSeparators(net->updatesFolder()), outcome.userReason));
        return;
    }
}

void AppUpdateController::onDownloadFailed(const QString &reason, bool retryMayHelp)
{
    if (retryMayHelp)
        failUpdate(tr("Не удалось загрузить обновление конфигуратора: %1. Повторите попытку позже.").arg(reason));
    else
        failUpdate(tr("Обновление конфигуратора отклонено: %1. Повторная загрузка не поможет, пока сервер "
                      "предлагает этот архив.")
                       .arg(reason));
}

void AppUpdateController::failUpdate(const QString &text)
{
    qDebug().noquote() << "Program update failed: " + text << "/C:12";
    manualCheck = false;
    // Only the state the download set is given back: a tracker unplugged or
    // read meanwhile has moved the link on.
    if (window->state() == DEV_APP_UPDATE)
        link->exchangeEnded(); // without a tracker the link reports none
    window->setCurProgressValue(0);
    Prompt::critical(window, UpdateReports::offerTitle(), text);
}

void AppUpdateController::onClosing()
{
    net->abort();
    // Unpacking stops at its next piece; the folder it filled goes with it.
    // Nothing waits for that here: the work touches nothing of the window's,
    // and the program's end waits for the thread pool.
    if (unpacking.isRunning())
        unpackState->stop = true;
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
