/*
 * Ties the input mode boxes, the per-input fields and the output controls to the configuration
 * form. Change hooks act when a group is rebuilt from its widgets, fill hooks when a group's
 * values are put on the page. For the modes, modeBoxes() takes a snapshot of the combo boxes,
 * InputModes works out a result from it, and apply() puts that result back on the widgets;
 * rebuildModes() and fillModes() both take this path. The other groups are served by lambdas that
 * build widget names from the number at the end of the group's name.
 */
#include "config/hooks_io.h"

#include "config/configform.h"
#include "config/formbinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

using PageHooks::find;

// Shared by the fill hook, the lookup of read values and the store, so that all of them address
// the same group.
const QString kModes = QStringLiteral("inputs_mode");

// The pattern holds one %1 that takes the number: "in%1comboBox" with 3 gives "in3comboBox".
QString name(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

// For an index cut out of a group key. It goes in as text, so an odd suffix finds no widget
// instead of turning into input 0.
QString name(const char *pattern, const QString &index)
{
    return QString::fromLatin1(pattern).arg(index);
}

void enable(const QWidget *root, const QString &widget, bool on)
{
    // A field the page does not have is passed over, so callers can name the fields of any input
    // without checking first.
    if (QWidget *w = find<QWidget>(root, widget))
        w->setEnabled(on);
}

// A field of a rebuilt group's key/value list; empty when it is not there.
QString valueIn(const QStringList &keyValues, const QString &field)
{
    // Steps by two so that only field names are compared; a value that happens to equal the field
    // name cannot match. The bound leaves out a last name that has no value.
    for (int i = 0; i + 1 < keyValues.size(); i += 2) {
        if (keyValues.at(i) == field)
            return keyValues.at(i + 1);
    }
    // Through toInt() this reads as 0, so for the scenario hook a missing field is not the -1 that
    // stands for no scenario.
    return QString();
}

} // namespace

// The grid is looked up here and nowhere else, so the page's layout has to exist before this
// object is made. Without it showHeadings() does nothing.
IoPageHooks::IoPageHooks(QWidget *root, ConfigForm &form, PageServices services)
    : root(root), form(form), services(std::move(services)),
      inputsGrid(root->findChild<QGridLayout *>(QStringLiteral("inputsGridLayout")))
{
}

// The hooks left on the form capture this object, so it must live as long as the form can still
// run them.
void IoPageHooks::install()
{
    ConfigForm::ChangeHooks modes;
    // Number 12 hands the whole group to rebuildModes(), which also stores it, because a choice in
    // one box can change its partner's.
    modes.rebuild = [this] { rebuildModes(); };
    form.setChangeHooks(12, modes);

    // Debounce times and fuel ranges: the inputs the model has, and only
    // while the tracker reported them (their fields are shown).
    const auto inputsOnly = [this](const char *prefix) {
        ConfigForm::ChangeHooks hooks;
        hooks.wholeGroupOnly = true;
        const QString start = QLatin1String(prefix);
        // The count is asked for on each run, so a change of model needs no new hooks. With 4
        // inputs, bounce_in3 is rebuilt and bounce_in4 is skipped.
        hooks.skip = [this, start](const QString &group) {
            return PageHooks::indexOf(group, start) >= services.inputs();
        };
        return hooks;
    };
    form.setChangeHooks(122, inputsOnly("bounce_in"));
    form.setChangeHooks(67, inputsOnly("iofuellim"));

    // Scenarios: the outputs the model has; a parameter only for a scenario.
    ConfigForm::ChangeHooks scenarios;
    scenarios.skip = [this](const QString &group) {
        return PageHooks::indexOf(group, QStringLiteral("out_scenario_")) >= services.outputs();
    };
    // Reads the scenario from the rebuilt list rather than the box, so the parameter follows what
    // the group holds: "-1" disables the line, "0" or "3" enables it when the output has a
    // scenario box.
    scenarios.after = [this](const QString &group, const GroupRebuild &rebuild) {
        const int n = PageHooks::indexOf(group, QStringLiteral("out_scenario_"));
        const bool hasScenario = find<QComboBox>(root, name("out%1ScenarioComboBox", n));
        const QString scenario = valueIn(rebuild.keyValues, QStringLiteral("scenario"));
        enable(root, name("out%1ScenarioParamLineEdit", n), hasScenario && scenario.toInt() != -1);
    };
    form.setChangeHooks(144, scenarios);

    form.addFillHook({kModes, false, [this](const QString &, const QJsonObject &values) { fillModes(values); }});
    // The fields of an input appear with its group.
    const auto showing = [this](const QString &prefix, QStringList patterns) {
        return ConfigForm::FillHook{prefix, true, [this, prefix, patterns](const QString &key, const QJsonObject &) {
            // What follows the prefix is the input: "input_limits_2" gives "2", and "in%1Log0Line"
            // becomes "in2Log0Line".
            const QString index = key.mid(prefix.size());
            for (const QString &pattern : patterns)
                PageHooks::setShown(root, {pattern.arg(index)}, true);
        }};
    };
    form.addFillHook(showing(QStringLiteral("input_limits_"), {QStringLiteral("in%1Log0Line"),
                                                               QStringLiteral("in%1Log1Line")}));
    form.addFillHook(showing(QStringLiteral("bounce_in"), {QStringLiteral("in%1BounceLineEdit")}));
    form.addFillHook(showing(QStringLiteral("iofuellim"), {QStringLiteral("ioFuel%1minLine"),
                                                           QStringLiteral("ioFuel%1maxLine")}));
    form.addFillHook({QStringLiteral("out_scenario_"), true, [this](const QString &key, const QJsonObject &values) {
        const QString index = key.mid(QStringLiteral("out_scenario_").size());
        const auto *scenario = find<QComboBox>(root, name("out%1ScenarioComboBox", index));
        // A group without the field counts as having a scenario, since an empty text reads as 0.
        const bool set = values.value(QStringLiteral("scenario")).toString().toInt() != -1;
        // The scenario box has to be usable too: scenario "2" on an output whose box is disabled
        // leaves the parameter disabled.
        enable(root, name("out%1ScenarioParamLineEdit", index), set && scenario && scenario->isEnabled());
    }});
    // The outputs' states as the tracker reports them ("digital_output" alone is output 0).
    const auto showOutput = [this](const QString &key, const QJsonObject &values) {
        // "digital_output1" leaves "1" and so sets output1CheckBox.
        const QString rest = key.mid(QStringLiteral("digital_output").size());
        if (auto *box = find<QCheckBox>(root, name("output%1CheckBox", rest.isEmpty() ? QStringLiteral("0") : rest)))
            box->setChecked(values.value(QStringLiteral("param")).toString() == QLatin1String("1"));
    };
    form.addFillHook({QStringLiteral("digital_output"), false, showOutput});
    form.addFillHook({QStringLiteral("digital_output"), true, showOutput});

    // The output boxes are live controls: a click switches the output on the
    // tracker at once (the device actions) and is no edit of the configuration.
    form.addFillEndHook([this] { showHeadings(); });
}

// The result has one entry for each possible input, in order, so a position is an input number
// even when some boxes are not on the page.
QVector<InputModes::Input> IoPageHooks::modeBoxes() const
{
    QVector<InputModes::Input> inputs(InputModes::InputCount);
    for (int k = 0; k < InputModes::InputCount; ++k) {
        const auto *box = find<QComboBox>(root, name("in%1comboBox", k));
        if (!box)
            continue;
        InputModes::Input &input = inputs[k];
        input.present = true;
        // One mode per row in the order of the list, so that the current index and the row numbers
        // in a view mean the same rows.
        for (int i = 0; i < box->count(); ++i)
            input.items << InputModes::fromData(box->itemData(i));
        input.current = box->currentIndex();
        input.enabled = box->isEnabled();
        // The value the fill brought, as long as the box still shows it.
        input.kept = form.binding().kept(box->objectName());
    }
    return inputs;
}

void IoPageHooks::apply(const QVector<InputModes::InputView> &views)
{
    // The former state is put back at the end rather than simply switched on: fillModes() also
    // runs with tracking off, and it tests the state again after this call.
    const bool tracking = form.tracking();
    form.setTracking(false);
    for (int k = 0; k < views.size(); ++k) {
        auto *box = find<QComboBox>(root, name("in%1comboBox", k));
        if (!box)
            continue;
        const InputModes::InputView &view = views.at(k);
        // Rows are hidden, not removed, so row numbers and the entries' data stay as they were. A
        // popup that is no list view keeps all its rows visible.
        if (auto *list = qobject_cast<QListView *>(box->view())) {
            for (auto row = view.listRows.constBegin(); row != view.listRows.constEnd(); ++row)
                list->setRowHidden(row.key(), !row.value());
        }
        box->setCurrentIndex(view.current);
        box->setEnabled(view.enabled);
        // Without fieldsSet the view says nothing about the line edits, and they stay as they are.
        if (!view.fieldsSet)
            continue;
        enable(root, name("in%1Log0Line", k), view.logLevels);
        enable(root, name("in%1Log1Line", k), view.logLevels);
        enable(root, name("ioFuel%1minLine", k), view.fuelRange);
        enable(root, name("ioFuel%1maxLine", k), view.fuelRange);
        enable(root, name("in%1BounceLineEdit", k), view.bounce);
    }
    form.setTracking(tracking);
}

void IoPageHooks::rebuildModes()
{
    qDebug().noquote() << "Inpust mode changed";
    // The boxes are read before apply() touches them, so the result is worked out from what the
    // user chose. The lambda supplies the values as read, to compare with.
    const InputModes::Change change = InputModes::change(modeBoxes(), services.inputs(), [this](const QString &field) {
        return form.document().readValue(kModes, field);
    });
    apply(change.inputs);
    for (int k = 0; k < change.inputs.size(); ++k)
        FormBinding::markWidget(find<QComboBox>(root, name("in%1comboBox", k)), change.inputs.at(k).mark);
    form.storeGroup(kModes, change.keyValues, change.changed);
}

// Puts the modes of a tracker or a file on the page. The snapshot is taken before apply() and
// serves the loop below as well, which needs each box's presence and its list of modes.
void IoPageHooks::fillModes(const QJsonObject &group)
{
    const QVector<InputModes::Input> boxes = modeBoxes();
    const InputModes::Fill fill = InputModes::fill(boxes, group);
    apply(fill.inputs);
    for (int k = 0; k < boxes.size(); ++k) {
        // Records the mode the group asked for, after apply() has selected the entry that stands
        // for it, so that a later kept() can answer for the box.
        if (boxes.at(k).present)
            form.binding().rememberShown(name("in%1comboBox", k), InputModes::wantedMode(k, group, boxes.at(k).items));
    }
    for (int k : fill.statusHidden)
        PageHooks::setShown(root, {name("in%1NameLabel", k), name("input%1", k)}, false);
    for (int output : fill.outputsTaken)
        takeOverOutput(output);
    // These labels lose their text as well, while those in statusHidden are only hidden.
    for (int k : fill.statusCleared) {
        for (const QString &label : {name("in%1NameLabel", k), name("input%1", k)}) {
            if (auto *shown = find<QLabel>(root, label)) {
                shown->clear();
                shown->hide();
            }
        }
    }
    // A file shown while a tracker is connected: its modes are tracked as edits.
    if (form.tracking())
        rebuildModes();
}

// The input's line works as this output: its controls become usable.
void IoPageHooks::takeOverOutput(int output)
{
    // Only ever enables; nothing here takes an output back when its input changes to another mode.
    if (auto *box = find<QCheckBox>(root, name("output%1CheckBox", output))) {
        box->setEnabled(true);
        qDebug().noquote() << QStringLiteral("OUT CHECKBOX ENABLED: %1/C:12").arg(output);
    }
    // The out_scenario_ fill hook tests whether this box is enabled, so a scenario group filled
    // after the modes finds the output usable and then sets the parameter by its scenario.
    enable(root, name("out%1ScenarioComboBox", output), true);
    enable(root, name("out%1ScenarioParamLineEdit", output), true);
}

// A column of the input table has its heading while any of its cells is shown.
void IoPageHooks::showHeadings()
{
    QGridLayout *grid = inputsGrid;
    if (!grid)
        return;
    // Row 0 holds the headings and the cells start at row 1. A column with no widget in row 0 is
    // left alone.
    for (int column = 0; column < grid->columnCount(); ++column) {
        QLayoutItem *heading = grid->itemAtPosition(0, column);
        if (!heading || !heading->widget())
            continue;
        bool anyShown = false;
        for (int row = 1; row < grid->rowCount() && !anyShown; ++row) {
            QLayoutItem *cell = grid->itemAtPosition(row, column);
            // isHidden() rather than !isVisible(): a cell on a page that is not open is not
            // visible either, and every heading would vanish when the form is filled in the
            // background.
            anyShown = cell && cell->widget() && !cell->widget()->isHidden();
        }
        heading->widget()->setVisible(anyShown);
    }
}
