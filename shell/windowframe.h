#pragma once

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"

#include <QList>
#include <QObject>

class MainWindowForm;
class QPushButton;
class QShortcut;
class QWidget;

// The window's keyboard shortcuts; the feature that owns each connects it.
enum class WindowShortcut { Accept, Reset, Save, Open, FilesRow, TestFill, ServiceRow, FactoryExport };

// The frame of the frameless window: the title strip it is dragged by, the
// title bar's own buttons, the command buttons with their hover icons and
// the keyboard shortcuts.
class WindowFrame : public QObject
{
    Q_OBJECT

public:
    // Joins the minimize and close buttons (closing goes through the
    // window's closeEvent and its guards) and lets the strip drag `window`.
    WindowFrame(MainWindowForm *form, QWidget *window);

    // The command buttons show their hovered icons.
    void installHoverWatcher();
    // The shortcuts exist, unconnected; the command buttons wait for a tracker.
    void createShortcuts();
    QShortcut *shortcut(WindowShortcut which) const;

    // While a long exchange runs, no command starts.
    void disableMainButtons();
    // The device search hides the refresh button while it runs; the ready
    // state shows it again unless the search still hides it.
    void setRefreshButtonHidden(bool hidden);
    void showRefreshButton();
    void restoreRefreshButton();
    // The remote configuration and Bluetooth buttons show whether their link is up.
    static void setLinkButtonConnected(QPushButton *button, bool connected, const QString &icon);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const PageView<FrameWidgets> ui;
    QWidget *window;
    QList<QShortcut *> shortcuts;
    bool refreshButtonHidden = false;
    // The press that may start a drag, and whether a drag may run (a press
    // outside the strip stops it until the left button is released).
    int dragPosX = 0;
    int dragPosY = 0;
    bool dragEnabled = true;
};
