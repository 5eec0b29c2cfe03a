#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <functional>

// Where a hook of the window (a gate or a reaction of a link state, a close
// guard) runs among the hooks of its list: by this order, then by its owner's
// object name, then, for one owner, as the owner added them. The order in
// which the controllers are created plays no part. A hook that needs no
// place is Any: the hooks of Any run in an order that must not matter (the
// hook test runs them in others). A stage is given only where what runs
// first matters, and its comment says why.
enum class HookOrder {
    // Gates of a read starting and of the tracker gone: the configuration
    // stops taking edits before the CAN pages reset theirs, so that their
    // reset records no edit.
    ConfigEditTracking,
    // Gate of the ready state: a pending BLE scan record is asked for
    // before the next block of the CAN scan table.
    BleScanRecord,
    // Close guards: a calibration report being written ends first, then the
    // script editor's tabs are saved, then the changes not written are asked
    // about, once nothing else keeps the window open.
    CalibrationReport,
    ScriptEditor,
    UnwrittenChanges,

    Any,

    // Reaction to a file upload starting: the firmware update takes the
    // window (clears its values) after the file browser has shown the
    // transfer.
    FirmwareUploadShown,
    // Reaction to the tracker gone or a write failing: the CAN base upload
    // ends last. Its end lets a configuration write go on, which the
    // configuration has abandoned by then, and its box comes after the
    // others have let go of the tracker and after the file system's own box.
    CanBaseUploadEnd,
};

namespace HookOrderPolicy {

// For tests: the order in which the Any hooks of one list run among
// themselves, to show that it does not matter. Given their owners' names in
// the program's order, it returns for each place the index of the hook that
// runs there. None set (the program): the order above.
using Undeclared = std::function<QVector<int>(const QStringList &owners)>;
void setUndeclared(Undeclared order);
const Undeclared &undeclared();

} // namespace HookOrderPolicy

// The hooks of one list in their run order.
template<class Function>
class OrderedHooks
{
public:
    struct Hook
    {
        HookOrder order;
        QString ownerName;
        QPointer<QObject> owner;
        Function function;
    };

    void add(HookOrder order, QObject *owner, Function function)
    {
        Hook hook{order, owner ? owner->objectName() : QString(), owner, std::move(function)};
        // After the hooks of the same place: one owner's keep its order.
        const auto place = std::upper_bound(hooks.begin(), hooks.end(), hook, runsBefore);
        hooks.insert(place, std::move(hook));
    }

    QVector<Hook> inRunOrder() const
    {
        const HookOrderPolicy::Undeclared &undeclared = HookOrderPolicy::undeclared();
        const auto isAny = [](const Hook &hook) { return hook.order == HookOrder::Any; };
        const int from = int(std::find_if(hooks.cbegin(), hooks.cend(), isAny) - hooks.cbegin());
        const int count = int(std::find_if_not(hooks.cbegin() + from, hooks.cend(), isAny) - hooks.cbegin()) - from;
        if (!undeclared || count < 2)
            return hooks;
        QStringList owners;
        for (int i = from; i < from + count; ++i)
            owners << hooks.at(i).ownerName;
        const QVector<int> places = undeclared(owners);
        QVector<Hook> ordered = hooks;
        for (int i = 0; i < count && i < places.size(); ++i)
            ordered[from + i] = hooks.at(from + places.at(i));
        return ordered;
    }

private:
    static bool runsBefore(const Hook &a, const Hook &b)
    {
        if (a.order != b.order)
            return a.order < b.order;
        return a.ownerName < b.ownerName;
    }

    QVector<Hook> hooks;
};
