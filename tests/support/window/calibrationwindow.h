#pragma once

#include "promptscript.h"

#include "app/programwindow.h"

#include <QList>
#include <QStringList>

class FuelSensorController;
class MainWindowForm;
class TankCalibrationController;

// A tank calibration on the real window against tools/trksim, the window
// shown: a status poll every 200 ms, no offer to go on by itself, the
// tracker's date (17.12.26) for today, the step ticks at 0.35 of real time
// (a reading a poll late on a loaded machine still counts as fresh) and no
// tone. The tests put the clock and the tone back.
struct CalibrationWindow
{
    // trksim's options for its tracker: an Orvik710 with an RS-485 line and
    // one fuel level sensor whose level rises by 80 from 100 after every
    // `readsPerLevel` of its readings (two a poll: the level and the
    // settings), each reading off by up to 1, so that a plateau lasts as many
    // polls however loaded the machine is.
    static QStringList trackerOptions(int readsPerLevel);

    explicit CalibrationWindow(QList<Prompt::Button> answers = {});

    // No calibration stored, the tracker read, the job page filled and the
    // tank page shown with the sensor chosen and its serial number read.
    // Checks with QtTest: the caller returns when the test failed.
    void prepare();

    struct RunSettings
    {
        RunSettings();
    };
    RunSettings settings; // first: the window reads them as it starts
    PromptScript prompts;
    ProgramWindow window;
    MainWindowForm *ui = nullptr;
    TankCalibrationController *calibration = nullptr;
    FuelSensorController *sensors = nullptr;
};
