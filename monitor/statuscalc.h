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

public slots:
    void decryptStatus();
    void typeValueChanged();
    void typeStatusChanged();

signals:
    // Synchronous query: the last code of that kind the window knows.
    QString getStatusCode(StatusCalcDef::StatusCalcMode mode);

private:
    // Takes the last code of the chosen kind the window knows and decodes it.
    void decodeLatest();
    StatusCode::Mode checkedMode() const;

    Ui::StatusCalc *ui;
};
