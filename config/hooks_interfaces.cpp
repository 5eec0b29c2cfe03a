/*
 * Registers page behaviour with the form, which calls it back later. A fill of a serial group can
 * enable its parity box; a change of a CAN group passes its rebuilt fields to an evaluation that
 * may ask for a warning, an event for canEdits, or both.
 */
#include "config/hooks_interfaces.h"

#include "services/caninterfaceedits.h"
#include "config/configform.h"
#include "core/prompt.h"

#include <QComboBox>
#include <QJsonObject>

InterfacePageHooks::InterfacePageHooks(QWidget *root, ConfigForm &form, CanInterfaceEdits &canEdits)
    : root(root), form(form), canEdits(canEdits)
{
}

// The hooks capture this, so the object must outlive the form's use of them.
void InterfacePageHooks::install()
{
    for (const char *name : {"rs485", "rs232"}) {
        const QString serial = QLatin1String(name);
        form.addFillHook({serial, false, [this, serial](const QString &, const QJsonObject &values) {
            // A missing or empty parity leaves the box as it is; nothing here disables it again.
            if (values.value(serial + QStringLiteral("_parity")).toString().isEmpty())
                return;
            if (auto *parity = PageHooks::find<QComboBox>(root, serial + QStringLiteral("ParityComboBox")))
                parity->setEnabled(true);
        }});
    }
    for (int interface = 0; interface < CanInterfaceEdits::InterfaceCount; ++interface) {
        ConfigForm::ChangeHooks hooks;
        // The index is captured by value because the hook runs after the loop has ended.
        hooks.after = [this, interface](const QString &, const GroupRebuild &rebuild) {
            canStored(interface, rebuild.keyValues);
        };
        // Numbers follow the index: interface 1 is hooked to 53.
        form.setChangeHooks(52 + interface, hooks);
    }
}

// The group is stored and marked in every state, so that an edit made before
// any read (a file shown offline) is kept; only the state waits for a read.
void InterfacePageHooks::canStored(int interface, const QStringList &keyValues)
{
    const CanInterfaceEdit edit = CanInterfaceEdit::evaluate(
        canEdits.state(interface), CanInterfaceEdits::paramsOf(interface, keyValues), canEdits.inEffect(interface));
    // The warning does not hold the edit back: an event is handled after it regardless.
    if (edit.warn) {
        const QString risk = tr("Внимание! Данный режим на некоторых транспортных средствах может привести к "
                                "ошибкам работы CAN шины.");
        const QString advice = tr("Включите данный режим если уверены, что он вам нужен.");
        Prompt::warning(root, tr("Предупреждение"), risk + QLatin1Char('\n') + advice);
    }
    if (edit.event)
        canEdits.handle(interface, *edit.event);
}
