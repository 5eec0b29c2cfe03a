#pragma once

#include <QGenericPlugin>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMessageBox;
class QSocketNotifier;

// Drives the real program's window from a test, as a user would, without
// being part of the program: Qt loads it as a generic plugin when the
// environment names it (QT_PLUGIN_PATH to its folder, QT_QPA_GENERIC_PLUGINS
// "orvikuidriver"). It reads commands from standard input, one per line, and
// answers on standard output:
//   type <object> <text>  types the text into a line edit, replacing what it
//                         held, and presses Return
//   click <object>        clicks a button with the mouse
//   answer <button>       the next message box is answered with it (Yes, No,
//                         Ok, Cancel); "answer Keep" leaves it open, as a
//                         user who has not chosen yet (a box that closes
//                         itself then does so)
//   close                 closes the main window as its close button does
// Each command ends in "DRIVER ok <command>" or "DRIVER error <command>: <why>".
// Every message box shown is reported as "DRIVER box <title>|<text>"; one
// no answer was given for is closed with Escape.
class UiDriver : public QObject
{
    Q_OBJECT

public:
    UiDriver();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readCommands();
    void runNext();
    QString run(const QString &command);
    void boxShown(QMessageBox *box);

    QSocketNotifier *input = nullptr;
    QByteArray pending;
    QStringList queue;
    QString armedAnswer;
};

class UiDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "uidriver.json")

public:
    QObject *create(const QString &key, const QString &specification) override;
};
