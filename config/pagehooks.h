#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "shell/widgetindex.h"

#include <functional>

class ConfigForm;

// What the hooks of the configuration pages (config/hooks_*.h) ask of the
// window: the model's counts, the link, the navigation rows and the device
// catalogue. Every one may be left empty in tests; it then answers 0, false
// or nothing.
struct PageServices
{
    std::function<int()> inputsCount;
    std::function<int()> outputsCount;
    // A tracker is connected: the fill is not of a file shown offline.
    std::function<bool()> connected;
    std::function<bool(int row)> rowShown;          // a navigation row
    std::function<void(int row, bool shown)> showRow;
    std::function<QStringList(const QString &element)> formElements; // catalogue entries

    int inputs() const { return inputsCount ? inputsCount() : 0; }
    int outputs() const { return outputsCount ? outputsCount() : 0; }
    bool isConnected() const { return connected && connected(); }
};

namespace PageHooks {

// A numbered widget of the window (composed name), or null; through the
// window's index, since the fills ask for hundreds of them per read.
template <typename T>
T *find(const QWidget *root, const QString &name)
{
    return WidgetIndex::of(root).find<T>(name);
}

// The decimal index after `prefix` in a numbered group key; -1 when the rest is no number.
int indexOf(const QString &group, const QString &prefix);

void setShown(const QWidget *root, const QStringList &names, bool shown);

} // namespace PageHooks
