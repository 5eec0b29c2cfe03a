#pragma once

#include "scripts/colorthemes.h"
#include "shell/programdialog.h"

#include <QJsonArray>

class QPushButton;

namespace Ui {
class PawnOptionsForm;
}

// The script editor's options: three switches, the indentation width, the
// font, the theme list of the theme file and eleven colours. It changes the
// window's two records in place as the user works; every colour picked goes
// into the user theme "Пользовательская" of a working copy of the theme list,
// which "Сохранить" writes back before the window applies and stores the
// options. "Отмена", the close button, Escape and the window's close only
// close it.
class PawnOptionsForm : public ProgramDialog
{
    Q_OBJECT

public:
    PawnOptionsForm(EDITOR_OPTIONS *options, COLOR_THEME *theme, QWidget *parent);
    ~PawnOptionsForm() override;

    // The button of a colour and the record field and theme key it sets.
    struct ColourButton
    {
        const char *button;
        QColor COLOR_THEME::*field;
        const char *key;
    };
    static const QVector<ColourButton> &colourButtons();

signals:
    void updateEditorOptions();

private:
    void save();
    void updateButtons();
    void pickFont();
    void pickColour(const ColourButton &entry);
    void themeChanged(int index);
    void updateThemeList();
    void showFont();

    Ui::PawnOptionsForm *ui;
    EDITOR_OPTIONS *options;
    COLOR_THEME *theme;
    QJsonArray themes;
};
