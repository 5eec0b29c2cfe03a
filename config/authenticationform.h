#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class AuthenticationForm;
}

// Asks for the tracker password (mode 0) after the tracker refused the one
// sent, or for the developer code of the tracker file-system login (mode 1).
// Frameless and application-modal, shown without a nested event loop: it
// answers through its signals and then deletes itself. The text is masked.
class AuthenticationForm : public QDialog
{
    Q_OBJECT

public:
    enum Mode { TrackerPassword = 0, DeveloperCode = 1 };

    AuthenticationForm(QWidget *parent, int mode);
    ~AuthenticationForm() override;

    int mode() const { return m_mode; }

    // Closes the dialog without an answer (the tracker has gone meanwhile).
    void dismiss();

signals:
    void passUpdated(const QString &password);
    void authenticationCanceled();
    void fsLoginOk(const QString &code);
    void fsLoginCanceled();

public slots:
    // Escape cancels, as the cancel button does.
    void reject() override;

private slots:
    void passEdited();

private:
    void answer();
    void cancel();
    void finish();

    Ui::AuthenticationForm *ui;
    int m_mode;
    bool m_answered = false;
};
