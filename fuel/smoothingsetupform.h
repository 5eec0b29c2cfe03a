#pragma once

#include "fuel/flsanswers.h"
#include "fuel/flsparams.h"
#include "shell/programdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class SmoothingSetupForm;
}

// Chooses the smoothing the one or two ESCORT sensors of a tank calibration
// keep after it: type, level and thermo compensation, with the sensor's
// maximum value shown. It opens with what each sensor had before the
// calibration, edits copies of the two sensor records and hands them back
// on "OK" (or the close button); Esc leaves without a result. A section of
// each sensor asks to set the current level as its empty or full level; the
// answers are matched and reported by the fuel sensor controller, which
// shows a set level here. Its owner runs it and deletes it however it ended.
class SmoothingSetupForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit SmoothingSetupForm(QWidget *parent = nullptr);
    ~SmoothingSetupForm() override;

    void setFlsParams(const FLS_PARAMS &fls1, const FLS_PARAMS &fls2);

public slots:
    // The level sensor 1 or 2 took as its empty or full level.
    void showLevel(int sensor, FlsAnswers::LevelKind kind, quint32 level);

signals:
    void changeSmoothParams(FLS_PARAMS fls1, FLS_PARAMS fls2);
    void setFlsMinLevel(quint8 address);
    void setFlsMaxLevel(quint8 address);
    void setConfigurationFlsFlag(bool set);

private:
    struct Sensor
    {
        QGroupBox *group;
        QComboBox *type;
        QComboBox *levelPreset;
        QLineEdit *level;
        QCheckBox *thermo;
        QRadioButton *max1023;
        QRadioButton *max4095;
        QLabel *current;
        QLabel *empty;
        QLabel *full;
        QPushButton *setEmpty;
        QPushButton *setFull;
        FLS_PARAMS params;
    };
    enum class Level { Empty, Full };

    void wire(int number);
    void save();
    void applyType(Sensor &sensor);
    void fill(Sensor &sensor);
    void askLevelSet(int number, Level level);

    Ui::SmoothingSetupForm *ui;
    Sensor sensors[2];
};
