/*
 * Shows the eco-driving mode, calibration values and peaks that the tracker reports, and starts
 * its two calibrations. Reports arrive as link signals and go straight into labels, with no copy
 * kept here. A calibration goes the other way: a button click asks the user, and a Yes claims the
 * link, whose callback sends the command. The two directions meet only on the tracker, as starting
 * a calibration changes no label by itself.
 */
#include "monitor/ecodrivingcontroller.h"

#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// By EcoConfigMode.
const char *const kModeTexts[] = {
    QT_TRANSLATE_NOOP("EcoDrivingController", "Отключен"),
    QT_TRANSLATE_NOOP("EcoDrivingController", "Калибровка горизонта"),
    QT_TRANSLATE_NOOP("EcoDrivingController", "Калибровка курса"),
    QT_TRANSLATE_NOOP("EcoDrivingController", "Работа"),
};

} // namespace

// The format is set once for all ten labels, so the update slots can pass strings on as they came.
// Under Qt's default automatic format, a string that looks like markup would be rendered instead
// of shown literally.
EcoDrivingController::EcoDrivingController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("ecoDriving")),
      ui(context.ui)
{
    // The tracker's texts, never rich text.
    for (QLabel *label : {ui->ecoConfModeLabel, ui->ecoConfWLabel, ui->ecoConfXLabel, ui->ecoConfYLabel,
                          ui->ecoConfZLabel, ui->ecoConfGLabel, ui->ecoMaxAccLabel, ui->ecoMaxBrkLabel,
                          ui->ecoMaxCrnLabel, ui->ecoMaxVrtLabel})
        label->setTextFormat(Qt::PlainText);
}

void EcoDrivingController::wire()
{
    connect(link, &DeviceInterface::updateEcoConfig, this, &EcoDrivingController::updateEcoConfig);
    connect(link, &DeviceInterface::updateEcoValues, this, &EcoDrivingController::updateEcoValues);
    connect(ui->calibrationPosPushButton, &QPushButton::clicked, this, &EcoDrivingController::calibratePosition);
    connect(ui->calibrationInclPushButton, &QPushButton::clicked, this, &EcoDrivingController::calibrateInclinometer);
}

QString EcoDrivingController::modeText(int mode)
{
    // The mode comes from the tracker and is used as an array index, so both ends are checked.
    // With four texts, 0 to 3 pass, while -1 and 4 give an empty string.
    if (mode < 0 || mode >= int(std::size(kModeTexts)))
        return QString();
    // The table holds only source strings marked for translation. Looking them up at each call
    // gives the text in the language installed at that moment.
    return QCoreApplication::translate("EcoDrivingController", kModeTexts[mode]);
}

void EcoDrivingController::calibratePosition()
{
    const auto answer = Prompt::question(
        window, tr("Калибровка положения"),
        tr("Установите терминал на ТС так, чтобы он имел жёсткую связь с кузовом или рамой ТС. Ориентация "
           "терминала относительно ТС вычисляется терминалом автоматически в процессе калибровки. Установите ТС "
           "на ровную горизонтальную поверхность и нажмите кнопку \"Калибровка положения\". Терминал перейдет "
           "сначала в режим \"Калибровка горизонта\", а затем в режим \"Калибровка курса\". Калибровка курса "
           "производится автоматически в процессе движения ТС на скорости выше 20 км/ч. Время калибровки можно "
           "сократить, совершая ускорения на прямых участках движения. Более подробную информацию можно получить "
           "в руководстве по эксплуатации.\nНачать калибровку?"));
    // Any answer but Yes leaves before the link is claimed, so a declined calibration takes no
    // turn on it.
    if (answer != Prompt::Yes)
        return;
    // The command is sent from the callback, not here, so it goes out only once the link is
    // granted to this action.
    window->claimLink(LinkAction::EcoCalibration, this, [this] { link->request(CMD_ECOZERO_EXEC); });
}

void EcoDrivingController::calibrateInclinometer()
{
    const auto answer = Prompt::question(window, tr("Калибровка инклинометра"),
                                         tr("Перед началом калибровки необходимо установить терминал так, чтобы он "
                                            "имел жёсткую связь с кузовом ТС.\nНачать калибровку?"));
    if (answer != Prompt::Yes)
        return;
    // Claims under the same action as the position calibration; only the command sent differs.
    window->claimLink(LinkAction::EcoCalibration, this, [this] { link->request(CMD_INCLINEZERO_EXEC); });
}

void EcoDrivingController::updateEcoConfig(ECO_CONFIG config)
{
    const QString mode = modeText(config.mode);
    // An unknown mode leaves the previous mode text standing, while the values below are still
    // updated from the same report.
    if (!mode.isEmpty())
        ui->ecoConfModeLabel->setText(mode);
    ui->ecoConfWLabel->setText(config.W);
    ui->ecoConfXLabel->setText(config.X);
    ui->ecoConfYLabel->setText(config.Y);
    ui->ecoConfZLabel->setText(config.Z);
    ui->ecoConfGLabel->setText(config.G);
}

void EcoDrivingController::updateEcoValues(ECO_VALUES values)
{
    // Each report overwrites all four peaks; none is compared with the value shown before.
    ui->ecoMaxAccLabel->setText(values.MaxAcc);
    ui->ecoMaxBrkLabel->setText(values.MaxBrk);
    ui->ecoMaxCrnLabel->setText(values.MaxCrn);
    ui->ecoMaxVrtLabel->setText(values.MaxVrt);
}
