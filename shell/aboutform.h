#pragma once

#include "shell/programdialog.h"

#include <QString>
#include <QTimer>

namespace Ui {
class AboutForm;
}

// The about box: the program and CAN base versions, the link to the program's
// change list and the choice of the interface language. Four quick presses
// on a hidden spot of the box show the maker's picture. Frameless, dragged
// by its title bar, not modal.
class AboutForm : public ProgramDialog
{
    Q_OBJECT

public:
    // The next press on the hidden spot must come sooner than this.
    static constexpr int PressIntervalMs = 450;
    static constexpr int PressesForPicture = 4;
    static constexpr int PictureShownMs = 2000;

    AboutForm(const QString &version, const QString &canBaseVersion, QWidget *parent = nullptr);
    ~AboutForm() override;

    // Shows the language in force without announcing a change.
    void selectLanguage(const QString &code);

signals:
    void changeLanguage(QString langCode);
    void showChangelog();

public slots:
    void langChanged();
    void incrementCounter();
    void resetCounter();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillLanguages();
    void retranslate();
    void onLinkActivated();
    void showPicture();

    Ui::AboutForm *ui;
    const QString version;
    const QString canBaseVersion;
    int pressCount = 0;
    QTimer pressTimer;
};
