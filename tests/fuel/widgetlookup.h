#pragma once

#include <QWidget>

// A dialog's widget by its object name; a missing one ends the test run.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}
