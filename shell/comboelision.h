#pragma once

#include <QString>

class QComboBox;

// For a combo box whose entries come from data (the device catalogue) and may
// be longer than the form has room for: the current entry is drawn cut with
// "…" where it does not fit, and the whole entry becomes the box's tool tip.
// The box carries the property "elidesText" (true), so that checks of the
// form know it cuts its text on purpose. Editable boxes are left alone.
namespace ComboElision {

void install(QComboBox *combo);

// The text the box shows for its current entry.
QString shownText(const QComboBox *combo);

} // namespace ComboElision
