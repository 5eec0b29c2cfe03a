#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "link/devstates.h"
#include "online/updateunpacker.h"

#include <QFutureWatcher>

#include <atomic>
#include <memory>

class AboutController;
class Net;
class QTimer;

// The program's own updates: the check 7 s after the window is first shown
// and on the check button, the reports of a check asked for by the user, the
// offer of a new version, its download and installation, the CAN base
// hand-over and the change list windows.
//
// Installing: the verified archive is unpacked into updates/ away from the
// window's thread, its progress on the window's bar, then the window closes
// through its normal path (unsaved changes asked, debug output off); once
// it closes, updates/startupd.sh starts detached and the program ends. A
// window closed while it unpacks stops the unpacking. What an update cut
// short by the program's end left is cleared at the next start. Only a
// program whose folder is writable (the portable layout) updates itself;
// an installed one only logs the offer.
class AppUpdateController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int firstCheckDelayMs = 7000;

    // The about box's change-list link and the help's internet test are served here.
    AppUpdateController(const WindowContext &context, AboutController &about);

    void wire() override;

    Net *updateClient() const { return net; }

    void startUpdater();
    void checkUpdates();
    // A change list of the update server ("conf7xx", "canbase") in a window.
    void showChangelog(const QString &origin);
    // The program's own changelog.txt.
    void showLocalChangelog();

    static bool selfUpdateAllowed();

signals:
    // A newer CAN base has been downloaded: it replaces the local one.
    void canBaseDownloaded(const QByteArray &file);
    // The firmware store has been refreshed: a newer firmware may be offered.
    void firmwareStoreRefreshed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const PageView<FrameWidgets> ui;

    void beginCheck();
    void onFinished(int code);
    void onOffer(const QString &version, qint64 size, const QString &fileName);
    void onDownloaded(const QString &archive);
    void onUnpacked(const QString &archive);
    void onDownloadFailed(const QString &reason, bool retryMayHelp);
    void failUpdate(const QString &text);
    void onClosing();
    QString localCanBaseVersion() const;

    AboutController &about;
    Net *net = nullptr;
    bool manualCheck = false;
    bool firstShowSeen = false;
    bool installPending = false;

    // The unpacking thread writes its progress here; the window reads it.
    struct Unpacking
    {
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
        std::atomic_bool stop{false};
    };
    std::shared_ptr<Unpacking> unpackState;
    QFutureWatcher<UpdateUnpacker::Outcome> unpacking;
    QTimer *unpackProgress = nullptr;
};
