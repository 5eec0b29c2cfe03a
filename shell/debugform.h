#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Ui {
class DebugForm;
}

// The tracker's debug output: the operator picks a log source and a level
// from the device catalogue's lists; applying sends "SYSLOG LEVEL=src,lvl"
// and says whether the output is on. Frameless, dragged by its title bar,
// not modal; it deletes itself when applied, cancelled or closed.
class DebugForm : public QDialog
{
    Q_OBJECT

public:
    explicit DebugForm(QWidget *parent = nullptr);
    ~DebugForm() override;

    // Asks for both lists (levels first) and fills the boxes; call once the
    // form's query is connected.
    void fill();

signals:
    // The catalogue's elements stored under a combo box's object name.
    QStringList getElementFormFromDb(QString elementName);
    void sendCmd(QString command);
    void setTerminalDebugMode(bool on);

private:
    void apply();

    Ui::DebugForm *ui;
    QMap<int, QString> sourceCodes;
    QMap<int, QString> levelCodes;
};
