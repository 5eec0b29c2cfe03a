/*
 * Shows the tracker's accelerometer readings and, while a 3D transform is set, turns the model and
 * shows the mounting verdict. wire() connects the link's signal to updateAccValues(), which shows
 * the raw text first and then goes through angles, rotation, position and verdict with the
 * Mounting functions. The outcome stays in accOk until the next verdict or reset().
 */
#include "monitor/mountingcontroller.h"

#include "catalogue/modelsetup_plan.h"
#include "commands/deviceinterface.h"
#include "monitor/mounting.h"
#include "shell/drawnpicture.h"
#include "shell/modelsetupcontroller.h"

#include <Qt3DCore/QTransform>
#include <QDebug>
#include <QLabel>

namespace {

struct VerdictLook
{
    Mounting::Verdict verdict;
    const char *picture;
    const char *text;
};

// The context string must match the class name, or tr(look.text) finds no translation. A verdict
// without a row here would leave the icon and text as they were.
const VerdictLook kVerdicts[] = {
    {Mounting::Verdict::Good, ":/pict/svg/green_booble_large.svg",
     QT_TRANSLATE_NOOP("MountingController", "Хорошее положение терминала")},
    {Mounting::Verdict::Undesirable, ":/pict/svg/yellow_booble_large.svg",
     QT_TRANSLATE_NOOP("MountingController", "Нежелательное положение терминала")},
    {Mounting::Verdict::Bad, ":/pict/svg/red_booble_large.svg",
     QT_TRANSLATE_NOOP("MountingController", "Плохое положение терминала")},
};

} // namespace

MountingController::MountingController(const WindowContext &context, ModelSetupController &modelSetup)
    : FeatureController(context, QStringLiteral("mounting")),
      ui(context.ui),
      modelSetup(modelSetup)
{
    // With its default format a QLabel would render a reading that looks like markup as rich text.
    ui->accXYZ->setTextFormat(Qt::PlainText);
}

void MountingController::wire()
{
    connect(link, &DeviceInterface::updateAccValues, this, &MountingController::updateAccValues);
}

// The verdict is cleared with its labels: a new tracker never carries the old one.
void MountingController::reset()
{
    accOk = false;
}

void MountingController::updateAccValues(ACC_VALUES values)
{
    ui->accXYZ->setText(values.X + QStringLiteral(", ") + values.Y + QStringLiteral(", ") + values.Z);
    const Mounting::Angles angles = Mounting::tiltAngles(values.X, values.Y, values.Z);
    qDebug().noquote() << "Angels: X:" << angles.x << "Y:" << angles.y << "Z:" << angles.z;
    // The QPointer is null before a transform is set and again once that transform is destroyed.
    // The raw text is already shown by then, and accOk keeps its value.
    if (!terminalTransform)
        return;

    // Both Mounting calls need this same name, so that the turn added for the model is the one
    // taken off.
    const QString devType = modelSetup.model().devType;
    const Mounting::Rotation rotation = Mounting::modelRotation(devType, angles);
    terminalTransform->setRotationX(rotation.x);
    terminalTransform->setRotationY(rotation.y);
    terminalTransform->setRotationZ(rotation.z);
    // The angles as the model holds them.
    const Mounting::Position position = Mounting::mountingPosition(
        devType, {terminalTransform->rotationX(), terminalTransform->rotationY(), terminalTransform->rotationZ()});
    qDebug().noquote() << QStringLiteral("Xpos: %1 Zpos: %2/C:18").arg(position.xpos).arg(position.zpos);

    const Mounting::Verdict verdict = Mounting::verdict(position);
    for (const VerdictLook &look : kVerdicts) {
        if (look.verdict != verdict)
            continue;
        const QPixmap picture = drawnPicture(QLatin1String(look.picture), 20, 20);
        // The key identifies the pixmap's data, not its look, so the label is left alone only when
        // it already holds this very pixmap.
        if (ui->logoPosLabel->pixmap(Qt::ReturnByValue).cacheKey() != picture.cacheKey())
            ui->logoPosLabel->setPixmap(picture);
        ui->textPosLabel->setText(tr(look.text));
    }
    // Undesirable counts as not good: for a model without a row, readings 1000, 0, 1000 give an x
    // tilt of 45, zpos 45 and false.
    accOk = verdict == Mounting::Verdict::Good;
}
