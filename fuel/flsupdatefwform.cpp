/*
 * Gathers what one sensor firmware update needs and emits it as a record when the user confirms.
 * The path, size and checksum are stored as soon as a file is picked, while the sensor address,
 * model and reset flag are read from the controls at the click on the update button. The list of
 * sensors has to be set first, as the button stays disabled without one. Rejecting the dialog
 * emits the cancel signal instead.
 */
#include "fuel/flsupdatefwform.h"
#include "ui_flsupdatefwform.h"

#include "core/crc32.h"
#include "core/prompt.h"
#include "shell/filedialogs.h"
#include "shell/framelessdrag.h"

#include <QFileInfo>

namespace {

// One chooser serves all dialogs. While it is empty, openFile() shows the ordinary file dialog.
FlsUpdateFwForm::FileChooser &installedChooser()
{
    static FlsUpdateFwForm::FileChooser chooser;
    return chooser;
}

} // namespace

FlsUpdateFwForm::FlsUpdateFwForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::FlsUpdateFwForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this, 32);
    ui->modelComboBox->addItem(tr("ТД-100"), 100);
    ui->modelComboBox->addItem(tr("ТД-150"), 150);
    ui->modelComboBox->addItem(tr("ТД-500"), 500);
    // No update without a sensor: an update to address 0 reaches nobody.
    ui->updateFlsPushButton->setEnabled(false);
    connect(ui->openFlsFwFilePushButton, &QPushButton::clicked, this, &FlsUpdateFwForm::openFile);
    connect(ui->updateFlsPushButton, &QPushButton::clicked, this, &FlsUpdateFwForm::startUpdate);
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeFlsUpdateFwFormButton, &QPushButton::clicked, this, &QDialog::reject);
    // Both buttons only call reject(), so this one connection reports every rejection, whichever
    // way it came.
    connect(this, &QDialog::rejected, this, &FlsUpdateFwForm::cancelUpdateFlsFw);
}

FlsUpdateFwForm::~FlsUpdateFwForm()
{
    delete ui;
}

void FlsUpdateFwForm::setFlsList(const QMap<QString, int> &sensors)
{
    for (auto it = sensors.cbegin(); it != sensors.cend(); ++it)
        ui->flsComboBox->addItem(it.key(), it.value());
    ui->updateFlsPushButton->setEnabled(ui->flsComboBox->count() > 0);
}

void FlsUpdateFwForm::setFileChooser(FileChooser chooser)
{
    installedChooser() = std::move(chooser);
}

bool FlsUpdateFwForm::chooseFile(const QString &path)
{
    // The checksum is taken before the record is touched, so a file that cannot be read leaves
    // path, size and checksum of the earlier choice together.
    const std::optional<quint32> crc = calcCrc32(path);
    if (!crc) {
        Prompt::warning(this, tr("Предупреждение"), tr("Не удалось прочитать файл прошивки"));
        return false;
    }
    updateParams.filePath = path;
    updateParams.fileSize = int(QFileInfo(path).size());
    updateParams.fileCrc = *crc;
    return true;
}

void FlsUpdateFwForm::openFile()
{
    const QString caption = tr("Выбор файла прошивки ДУТ");
    const QString filter = QStringLiteral("FLS FW Files (*.bin *.cri)");
    const QString path = installedChooser() ? installedChooser()(this, caption, filter)
                                            : FileDialogs::openPath(this, caption, QString(), QString(), filter);
    // An empty path means that no file was picked; the earlier choice stays.
    if (!path.isEmpty())
        chooseFile(path);
}

void FlsUpdateFwForm::startUpdate()
{
    if (updateParams.filePath.isEmpty()) {
        Prompt::warning(this, tr("Предупреждение"), tr("Не выбран файл прошивки"));
        return;
    }
    if (ui->flsComboBox->currentIndex() < 0)
        return;
    updateParams.flsAdr = ui->flsComboBox->currentData().toInt();
    updateParams.flsModel = ui->modelComboBox->currentData().toInt();
    updateParams.resetParams = ui->resetSettingsCheckBox->isChecked();
    if (answered())
        return;
    // The dialog is finished before the record goes out, so the receivers of the signal run when
    // it is already closed.
    accept();
    emit startUpdateFlsFw(updateParams);
}
