/*
 * Sends a slider's move and press signals to one tool tip function. A press carries no value, so
 * its handler reads sliderPosition() itself.
 */
#include "config/slidertooltips.h"

#include <QCursor>
#include <QSlider>
#include <QToolTip>

namespace SliderToolTips {

void attach(QSlider *slider)
{
    const auto show = [slider](int value) {
        QToolTip::showText(QCursor::pos(), QString::number(value), slider->parentWidget());
    };
    QObject::connect(slider, &QSlider::sliderMoved, slider, show);
    QObject::connect(slider, &QSlider::sliderPressed, slider, [slider, show] { show(slider->sliderPosition()); });
}

} // namespace SliderToolTips
