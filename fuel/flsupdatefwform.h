#pragma once

#include "fuel/flsparams.h"
#include "shell/programdialog.h"

#include <QMap>

#include <functional>

namespace Ui {
class FlsUpdateFwForm;
}

// Prepares the firmware update of one ESCORT sensor: the sensor, its model,
// the firmware file (size and CRC-32 taken when it is chosen) and whether
// the sensor's settings are reset. "Обновить" hands the record over; cancel,
// the close button, Escape and the window's close report that nothing is to
// be done.
class FlsUpdateFwForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit FlsUpdateFwForm(QWidget *parent = nullptr);
    ~FlsUpdateFwForm() override;

    // The configured sensors: name -> RS-485 address, listed by name.
    void setFlsList(const QMap<QString, int> &sensors);
    // Takes a firmware file: false (and the previous choice stays) when it
    // cannot be read.
    bool chooseFile(const QString &path);
    const FLS_UPDATE_PARAMS &params() const { return updateParams; }

    // The file dialog; tests replace it (an empty function restores it).
    using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;
    static void setFileChooser(FileChooser chooser);

signals:
    void startUpdateFlsFw(FLS_UPDATE_PARAMS params);
    void cancelUpdateFlsFw();

private:
    void openFile();
    void startUpdate();

    Ui::FlsUpdateFwForm *ui;
    FLS_UPDATE_PARAMS updateParams;
};
