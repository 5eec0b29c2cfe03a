// What the user does for each action of the window's table, on the window
// of ActionRig: the controls the row names, used as a user uses them (a
// click, a choice, a typed line), with what must come first.
#include "actionrows.h"

#include "commands/deviceinterface.h"
#include "form/mainwindowform.h"
#include "shell/pageenums.h"

#include "filedialoganswer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <map>

namespace ActionRows {

namespace {

using Rig = ActionRig;

bool editServer(Rig &rig)
{
    return rig.editServer();
}

void click(QAbstractButton *button)
{
    QVERIFY(button);
    button->click();
}

// A dialog of the window's by its object name.
QWidget *topLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

const std::map<LinkAction, Trigger> &triggers()
{
    static const std::map<LinkAction, Trigger> table = [] {
        std::map<LinkAction, Trigger> rows;
        const auto add = [&rows](Trigger trigger) { rows.emplace(trigger.action, std::move(trigger)); };

        // ---- The frame and the configuration ----
        add({LinkAction::ReadConfiguration, {}, [](Rig &rig) { click(rig.ui()->readConfigButton); }, {}});
        add({LinkAction::WriteConfiguration, editServer, [](Rig &rig) { click(rig.ui()->writeConfigButton); }, {}});
        add({LinkAction::WriteBeforeClosing, editServer, [](Rig &rig) { rig.window->close(); }, {}});
        add({LinkAction::Closing, {}, [](Rig &rig) { rig.window->close(); }, {}});
        add({LinkAction::SaveConfigurationFile, {},
             [](Rig &rig) {
                 answerFileDialog(rig.home.filePath(QStringLiteral("saved.json")));
                 click(rig.ui()->saveFileButton);
             },
             {}});
        add({LinkAction::Restart, {}, [](Rig &rig) { click(rig.ui()->restartButton); }, {}});
        add({LinkAction::EraseMemory, {}, [](Rig &rig) { click(rig.ui()->eraseMemButton); }, {}});
        add({LinkAction::ExtraPacket, {}, [](Rig &rig) { click(rig.ui()->extraSendButton); }, {}});
        add({LinkAction::OutputSwitch,
             [](Rig &rig) {
                 rig.window->changePage(IO_PAGE);
                 return rig.ui()->output0CheckBox->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->output0CheckBox); }, {}});
        add({LinkAction::InterfaceConverter, {}, [](Rig &rig) { click(rig.ui()->rsToUsbButton); }, {}});
        add({LinkAction::TamperReset, {}, [](Rig &rig) { click(rig.ui()->clearTamperPushButton); }, {}});
        add({LinkAction::PasswordChange,
             [](Rig &rig) {
                 rig.ui()->passLine->setText(QStringLiteral("4321"));
                 rig.ui()->changePasspushButton->setEnabled(true);
                 return true;
             },
             [](Rig &rig) { click(rig.ui()->changePasspushButton); }, {}});
        add({LinkAction::RemoteConfigSwitch,
             [](Rig &rig) {
                 // Switched on only under a password of the user's own.
                 rig.window->link()->setDevPassword(QStringLiteral("4321"));
                 return !rig.ui()->enableRemCfg->isChecked();
             },
             [](Rig &rig) { click(rig.ui()->enableRemCfg); }, {}});
        add({LinkAction::SimPin,
             [](Rig &rig) {
                 rig.window->changePage(SIM_PAGE);
                 return rig.ui()->usePin0CheckBox->isEnabled() && !rig.ui()->usePin0CheckBox->isChecked();
             },
             [](Rig &rig) {
                 click(rig.ui()->usePin0CheckBox);
                 auto *dialog = qobject_cast<QDialog *>(topLevel(QStringLiteral("SetupPinForm")));
                 QVERIFY(dialog);
                 dialog->findChild<QLineEdit *>(QStringLiteral("pinLine"))->setText(QStringLiteral("1234"));
                 click(dialog->findChild<QPushButton *>(QStringLiteral("setupButton")));
             },
             {}});
        add({LinkAction::DebugOutput, {},
             [](Rig &rig) {
                 rig.window->changePage(TERMINAL_PAGE);
                 click(rig.ui()->debugModeButton);
                 QWidget *form = topLevel(QStringLiteral("DebugForm"));
                 QVERIFY(form);
                 click(form->findChild<QPushButton *>(QStringLiteral("runDebugButton")));
             },
             {}});
        add({LinkAction::ConsoleCommand,
             [](Rig &rig) {
                 rig.ui()->cmdLine->setCurrentText(QStringLiteral("STATUS"));
                 return true;
             },
             [](Rig &rig) { click(rig.ui()->sendCommand); }, {}});

        // ---- History and reports ----
        add({LinkAction::HistoryPage, {},
             [](Rig &rig) {
                 rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
                 rig.window->changePage(HISTORY_PAGE);
             },
             {}, QStringLiteral("the read runs on the history page shown already")});
        add({LinkAction::HistoryRead, {}, [](Rig &rig) { click(rig.ui()->getAllHistoryPushButton); }, {},
             QStringLiteral("the read's own buttons stop it")});
        add({LinkAction::SystemInformation, {}, [](Rig &rig) { click(rig.ui()->systemInfoPushButton); }, {}});
        return rows;
    }();
    return table;
}

} // namespace

const Trigger *triggerOf(LinkAction action)
{
    const auto found = triggers().find(action);
    return found == triggers().end() ? nullptr : &found->second;
}

} // namespace ActionRows
