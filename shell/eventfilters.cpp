/*
 * Event filters that turn events of other widgets into signals, clipboard text, removed list rows
 * or changed button icons, plus a helper that places a table above its buttons. Each filter
 * decides by its return value whether the watched widget still sees the event: handing over to
 * QObject::eventFilter lets it through, true ends it here. The hover watcher takes its icons from
 * a fixed table keyed by the button's object name.
 */
#include "shell/eventfilters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>

// Only listens: the key still reaches the watched widget. A held key repeats its KeyPress, and
// each repeat emits again.
bool KeyUpDownEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up)
            emit scrollUp();
        else if (key == Qt::Key_Down)
            emit scrollDown();
    }
    return QObject::eventFilter(watched, event);
}

int MouseWheelEventFilter::wheelSteps(int angleDelta)
{
    // Qt gives the angle in eighths of a degree, and a usual wheel notch is 15 degrees: 120
    // becomes 15 degrees and one step. Smaller turns are rounded: 60 becomes 8 degrees and still
    // one step, 56 becomes 7 degrees and none.
    const int degrees = static_cast<int>(std::lround(angleDelta / 8.0));
    return static_cast<int>(std::lround(degrees / 15.0));
}

bool MouseWheelEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Only the sign of the steps counts: 240 makes two steps but emits one signal. A purely
    // horizontal or very small turn emits nothing, yet is consumed as well.
    const int steps = wheelSteps(wheel->angleDelta().y());
    if (steps < 0)
        emit scrollDown();
    else if (steps > 0)
        emit scrollUp();
    wheel->accept();
    return true;
}

bool MouseWheelEventFilterCanFilterTypeComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // Consumed so that turning the wheel over a combo box cannot change its selection.
    if (event->type() == QEvent::Wheel)
        return true;
    return QObject::eventFilter(watched, event);
}

bool MouseDoubleClickCopyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // text() is the label's source text, so a rich text label is copied with its markup.
        if (auto *label = qobject_cast<QLabel *>(watched))
            QApplication::clipboard()->setText(label->text());
    }
    return QObject::eventFilter(watched, event);
}

bool LogoMouseClickEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The second of two quick presses arrives as a double click: a press too.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        emit mouseClick();
    return QObject::eventFilter(watched, event);
}

bool ResizeGroupBoxFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends this event after the new geometry is set, so a slot can already read the new size.
    // The watched widget's own resize handling comes later.
    if (event->type() == QEvent::Resize)
        emit resizeGropBox();
    return QObject::eventFilter(watched, event);
}

void layoutTableGroupBox(QWidget *box, QWidget *table, QWidget *buttons)
{
    // In a box of 400 by 300 the table gets 390 by 235 and ends at y 260; the buttons start at
    // 265, which leaves 35 below that line for them. The height is read back from the table, so a
    // minimum height set on it pushes the buttons down too.
    table->setGeometry(10, 25, box->width() - 10, box->height() - 65);
    buttons->setGeometry(buttons->x(), table->height() + 30, buttons->width(), buttons->height());
}

bool DeleteHighlightedItemWhenShiftDelPressedEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Only Shift is tested, so Ctrl+Shift+Delete matches as well.
    if (key->key() != Qt::Key_Delete || !(key->modifiers() & Qt::ShiftModifier))
        return QObject::eventFilter(watched, event);

    QComboBox *combo = qobject_cast<QComboBox *>(watched);
    if (!combo) {
        // Installed on the popup's view: its parent chain leads to the combo box.
        for (QObject *up = watched; up && !combo; up = up->parent())
            combo = qobject_cast<QComboBox *>(up);
    }
    if (!combo)
        return QObject::eventFilter(watched, event);
    // With the popup open the highlighted row is meant, which can differ from the selected one;
    // with it closed, the current item is.
    const bool popupShown = combo->view() && combo->view()->isVisible();
    const int row = popupShown ? combo->view()->currentIndex().row() : combo->currentIndex();
    // -1 means an empty box or no highlighted row; the key then goes on to the widget.
    if (row < 0)
        return QObject::eventFilter(watched, event);
    combo->removeItem(row);
    // Ends the key here, so that an editable box does not also treat Shift+Delete as a cut.
    return true;
}

namespace {

// The connected pair is optional, but must be given as a whole: iconFor() tests connectedNormal
// alone before it uses either of the two.
struct HoverIcons
{
    const char *normal;
    const char *hover;
    const char *connectedNormal = nullptr;
    const char *connectedHover = nullptr;
};

const QHash<QString, HoverIcons> &hoverIcons()
{
    // Built on the first call and returned by reference, so that constFind() and constEnd() in
    // iconFor() refer to the same table.
    static const QHash<QString, HoverIcons> icons = {
        {QStringLiteral("openFileButton"), {":/pict/svg/open.svg", ":/pict/svg/open_light.svg"}},
        {QStringLiteral("saveFileButton"), {":/pict/svg/save.svg", ":/pict/svg/save_light.svg"}},
        {QStringLiteral("readConfigButton"), {":/pict/svg/terminal_read.svg", ":/pict/svg/terminal_read_light.svg"}},
        {QStringLiteral("writeConfigButton"), {":/pict/svg/terminal_write.svg", ":/pict/svg/terminal_write_light.svg"}},
        {QStringLiteral("refreshButton"), {":/pict/svg/refresh.svg", ":/pict/svg/refresh_light.svg"}},
        {QStringLiteral("restartButton"), {":/pict/svg/restart_dark.svg", ":/pict/svg/restart_light.svg"}},
        {QStringLiteral("eraseMemButton"), {":/pict/svg/clean_memory_dark.svg", ":/pict/svg/clean_memory_light.svg"}},
        {QStringLiteral("updateFwButton"), {":/pict/svg/update_firmware_dark.svg", ":/pict/svg/update_firmware_light.svg"}},
        {QStringLiteral("remCfgButton"),
         {":/pict/svg/remoteconfig.svg", ":/pict/svg/remoteconfig_light.svg",
          ":/pict/svg/remoteconfig_connected.svg", ":/pict/svg/remoteconfig_connected.svg"}},
        {QStringLiteral("btCfgButton"),
         {":/pict/svg/bluetooth.svg", ":/pict/svg/bluetooth_light.svg",
          ":/pict/svg/bluetooth_connected.svg", ":/pict/svg/bluetooth_connected_light.svg"}},
        {QStringLiteral("extraSendButton"), {":/pict/svg/extra_send_dark.svg", ":/pict/svg/extra_send_light.svg"}},
        {QStringLiteral("pawnEditorButton"), {":/pict/svg/script_editor.svg", ":/pict/svg/script_editor_light.svg"}},
        {QStringLiteral("statusCalcButton"), {":/pict/svg/calculator.svg", ":/pict/svg/calculator_light.svg"}},
        {QStringLiteral("canSchematicButton"), {":/pict/svg/can_base.svg", ":/pict/svg/can_base_lite.svg"}},
        {QStringLiteral("checkUpdatesButton"), {":/pict/svg/updates.svg", ":/pict/svg/updates_light.svg"}},
        {QStringLiteral("helpButton"), {":/pict/svg/help.svg", ":/pict/svg/help_light.svg"}},
        {QStringLiteral("aboutButton"), {":/pict/svg/information.svg", ":/pict/svg/information_light.svg"}},
    };
    return icons;
}

} // namespace

QString ToolButtonHoverWatcher::iconFor(const QString &buttonName, bool hovered, bool connected)
{
    const auto found = hoverIcons().constFind(buttonName);
    // An unknown name gives an empty string, on which the filter leaves the button's icon alone.
    if (found == hoverIcons().constEnd())
        return QString();
    const HoverIcons &icons = found.value();
    // A connected button without icons of its own for that state falls through to the ordinary
    // pair.
    if (connected && icons.connectedNormal)
        return QLatin1String(hovered ? icons.connectedHover : icons.connectedNormal);
    return QLatin1String(hovered ? icons.hover : icons.normal);
}

bool ToolButtonHoverWatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    const bool leave = event->type() == QEvent::Leave;
    const bool enter = event->type() == QEvent::Enter;
    if (!button || !(leave || enter))
        return QObject::eventFilter(watched, event);
    // Only entering is skipped for a disabled button. Leaving is still handled, so a button
    // disabled under the cursor gets its normal icon back.
    if (enter && !button->isEnabled())
        return QObject::eventFilter(watched, event);

    const QString name = button->objectName();
    // This button has no entry in the icon table; hovering changes its cursor only.
    if (name == QLatin1String("logo_button")) {
        button->setCursor(enter ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return true;
    }
    // The Bluetooth button keeps its icon while it is disabled (a search runs).
    if (leave && name == QLatin1String("btCfgButton") && !button->isEnabled())
        return true;
    // isConnected is a property set on the button; where it is absent, toBool() gives false and
    // the ordinary icons apply.
    const QString icon = iconFor(name, enter, button->property("isConnected").toBool());
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    // The button itself does not receive the enter or leave event, even when no icon was found.
    return true;
}
