#pragma once

// The real window with a tracker read in, in the chosen language: the
// model's pages and entries from the catalogue and the values the tracker
// gave (trksim's plain answers, every option the pages show).
#include "promptscript.h"
#include "trackerwindow.h"

#include "core/settings.h"
#include "monitor/statuspollcontroller.h"

#include <QtTest>

struct ReadWindow : TrackerWindow
{
    ReadWindow(const QString &language, const QString &model, const QString &firmware)
        : TrackerWindow({QStringLiteral("--model"), model, QStringLiteral("--firmware"), firmware,
                         QStringLiteral("--options"),
                         QStringLiteral("CAN CAN1 WIFI Hosting KEY 1-Wire RS485 RS232 SDCARD BLE SoftAcc"),
                         QStringLiteral("--answers"), QStringLiteral("plain")})
    {
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), language);
    }

    // Shows the window and waits for the read to end; the status poll is
    // stopped then.
    bool read()
    {
        if (!start())
            return false;
        window->controller<StatusPollController>()->setSurvey(false);
        return true;
    }

    PromptScript prompts; // answers whatever the window asks
};

// The rows of the page checks: each language with each of the models read.
inline void addReadWindowRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    for (const char *language : {"ru", "en", "es"}) {
        QTest::addRow("%s, Orvik710 3.x", language) << language << "Orvik710" << "3.1.0";
        QTest::addRow("%s, Orvik702 2.x", language) << language << "Orvik702" << "2.5.14";
        QTest::addRow("%s, Orvik704", language) << language << "Orvik704" << "3.2.0";
    }
}
