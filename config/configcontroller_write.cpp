#include "config/configcontroller.h"

#include "catalogue/db_worker.h"
#include "commands/changedsetcheck.h"
#include "config/configform.h"
#include "config/configscript.h"
#include "config/fieldcheck.h"
#include "config/writegate.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/canbaseupload.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QComboBox>
#include <QDebug>
#include <QTemporaryDir>
#include <QTimer>

// The write of the changed set: checked as a whole, asked, then the order on
// the tracker is the script a loaded configuration carries, another external
// CAN base program, the configuration. The uploads are waited for without a
// nested event loop: their ends (or the bounds below) take the next step.

namespace {

// How long the script a configuration carries may take to go up; after that
// the configuration is written anyway.
constexpr int kScriptUploadMs = 5000;
// How long the external CAN base program may take to go up; after that the
// write is abandoned and the user told.
constexpr int kCanBaseUploadMs = 10 * 60 * 1000;

} // namespace

bool ConfigController::writeConfig()
{
    if (writeStep != WriteStep::None)
        return false; // a write is on its way already
    form->finishEditing(); // a value corrected once the typing is over goes out corrected

    WriteGate::Input input;
    input.firmwareSupported = modelSetup.model().fwSupported;
    input.changedSetEmpty = !document.hasChanges();
    input.canProgramUpload = canBaseUpload && canBaseUpload->uploadWanted();
    input.problems = checkChangedSet(document.changed(), link->setCommandContext(), catalogue->getCommandList(),
                                     FieldChecks::forTable(BindingTable::form(), &document.readCopy()));
    switch (WriteGate::decide(input)) {
    case WriteGate::Verdict::UnsupportedFirmware:
        Prompt::warning(window, tr("Предупреждение"), tr("Версия прошивки терминала не поддерживается конфигуратором"));
        return false;
    case WriteGate::Verdict::NothingToWrite:
        Prompt::information(window, tr("Запись конфигурации"), tr("Отсутствуют изменения для записи в терминал"));
        return false;
    case WriteGate::Verdict::CannotBeSent:
        Prompt::critical(window, tr("Ошибка записи конфигурации"),
                         changedSetProblemsText(input.problems, fieldPlaces));
        return false;
    case WriteGate::Verdict::Go:
        break;
    }

    QString scriptError;
    const std::optional<ConfigScript> script = ConfigScripts::toUpload(document, &scriptError);
    const QString scriptName = document.changed().value(QStringLiteral("script_file")).toObject()
                                   .value(QStringLiteral("name")).toString();
    if (!scriptError.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Configuration script not usable: ") + scriptError + QStringLiteral("/C:12");
        Prompt::critical(window, tr("Ошибка записи конфигурации"),
                         tr("Скрипт «%1» из файла конфигурации не может быть загружен в трекер. "
                            "Конфигурация не записана.").arg(scriptName));
        return false;
    }

    const QString question = script ? tr("Записать конфигурацию в трекер?\nПеред ней в трекер будет загружен скрипт «%1».")
                                          .arg(script->name)
                                    : tr("Записать конфигурацию в трекер?");
    const Prompt::Button answer = Prompt::question(window, tr("Запись конфигурации"), question);
    if (answer != Prompt::Yes)
        return false;

    // What is written is the changed set as it stands when the link is free.
    window->claimLink(LinkAction::WriteConfiguration, this, [this, withScript = script.has_value()] {
        if (writeStep != WriteStep::None)
            return; // a write asked on the way out went first
        if (!withScript)
            afterScript();
        else
            startScriptUpload();
    });
    return true;
}

// The script goes to a private folder under its base name, leaves the changed
// set (it is no tracker command) and is handed to the script page to upload.
bool ConfigController::startScriptUpload()
{
    QString error;
    const std::optional<ConfigScript> script = ConfigScripts::toUpload(document, &error);
    scriptFolder = std::make_unique<QTemporaryDir>();
    const QString path = script && scriptFolder->isValid() ? ConfigScripts::write(*script, scriptFolder->path(), &error)
                                                           : QString();
    if (path.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Configuration script not written: ") + error + QStringLiteral("/C:12");
        Prompt::critical(window, tr("Ошибка записи конфигурации"),
                         tr("Скрипт «%1» из файла конфигурации не удалось сохранить для загрузки в трекер. "
                            "Конфигурация не записана.").arg(script ? script->name : QString()));
        scriptFolder.reset();
        return false;
    }
    document.removeChanged(QStringLiteral("script_file"));
    waitFor(WriteStep::Script, kScriptUploadMs);
    emit scriptUploadNeeded(path);
    return true;
}

void ConfigController::afterScript()
{
    writeWait->stop();
    writeStep = WriteStep::None;
    const bool uploading = canBaseUpload && canBaseUpload->uploadBeforeWrite();
    if (uploading)
        waitFor(WriteStep::CanBase, kCanBaseUploadMs);
    else
        afterCanBase();
}

// Step of "write configuration": the uploads before it are over.
void ConfigController::afterCanBase()
{
    writeWait->stop();
    writeStep = WriteStep::None;
    link->writeConfiguration(document.changedSetObject());
    emit startWriteConfiguration(document.changedSetObject());
}

void ConfigController::waitFor(WriteStep step, int boundMs)
{
    writeStep = step;
    writeWait->stop();
    Clock::start(writeWait, boundMs);
}

// The write does not go on: the tracker has gone, or an upload never ended.
// The changed set is kept.
void ConfigController::abandonWrite(const QString &reason)
{
    writeWait->stop();
    writeStep = WriteStep::None;
    qWarning().noquote() << QStringLiteral("Configuration write abandoned/C:12");
    if (!reason.isEmpty())
        Prompt::critical(window, tr("Ошибка записи конфигурации"), reason + tr(". Конфигурация не записана."));
}

void ConfigController::extCanBaseUploadEnded()
{
    if (writeStep == WriteStep::CanBase)
        afterCanBase();
}

void ConfigController::writeChanges()
{
    afterScript();
}
