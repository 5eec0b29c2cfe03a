#pragma once

#include "shell/programdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A small frameless dialog asking for one line of text. It reports through
// okPresed(text) or cancelPresed(); "Отмена", Escape and the window's close
// are its cancel.
class InputFormDialog : public ProgramDialog
{
    Q_OBJECT

public:
    explicit InputFormDialog(QWidget *parent = nullptr);

    // title: shown in the title strip; inputTitle: above the line;
    // inputValidator: a regular expression the whole text must match.
    void setFormParams(const QString &title, const QString &inputTitle,
                       const QString &defaultText, const QString &inputValidator);

    // A few lines above the input that say what is asked for and what
    // happens without it; the dialog grows to hold them.
    void setNote(const QString &note);

    QLineEdit *inputLine() const { return line; }

signals:
    void okPresed(QString text);
    void cancelPresed();

private:
    void confirm();

    QWidget *titleWidget = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *noteLabel = nullptr;
    QLabel *promptLabel = nullptr;
    QLineEdit *line = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
};
