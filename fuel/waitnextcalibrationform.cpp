/*
 * Moves the step dialog between waiting and fixed. startCalibration and waitNextSpill hide the
 * volume entry and make the stop button cancel; levelStableOk and levelMultiStableOk meet in
 * showFixed, which opens the entry and may start a countdown. The next button, the finish button
 * and the countdown's end all go through confirmEntered, which hides the dialog and emits the
 * volume. Cancelling goes through reject to stopped. Sensor addresses and auto-continuation
 * settings are just stored, so they must be set before the readings or the fixed step that use
 * them.
 */
#include "fuel/waitnextcalibrationform.h"
#include "shell/drawnpicture.h"
#include "ui_waitnextcalibrationform.h"

#include "core/clock.h"
#include "core/prompt.h"
#include "fuel/calibrationplan.h"
#include "shell/framelessdrag.h"

#include <QEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

bool disableKeysFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the delivery, so Space or Tab never reaches the button. Other events,
    // mouse clicks and key releases among them, pass on.
    if (event->type() == QEvent::KeyPress)
        return true;
    return QObject::eventFilter(watched, event);
}

WaitNextCalibrationForm::WaitNextCalibrationForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      ui(new Ui::WaitNextCalibrationForm),
      countdownTimer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    FramelessDrag::install(this);
    keepForOwner();
    ui->closeWaitCalibrationFormButton->hide();
    // Each filter is a child of the button it watches and is deleted with it.
    ui->stopCalibration->installEventFilter(new disableKeysFilter(ui->stopCalibration));
    ui->nextButton->installEventFilter(new disableKeysFilter(ui->nextButton));

    ui->volLineEdit->setStyleSheet(QStringLiteral("font: 75 14pt \"MS Shell Dlg 2\";"));
    ui->serverVol->setStyleSheet(QStringLiteral("QLabel#serverVol{ font: 14pt ; font-family: PT Sans; font-weight: bold; }"));
    ui->expectedVol->setText(QStringLiteral("-"));

    showEntry(false);
    ui->fls1Value->clear();
    ui->fls2Value->clear();
    ui->animationLabel->clear();
    ui->curFls1Level->clear();
    ui->curFls2Level->clear();

    connect(countdownTimer, &QTimer::timeout, this, &WaitNextCalibrationForm::nextTimeout);
    // Digits alone can be typed, so an entry has no sign and no decimals. The validator does not
    // hold back setText(), so a volume filled in by showFixed is taken as it comes.
    ui->volLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]+")), this));
    // Touching the entry stops the countdown: the installer is at it.
    connect(ui->volLineEdit, &QLineEdit::selectionChanged, this, &WaitNextCalibrationForm::nextTimerStop);
    connect(ui->nextButton, &QPushButton::clicked, this, [this] { confirmEntered(false); });
    connect(ui->stopCalibration, &QPushButton::clicked, this, &WaitNextCalibrationForm::stopOrFinish);
    // The stop button and Escape both end in reject(), so one connection reports the stop for
    // both.
    connect(this, &QDialog::rejected, this, &WaitNextCalibrationForm::stopped);
}

WaitNextCalibrationForm::~WaitNextCalibrationForm()
{
    delete ui;
}

bool WaitNextCalibrationForm::isCountingDown() const
{
    return countdownTimer->isActive();
}

void WaitNextCalibrationForm::showEntry(bool shown)
{
    ui->nextButton->setVisible(shown);
    ui->volLit_lbl->setVisible(shown);
    ui->volLineEdit->setVisible(shown);
    ui->expectedSpillVal->setVisible(shown);
}

void WaitNextCalibrationForm::startCalibration(bool firstFlag)
{
    showEntry(false);
    ui->stopCalibration->setText(tr("Остановить"));
    setLevelFixed(false);
    show();
    if (firstFlag) {
        ui->msgLabel->setText(tr("Ожидание стабилизации показаний датчика уровня топлива..."));
        // Clearing the flag lets setFlsValueAndState change the picture again. The recording
        // branch leaves the flag alone: after waitNextSpill the collecting picture stays until a
        // settling start.
        waitingNextSpill = false;
    } else {
        ui->msgLabel->setText(tr("Фиксирование показаний датчика уровня топлива..."));
        ui->animationLabel->setPixmap(drawnPicture(collectingPicture(), 42, 42));
    }
}

void WaitNextCalibrationForm::levelStableOk(const QString &proliv, const QString &flsLevel)
{
    showFixed(proliv, tr("Показание ДУТ ") + flsLevel, true);
}

void WaitNextCalibrationForm::levelMultiStableOk(const QString &proliv, const QString &fls1Level,
                                                 const QString &fls2Level)
{
    showFixed(proliv, tr("Показание ДУТ 1 ") + fls1Level + tr(" показание ДУТ 2 ") + fls2Level, false);
}

void WaitNextCalibrationForm::showFixed(const QString &proliv, const QString &readings, bool focusEntry)
{
    show();
    ui->animationLabel->clear();
    ui->msgLabel->setText(readings
                          + tr("\nЕсли объём пролива совпадает с фактическим нажмине кнопку \"Продолжить\", для "
                               "изменения значения пролива отредактируйте значение \"Объем пролива\""));
    showEntry(true);
    ui->expectedSpillVal->setText(proliv);
    // The expected pour is filled in when it is "0" or the checkbox asks for it. Otherwise, say
    // with "20" and the box unchecked, the entry stays empty and confirmEntered refuses the step
    // until a volume is typed.
    if (proliv == QLatin1String("0") || ui->insertValueCheckBox->isChecked())
        ui->volLineEdit->setText(proliv);
    else
        ui->volLineEdit->clear();
    // Must come before the countdown starts: selectAll() emits selectionChanged, which runs
    // nextTimerStop. In the reverse order the dialog would stop its own countdown at once.
    if (focusEntry) {
        ui->volLineEdit->setFocus(Qt::OtherFocusReason);
        ui->volLineEdit->selectAll();
    }
    ui->stopCalibration->setText(tr("Завершить"));
    setLevelFixed(true);
    // A countdown of no minutes would run backwards from 59:59: none is run.
    if (autoContinuationEnabled && autoContinuationMinutes > 0) {
        // Sets the full time before the first tick: 2 minutes make 120 seconds, and the first tick
        // shows 01:59.
        restartCountdownTime();
        Clock::start(countdownTimer, 1000);
    }
}

void WaitNextCalibrationForm::waitNextSpill()
{
    showEntry(false);
    ui->stopCalibration->setText(tr("Остановить"));
    setLevelFixed(false);
    show();
    ui->msgLabel->setText(tr("Ожидание начала следующено пролива..."));
    ui->animationLabel->setPixmap(drawnPicture(collectingPicture(), 42, 42));
    // While this is set, setFlsValueAndState updates the readings but keeps the collecting
    // picture.
    waitingNextSpill = true;
}

void WaitNextCalibrationForm::setFlsValueAndState(const QString &fls1Val, const QString &fls2Val,
                                                  const QString &pict)
{
    ui->fls1Value->setText(fls1Val.isEmpty() ? QStringLiteral("-") : fls1Val);
    ui->fls2Value->setText(fls2Val.isEmpty() ? QStringLiteral("-") : fls2Val);
    if (!waitingNextSpill)
        ui->animationLabel->setPixmap(drawnPicture(pict, 42, 42));
}

void WaitNextCalibrationForm::setAutoContinuationParams(bool enable, const QString &minutes)
{
    autoContinuationEnabled = enable;
    // Text that is no number gives 0, for which showFixed starts no countdown.
    autoContinuationMinutes = minutes.trimmed().toInt();
}

void WaitNextCalibrationForm::updFlsCurLevel(quint8 address, quint32 curLevel, bool useFls2)
{
    // The two checks are independent: with equal addresses and useFls2 set, one reading fills both
    // labels.
    if (address == fls1Address)
        ui->curFls1Level->setText(QString::number(curLevel));
    if (address == fls2Address && useFls2)
        ui->curFls2Level->setText(QString::number(curLevel));
}

void WaitNextCalibrationForm::setFlsAddesses(quint8 address1, quint8 address2)
{
    fls1Address = address1;
    fls2Address = address2;
}

double WaitNextCalibrationForm::enteredVolume() const
{
    return CalibrationPlan::volumeValue(ui->volLineEdit->text());
}

void WaitNextCalibrationForm::setExpectedVol(const QString &expected)
{
    ui->expectedVol->setText(CalibrationPlan::volumeText(enteredVolume() + CalibrationPlan::volumeValue(expected)));
}

void WaitNextCalibrationForm::setExpectedSpillVol(double expected, bool isDrain)
{
    // With 100 expected and 20 entered, a drain shows 80 and a fill 120.
    const double value = isDrain ? expected - enteredVolume() : enteredVolume() + expected;
    ui->expectedVol->setText(CalibrationPlan::volumeText(value));
}

void WaitNextCalibrationForm::setServerVolValue(const QString &value, const QColor &colour)
{
    // The label renders the text as HTML, so the value is escaped to keep a "<" in it from being
    // read as a tag.
    ui->serverVol->setText(QStringLiteral("<font color=%1>%2</font>").arg(colour.name(), value.toHtmlEscaped()));
}

void WaitNextCalibrationForm::setMessage(const QString &message)
{
    ui->msgLabel->setText(message);
}

void WaitNextCalibrationForm::nextTimeout()
{
    // Never falls below zero, so the text stays a valid time: 125 seconds left read 02:05.
    countdownSeconds = qMax(0, countdownSeconds - 1);
    const QString left = QStringLiteral("%1:%2")
                             .arg(countdownSeconds / 60, 2, 10, QLatin1Char('0'))
                             .arg(countdownSeconds % 60, 2, 10, QLatin1Char('0'));
    ui->nextButton->setText(tr("Продолжить (") + left + QLatin1Char(')'));
    if (countdownSeconds > 0)
        return;
    // At zero without a volume the installer goes on by hand.
    if (ui->volLineEdit->text().isEmpty())
        nextTimerStop();
    // With an empty entry this just warns and leaves the dialog open; otherwise the step is
    // confirmed as an ordinary one, not the last.
    confirmEntered(false);
}

void WaitNextCalibrationForm::nextTimerStop()
{
    // Also runs on every selection change in the entry, with or without a countdown; stopping an
    // idle timer does nothing.
    countdownTimer->stop();
    restartCountdownTime();
    ui->nextButton->setText(tr("Продолжить"));
}

bool WaitNextCalibrationForm::confirmEntered(bool endFlag)
{
    if (ui->volLineEdit->text().isEmpty()) {
        Prompt::warning(this, tr("Предупреждение"), tr("Необходимо заполнить объем пролива!"));
        return false;
    }
    nextTimerStop();
    // Hides the dialog before the signal goes out. A receiver that shows it again for the next
    // step would otherwise have it hidden right after.
    accept();
    emit confirmCalibration(enteredVolume(), endFlag);
    return true;
}

void WaitNextCalibrationForm::setLevelFixed(bool fixed)
{
    levelFixed = fixed;
    setCancellable(!fixed);
}

void WaitNextCalibrationForm::stopOrFinish()
{
    // The same button has two meanings, chosen by levelFixed and not by its text, so the text and
    // the flag must be changed together.
    if (levelFixed) {
        // "Завершить": the fixed step is recorded as the last one, with a volume like any other.
        confirmEntered(true);
        return;
    }
    reject();
}

void WaitNextCalibrationForm::stopped()
{
    nextTimerStop();
    emit stopCalibration();
}
