#pragma once

#include "shell/programdialog.h"

#include <QPointer>
#include <QString>

class QPushButton;

namespace Ui {
class CanBaseFlagsForm;
}

// The vehicle state flags of the CAN base as a grid of pictograms, lit or dim
// by the bits of the flag word, each named in its tool tip. A small
// frameless, modeless window, dragged by any point; it follows the live
// values through updateCanBaseFlags() and goes away when closed (close
// button, Escape or any other close).
class CanBaseFlagsForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit CanBaseFlagsForm(QWidget *parent = nullptr);
    ~CanBaseFlagsForm() override;

    // Shows the dialog held in `open`, or makes, feeds and shows a new one
    // when none is open; at most one exists at a time.
    static CanBaseFlagsForm *showOnce(QPointer<CanBaseFlagsForm> &open, QWidget *parent, const QString &flags);

    // The close button in its corner.
    QPushButton *closeButton() const;

public slots:
    // The flag word as hexadecimal text; text that does not read lights nothing.
    void updateCanBaseFlags(const QString &flags);

private:
    Ui::CanBaseFlagsForm *ui;
};
