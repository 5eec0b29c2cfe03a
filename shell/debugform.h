#pragma once

#include "shell/programdialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {
class DebugForm;
}

// The tracker's debug output: the operator picks a log source and a level
// from the device catalogue's lists; applying sends "SYSLOG LEVEL=src,lvl"
// and says whether the output is on. Frameless, dragged by its title bar,
// not modal; applying answers it, cancelling or closing is its cancel.
class DebugForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit DebugForm(QWidget *parent = nullptr);
    ~DebugForm() override;

    // Asks `formElements` for both lists (levels first: the catalogue's
    // elements stored under a combo box's object name) and fills the boxes.
    void fill(const std::function<QStringList(const QString &)> &formElements);

signals:
    void sendCmd(QString command);
    void setTerminalDebugMode(bool on);

private:
    void apply();

    Ui::DebugForm *ui;
    QMap<int, QString> sourceCodes;
    QMap<int, QString> levelCodes;
};
