#pragma once

#include "shell/programdialog.h"

#include <QColor>

class QTimer;

namespace Ui {
class WaitNextCalibrationForm;
}

// Drops every key press on the object it watches: the dialog's two buttons
// react to the mouse only, so a key meant for the main window never confirms
// a step.
class disableKeysFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The step dialog of the tank calibration and the control spill: a small
// frameless window beside the main window that shows what the wizard does
// (recording, settling, fixed, waiting for the next pour), the sensor
// readings, the expected volumes, and takes the poured volume of a fixed step.
// The wizard pushes every content in; the dialog reports the installer's
// decision through its two signals and only hides itself: its owner keeps it.
// Escape and the window's close are "Остановить" while it waits; a fixed
// step refuses them and stays on screen, since it waits for its volume.
class WaitNextCalibrationForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit WaitNextCalibrationForm(QWidget *parent = nullptr);
    ~WaitNextCalibrationForm() override;

    // State pictures of the readings.
    static QString collectingPicture() { return QStringLiteral(":/pict/svg/blue_booble_large.svg"); }
    static QString settledPicture() { return QStringLiteral(":/pict/svg/green_booble_large.svg"); }
    static QString unsettledPicture() { return QStringLiteral(":/pict/svg/red_booble_large.svg"); }

    bool isLevelFixed() const { return levelFixed; }
    bool isCountingDown() const;

public slots:
    // Back to waiting: recording (firstFlag false) or settling (true).
    void startCalibration(bool firstFlag);
    // A fixed step of one sensor or of two: the expected pour and the levels.
    void levelStableOk(const QString &proliv, const QString &flsLevel);
    void levelMultiStableOk(const QString &proliv, const QString &fls1Level, const QString &fls2Level);
    // Waiting for the next pour.
    void waitNextSpill();
    void setFlsValueAndState(const QString &fls1Val, const QString &fls2Val, const QString &pict);
    void setAutoContinuationParams(bool enable, const QString &minutes);
    void updFlsCurLevel(quint8 address, quint32 curLevel, bool useFls2);
    void setFlsAddesses(quint8 address1, quint8 address2);
    void setExpectedVol(const QString &expected);
    void setExpectedSpillVol(double expected, bool isDrain);
    void setServerVolValue(const QString &value, const QColor &colour);
    void setMessage(const QString &message);
    // One second of the auto-continuation countdown.
    void nextTimeout();
    void nextTimerStop();

signals:
    void confirmCalibration(double spill, bool endFlag);
    void stopCalibration();

private:
    // "Остановить" while waiting, "Завершить" on a fixed step.
    void stopOrFinish();
    void stopped();
    void setLevelFixed(bool fixed);
    void showEntry(bool shown);
    void showFixed(const QString &proliv, const QString &message, bool focusEntry);
    // Confirms the fixed step when a volume is entered; warns otherwise.
    bool confirmEntered(bool endFlag);
    double enteredVolume() const;
    void restartCountdownTime() { countdownSeconds = autoContinuationMinutes * 60; }

    Ui::WaitNextCalibrationForm *ui;
    QTimer *countdownTimer;
    int countdownSeconds = 0;
    bool autoContinuationEnabled = false;
    int autoContinuationMinutes = 0;
    bool levelFixed = false;
    bool waitingNextSpill = false;
    quint8 fls1Address = 255;
    quint8 fls2Address = 255;
};
