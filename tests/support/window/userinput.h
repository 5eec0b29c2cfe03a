#pragma once

#include <QPoint>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QComboBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QWidget;

// What a user does to a widget, as real input through QTest: the widget's
// window is shown and active, the pages and tabs around the widget are
// the ones shown, the widget takes the focus as a click or Tab would give
// it, and keys and clicks go to it. So focus changes, validators, double
// clicks and the signals that only real input raises all take part; no
// signal of the widget is emitted by hand.
namespace UserInput {

// The widget on screen: its window shown and active, every stacked page
// and tab above it the current one. False when that cannot be (a widget
// hidden by the program).
bool bringToScreen(QWidget *widget);

// The widget has the keyboard focus (as after a click on it or Tab to it).
bool focus(QWidget *widget);

// A left click in the middle of the button (pressed, released, clicked).
// False, and no click, when the button cannot come on screen; a disabled
// button takes the click and does nothing, as on screen.
bool click(QAbstractButton *button);

// A click on the row of an item view, and a double click on it; false when
// the row does not come on screen.
bool clickItem(QAbstractItemView *view, const QModelIndex &index);
bool doubleClickItem(QAbstractItemView *view, const QModelIndex &index);
// The row made current with the keyboard and opened with Return.
void activateItem(QAbstractItemView *view, const QModelIndex &index);

// The link `link` of a rich-text label clicked: the pointer moved over the
// label until the label says the link is under it, then a click there.
// False when no point of the label is on that link.
bool clickLink(QLabel *label, const QString &link);

// The keys of a shortcut pressed in the widget's window.
void pressKeys(QWidget *widget, const QKeySequence &keys);

// The entry `action` chosen from the context menu of `widget`: a right
// click at `at` (the widget's middle when null; in the viewport of a
// scroll area), then the keys down the menu to the entry and Return. False
// when no menu comes or the keys cannot reach the entry (not in the menu,
// hidden or disabled), or the entry did not trigger.
bool chooseFromContextMenu(QWidget *widget, QAction *action, QPoint at = {});
// The same with the right click on the row of an item view.
bool chooseFromContextMenu(QAbstractItemView *view, const QModelIndex &index, QAction *action);

// The action as the user reaches it: the button that shows it clicked (on
// a tool bar or a tool button), or the menu holding it opened from the menu
// bar (through its parent menus) and the entry chosen with the keys, or
// else its shortcut pressed. False when the action was not triggered.
bool trigger(QAction *action);

// The row of the window's side menu of pages clicked, as the user opens a
// page. False when the row is hidden there (a page the tracker lacks, a
// group not open) or does not come on screen.
bool openPage(QListWidget *menu, int row);

// The text selected and typed over, then the field left with Tab.
void retype(QLineEdit *edit, const QString &text);
// The same without leaving the field.
void typeOver(QLineEdit *edit, const QString &text);
// The field emptied (everything selected and erased), then left with Tab.
void empty(QLineEdit *edit);
// The field left with Tab, as the user does once the typing is over.
void leave(QWidget *widget);
// Return pressed in the field.
void pressReturn(QWidget *widget);

// The entry at `index` chosen with the keyboard on the closed combo box
// (each step a user's choice: activated and the index change follow).
// False when the keys cannot reach it (a disabled or hidden entry).
bool choose(QComboBox *combo, int index);
// The entry at `index` picked from the combo box's open list (Return on
// it), as the user chooses even the entry already shown.
bool pick(QComboBox *combo, int index);
// The entry whose text is `text`.
bool chooseText(QComboBox *combo, const QString &text);

// The check box, radio button or tool button switched with the space bar.
void toggle(QAbstractButton *button);
// The box clicked when it does not stand as `checked` yet.
void setChecked(QAbstractButton *button, bool checked);

} // namespace UserInput
