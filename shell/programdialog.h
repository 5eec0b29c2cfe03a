#pragma once

#include <QDialog>

// The base of the program's dialogs; how every one of them ends.
//
// It answers once: the first accept() or reject() ends it (hidden, accepted()
// or rejected(), then finished()); any later one is ignored, so a second click
// or a Return pressed twice before the dialog is gone asks nothing twice.
//
// reject() is its cancel, and Escape and the window's close both take it, as
// in QDialog. A dialog says what its cancel does by reacting to rejected(),
// never by overriding reject(). A dialog that must have its answer for a
// while refuses its cancel meanwhile (setCancellable(false)): Escape and the
// window's close then leave it on screen. dismiss() ends it with neither
// answer, when what it asked has gone away: only finished() is emitted.
//
// It deletes itself once it has answered (later, through the event loop). A
// dialog its owner keeps to show again calls keepForOwner(): it is then only
// hidden, the owner deletes it, and each showing answers once anew.
class ProgramDialog : public QDialog
{
    Q_OBJECT

public:
    // The result of a dismissed dialog: neither Accepted nor Rejected.
    enum { Dismissed = 2 };

    explicit ProgramDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // True from the answer until the dialog is shown again.
    bool answered() const { return answeredOnce; }
    bool keptByOwner() const { return !testAttribute(Qt::WA_DeleteOnClose); }

    void dismiss() { done(Dismissed); }
    void setCancellable(bool cancellable) { cancelAllowed = cancellable; }
    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void keepForOwner();

private:
    bool answeredOnce = false;
    bool cancelAllowed = true;
};
