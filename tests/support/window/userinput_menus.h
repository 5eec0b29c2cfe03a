#pragma once

class QAction;
class QListWidget;
class QWidget;

// What a user does with menus, as real input through QTest: the entry is
// clicked where the open menu shows it, so a hidden or disabled entry, or
// a menu that does not open, is not chosen.
namespace UserInput {

// The entry chosen from the window's menu bar: the menu's title clicked,
// then the entry (through the submenus on its way). False when a menu does
// not open or an entry on the way is not there, hidden or disabled.
bool chooseFromMenuBar(QAction *action);

// The row of the window's side menu of pages clicked, as the user opens a
// page. False when the row is hidden there (a page the tracker lacks, a
// group not open) or does not come on screen.
bool openPage(QListWidget *menu, int row);

} // namespace UserInput
