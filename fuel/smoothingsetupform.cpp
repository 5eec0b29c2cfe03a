/*
 * Lets the user edit the smoothing settings of two sensors in a dialog. setFlsParams copies both
 * records in and fill shows them. The type, thermo and maximum controls then write straight into
 * the copies through the lambdas set up in wire, while the level text is read only in save, which
 * emits both copies and accepts. The sensors array keeps each copy next to its widgets; sensor
 * numbers 1 and 2 map to indexes 0 and 1.
 */
#include "fuel/smoothingsetupform.h"
#include "ui_smoothingsetupform.h"

#include "core/prompt.h"
#include "fuel/flssmoothing.h"
#include "shell/framelessdrag.h"

#include <QDebug>
#include <QRegularExpressionValidator>

SmoothingSetupForm::SmoothingSetupForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::SmoothingSetupForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this, 32);
    keepForOwner();
    // Closing keeps the choice, as "OK" does; the cancel button is not offered.
    ui->cancelPushButton->hide();
    connect(ui->savePushButton, &QPushButton::clicked, this, &SmoothingSetupForm::save);
    connect(ui->closeSmoothingSetupFormButton, &QPushButton::clicked, this, &SmoothingSetupForm::save);
    // The order must match the fields of Sensor: two swapped labels or buttons would still
    // compile. The closing {} is a default record that stands until setFlsParams replaces it.
    sensors[0] = {ui->fls1GroupBox, ui->fls1SmoothModeComboBox, ui->fls1SmoothLevelComboBox,
                  ui->fls1SmoothLevelLineEdit, ui->fls1TermoCheckBox, ui->fls1MaxVal1023, ui->fls1MaxVal4095,
                  ui->fls1CurLevelLabel, ui->fls1MinLevelLabel, ui->fls1MaxLevelLabel,
                  ui->fls1SetMinLevelPushButton, ui->fls1SetMaxLevelPushButton, {}};
    sensors[1] = {ui->fls2GroupBox, ui->fls2SmoothModeComboBox, ui->fls2SmoothLevelComboBox,
                  ui->fls2SmoothLevelLineEdit, ui->fls2TermoCheckBox, ui->fls2MaxVal1023, ui->fls2MaxVal4095,
                  ui->fls2CurLevelLabel, ui->fls2MinLevelLabel, ui->fls2MaxLevelLabel,
                  ui->fls2SetMinLevelPushButton, ui->fls2SetMaxLevelPushButton, {}};
    // wire dereferences the widget pointers, so it has to come after both entries are filled.
    wire(1);
    wire(2);
}

SmoothingSetupForm::~SmoothingSetupForm()
{
    delete ui;
}

void SmoothingSetupForm::wire(int number)
{
    Sensor &sensor = sensors[number - 1];
    for (int i = 0; i < FlsSmoothing::presets().size(); ++i)
        sensor.levelPreset->addItem(FlsSmoothing::presetText(i), FlsSmoothing::presets().at(i).level);
    // Only the low nibble reaches the sensor: the field takes 0..15.
    sensor.level->setValidator(new QRegularExpressionValidator(FlsSmoothing::levelPattern(), sensor.level));

    // currentIndexChanged also fires when code changes the index, which is why fill blocks signals
    // around its setCurrentIndex.
    connect(sensor.type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, number] { applyType(sensors[number - 1]); });
    // activated fires only on a choice by the user, so fill can select a preset without this
    // handler rewriting the level text. The level was stored as the item's data above.
    connect(sensor.levelPreset, qOverload<int>(&QComboBox::activated), this, [this, number] {
        Sensor &s = sensors[number - 1];
        s.level->setText(QString::number(s.levelPreset->currentData().toInt()));
    });
    // A ticked box sets ThermoOffBit, matching fill, which ticks it when isThermoOff() holds.
    // clicked is not raised by setChecked, so filling the form does not edit the record.
    connect(sensor.thermo, &QCheckBox::clicked, this, [this, number](bool checked) {
        FLS_PARAMS &p = sensors[number - 1].params;
        p.configByte = checked ? quint8(p.configByte | FLS_PARAMS::ThermoOffBit)
                               : quint8(p.configByte & ~FLS_PARAMS::ThermoOffBit);
    });
    // Both buttons share one handler that reads max4095 instead of the button pressed, so the bit
    // follows the state of the pair.
    for (QRadioButton *button : {sensor.max1023, sensor.max4095}) {
        connect(button, &QRadioButton::clicked, this, [this, number] {
            Sensor &s = sensors[number - 1];
            s.params.backUpByte = s.max4095->isChecked() ? quint8(s.params.backUpByte | FLS_PARAMS::Max4095Bit)
                                                         : quint8(s.params.backUpByte & ~FLS_PARAMS::Max4095Bit);
        });
    }
    connect(sensor.setEmpty, &QPushButton::clicked, this, [this, number] { askLevelSet(number, Level::Empty); });
    connect(sensor.setFull, &QPushButton::clicked, this, [this, number] { askLevelSet(number, Level::Full); });
}

void SmoothingSetupForm::applyType(Sensor &sensor)
{
    // Index 0 stands for "i"; any other index counts as median.
    const bool median = sensor.type->currentIndex() != 0;
    // Only the preset list is switched off for median. The level text field stays as it is, and
    // save still reads it.
    sensor.levelPreset->setEnabled(!median);
    sensor.params.smoothTypeText = median ? QStringLiteral("m") : QStringLiteral("i");
    sensor.params.configByte = median ? quint8(sensor.params.configByte | FLS_PARAMS::MedianBit)
                                      : quint8(sensor.params.configByte & ~FLS_PARAMS::MedianBit);
}

void SmoothingSetupForm::fill(Sensor &sensor)
{
    const FLS_PARAMS &p = sensor.params;
    if (p.isEscort) {
        sensor.group->setEnabled(true);
        // Quietly: the type rule would take the record's text from the box.
        const bool wasBlocked = sensor.type->blockSignals(true);
        sensor.type->setCurrentIndex(p.isMedian() ? 1 : 0);
        sensor.type->blockSignals(wasBlocked);
        // The blocked signal kept applyType from running, so the enabled state is set here by
        // hand.
        sensor.levelPreset->setEnabled(!p.isMedian());
        sensor.thermo->setChecked(p.isThermoOff());
        sensor.max4095->setChecked(p.isMax4095());
        sensor.max1023->setChecked(!p.isMax4095());
        sensor.level->setText(QString::number(p.smoothLevel));
        const int preset = FlsSmoothing::presetIndexForLevel(p.smoothLevel);
        // A level without a preset leaves the list on its former entry; the text field holds the
        // actual value.
        if (preset >= 0)
            sensor.levelPreset->setCurrentIndex(preset);
    } else {
        // The controls keep their former contents here; only the three level labels below are
        // refreshed for such a sensor.
        sensor.group->setEnabled(false);
    }
    sensor.current->setText(QString::number(p.curLevel));
    sensor.empty->setText(QString::number(p.minLevel));
    sensor.full->setText(QString::number(p.maxLevel));
}

void SmoothingSetupForm::setFlsParams(const FLS_PARAMS &fls1, const FLS_PARAMS &fls2)
{
    // Each sensor is offered the smoothing it had before the calibration:
    // "OK" puts it back as it was.
    sensors[0].params = fls1;
    sensors[1].params = fls2;
    for (Sensor &sensor : sensors) {
        // Derived again from the record's own type, so that text and type box agree from the
        // start, even if the user never touches the box.
        sensor.params.smoothTypeText = sensor.params.isMedian() ? QStringLiteral("m") : QStringLiteral("i");
        fill(sensor);
    }
    sensors[0].group->setTitle(tr("ДУТ 1: Адрес ") + QString::number(fls1.adr));
    sensors[1].group->setTitle(tr("ДУТ 2: Адрес ") + QString::number(fls2.adr));
}

void SmoothingSetupForm::save()
{
    for (Sensor &sensor : sensors)
        sensor.params.smoothLevel = FlsSmoothing::levelFromText(sensor.level->text());
    // With direct connections the flag reaches its receivers before the records do. accept() comes
    // last, so both signals are out before the dialog finishes.
    emit setConfigurationFlsFlag(true);
    emit changeSmoothParams(sensors[0].params, sensors[1].params);
    accept();
}

void SmoothingSetupForm::askLevelSet(int number, Level level)
{
    const QString text = level == Level::Empty ? tr("Установить текущий уровень в качестве пустого?")
                                               : tr("Установить текущий уровень в качестве полного?");
    if (Prompt::question(this, tr("Установка уровня"), text, Prompt::Buttons(Prompt::Yes) | Prompt::Cancel)
        != Prompt::Yes)
        return;
    // The controller sends it once the link is free.
    const quint8 address = sensors[number - 1].params.address();
    // The signal carries the sensor's address, not its number. No label changes here; that happens
    // when showLevel is called.
    if (level == Level::Empty)
        emit setFlsMinLevel(address);
    else
        emit setFlsMaxLevel(address);
}

void SmoothingSetupForm::showLevel(int sensor, FlsAnswers::LevelKind kind, quint32 level)
{
    // Any other number would index outside the two-element array.
    if (sensor != 1 && sensor != 2)
        return;
    Sensor &shown = sensors[sensor - 1];
    (kind == FlsAnswers::LevelKind::Empty ? shown.empty : shown.full)->setText(QString::number(level));
}
