#pragma once

#include "monitor/statusdecoderdialog.h"

namespace Ui {
class StatusCalc;
}

// The status calculator: the user types or pastes a code (hexadecimal or
// decimal), chooses its kind, and gets the table of what it means.
class StatusCalc : public StatusDecoderDialog
{
    Q_OBJECT

public:
    StatusCalc(QWidget *parent, QString statCode, StatusCalcDef::StatusCalcMode statusMode, quint32 statusMask,
               quint32 priorityMask);
    ~StatusCalc() override;

    Ui::StatusCalc *form() const { return ui; }
    // Asked for the last code of a kind the window knows.
    void setCodeSource(std::function<QString(StatusCalcDef::StatusCalcMode)> source) { codeSource = std::move(source); }

public slots:
    void decryptStatus();
    void typeValueChanged();
    void typeStatusChanged();

private:
    // Takes the last code of the chosen kind the window knows and decodes it.
    void decodeLatest();
    StatusCode::Mode checkedMode() const;

    Ui::StatusCalc *ui;
    std::function<QString(StatusCalcDef::StatusCalcMode)> codeSource;
};
