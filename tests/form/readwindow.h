#pragma once

// The real window with a tracker read in: the simulated tracker served on a
// pseudo-terminal as a tracker plugged into USB, found by the window's own
// search, its configuration read, the model's pages and entries from the
// catalogue and the values the tracker gave.
#include "ptytracker.h"
#include "promptscript.h"

#include "core/settings.h"
#include "monitor/statuspollcontroller.h"
#include "shell/mainwindow.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class ReadWindow
{
public:
    ReadWindow(const QString &language, const QString &model, const QString &firmware)
        : tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                  {QStringLiteral("--model"), model, QStringLiteral("--firmware"), firmware,
                   QStringLiteral("--options"),
                   QStringLiteral("CAN CAN1 WIFI Hosting KEY 1-Wire RS485 RS232 SDCARD BLE SoftAcc"),
                   QStringLiteral("--answers"), QStringLiteral("plain")})
    {
        plugged = tracker.plug();
        qputenv("ORVIK7XX_EXTRA_PORTS", tracker.portEntry().toUtf8());
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), language);
        window = std::make_unique<MainWindow>();
        window->show();
    }

    ~ReadWindow() { qunsetenv("ORVIK7XX_EXTRA_PORTS"); }

    // Waits for the read to end; the status poll is stopped then.
    bool read()
    {
        if (!plugged)
            return false;
        if (!QTest::qWaitFor([this] { return window->state() == DEV_READY && window->isDeviceReady(); }, 30000))
            return false;
        window->controller<StatusPollController>()->setSurvey(false);
        return true;
    }

    QTemporaryDir dir;
    PtyTracker tracker;
    PromptScript prompts;
    std::unique_ptr<MainWindow> window;

private:
    bool plugged = false;
};
