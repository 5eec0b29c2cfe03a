/*
 * Carries a ModelPlan out on the window's widgets. apply() sends the plan's actions in order to
 * run(), which finds its targets by object name through object() and widget(); a name the form
 * lacks is logged once and skipped. The name index is filled in the constructor and grows as later
 * lookups succeed. After a language change, retranslate() walks the old and new plans side by side
 * and swaps the texts still showing. Work outside the form goes through hooks, each of which may
 * be unset, and a 3D model loads only if setTerminalScene() came first.
 */
#include "shell/modelsetup_applier.h"

#include "catalogue/modelsetup.h"
#include "core/prompt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QWhatsThis>
#include <QWidget>

#include <Qt3DCore/QTransform>
#include <Qt3DRender/QSceneLoader>

namespace {

// Appends to what the box already holds, so a caller that wants to replace the entries clears it
// first.
void addEntries(QComboBox *box, const QList<ComboEntry> &entries)
{
    // With a view that is not a QListView this is null, and entries marked as hidden stay visible
    // in the list.
    auto *list = qobject_cast<QListView *>(box->view());
    for (const ComboEntry &entry : entries) {
        box->addItem(entry.text, entry.data);
        // The item stays selectable by value; only the user cannot pick it.
        if (entry.hiddenRow && list)
            list->setRowHidden(box->count() - 1, true);
    }
}

} // namespace

ModelFormApplier::ModelFormApplier(QWidget *window, Hooks hooks)
    : window(window), hooks(std::move(hooks))
{
    // The first object found under a name keeps it; a later one with the same name cannot be
    // reached through the index. Unnamed objects are left out.
    for (QObject *child : window->findChildren<QObject *>()) {
        if (!child->objectName().isEmpty() && !objects.contains(child->objectName()))
            objects.insert(child->objectName(), child);
    }
}

void ModelFormApplier::setTerminalScene(Qt3DRender::QSceneLoader *loader,
                                        Qt3DCore::QTransform *transform)
{
    // Either pointer may be null: run() touches the scene only when both are set.
    sceneLoader = loader;
    sceneTransform = transform;
}

QObject *ModelFormApplier::object(const QString &name)
{
    // The applier lives as long as the window: an object made or remade
    // since the form was indexed is looked up in the tree.
    QObject *found = objects.value(name);
    if (!found) {
        found = window->findChild<QObject *>(name);
        if (found)
            objects.insert(name, found);
    }
    // The missing list only keeps the log from repeating itself. The tree is still searched on
    // each call, so an object created later under this name is found.
    if (!found && !missing.contains(name)) {
        missing << name;
        qDebug().noquote() << "Model set-up: the form has no object" << name;
    }
    return found;
}

// Null also when the object exists but is no widget, such as a layout; actions on layouts
// therefore call object() directly.
QWidget *ModelFormApplier::widget(const QString &name)
{
    return qobject_cast<QWidget *>(object(name));
}

void ModelFormApplier::apply(const ModelPlan &plan)
{
    // Order matters: AddItems appends to what an earlier ClearItems left, and PlaceBelow reads
    // heights that earlier Height actions may have set.
    for (const FormAction &action : plan.actions)
        run(action, plan);
}

namespace {

// The entries `box` holds from `first` on take the new texts where they still
// show the old ones.
void retitle(QComboBox *box, int first, const QList<ComboEntry> &was, const QList<ComboEntry> &now)
{
    // The shortest of the two lists and the box ends the loop, and a null box skips it. With first
    // = 3, entry 1 is item 4 of the box. Only the text changes, so the item's data and the
    // selection stay.
    for (int i = 0; box && i < was.size() && i < now.size() && first + i < box->count(); ++i) {
        if (box->itemText(first + i) == was.at(i).text)
            box->setItemText(first + i, now.at(i).text);
    }
}

} // namespace

void ModelFormApplier::retranslate(const ModelPlan &was, const ModelPlan &now)
{
    using Op = FormAction::Op;
    // Both plans were made for the same tracker: action by action they
    // differ in their texts alone.
    if (was.actions.size() != now.actions.size())
        return;
    // A box's entries are those added since the plan last emptied it.
    QHash<QString, int> next;
    for (int a = 0; a < was.actions.size(); ++a) {
        const FormAction &old = was.actions.at(a);
        const FormAction &fresh = now.actions.at(a);
        // Plans that part ways here stop the walk, but the texts already changed by earlier
        // actions stay changed.
        if (old.op != fresh.op || old.name != fresh.name)
            return;
        switch (old.op) {
        case Op::ClearItems:
            next[old.name] = 0;
            break;
        case Op::AddItems:
            // A box the plan never cleared counts from 0. After ClearItems, an AddItems of 3
            // entries starts at 0 and a following one of 2 starts at 3.
            retitle(qobject_cast<QComboBox *>(widget(old.name)), next.value(old.name), old.entries, fresh.entries);
            next[old.name] += old.entries.size();
            break;
        case Op::TableCombos:
            // run() empties each cell's box before filling it, so these entries start at 0 and
            // need no running count.
            if (auto *table = qobject_cast<QTableWidget *>(widget(old.name))) {
                for (int row = 0; row < qMin(table->rowCount(), old.value.toInt()); ++row)
                    retitle(qobject_cast<QComboBox *>(table->cellWidget(row, old.number)), 0, old.entries,
                            fresh.entries);
            }
            break;
        case Op::PlainText:
            // A text put there by the set-up and not replaced since.
            if (auto *label = qobject_cast<QLabel *>(widget(old.name)); label && label->text() == old.text)
                label->setText(fresh.text);
            break;
        default:
            break;
        }
    }
}

void ModelFormApplier::run(const FormAction &action, const ModelPlan &plan)
{
    using Op = FormAction::Op;
    // These actions must return here: their name is not that of a target widget (a warning's
    // title, a layout, or unused), and the widget() lookup below would fail on it.
    switch (action.op) {
    case Op::ShowRow:
        if (auto *menu = qobject_cast<QListWidget *>(object(QStringLiteral("terminalMenu"))))
            menu->setRowHidden(action.number, false);
        return;
    case Op::TerminalModel:
        if (sceneLoader && sceneTransform) {
            sceneLoader->setSource(QUrl(action.text));
            sceneTransform->setScale(action.value.toFloat());
        }
        return;
    case Op::Hook:
        switch (action.number) {
        case ModelPlan::GpsServiceListHook:
            if (hooks.setGpsServiceList)
                hooks.setGpsServiceList(action.text);
            break;
        case ModelPlan::StatusIconBarHook:
            if (hooks.createStatusIconBar)
                hooks.createStatusIconBar();
            break;
        case ModelPlan::NetListFormHook:
            if (hooks.prepareNetListForm)
                hooks.prepareNetListForm(action.value.toInt());
            break;
        }
        return;
    case Op::Warning:
        Prompt::warning(window, action.name, action.text);
        return;
    case Op::FirmwareOffer:
        offerFirmware(plan);
        return;
    case Op::GridRowVisible:
        if (auto *grid = qobject_cast<QGridLayout *>(object(action.name))) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                // Null for an empty cell; a nested layout has an item but no widget, and is left
                // as it is.
                QLayoutItem *item = grid->itemAtPosition(action.number, column);
                if (item && item->widget())
                    item->widget()->setVisible(action.flag);
            }
        }
        return;
    case Op::LayoutVisible:
        if (auto *layout = qobject_cast<QLayout *>(object(action.name))) {
            for (int i = 0; i < layout->count(); ++i) {
                // Reaches only widgets held directly by this layout; spacers and nested layouts
                // give null.
                if (QWidget *held = layout->itemAt(i)->widget())
                    held->setVisible(action.flag);
            }
        }
        return;
    default:
        break;
    }

    QWidget *target = widget(action.name);
    if (!target)
        return;
    switch (action.op) {
    case Op::Visible:
        target->setVisible(action.flag);
        break;
    case Op::Enabled:
        target->setEnabled(action.flag);
        break;
    case Op::PlainText:
        // Texts from the tracker are never taken for rich text.
        if (auto *label = qobject_cast<QLabel *>(target)) {
            label->setTextFormat(Qt::PlainText);
            label->setText(action.text);
        } else {
            // Other widgets take the text through their own property, which has an effect only
            // where the class declares one named text.
            target->setProperty("text", action.text);
        }
        break;
    case Op::ClearItems:
        if (auto *box = qobject_cast<QComboBox *>(target))
            box->clear();
        break;
    case Op::AddItems:
        if (auto *box = qobject_cast<QComboBox *>(target))
            addEntries(box, action.entries);
        break;
    case Op::Property:
        // The action's text is the property's name here. The temporary byte array lives until the
        // call returns, so the raw pointer stays valid.
        target->setProperty(action.text.toUtf8().constData(), action.value);
        break;
    case Op::Height:
        target->setGeometry(target->x(), target->y(), target->width(), action.number);
        break;
    case Op::X:
        target->move(action.number, target->y());
        break;
    // Stacks the target under the named widgets by summing their heights from a top margin of 5:
    // heights 30 and 40 give y = 75. Missing names add nothing. With the flag set, x comes from
    // the first name, if it exists.
    case Op::PlaceBelow: {
        int y = 5;
        int x = target->x();
        for (const QString &name : action.names) {
            if (QWidget *above = widget(name)) {
                y += above->height();
                if (action.flag && name == action.names.first())
                    x = above->x();
            }
        }
        target->move(x, y);
        break;
    }
    case Op::EnableMatching: {
        // The pattern is not anchored, so it matches anywhere in a name unless it says otherwise.
        // Children at any depth are tested, but not the target itself.
        const QRegularExpression pattern(action.text);
        for (QWidget *child : target->findChildren<QWidget *>()) {
            if (pattern.match(child->objectName()).hasMatch())
                child->setEnabled(action.flag);
        }
        break;
    }
    case Op::TableCombos:
        if (auto *table = qobject_cast<QTableWidget *>(target)) {
            // The value is the number of rows wanted and the action's number is the column; a
            // table with fewer rows limits it.
            const int rows = qMin(table->rowCount(), action.value.toInt());
            for (int row = 0; row < rows; ++row) {
                if (auto *box = qobject_cast<QComboBox *>(table->cellWidget(row, action.number))) {
                    // Emptied first, so applying a plan again does not double the entries.
                    box->clear();
                    addEntries(box, action.entries);
                }
            }
        }
        break;
    case Op::TableRowsVisible:
        if (auto *table = qobject_cast<QTableWidget *>(target)) {
            // Rows before the given number keep their state: with number 4 in a table of 10, rows
            // 4 to 9 change.
            for (int row = action.number; row < table->rowCount(); ++row)
                table->setRowHidden(row, !action.flag);
        }
        break;
    case Op::Reparent:
        if (QWidget *parent = widget(action.text); parent && target->parentWidget() != parent) {
            // setParent() hides the widget and moves it to the new parent's origin, so both are
            // saved and put back. isHidden() is asked because isVisible() would also be false
            // while the window itself is not shown yet.
            const QRect geometry = target->geometry();
            const bool shown = !target->isHidden();
            target->setParent(parent);
            target->setGeometry(geometry);
            target->setVisible(shown);
        }
        break;
    default:
        break;
    }
}

void ModelFormApplier::offerFirmware(const ModelPlan &plan)
{
    // Without the hook, 0.0.0 stands in as the newest local version.
    const QString newestLocal = hooks.localLastFirmware ? hooks.localLastFirmware(plan.fwVer)
                                                        : QStringLiteral("0.0.0");
    const FirmwareOffer offer = firmwareOfferFor(newestLocal, plan.lastFwVer);
    QWidget *button = widget(QStringLiteral("updateFwButton"));
    // Turning the button off here also withdraws an offer made by an earlier plan.
    if (!offer.offered) {
        if (button)
            button->setEnabled(false);
        return;
    }
    if (button)
        button->setEnabled(true);
    qDebug() << "Available FW UPDATE!";
    QWidget *top = window->window();
    // In an inactive window the offer shows only as the enabled button, without the bubble and
    // tool tip.
    if (!top->isActiveWindow())
        return;
    // Screen coordinates, 170 in from the right edge and 50 down: a window at (100, 40) and 1200
    // wide gives (1130, 90).
    QWhatsThis::showText(QPoint(top->x() + top->width() - 170, top->y() + 50),
                         ModelSetup::firmwareOfferText(offer.version));
    if (button)
        button->setToolTip(ModelSetup::firmwareOfferToolTip(offer.version));
}
