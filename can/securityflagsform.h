#pragma once

#include "can/securityflags.h"
#include "shell/programdialog.h"


class QGroupBox;

// The vehicle state words of the CAN log as rows of pictograms: the
// security system (S), the alarm controllers (P) and the agricultural
// machinery (WA). A frameless, modeless window dragged by any point; it
// follows the live CAN log through the three slots and goes away when
// closed (close button, Escape or any other close). Several can be open at
// once.
class SecurityFlagsForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit SecurityFlagsForm(QWidget *parent = nullptr);

    QGroupBox *groupBox(SecurityFlags::Word word) const;

public slots:
    void updateSflags(QString Sflags);
    void updatePflags(QString Pflags);
    void updateWAflags(QString WAflags);

private:
    void buildGroup(SecurityFlags::Word word, const char *objectName, const QRect &geometry);
    void showWord(SecurityFlags::Word word, const QString &text);
    QString toolTipOf(SecurityFlags::Word word, const QString &labelName) const;

    QGroupBox *boxes[3] = {};
};
