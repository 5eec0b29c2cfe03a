#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box and question of the program goes through Prompt.
// By default it shows a modal box; tests install an answerer that replies by
// script and records what was asked, so no test ever waits on a real box.
class Prompt
{
public:
    enum class Kind { Information, Warning, Critical, Question };

    struct Request
    {
        Kind kind = Kind::Information;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    using Answerer = std::function<QMessageBox::StandardButton(const Request &)>;

    static QMessageBox::StandardButton ask(QWidget *parent, const Request &request);

    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    static QMessageBox::StandardButton question(
        QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Replaces the modal box; an empty answerer restores it.
    static void setAnswerer(Answerer answerer);
};
