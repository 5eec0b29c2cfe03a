/*
 * Replays the action list of a plan without a window, to tell what state the form would end up in.
 * Actions run in order and later ones override earlier ones, so the flag queries keep the last
 * match and the item query starts afresh at each clearing.
 */
#include "catalogue/modelsetup_plan.h"

namespace {

QVariant lastFlag(const QVector<FormAction> &actions, FormAction::Op op, const QString &name)
{
    // Stays an invalid QVariant when no action matches, which keeps "never set" apart from an
    // explicit false.
    QVariant flag;
    for (const FormAction &action : actions) {
        if (action.op == op && action.name == name)
            flag = action.flag;
    }
    return flag;
}

} // namespace

QVariant ModelPlan::finalVisible(const QString &name) const
{
    return lastFlag(actions, FormAction::Op::Visible, name);
}

QVariant ModelPlan::finalEnabled(const QString &name) const
{
    return lastFlag(actions, FormAction::Op::Enabled, name);
}

QList<ComboEntry> ModelPlan::finalItems(const QString &name) const
{
    QList<ComboEntry> items;
    for (const FormAction &action : actions) {
        if (action.name != name)
            continue;
        // Clear, add A, clear, add B, add C leaves B and C.
        if (action.op == FormAction::Op::ClearItems)
            items.clear();
        else if (action.op == FormAction::Op::AddItems)
            items += action.entries;
    }
    return items;
}

QList<int> ModelPlan::shownRows() const
{
    QList<int> rows;
    for (const FormAction &action : actions) {
        if (action.op == FormAction::Op::ShowRow)
            rows << action.number;
    }
    return rows;
}

bool ModelPlan::hasAction(FormAction::Op op, const QString &name) const
{
    for (const FormAction &action : actions) {
        // An empty name matches an action of this kind on any widget.
        if (action.op == op && (name.isEmpty() || action.name == name))
            return true;
    }
    return false;
}
