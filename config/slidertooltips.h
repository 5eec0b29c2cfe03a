#pragma once

class QSlider;

// Shows a volume slider's value as a tool tip at the mouse cursor, over the
// slider's parent, while it is dragged and when it is pressed.
namespace SliderToolTips {

void attach(QSlider *slider);

} // namespace SliderToolTips
