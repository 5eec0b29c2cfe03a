/*
 * Ties the rows of the binding table to the form's real widgets. The constructor and bind() find
 * the widgets and connect their signals, which end in raise(); that emits, queues or drops a
 * change according to the tracking and deferring flags. In the other direction show() sets the
 * widgets and rememberFilled() then records each field's text with what its widget made of it.
 * From that pair kept() tells whether a widget still shows its fill. A text the widget cannot show
 * in full is held, with a frame and a tool tip of its own that the marking methods preserve while
 * the widget is untouched.
 */
#include "config/formbinding.h"

#include "shell/formstyles.h"
#include "shell/widgetindex.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

using C = BindingRow::WidgetClass;

// qobject_cast accepts derived classes, so a subclass of the expected widget passes as well.
bool hasClass(QWidget *widget, C cls)
{
    switch (cls) {
    case C::LineEdit: return qobject_cast<QLineEdit *>(widget);
    case C::CheckBox: return qobject_cast<QCheckBox *>(widget);
    case C::ComboBox: return qobject_cast<QComboBox *>(widget);
    case C::TimeEdit: return qobject_cast<QTimeEdit *>(widget);
    case C::SpinBox: return qobject_cast<QSpinBox *>(widget);
    case C::Slider: return qobject_cast<QSlider *>(widget);
    }
    return false;
}

// Members that do not belong to the widget's class keep their defaults, which lets sameValue()
// compare all of them for every class. Labels are read here, but setValue() does not write them.
WidgetValue valueOf(QWidget *widget)
{
    WidgetValue value;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        value.text = edit->text();
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        value.checked = box->isChecked();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        value.index = combo->currentIndex();
        if (value.index >= 0) {
            value.text = combo->itemText(value.index);
            value.data = combo->itemData(value.index);
        }
    } else if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        // Counts from midnight, so 01:01 gives 3660; setValue() adds the seconds back to midnight.
        value.number = QTime(0, 0).secsTo(time->time());
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        value.number = spin->value();
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        value.number = slider->value();
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        value.text = label->text();
    }
    return value;
}

// These setters fire the widgets' change signals just as the user's input does, so the changes
// reach raise() and go out unless tracking is off.
void setValue(QWidget *widget, const WidgetValue &value)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(value.text);
    else if (auto *box = qobject_cast<QCheckBox *>(widget))
        box->setChecked(value.checked);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(value.index);
    else if (auto *time = qobject_cast<QTimeEdit *>(widget))
        time->setTime(QTime(0, 0).addSecs(value.number));
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.number);
    else if (auto *slider = qobject_cast<QSlider *>(widget))
        slider->setValue(value.number);
}

bool sameValue(const WidgetValue &a, const WidgetValue &b)
{
    return a.text == b.text && a.checked == b.checked && a.index == b.index && a.data == b.data
           && a.number == b.number;
}

QList<ComboItem> entriesOf(QWidget *widget)
{
    QList<ComboItem> entries;
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            entries.append({combo->itemText(i), combo->itemData(i)});
    }
    return entries;
}

// Widgets inside a table cell carry the borderless cell styles.
bool inTableCell(QWidget *widget)
{
    // Starts at the parent, so a widget that is an item view itself does not count as a cell.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

const char *markStyle(QWidget *widget, bool edited)
{
    using namespace FormStyles;
    const bool cell = inTableCell(widget);
    if (qobject_cast<QLineEdit *>(widget))
        return cell ? (edited ? cellChanged : cellNormal) : (edited ? editError : lineEditNormal);
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // Checked and unchecked boxes take different sheets, so the state has to be set before the
        // mark is applied, as reset() does.
        if (box->isChecked())
            return edited ? checkBoxChecked : checkBoxCheckedNormal;
        return edited ? checkBoxUncheckedEdit : checkBoxNormal;
    }
    if (qobject_cast<QComboBox *>(widget))
        return cell ? (edited ? comboBoxCellChanged : comboBoxCellNormal) : (edited ? comboBoxChanged : comboBoxNormal);
    // Time edits and spin boxes are marked as line edits; sliders never.
    if (qobject_cast<QAbstractSpinBox *>(widget))
        return edited ? editError : lineEditNormal;
    // No style: applyMark() then leaves the widget's sheet alone, as for sliders and labels.
    return nullptr;
}

void applyMark(QWidget *widget, bool edited)
{
    if (const char *style = markStyle(widget, edited))
        FormStyles::apply(widget, style);
}

// A widget that holds a value it cannot show: a dashed frame in the marking colour.
void applyHeldMark(QWidget *widget)
{
    // The class name as selector keeps the border off child widgets of other classes.
    const QString sheet = QStringLiteral("%1 { border: 1px dashed rgb(255, 84, 0); }")
                              .arg(QLatin1String(widget->metaObject()->className()));
    // Setting a sheet makes Qt style the widget anew, so an equal one is not set again.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// The optional keeps a text that is no number apart from a real 0.
std::optional<qlonglong> wholeNumber(const QString &text)
{
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(number) : std::nullopt;
}

} // namespace

// Walks the table once and binds the rows whose widget exists and has the expected class; the
// others are skipped without a message. The table is kept by reference and must outlive this
// object.
FormBinding::FormBinding(QWidget *root, BindingTable &table, QObject *parent)
    : QObject(parent), m_root(root), m_table(table)
{
    const WidgetIndex &index = WidgetIndex::of(m_root);
    for (const BindingRow &row : m_table.rows()) {
        // A row without a number is still of use when it binds a field, since its widget can be
        // filled and read.
        if (!row.inForm || (row.number <= 0 && !row.bindsField()))
            continue;
        QWidget *widget = index.find(row.widget);
        if (!widget || !hasClass(widget, row.widgetClass))
            continue;
        if (row.number > 0)
            connectRow(row, widget);
        else
            m_widgets.insert(row.widget, widget); // shows a field the user does not edit here
    }
}

// Adds a row after construction. The row enters the table even when the widget is missing or of
// another class; only the connection is left out then.
void FormBinding::bind(const BindingRow &row, QWidget *widget)
{
    m_table.add(row);
    // A widget already registered under this name is not connected again, or each of its changes
    // would be raised twice.
    if (!widget || !hasClass(widget, row.widgetClass) || m_widgets.value(row.widget) == widget)
        return;
    // A row without a number is connected as well if it has its own group; its changes then go out
    // by group name.
    if (row.number > 0 || row.ownGroup)
        connectRow(row, widget);
    else
        m_widgets.insert(row.widget, widget); // shows a field the user does not edit here
}

void FormBinding::connectRow(const BindingRow &row, QWidget *widget)
{
    m_widgets.insert(row.widget, widget);
    const int number = row.number;
    // The group is filled in only for rows without a number, because raise() prefers the number
    // when there is one.
    const QString group = row.number > 0 ? QString() : row.group;
    // Number and group are captured by value, so the connection does not depend on the row
    // afterwards.
    const auto raise = [this, number, group] { this->raise(number, group); };
    using S = BindingRow::Signal;
    // The signal has to fit the widget's class: a pair without a branch here connects nothing, and
    // the widget's changes go unnoticed.
    switch (row.signal) {
    case S::TextChanged:
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            connect(edit, &QLineEdit::textChanged, this, raise);
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            connect(spin, &QSpinBox::textChanged, this, raise);
        break;
    case S::Toggled:
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            connect(box, &QCheckBox::toggled, this, raise);
        break;
    case S::StateChanged:
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            connect(box, &QCheckBox::stateChanged, this, raise);
        break;
    case S::CurrentIndexChanged:
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, raise);
        break;
    case S::DateTimeChanged:
        if (auto *time = qobject_cast<QDateTimeEdit *>(widget))
            connect(time, &QDateTimeEdit::dateTimeChanged, this, raise);
        break;
    case S::ValueChanged:
        if (auto *slider = qobject_cast<QSlider *>(widget))
            connect(slider, &QSlider::valueChanged, this, raise);
        break;
    }
    if (row.validated) {
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // Tracking is tested when the signal arrives, not when it is connected, so one
            // connection serves both states.
            connect(edit, &QLineEdit::editingFinished, this, [this, number] {
                if (m_tracking)
                    emit editFinished(number);
            });
            // A text its validator does not take yet (an emptied number)
            // ends no editing for Qt, but the user has left the field all
            // the same: its check runs then too.
            m_leftNumbers.insert(edit, number);
            edit->installEventFilter(this);
        }
    }
}

// Covers the case where a line edit loses the focus with a text its validator does not accept.
// With an acceptable text Qt emits editingFinished itself, so the test of hasAcceptableInput()
// keeps the check from running twice. The event is passed on to the base class, so the edit still
// handles it.
bool FormBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && m_tracking) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && !edit->hasAcceptableInput() && m_leftNumbers.contains(edit))
            emit editFinished(m_leftNumbers.value(edit));
    }
    return QObject::eventFilter(watched, event);
}

void FormBinding::raise(int number, const QString &group)
{
    // Tested before deferring, so a change made while tracking is off is lost and not queued for
    // later.
    if (!m_tracking)
        return;
    if (m_deferring) {
        const QPair<int, QString> change(number, group);
        // A repeated change keeps its first place: 5, 7, 5 is replayed as 5, 7.
        if (!m_deferred.contains(change))
            m_deferred.append(change);
        return;
    }
    if (number > 0)
        emit changed(number);
    else
        emit groupChanged(group);
}

void FormBinding::setDeferring(bool on)
{
    // Cleared before the replay below; with the flag still set, raise() would put the changes back
    // into the queue.
    m_deferring = on;
    if (on)
        return;
    // The list is taken out first, so slots that cause further changes during the replay do not
    // alter the list being walked. If tracking is off by now, raise() drops the changes.
    const auto deferred = std::exchange(m_deferred, {});
    for (const auto &change : deferred)
        raise(change.first, change.second);
}

// Returns one entry per row of the group, in row order and also for rows without a widget. show()
// and mark() take values and marks by the same positions, so entries must not be removed or
// reordered in between.
QVector<BoundWidget> FormBinding::boundWidgets(const QString &group, bool shownOnly) const
{
    QVector<BoundWidget> widgets;
    for (const BindingRow *row : m_table.fieldRows(group)) {
        BoundWidget bound;
        bound.row = row;
        QWidget *widget = m_widgets.value(row->widget);
        // With shownOnly a hidden widget counts as not present, yet its value and entries are
        // still filled in below.
        bound.present = widget && !(shownOnly && widget->isHidden());
        if (widget) {
            bound.value = valueOf(widget);
            bound.entries = entriesOf(widget);
            const auto filled = m_filled.constFind(row->widget);
            if (filled != m_filled.constEnd()) {
                bound.filled = filled->text;
                // True while the widget's value equals the one recorded right after the fill, even
                // if it was changed and changed back in between.
                bound.showsFilled = sameValue(filled->shown, bound.value);
            }
        }
        widgets.append(bound);
    }
    return widgets;
}

void FormBinding::show(const QVector<BoundWidget> &widgets, const QVector<WidgetValue> &values)
{
    // Pairs values and widgets by position and stops at the shorter list.
    for (int i = 0; i < widgets.size() && i < values.size(); ++i) {
        if (QWidget *widget = m_widgets.value(widgets.at(i).row->widget))
            setValue(widget, values.at(i));
    }
}

// Has to run after show(): it records what the widget made of the text, and earlier it would
// record the value from before the fill. A field missing from the values counts as empty.
void FormBinding::rememberFilled(const QString &group, const QJsonObject &values)
{
    for (const BindingRow *row : m_table.fieldRows(group)) {
        QWidget *widget = m_widgets.value(row->widget);
        if (!widget)
            continue;
        const QString text = values.value(row->field).toString();
        m_filled.insert(row->widget, {text, valueOf(widget)});
        // An empty text is not held, even where the widget reads back as something else, such as
        // "0" for an unchecked box.
        if (!text.isEmpty() && !showsWhole(*row, widget, text))
            markHeld(row->widget, widget, text);
        else
            unmarkHeld(row->widget);
    }
}

bool FormBinding::showsWhole(const BindingRow &row, QWidget *widget, const QString &text)
{
    const WidgetValue value = valueOf(widget);
    switch (row.kind) {
    case FieldKind::None:
    case FieldKind::MaskBit:
        return true; // a mask keeps the bits no box shows
    case FieldKind::DaysPlusTime: {
        // Each widget its share: the days, or the time of day.
        const std::optional<qlonglong> seconds = wholeNumber(text);
        // Printing the number back must give the same text: "007" would come back from the widgets
        // as "7", so it does not count as shown whole.
        if (!seconds || *seconds < 0 || QString::number(*seconds) != text)
            return false;
        // For 90061 the days widget must show 1 and the time widget 3661.
        return value.number == (row.arg == 0 ? *seconds / 86400 : *seconds % 86400);
    }
    // A Seconds field of "90000" is shown as 3600 and reads back as "3600", so it is held.
    default:
        // What the widget shows, read back by its kind, is the text itself.
        return FieldKinds::read({{row.use(), value}}) == text;
    }
}

QStringList FormBinding::heldNotShown() const
{
    QStringList held = m_heldToolTips.keys();
    // Sorted, so the result does not depend on the order of the container's keys.
    held.sort();
    return held;
}

void FormBinding::markHeld(const QString &widget, QWidget *shown, const QString &text)
{
    // The widget's own tool tip is saved only the first time. On a second fill it already shows a
    // held text, which must not replace the saved one.
    if (!m_heldToolTips.contains(widget))
        m_heldToolTips.insert(widget, shown->toolTip());
    applyHeldMark(shown); // first: a style change may set the tool tip of its own
    shown->setToolTip(text);
}

// Gives back the tool tip only. The dashed frame stays until applyMark() sets another sheet, as
// mark() and reset() have it do right afterwards.
void FormBinding::unmarkHeld(const QString &widget)
{
    const auto held = m_heldToolTips.find(widget);
    if (held == m_heldToolTips.end())
        return;
    if (QWidget *shown = m_widgets.value(widget))
        shown->setToolTip(held.value());
    m_heldToolTips.erase(held);
}

// Records a text for a single widget without testing whether it is shown whole, so the held state
// is left as it is.
void FormBinding::rememberShown(const QString &widget, const QString &text)
{
    QWidget *shown = m_widgets.value(widget);
    if (!shown) {
        // A widget no row binds (a label a page sets from its group).
        shown = m_root->findChild<QWidget *>(widget);
        if (!shown)
            return;
        // Registered under its name, so that kept() finds it and the next call needs no search.
        m_widgets.insert(widget, shown);
    }
    m_filled.insert(widget, {text, valueOf(shown)});
}

// Returns the text the widget was filled from while its value is unchanged. A combo box without an
// entry for the text shows no selection, and this still gives the original text until the user
// picks an entry. It gives nothing for a widget that is unknown or was not filled.
std::optional<QString> FormBinding::kept(const QString &widget) const
{
    const auto filled = m_filled.constFind(widget);
    QWidget *shown = m_widgets.value(widget);
    if (filled == m_filled.constEnd() || !shown || !sameValue(filled->shown, valueOf(shown)))
        return std::nullopt;
    return filled->text;
}

void FormBinding::mark(const QVector<BoundWidget> &widgets, const QVector<WidgetMark> &marks)
{
    for (int i = 0; i < widgets.size() && i < marks.size(); ++i) {
        if (marks.at(i) == WidgetMark::Keep)
            continue;
        const QString &name = widgets.at(i).row->widget;
        QWidget *widget = m_widgets.value(name);
        if (!widget)
            continue;
        // A held value stays marked as held while the widget still shows what the fill gave it.
        const bool held = m_heldToolTips.contains(name);
        // The user has changed the widget, so the held text no longer applies and the original
        // tool tip returns.
        if (held && !kept(name))
            unmarkHeld(name);
        // The flag was read before unmarkHeld(), so kept() is asked again here. An Edited mark
        // takes precedence over the held frame.
        if (held && kept(name) && marks.at(i) == WidgetMark::Normal) {
            applyHeldMark(widget);
            widget->setToolTip(*kept(name));
        } else
            applyMark(widget, marks.at(i) == WidgetMark::Edited);
    }
}

// The choice mark() makes for a Normal mark, for one widget given by name: the held frame while
// the fill is still shown, else the normal style.
void FormBinding::showUnedited(const QString &name)
{
    QWidget *widget = m_widgets.value(name);
    if (!widget)
        return;
    const std::optional<QString> held = m_heldToolTips.contains(name) ? kept(name) : std::nullopt;
    if (held) {
        applyHeldMark(widget);
        widget->setToolTip(*held);
    } else {
        applyMark(widget, false);
    }
}

// Works on the widget alone and does not look at the held state, so a held frame would be
// replaced.
void FormBinding::markWidget(QWidget *widget, WidgetMark mark)
{
    if (widget && mark != WidgetMark::Keep)
        applyMark(widget, mark == WidgetMark::Edited);
}

void FormBinding::reset()
{
    // The keys are copied because unmarkHeld() removes entries from the container.
    const QStringList held = m_heldToolTips.keys();
    for (const QString &name : held)
        unmarkHeld(name);
    // From here on kept() returns nothing until the next fill.
    m_filled.clear();
    for (auto it = m_widgets.constBegin(); it != m_widgets.constEnd(); ++it) {
        QWidget *widget = it.value();
        if (!widget)
            continue;
        // Line edits and check boxes are emptied; combo boxes, time edits, spin boxes and sliders
        // keep their values and get only the normal style. Both setters fire change signals, which
        // raise() drops if tracking is off.
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(QString()); // not clear(): emptied here, not typed empty by the user
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            box->setChecked(false);
        applyMark(widget, false);
    }
}

// Gathers the line edits whose rows carry this number, in the form EditRules::check() takes.
// isHidden() leaves out edits that were hidden themselves, not those on a page that is not the
// current one.
QHash<QString, QString> FormBinding::shownTexts(int number) const
{
    QHash<QString, QString> texts;
    for (const BindingRow &row : m_table.rows()) {
        if (row.number != number)
            continue;
        auto *edit = qobject_cast<QLineEdit *>(m_widgets.value(row.widget));
        if (edit && !edit->isHidden())
            texts.insert(row.widget, edit->text());
    }
    return texts;
}

// Raises a change through textChanged, but setText() does not emit editingFinished, so putting a
// correction in does not itself start another check. An unknown name or another class of widget is
// ignored.
void FormBinding::setText(const QString &lineEdit, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(m_widgets.value(lineEdit)))
        edit->setText(text);
}
