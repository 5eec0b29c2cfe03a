#include "userinput_menus.h"

#include "userinput.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace UserInput {

namespace {

// The entry clicked in a menu once it is shown; false when it is not
// there for the user (hidden, disabled, outside the menu).
bool clickEntry(QMenu *menu, QAction *action)
{
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    if (!menu->actions().contains(action) || !action->isVisible() || !action->isEnabled())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

// Every menu still open closed with Escape, as the user gives up.
void closeMenus()
{
    for (int steps = 0; steps < 8 && QApplication::activePopupWidget(); ++steps)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

} // namespace

bool chooseFromMenuBar(QAction *action)
{
    // The menus from the bar down to the one that holds the entry.
    QList<QMenu *> path;
    QMenuBar *bar = nullptr;
    for (QAction *step = action; !bar;) {
        QMenu *holder = nullptr;
        for (QWidget *shown : step->associatedWidgets()) {
            if (auto *menuBar = qobject_cast<QMenuBar *>(shown))
                bar = menuBar;
            else if (auto *menu = qobject_cast<QMenu *>(shown))
                holder = menu;
        }
        if (bar)
            break;
        if (!holder)
            return false;
        path.prepend(holder);
        step = holder->menuAction();
    }
    if (path.isEmpty() || !bringToScreen(bar))
        return false;
    QAction *title = path.first()->menuAction();
    if (!title->isVisible() || !title->isEnabled())
        return false;
    bool triggered = false;
    const QMetaObject::Connection watch =
        QObject::connect(action, &QAction::triggered, action, [&triggered] { triggered = true; });
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    for (int i = 0; i < path.size(); ++i) {
        QAction *entry = i + 1 < path.size() ? path.at(i + 1)->menuAction() : action;
        if (!clickEntry(path.at(i), entry))
            break;
    }
    QObject::disconnect(watch);
    if (!triggered)
        closeMenus();
    return triggered;
}

bool openPage(QListWidget *menu, int row)
{
    QListWidgetItem *item = menu->item(row);
    if (!item || item->isHidden())
        return false;
    return clickItem(menu, menu->model()->index(row, 0));
}

} // namespace UserInput
