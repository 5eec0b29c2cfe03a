#include "config/maskboxes.h"

#include "config/configform.h"

#include <QCheckBox>

#include <optional>

namespace {

// The text the last fill gave `field`, while every box of it still shows
// what that fill put there.
std::optional<QString> keptMask(const QString &field, const QVector<BoundWidget> &widgets)
{
    const BoundWidget *first = nullptr;
    for (const BoundWidget &widget : widgets) {
        if (!widget.present || widget.row->field != field)
            continue;
        if (!widget.kept())
            return std::nullopt;
        if (!first)
            first = &widget;
    }
    return first ? first->kept() : std::nullopt;
}

void setValue(GroupRebuild &rebuild, const QString &field, const QString &value)
{
    for (int at = 0; at + 1 < rebuild.keyValues.size(); at += 2) {
        if (rebuild.keyValues.at(at) == field)
            rebuild.keyValues[at + 1] = value;
    }
}

} // namespace

void bindMaskBoxes(ConfigForm &form, int number, const QString &group, const QString &field,
                   const QVector<QCheckBox *> &boxes)
{
    for (int bit = 0; bit < boxes.size(); ++bit) {
        BindingRow row;
        row.widget = boxes.at(bit)->objectName();
        row.widgetClass = BindingRow::WidgetClass::CheckBox;
        row.number = number;
        row.signal = BindingRow::Signal::Toggled;
        row.group = group;
        row.field = field;
        row.kind = FieldKind::MaskBit;
        row.arg = bit;
        row.digits = 8;
        form.binding().bind(row, boxes.at(bit));
    }
    // The form writes a mask in its own width; a mask no box was changed in
    // goes back as it came, like every other field kept as filled.
    ConfigForm::ChangeHooks hooks;
    hooks.adjustWithWidgets = [field](const QString &, const QVector<BoundWidget> &widgets, GroupRebuild &rebuild) {
        if (const std::optional<QString> kept = keptMask(field, widgets))
            setValue(rebuild, field, *kept);
    };
    form.setChangeHooks(number, hooks);
}
