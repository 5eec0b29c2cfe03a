#pragma once

#include "config/pagehooks.h"

#include "form/pageview.h"
#include "form/pagewidgets/extcanbasepage.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/modbuspage.h"
#include "form/pagewidgets/scriptpage.h"
#include "form/pagewidgets/systempage.h"
#include "form/pagewidgets/tachopage.h"
#include "form/pagewidgets/wifipage.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class ConfigForm;
class QWidget;
class MainWindowForm;
class ModbusTable;

// What the device pages (system, camera, WiFi, tachograph, script, CAN base,
// Modbus, status masks) do beyond their bound widgets: the hooks they add to
// the form's fill and rebuild (config/README.md "Hooks of a page").
class DevicePageHooks : public QObject
{
    Q_OBJECT

public:
    // `scriptDirectory` gives the tracker's script folder.
    DevicePageHooks(QWidget *window, MainWindowForm *ui, ConfigForm &form, PageServices services,
                    std::function<QString()> scriptDirectory, QObject *parent = nullptr);

    ModbusTable &modbus() { return *modbusTable; }

    // Whether a configuration read has ended (the CAN base profile is tracked only then).
    void setReadDone(bool done) { readDone = done; }

signals:
    // The masks of a filled "statusMask" group.
    void statusMasksFilled(uint eventMask, uint priorityMask);

private:
    void addSystemHooks();
    void addTachographHooks();
    void addScriptHooks();
    void addCanHooks();
    void addWifiHooks();
    void rebuildAutorun();
    void showTachoAccess(const QString &type);

    QWidget *window;
    const PageView<SystemPageWidgets, ScriptPageWidgets, TachoPageWidgets, WifiPageWidgets, ExtCanBasePageWidgets,
                   ModbusPageWidgets, FrameWidgets> ui;
    ConfigForm &form;
    PageServices services;
    std::function<QString()> scriptDirectory;
    ModbusTable *modbusTable = nullptr;
    bool readDone = false;
    QJsonObject shownAutorun; // the "script_autorun" of the document being filled
};
