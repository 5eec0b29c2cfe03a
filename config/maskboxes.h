#pragma once

#include <QString>
#include <QVector>

class ConfigForm;
class QCheckBox;

// Box i as bit i of `field` in `group`, a row of the form's binding under
// parameter `number`: a toggle rebuilds the group with its other bound
// widgets, marks the boxes and stores it. The field keeps the text the last
// fill gave it (the tracker's or a file's, empty or in any spelling) while
// every box still shows that fill; once one does not, it is "0x" and eight
// hexadecimal digits.
void bindMaskBoxes(ConfigForm &form, int number, const QString &group, const QString &field,
                   const QVector<QCheckBox *> &boxes);
