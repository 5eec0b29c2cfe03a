#pragma once

#include "shell/programdialog.h"

#include <QString>

namespace Ui {
class AuthenticationForm;
}

// Asks for the tracker password (mode 0) after the tracker refused the one
// sent, or for the developer code of the tracker file-system login (mode 1).
// Frameless and application-modal, shown without a nested event loop: it
// answers through its signals; "Отмена", Escape and the window's close are its
// cancel, dismiss() closes it without an answer (the tracker has gone
// meanwhile). The text is masked.
class AuthenticationForm : public ProgramDialog
{
    Q_OBJECT

public:
    enum Mode { TrackerPassword = 0, DeveloperCode = 1 };

    AuthenticationForm(QWidget *parent, int mode);
    ~AuthenticationForm() override;

    int mode() const { return m_mode; }

signals:
    void passUpdated(const QString &password);
    void authenticationCanceled();
    void fsLoginOk(const QString &code);
    void fsLoginCanceled();

private slots:
    void passEdited();

private:
    void answer();
    void cancelled();

    Ui::AuthenticationForm *ui;
    int m_mode;
};
