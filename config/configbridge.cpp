/*
 * Answers the QML pages' questions about the settings form and carries their changes back into it.
 * A call takes one of three paths: to a widget found by object name at the moment of the call, to
 * the configuration document, or to a function handed in through Services. A missing widget or an
 * empty service gives a neutral answer instead of an error, so a page can ask before everything
 * exists. Writes through setConfigParam go to the document, while choosing a preset fills line
 * edits and then tells the form which group has changed. The bridge keeps hardly any state of its
 * own: the services and one image drawer pointer.
 */
#include "config/configbridge.h"

#include "catalogue/modelsetup_plan.h"
#include "commands/setcommandbuilder.h"
#include "config/configdocument.h"
#include "config/configform.h"
#include "config/qmlpagetypes.h"
#include "services/masktext.h"
#include "shell/widgetindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

// A value that the set command of its group carries as a secret (APN and
// Wi-Fi passwords, tachograph key, positioning token) is never logged.
bool isSecret(const QString &group, const QString &field)
{
    // Secrecy is found by experiment, not from a list: a set command is built with a marker as the
    // field's value, and the field is secret when the marker stands in the line to send but not in
    // the line to log. A field newly masked by the command builder is thus masked here too.
    const QString probe = QStringLiteral("probe");
    const SetCommand command = buildSetCommand(group, QJsonObject{{field, probe}}, SetCommandContext());
    return command.status == SetCommand::Status::Ready && command.line.contains(probe)
        && !command.logLine.contains(probe);
}

// R is deduced from the service's return type, and R() gives 0, false or an empty object. A caller
// for whom that is a bad answer passes its own fallback.
template<typename R>
R ask(const std::function<R()> &service, R otherwise = R())
{
    return service ? service() : otherwise;
}

// The operator presets' and server presets' pictures, as the QML pages name them.
QString qmlIcon(const QString &icon)
{
    // Only the file name is kept: ":/pict/a.png" becomes "qrc:/images/a.png". Without a slash
    // lastIndexOf gives -1, so mid starts at 0 and takes the whole name.
    return QStringLiteral("qrc:/images/") + icon.mid(icon.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// The document and the form are held by reference and the window by plain pointer, so all three
// must outlive the bridge.
ConfigBridge::ConfigBridge(QWidget *window, ConfigDocument &document, ConfigForm &form, Services services,
                           QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_form(form), m_services(std::move(services))
{
    // Registers the pointer type under its name, so that Qt's meta-object system can carry it as
    // the argument of setImgDrwPtr.
    qRegisterMetaType<ImageDrawer *>("ImageDrawer*");
}

void ConfigBridge::addServices(const Services &more)
{
    // Generic because the services have different signatures. An empty function in the new set
    // leaves the present one in place, so a caller fills in only what it has to offer.
    const auto take = [](auto &mine, const auto &given) {
        if (given)
            mine = given;
    };
    // Each member of Services needs its own line here; one left out would be ignored without any
    // message.
    take(m_services.formElements, more.formElements);
    take(m_services.bluetoothDevices, more.bluetoothDevices);
    take(m_services.terminalScale, more.terminalScale);
    take(m_services.terminalSource, more.terminalSource);
    take(m_services.inputsCount, more.inputsCount);
    take(m_services.outputsCount, more.outputsCount);
    take(m_services.rfidCount, more.rfidCount);
    take(m_services.wifiSupport, more.wifiSupport);
    take(m_services.multiCommands, more.multiCommands);
    take(m_services.deviceReady, more.deviceReady);
    take(m_services.enableWrite, more.enableWrite);
    take(m_services.operatorPresets, more.operatorPresets);
    take(m_services.serverPresets, more.serverPresets);
    take(m_services.setFlsSmoothing, more.setFlsSmoothing);
}

// The type is part of the search, and the result may be null, which the callers in this class test
// for. The window is asked anew on each call, so no widget pointer is kept here.
template<typename T>
T *ConfigBridge::find(const QString &name) const
{
    return WidgetIndex::of(m_window).find<T>(name);
}

// isHidden looks at the widget's own flag, so a widget on a page that is not in front still counts
// as shown. isEnabled also takes in disabled parents.
template<typename T>
bool ConfigBridge::shownAndEnabled(const QString &name) const
{
    const T *widget = find<T>(name);
    return widget && widget->isEnabled() && !widget->isHidden();
}

// Not the opposite of shownAndEnabled: a widget that is visible but disabled gives false in both.
template<typename T>
bool ConfigBridge::absentOrHidden(const QString &name) const
{
    const T *widget = find<T>(name);
    return !widget || widget->isHidden();
}

// Only the first entry counts, and it must be exactly "true". value(0) on an empty list gives an
// empty string, hence false.
bool ConfigBridge::checkFormElement(const QString &elementName)
{
    const QStringList entries = m_services.formElements ? m_services.formElements(elementName) : QStringList();
    return entries.value(0) == QLatin1String("true");
}

int ConfigBridge::getAttributeCount(const QString &confName)
{
    return m_document.readFieldCount(confName);
}

QStringList ConfigBridge::getBtDevsList()
{
    return ask(m_services.bluetoothDevices);
}

bool ConfigBridge::getCheckBoxState(const QString &elementName)
{
    const QCheckBox *box = find<QCheckBox>(elementName);
    return box && box->isChecked();
}

// True means that the bit differs from the given text. With a mask of 5 (binary 101) and bitNum 2
// the bit reads "1", so value "1" returns false and "0" returns true.
bool ConfigBridge::getCheckMaskParam(const QString &confName, const QString &paramName, const QString &value,
                                     int bitNum)
{
    const quint32 mask = MaskText::value(m_document.readValue(confName, paramName), 8);
    // Wraps the number into 0 to 31, because shifting a 32-bit value by a negative count or by 32
    // and more is undefined: 35 becomes 3 and -1 becomes 31.
    const int bit = ((bitNum % 32) + 32) % 32;
    const QString bitText = (mask >> bit) & 1u ? QStringLiteral("1") : QStringLiteral("0");
    return bitText != value;
}

// Reads the working copy, which holds the edits; getCurConfigParam reads the copy last read from
// the tracker.
QString ConfigBridge::getConfigParam(const QString &confName, const QString &paramName)
{
    return m_document.workingValue(confName, paramName);
}

// -1 tells a missing combo box from an empty one, which gives 0.
int ConfigBridge::getCountListElements(const QString &elementName)
{
    const QComboBox *combo = find<QComboBox>(elementName);
    return combo ? combo->count() : -1;
}

QString ConfigBridge::getCurConfigParam(const QString &confName, const QString &paramName)
{
    return m_document.readValue(confName, paramName);
}

// -1 stands both for a missing combo box and for one with nothing selected.
int ConfigBridge::getCurrentComboBoxIndex(const QString &elementName)
{
    const QComboBox *combo = find<QComboBox>(elementName);
    return combo ? combo->currentIndex() : -1;
}

QString ConfigBridge::getCurrentComboBoxText(const QString &elementName)
{
    const QComboBox *combo = find<QComboBox>(elementName);
    return combo ? combo->currentText() : QString();
}

// The input mode is kept in the item's data as an IN_MODE record; data of another type yields a
// default-constructed record.
QString ConfigBridge::getCurrentInputComboBoxVal(const QString &elementName)
{
    const QComboBox *combo = find<QComboBox>(elementName);
    return combo ? combo->currentData().value<IN_MODE>().value : QString();
}

QString ConfigBridge::getImei()
{
    const QLabel *label = find<QLabel>(QStringLiteral("imei_lbl"));
    return label ? label->text() : QString();
}

int ConfigBridge::getInputsCount()
{
    return ask(m_services.inputsCount);
}

QString ConfigBridge::getLabelText(const QString &elementName)
{
    const QLabel *label = find<QLabel>(elementName);
    return label ? label->text() : QString();
}

// One string per item, empty where the data has no text form, so positions match those of
// getListElements and getListHidden.
QStringList ConfigBridge::getListData(const QString &elementName)
{
    QStringList data;
    if (const QComboBox *combo = find<QComboBox>(elementName)) {
        for (int i = 0; i < combo->count(); ++i)
            data << combo->itemData(i).toString();
    }
    return data;
}

QStringList ConfigBridge::getListElements(const QString &elementName)
{
    QStringList texts;
    if (const QComboBox *combo = find<QComboBox>(elementName)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    return texts;
}

QList<bool> ConfigBridge::getListHidden(const QString &elementName)
{
    QList<bool> hidden;
    if (const QComboBox *combo = find<QComboBox>(elementName)) {
        // Rows can be hidden only in a list view; with another kind of popup view each item is
        // reported as shown.
        const auto *view = qobject_cast<const QListView *>(combo->view());
        for (int i = 0; i < combo->count(); ++i)
            hidden << (view && view->isRowHidden(i));
    }
    return hidden;
}

// Pictures come in the order of the presets, so an index here is an index into the preset list. An
// unknown type gives an empty list.
QStringList ConfigBridge::getListIcons(const QString &type)
{
    QStringList icons;
    if (type == QLatin1String("gprs")) {
        for (const GPRS_CONFIG &preset : ask(m_services.operatorPresets))
            icons << qmlIcon(preset.icon);
    } else if (type == QLatin1String("gps")) {
        for (const GPS_CONFIG &preset : ask(m_services.serverPresets))
            icons << qmlIcon(preset.icon);
    }
    return icons;
}

QStringList ConfigBridge::getListInputsData(const QString &elementName)
{
    QStringList values;
    if (const QComboBox *combo = find<QComboBox>(elementName)) {
        for (int i = 0; i < combo->count(); ++i)
            values << combo->itemData(i).value<IN_MODE>().value;
    }
    return values;
}

bool ConfigBridge::getMultiCmdSupport()
{
    return ask(m_services.multiCommands);
}

int ConfigBridge::getOutputsCount()
{
    return ask(m_services.outputsCount);
}

int ConfigBridge::getRfidCount()
{
    return ask(m_services.rfidCount);
}

float ConfigBridge::getTerminalPosScale()
{
    // The fallback is given explicitly, since the usual 0 would shrink the model to nothing.
    return ask(m_services.terminalScale, 1.0f);
}

QUrl ConfigBridge::getTerminalPosSource()
{
    return ask(m_services.terminalSource);
}

int ConfigBridge::getTimeParams(const QString &elementName, const QString &type)
{
    // A time edit has no days, so they come from a fixed spin box and elementName is ignored. This
    // is tested first, so that the name need not belong to a time edit.
    if (type == QLatin1String("day")) {
        const QSpinBox *days = find<QSpinBox>(QStringLiteral("standbyDaysEdit"));
        return days ? days->value() : 0;
    }
    const QTimeEdit *edit = find<QTimeEdit>(elementName);
    if (!edit)
        return 0;
    if (type == QLatin1String("hour"))
        return edit->time().hour();
    if (type == QLatin1String("min"))
        return edit->time().minute();
    if (type == QLatin1String("sec"))
        return edit->time().second();
    return 0;
}

// QML calls slots by name at run time, so the spelling must stay as it is; the compiler would not
// notice a broken call.
bool ConfigBridge::isBottonEnabled(const QString &elementName)
{
    return shownAndEnabled<QPushButton>(elementName);
}

bool ConfigBridge::isCheckBoxEnabled(const QString &elementName)
{
    return shownAndEnabled<QCheckBox>(elementName);
}

bool ConfigBridge::isComboBoxEnabled(const QString &elementName)
{
    return shownAndEnabled<QComboBox>(elementName);
}

bool ConfigBridge::isGroupBoxEnabled(const QString &elementName)
{
    return shownAndEnabled<QGroupBox>(elementName);
}

bool ConfigBridge::isLabelEnabled(const QString &elementName)
{
    return shownAndEnabled<QLabel>(elementName);
}

bool ConfigBridge::isLineEditEnabled(const QString &elementName)
{
    return shownAndEnabled<QLineEdit>(elementName);
}

bool ConfigBridge::isComboBoxHidden(const QString &elementName)
{
    return absentOrHidden<QComboBox>(elementName);
}

bool ConfigBridge::isLineEditHidden(const QString &elementName)
{
    return absentOrHidden<QLineEdit>(elementName);
}

// Here the name is the menu item's displayed text, not an object name. MatchFixedString compares
// the whole text without regard to case, and the first match decides.
bool ConfigBridge::isPageVisible(const QString &elementName)
{
    const QListWidget *menu = find<QListWidget>(QStringLiteral("terminalMenu"));
    if (!menu)
        return false;
    const QList<QListWidgetItem *> items = menu->findItems(elementName, Qt::MatchFixedString);
    return !items.isEmpty() && !items.first()->isHidden();
}

bool ConfigBridge::isWifiSupport()
{
    return ask(m_services.wifiSupport);
}

bool ConfigBridge::paramConfigIsModify(const QString &confName, const QString &paramName, const QString &value)
{
    return m_document.differsFromRead(confName, paramName, value);
}

// Lets C++ code reach the pages: the values are passed on unchanged as a signal.
void ConfigBridge::sendToQmlModemStatParam(int idx, const QString &value)
{
    emit qmlInsertModemStatParam(idx, value);
}

void ConfigBridge::sendToQmlStatParam(int idx, const QString &param, const QString &value, bool isSet)
{
    emit qmlInsertStatParam(idx, param, value, isSet);
}

// setChecked does not emit clicked, so handlers tied to clicked, such as the remote configuration
// switch in ConfigController, do not run.
void ConfigBridge::setCheckBoxState(const QString &elementName, bool state)
{
    if (QCheckBox *box = find<QCheckBox>(elementName))
        box->setChecked(state);
}

bool ConfigBridge::setConfigParam(const QString &confName, const QString &paramName, const QString &value)
{
    if (ask(m_services.deviceReady) && m_services.enableWrite)
        m_services.enableWrite();
    // A secret is logged as asterisks, but an empty one stays empty, so the log still shows that
    // it was cleared.
    const QString shown = isSecret(confName, paramName) && !value.isEmpty() ? QStringLiteral("***") : value;
    qDebug().noquote() << QString(77, QLatin1Char('*'));
    qDebug().noquote() << QStringLiteral("Change attribute: ") + paramName + QStringLiteral(" from element: ")
            + confName + QStringLiteral(" value:") + shown;
    // The document decides whether the value is a change, and the page gets that verdict back.
    const bool modified = m_document.applyConfigParam(confName, paramName, value);
    qDebug().noquote() << (modified ? QStringLiteral("Param modified!/C:14") : QStringLiteral("Param not changed/C:18"));
    return modified;
}

// QProgressBar ignores a value outside its range, so setMaxProgressValue has to come before values
// above the old maximum.
void ConfigBridge::setCurProgressValue(int val)
{
    if (QProgressBar *bar = find<QProgressBar>(QStringLiteral("progressBar")))
        bar->setValue(val);
}

// Serves both QML and the user's own choice, which ConfigController passes on from the activated
// signal. For provider1Box and index 2, the third operator preset fills the gprs1 fields and group
// 4 is rebuilt.
void ConfigBridge::setCurrentComboBoxIndex(const QString &elementName, int idx)
{
    QComboBox *combo = find<QComboBox>(elementName);
    if (!combo)
        return;
    // Does not emit activated, so ConfigController's handler is not entered a second time.
    combo->setCurrentIndex(idx);

    const auto setText = [this](const char *name, const QString &text) {
        if (QLineEdit *edit = find<QLineEdit>(QString::fromLatin1(name)))
            edit->setText(text);
    };
    // Operator presets fill the APN fields of their SIM card.
    const bool sim0 = elementName == QLatin1String("provider0Box");
    if (sim0 || elementName == QLatin1String("provider1Box")) {
        // The index fits because ConfigController fills both boxes from the same list that it
        // serves here. An index outside the list gives a default preset.
        const GPRS_CONFIG preset = ask(m_services.operatorPresets).value(idx);
        setText(sim0 ? "gprs0_apn_line" : "gprs1_apn_line", preset.apn);
        setText(sim0 ? "gprs0_login_line" : "gprs1_login_line", preset.login);
        setText(sim0 ? "gprs0_pass_line" : "gprs1_pass_line", preset.password);
        // Comes after the three fields are set, so that the group is rebuilt from the complete
        // preset.
        m_form.changeConfig(sim0 ? 3 : 4);
        return;
    }
    // Server presets fill the address and port of their server.
    struct ServerFields
    {
        const char *combo, *host, *port;
    };
    // The names are compared exactly, including the differing case of "ComboBox" and "comboBox",
    // so they must follow the form's object names.
    static const ServerFields servers[] = {
        {"mainGpsServiceComboBox", "host0_ip_line", "port0_line"},
        {"altGpsServicecomboBox", "url_line", "url_port_line"},
        {"thirdGpsServicecomboBox", "url_line_3", "url_port_line_3"},
    };
    for (const ServerFields &server : servers) {
        if (elementName != QLatin1String(server.combo))
            continue;
        // Unlike the operators, each server item carries its whole preset as data, so the values
        // belong to the item shown, whatever the service would list now.
        const GPS_CONFIG preset = combo->itemData(idx).value<GPS_CONFIG>();
        setText(server.host, preset.host);
        setText(server.port, preset.port);
        m_form.editConfig(5);
        return;
    }
}

// If no item matches, the selection stays as it was.
void ConfigBridge::setCurrentInputComboBoxVal(const QString &elementName, const QString &val)
{
    QComboBox *combo = find<QComboBox>(elementName);
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<IN_MODE>().value == val)
            combo->setCurrentIndex(i); // the last matching entry stays selected
    }
}

// Only stored for imageDrawer() to hand out; the bridge does not take ownership.
void ConfigBridge::setImgDrwPtr(ImageDrawer *imgDrawer)
{
    m_imageDrawer = imgDrawer;
}

// setText does not emit textEdited, so handlers for typed input, such as the one on the password
// line, are not triggered.
void ConfigBridge::setLineEditText(const QString &elementName, const QString &text)
{
    if (QLineEdit *edit = find<QLineEdit>(elementName))
        edit->setText(text);
}

void ConfigBridge::setMaxProgressValue(int val)
{
    if (QProgressBar *bar = find<QProgressBar>(QStringLiteral("progressBar")))
        bar->setMaximum(val);
}

// Does nothing until the function has been handed in; ConfigController's own set of services
// leaves it empty.
void ConfigBridge::setQmlFlsSmoothParams()
{
    if (m_services.setFlsSmoothing)
        m_services.setFlsSmoothing();
}

// Seconds since midnight, 0 to 86399, without the milliseconds: 01:02:03 gives 3600 + 120 + 3 =
// 3723. A valid time is expected, as QTime answers -1 for each part of an invalid one.
int ConfigBridge::timeToSec(const QTime &tm)
{
    return tm.hour() * 3600 + tm.minute() * 60 + tm.second();
}
