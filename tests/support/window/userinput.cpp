/*
 * Turns user actions into mouse and key events sent to real widgets. Most helpers go through
 * bringToScreen(), directly or by way of focus(), so the pages around a widget are switched and
 * its window is active before input is sent. Toolbar, menu bar and context menu actions are judged
 * by a spy on triggered(), not by the input having been sent. The waits run the event loop, so
 * program code can run in the middle of a helper.
 */
#include "userinput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <optional>

namespace UserInput {

namespace {

// The keys down the open menu until `action` is the active entry, then
// Return (which opens a submenu's entry). Escape when the keys cannot
// reach it.
bool chooseInMenu(QMenu *menu, QAction *action)
{
    // The bound ends the walk when the entry never becomes active, as with a disabled one. With 3
    // actions, steps runs from 0 to 3, so at most 4 Down presses are sent.
    for (int steps = 0; menu->activeAction() != action && steps <= menu->actions().size(); ++steps)
        QTest::keyClick(menu, Qt::Key_Down);
    if (menu->activeAction() != action) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return false;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

// The menu opened the way the user opens it: its entry in the menu bar
// clicked, or chosen in the parent menu opened first.
bool openMenu(QMenu *menu)
{
    // An open menu is left alone, since another click on its title would close it.
    if (menu->isVisible())
        return true;
    for (QWidget *owner : menu->menuAction()->associatedWidgets()) {
        if (auto *bar = qobject_cast<QMenuBar *>(owner)) {
            if (bringToScreen(bar))
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        } else if (auto *parent = qobject_cast<QMenu *>(owner)) {
            // The recursion climbs until a visible menu or the menu bar is reached; on the way
            // back, Return on each submenu's entry opens the next level.
            if (openMenu(parent))
                chooseInMenu(parent, menu->menuAction());
        }
        // Each owner gets up to 2 seconds to show the menu before the next one is tried.
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
            return true;
    }
    return false;
}

} // namespace

bool bringToScreen(QWidget *widget)
{
    if (!widget)
        return false;
    // Every page and tab on the way up is the one shown.
    for (QWidget *child = widget, *parent = widget->parentWidget(); parent;
         child = parent, parent = parent->parentWidget()) {
        // Only a direct page of the stack is switched to; other children fail the indexOf() test.
        if (auto *stack = qobject_cast<QStackedWidget *>(parent)) {
            if (stack->indexOf(child) >= 0)
                stack->setCurrentWidget(child);
        }
        // QTabWidget keeps its pages in an inner stacked widget, so seen from a page the tab
        // widget is the grandparent, not the parent.
        if (auto *tabs = qobject_cast<QTabWidget *>(parent->parentWidget())) {
            if (tabs->indexOf(child) >= 0)
                tabs->setCurrentWidget(child);
        }
    }
    QWidget *window = widget->window();
    if (!window->isVisible())
        window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QApplication::setActiveWindow(window);
    window->activateWindow();
    // Visibility is tested last, because a widget hidden by itself stays hidden even with its
    // pages and window shown.
    return QTest::qWaitForWindowActive(window) && widget->isVisible();
}

bool focus(QWidget *widget)
{
    if (!bringToScreen(widget))
        return false;
    widget->setFocus(Qt::MouseFocusReason);
    // A disabled widget refuses the focus, so this ends as false after the 2 seconds.
    return QTest::qWaitFor([widget] { return widget->hasFocus(); }, 2000);
}

bool click(QAbstractButton *button)
{
    if (!bringToScreen(button))
        return false;
    // A check box or radio button is hit on its indicator, at its left.
    const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    // A check box of 100 by 20 is hit at (8, 10), a push button of that size at (49, 9). The qMin
    // keeps the point inside a box narrower than 16 pixels.
    const QPoint at = indicator ? QPoint(qMin(8, button->width() / 2), button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    return true;
}

bool clickItem(QAbstractItemView *view, const QModelIndex &index)
{
    if (!index.isValid() || !bringToScreen(view))
        return false;
    view->scrollTo(index); // a tree opens the rows above it
    // Laid out from the event loop: the row is where the user sees it.
    if (!QTest::qWaitFor([&] { return view->viewport()->rect().contains(view->visualRect(index).center()); }, 2000))
        return false;
    // The rectangle is asked for again here, because scrolling and layout may have moved the row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // A tree of the file system under the offscreen platform may let the
    // press pass: the row is then taken as the keyboard takes it.
    if (view->currentIndex() != index) {
        focus(view);
        view->setCurrentIndex(index);
    }
    // True means the row was on screen and clicked; whether it became current is not checked after
    // the fallback.
    return true;
}

bool doubleClickItem(QAbstractItemView *view, const QModelIndex &index)
{
    // The single click goes first because it also scrolls the row into view; the point below is
    // valid only after that.
    if (!clickItem(view, index))
        return false;
    // A quick second press arrives as a double click, then its release.
    const QPoint at = view->visualRect(index).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    return true;
}

void activateItem(QAbstractItemView *view, const QModelIndex &index)
{
    focus(view);
    view->scrollTo(index);
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_Return);
}

bool clickLink(QLabel *label, const QString &link)
{
    if (!bringToScreen(label))
        return false;
    QString hovered;
    // sendEvent() delivers each move at once, so `hovered` is up to date right after it. It turns
    // empty again when the pointer leaves a link.
    const QMetaObject::Connection watch =
        QObject::connect(label, &QLabel::linkHovered, label, [&hovered](const QString &at) { hovered = at; });
    const QRect area = label->contentsRect();
    std::optional<QPoint> found;
    // The label is probed on a grid of every second pixel, row by row, and the first point on the
    // link ends both loops.
    for (int y = area.top() + 1; y < area.bottom() && !found; y += 2) {
        for (int x = area.left() + 1; x < area.right() && !found; x += 2) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(label->mapToGlobal(QPoint(x, y))), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            if (hovered == link)
                found = QPoint(x, y);
        }
    }
    // The lambda holds a reference to a local, so the connection must not outlive this function.
    QObject::disconnect(watch);
    if (!found)
        return false;
    QTest::mouseClick(label, Qt::LeftButton, {}, *found);
    return true;
}

void pressKeys(QWidget *widget, const QKeySequence &keys)
{
    bringToScreen(widget);
    // The keys go to whichever widget holds the focus, not necessarily `widget`; with none
    // focused, its window gets them.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : widget->window();
    QTest::keySequence(target, keys);
}

bool chooseFromContextMenu(QWidget *widget, QAction *action, QPoint at)
{
    // A scroll area takes its mouse input on the viewport, so `at` is in viewport coordinates.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    if (!bringToScreen(widget))
        return false;
    // QPoint(0, 0) counts as null, so the top left corner also becomes the middle.
    if (at.isNull())
        at = widget->rect().center();
    QSignalSpy triggered(action, &QAction::triggered);
    // The menu may run its own event loop (exec): it is answered from there
    // once it shows.
    bool answered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        // Stopped before any key is sent: the chosen action may run an event loop of its own,
        // where this would fire again.
        watch.stop();
        answered = true;
        if (!menu->actions().contains(action))
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            chooseInMenu(menu, action);
    });
    // Started before the right click, since a menu run with exec() holds up sendEvent() until it
    // closes.
    watch.start(10);
    QTest::mousePress(widget, Qt::RightButton, {}, at);
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &menuAsked);
    QTest::mouseRelease(widget, Qt::RightButton, {}, at);
    // A menu that only pops up is answered from here.
    const bool shown = answered || QTest::qWaitFor([&answered] { return answered; }, 2000);
    watch.stop();
    if (!shown)
        return false;
    // `answered` is also set when the menu was closed with Escape, so only the spy tells whether
    // the entry was chosen.
    return !triggered.isEmpty();
}

bool chooseFromContextMenu(QAbstractItemView *view, const QModelIndex &index, QAction *action)
{
    if (!index.isValid() || !bringToScreen(view))
        return false;
    view->scrollTo(index);
    if (!QTest::qWaitFor([&] { return view->viewport()->rect().contains(view->visualRect(index).center()); }, 2000))
        return false;
    return chooseFromContextMenu(view, action, view->visualRect(index).center());
}

bool trigger(QAction *action)
{
    QSignalSpy triggered(action, &QAction::triggered);
    for (QWidget *owner : action->associatedWidgets()) {
        if (!triggered.isEmpty())
            break;
        // The tool bar is the associated widget, but the click belongs on the button it made for
        // the action. Without one, `owner` is null and both casts below skip it.
        if (auto *bar = qobject_cast<QToolBar *>(owner))
            owner = bar->widgetForAction(action);
        if (auto *button = qobject_cast<QAbstractButton *>(owner))
            click(button);
        else if (auto *menu = qobject_cast<QMenu *>(owner); menu && openMenu(menu))
            chooseInMenu(menu, action);
    }
    // The shortcut is the last resort, and needs an associated widget to be pressed in.
    if (triggered.isEmpty() && !action->shortcut().isEmpty() && !action->associatedWidgets().isEmpty())
        pressKeys(action->associatedWidgets().first(), action->shortcut());
    return !triggered.isEmpty();
}

bool openPage(QListWidget *menu, int row)
{
    // item() gives null for a row out of range.
    QListWidgetItem *item = menu->item(row);
    if (!item || item->isHidden())
        return false;
    return clickItem(menu, menu->model()->index(row, 0));
}

void typeOver(QLineEdit *edit, const QString &text)
{
    focus(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but an empty text sends no key at all, so the selection has
    // to be erased explicitly.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

void retype(QLineEdit *edit, const QString &text)
{
    typeOver(edit, text);
    leave(edit);
}

void empty(QLineEdit *edit)
{
    retype(edit, QString());
}

void leave(QWidget *widget)
{
    if (!widget->hasFocus())
        focus(widget);
    QTest::keyClick(widget, Qt::Key_Tab);
    // Where nothing takes the focus next, it still leaves the field.
    if (widget->hasFocus())
        widget->clearFocus();
}

void pressReturn(QWidget *widget)
{
    focus(widget);
    QTest::keyClick(widget, Qt::Key_Return);
}

bool pick(QComboBox *combo, int index)
{
    // A bad index is turned down before the focus moves.
    if (index < 0 || index >= combo->count() || !focus(combo))
        return false;
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return false;
    list->setCurrentIndex(combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    // Both are tested: when the entry was already current, the index alone would match even with
    // the list still open.
    return combo->currentIndex() == index && !list->isVisible();
}

bool choose(QComboBox *combo, int index)
{
    if (index >= 0 && index == combo->currentIndex())
        return pick(combo, index); // the entry shown chosen again: only from the list
    if (index < 0 || index >= combo->count() || !focus(combo))
        return false;
    // From 1 to 3 takes two Down presses. Disabled entries are stepped over: with entry 1 of 3
    // disabled, going from 0 to 1 swings 2, 0, 2, 0 until the bound ends it and the result is
    // false.
    for (int steps = 0; combo->currentIndex() != index && steps <= combo->count(); ++steps) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < index ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before)
            return false; // the keys stop at an entry the user cannot choose
    }
    return combo->currentIndex() == index;
}

bool chooseText(QComboBox *combo, const QString &text)
{
    // findText() gives -1 for an unknown text, which choose() turns down.
    return choose(combo, combo->findText(text));
}

void toggle(QAbstractButton *button)
{
    focus(button);
    QTest::keyClick(button, Qt::Key_Space);
}

void setChecked(QAbstractButton *button, bool checked)
{
    // A click flips the state, so it is sent only when the state differs.
    if (button->isChecked() != checked)
        click(button);
}

} // namespace UserInput
