#include "config/devicepagehooks.h"

#include "config/configform.h"
#include "config/devicepagerules.h"
#include "config/modbustable.h"
#include "core/prompt.h"
#include "services/statusmask.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kAutorun = QStringLiteral("script_autorun");
constexpr int kAutorunNumber = 116;

// Replaces a field's value in a rebuilt group, or removes the field.
void setField(GroupRebuild &rebuild, const QString &field, const std::optional<QString> &value)
{
    const int at = rebuild.keyValues.indexOf(field);
    if (at < 0 || at % 2 != 0) {
        if (value)
            rebuild.keyValues << field << *value;
        return;
    }
    if (value)
        rebuild.keyValues[at + 1] = *value;
    else
        rebuild.keyValues.erase(rebuild.keyValues.begin() + at, rebuild.keyValues.begin() + at + 2);
}

} // namespace

DevicePageHooks::DevicePageHooks(QWidget *window, MainWindowForm *ui, ConfigForm &form, PageServices services,
                                 std::function<QString()> scriptDirectory, QObject *parent)
    : QObject(parent),
      window(window),
      ui(ui),
      form(form),
      services(std::move(services)),
      scriptDirectory(std::move(scriptDirectory))
{
    modbusTable = new ModbusTable(this->ui->modbusTableWidget, form, [this] {
        return this->services.formElements(QStringLiteral("modbusReqTypeComboBox"));
    }, this);
    ConfigForm::FillHook requests{QStringLiteral("mdb_param_"), true,
                                  [this](const QString &key, const QJsonObject &) { modbusTable->prepareRow(key); }};
    requests.beforeWidgets = true;
    form.addFillHook(requests);

    addSystemHooks();
    addTachographHooks();
    addScriptHooks();
    addCanHooks();
    addWifiHooks();

    form.addFillHook({QStringLiteral("statusMask"), false, [this](const QString &, const QJsonObject &values) {
        const StatusMask::StatusMasks masks = StatusMask::statusMasksOf(values);
        emit statusMasksFilled(masks.event, masks.priority);
    }});
}

void DevicePageHooks::addSystemHooks()
{
    // A capacity above the largest one is replaced as it is typed (one the
    // tracker reported is kept); the replacement rebuilds the group itself.
    ConfigForm::ChangeHooks charge;
    charge.skip = [this](const QString &) {
        if (form.binding().kept(ui->capasityLineEdit->objectName()))
            return false;
        const auto clamped = DevicePageRules::clampedCapacity(ui->capasityLineEdit->text());
        if (clamped)
            ui->capasityLineEdit->setText(*clamped);
        return clamped.has_value();
    };
    form.setChangeHooks(40, charge);

    // The system page marks its times and its days like its line edits.
    ConfigForm::ChangeHooks times;
    times.adjustWithWidgets = [this](const QString &, const QVector<BoundWidget> &widgets, GroupRebuild &rebuild) {
        for (int i = 0; i < widgets.size() && i < rebuild.marks.size(); ++i) {
            const BindingRow *row = widgets.at(i).row;
            QWidget *widget = form.binding().widget(row->widget);
            if (!widget || rebuild.marks.at(i) == WidgetMark::Keep
                || (row->widgetClass != BindingRow::WidgetClass::TimeEdit
                    && row->widgetClass != BindingRow::WidgetClass::SpinBox))
                continue;
            widget->setStyleSheet(QLatin1String(rebuild.marks.at(i) == WidgetMark::Edited ? FormStyles::editError
                                                                                             : FormStyles::lineEditNormal));
        }
    };
    for (int number : {41, 42, 51})
        form.setChangeHooks(number, times);

    // Without an SD card the storage box stays as the model set it up.
    form.setFillCondition(QStringLiteral("storge_settings"), [this] { return ui->storgeComboBox->isEnabled(); });

    // With a tracker connected the label keeps the number the tracker reported.
    form.addFillHook({QStringLiteral("serial_number"), false, [this](const QString &, const QJsonObject &values) {
        if (!services.isConnected())
            ui->snLabel->setText(values.value(QLatin1String("param")).toString());
    }});
}

void DevicePageHooks::addTachographHooks()
{
    ConfigForm::ChangeHooks tacho;
    tacho.adjust = [this](const QString &, GroupRebuild &rebuild) {
        const int at = rebuild.keyValues.indexOf(QStringLiteral("type"));
        if (at >= 0 && at % 2 == 0)
            showTachoAccess(rebuild.keyValues.value(at + 1));
    };
    form.setChangeHooks(121, tacho);
    form.addFillHook({QStringLiteral("tacho_config"), false, [this](const QString &, const QJsonObject &values) {
        showTachoAccess(values.value(QLatin1String("type")).toString());
    }});
}

void DevicePageHooks::showTachoAccess(const QString &type)
{
    const DevicePageRules::TachoAccess access =
        DevicePageRules::tachoAccess(services.formElements(QStringLiteral("tachoTypeComboBox")), type);
    if (access.userId)
        ui->tachoUserIdLineEdit->setEnabled(*access.userId);
    if (access.authKey)
        ui->tachoAuthKeyLineEdit->setEnabled(*access.authKey);
}

void DevicePageHooks::addScriptHooks()
{
    ConfigForm::ChangeHooks autorun;
    // Autorun needs a chosen script: the group stays as it was.
    autorun.skip = [this](const QString &) {
        if (!ui->scriptNameLabel->text().isEmpty() || !ui->scriptAutoRunCheckBox->isChecked())
            return false;
        Prompt::warning(window, tr("Автозапуск скрипта"), tr("Не выбран скрипт для автозапуска!"));
        return true;
    };
    autorun.adjustWithWidgets = [this](const QString &group, const QVector<BoundWidget> &widgets,
                                       GroupRebuild &rebuild) {
        ConfigDocument &document = form.document();
        // The path read stays while the page shows the script the fill named.
        const std::optional<QString> keptPath = form.binding().kept(ui->scriptNameLabel->objectName());
        const QString path = keptPath ? *keptPath : scriptDirectory() + ui->scriptNameLabel->text();
        const bool pathDiffers = document.differsFromRead(group, QStringLiteral("path"), path);
        ui->scriptNameLabel->setStyleSheet(pathDiffers ? QStringLiteral("color: rgba(255, 84, 0, 200);")
                                                       : QStringLiteral("color: rgb(0, 0, 0);"));
        const QString shownMode = ui->scriptAutoRunCheckBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        const QString keptMode = form.binding().kept(ui->scriptAutoRunCheckBox->objectName()).value_or(shownMode);
        const bool argOn = ui->scriptArgLineEdit->isEnabled();
        const QString shownArg =
            form.binding().kept(ui->scriptArgLineEdit->objectName()).value_or(ui->scriptArgLineEdit->text());
        // The argument is compared as it is shown.
        rebuild.changed = document.differsFromRead(group, QStringLiteral("mode"), keptMode) || pathDiffers
                          || (argOn && document.differsFromRead(group, QStringLiteral("arg"), shownArg));
        // A group to be written takes the switch as it is shown (a "Not
        // supported." shows on) and the argument as the tracker takes it,
        // without blanks; each is marked where that differs from the tracker.
        const QString mode = rebuild.changed ? shownMode : keptMode;
        const QString arg = rebuild.changed ? DevicePageRules::scriptArgument(shownArg) : shownArg;
        rebuild.keyValues = QStringList{QStringLiteral("mode"), mode, QStringLiteral("path"), path};
        if (argOn)
            rebuild.keyValues << QStringLiteral("arg") << arg;
        for (int i = 0; i < widgets.size() && i < rebuild.marks.size(); ++i) {
            const QString &field = widgets.at(i).row->field;
            if (field == QLatin1String("arg") && !argOn)
                rebuild.marks[i] = WidgetMark::Keep; // a disabled argument is not sent
            else if (field == QLatin1String("arg") || field == QLatin1String("mode"))
                rebuild.marks[i] = document.differsFromRead(group, field, field == QLatin1String("arg") ? arg : mode)
                                       ? WidgetMark::Edited
                                       : WidgetMark::Normal;
        }
    };
    form.setChangeHooks(kAutorunNumber, autorun);

    // The script's name is shown before the switch and the argument are set,
    // so that the group, whenever it is rebuilt, finds the script the fill
    // names. The name is no bound widget: a path that differs from the
    // tracker's rebuilds the group itself (a file naming another script with
    // the switch as it was).
    ConfigForm::FillHook scriptName{kAutorun, false, [this](const QString &group, const QJsonObject &values) {
        shownAutorun = values;
        const QString path = values.value(QLatin1String("path")).toString();
        if (!path.isEmpty())
            ui->scriptNameLabel->setText(DevicePageRules::scriptNameOfPath(path));
        form.binding().rememberShown(ui->scriptNameLabel->objectName(), path);
        if (form.document().differsFromRead(group, QStringLiteral("path"), path))
            form.binding().report(kAutorunNumber);
    }};
    scriptName.beforeWidgets = true;
    form.addFillHook(scriptName);
    // A configuration that starts its script carries it: the script goes up
    // with the write. (Groups are filled in key order: the autorun comes first.)
    form.addFillHook({QStringLiteral("script_file"), false, [this](const QString &key, const QJsonObject &values) {
        if (DevicePageRules::carriesScript(QJsonObject{{kAutorun, shownAutorun}, {key, values}}))
            form.document().changedSetObject()->insert(key, values);
    }});
    form.addFillEndHook([this] { shownAutorun = QJsonObject(); });
}

void DevicePageHooks::addCanHooks()
{
    // The profile is tracked only once a read has shown what the tracker runs.
    ConfigForm::ChangeHooks base;
    base.skip = [this](const QString &) { return !readDone; };
    form.setChangeHooks(128, base);

    // The writer sends "enable" only; the chosen program stays in the working
    // copy so that a saved file still names it.
    ConfigForm::ChangeHooks extBase;
    extBase.adjust = [this](const QString &group, GroupRebuild &rebuild) {
        const QString program = form.document().workingValue(group, QStringLiteral("config_id"));
        if (!program.isEmpty())
            setField(rebuild, QStringLiteral("config_id"), program);
    };
    form.setChangeHooks(157, extBase);
    form.addFillHook({QStringLiteral("ext_can_base_config"), false,
                      [this](const QString &, const QJsonObject &values) {
        bool ok = false;
        const int program = values.value(QLatin1String("config_id")).toString().toInt(&ok);
        ui->extCanBaseIdComboBox->setCurrentIndex(ok ? ui->extCanBaseIdComboBox->findData(program) : -1);
    }});
}

void DevicePageHooks::addWifiHooks()
{
    // The stations can be set only once the tracker's WiFi role is known.
    form.addFillHook({QStringLiteral("wifi_role"), false,
                      [this](const QString &, const QJsonObject &) { ui->wifiStationGroupBox->setEnabled(true); }});
}
