#pragma once

#include "config/pagehooks.h"

#include <QCoreApplication>
#include <QStringList>

class CanInterfaceEdits;
class ConfigForm;

// The interfaces page beyond its bound widgets: a parity box is usable only
// when the tracker reports a parity; an edit of CAN0 or CAN1 warns while the
// active mode is on and moves the interface's edit state by comparing the
// page with the values the interface runs (CanInterfaceEdits). The CAN
// interfaces page reaches the same rebuild through number 52 or 53
// (ConfigForm::changeConfig) whenever it sets the widgets itself.
class InterfacePageHooks
{
    Q_DECLARE_TR_FUNCTIONS(InterfacePageHooks)

public:
    InterfacePageHooks(QWidget *root, ConfigForm &form, CanInterfaceEdits &canEdits);

    void install();

private:
    void canStored(int interface, const QStringList &keyValues);

    QWidget *root;
    ConfigForm &form;
    CanInterfaceEdits &canEdits;
};
