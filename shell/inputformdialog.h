#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// A small frameless dialog asking for one line of text. It reports through
// okPresed(text) or cancelPresed() and then deletes itself; Escape and the
// window manager's close count as "Отмена".
class InputFormDialog : public QDialog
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

    void reject() override;

signals:
    void okPresed(QString text);
    void cancelPresed();

private:
    void finish(bool ok);

    QWidget *titleWidget = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *noteLabel = nullptr;
    QLabel *promptLabel = nullptr;
    QLineEdit *line = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    bool answered = false;
};
