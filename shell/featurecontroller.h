#pragma once

#include <QObject>
#include <QString>

class DB_Worker;
class DeviceInterface;
class QEvent;
class LinkStateReactions;
class MainWindow;
class MainWindowForm;

// What the window hands every feature controller: the window (its services:
// the link state, the waits before a user command, page switching, the
// progress bar, the file dialogs), the form, the tracker link, the device
// catalogue and the table of link-state reactions.
struct WindowContext
{
    MainWindow *window = nullptr;
    // The whole form, as a handle: a controller takes a view of its own pages
    // from it (form/pageview.h) and never includes the form itself.
    MainWindowForm *ui = nullptr;
    DeviceInterface *link = nullptr;
    DB_Worker *catalogue = nullptr;
    LinkStateReactions *reactions = nullptr;
};

// One feature's part of the window: the feature's state and its slice of the
// form, a PageView of its pages that each controller holds as `ui`. The
// window creates every controller (a child of the window, named for
// the wiring table), then calls wire() once on each in creation order, and
// reset() on each whenever the displayed values are cleared.
class FeatureController : public QObject
{
    Q_OBJECT

public:
    FeatureController(const WindowContext &context, const QString &name);

    // Makes the controller's connections (typed connect() only) and adds its
    // link-state reactions.
    virtual void wire() {}

    // The tracker's values are gone from the window: forget what this
    // controller kept of them.
    virtual void reset() {}

protected:
    // The language has changed (QEvent::LanguageChange): set the controller's
    // own texts (actions, menus, texts it composed) again.
    virtual void retranslate() {}
    bool event(QEvent *event) override;

    MainWindow *const window;
    DeviceInterface *const link;
    DB_Worker *const catalogue;
    LinkStateReactions *const reactions;
};
