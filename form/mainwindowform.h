#pragma once

#include "ui_mainwindow.h"

#include <QFont>
#include <QString>

class QMainWindow;

// The widget tree of the main window. The members (one per named widget and
// layout) come from the generated form; see form/README.md for how the form
// is assembled. The form object does not own the widgets: they belong to the
// window they were built on.
class MainWindowForm : public Ui::MainWindow
{
public:
    // Builds the whole tree on the window: style sheet, widgets, texts and
    // initial current pages.
    void buildForm(QMainWindow *window);

    // Puts every translated text into its widget in the installed language.
    // It sets texts only: values shown by input widgets stay as they are.
    void retranslateForm(QMainWindow *window);

    // The main window style sheet, kept as a resource.
    static QString styleSheet();

    // The font the form is laid out for (PT Sans, 11 px): the program makes it
    // the application's font, so that a widget without a font of its own in
    // the form or the style sheet does not take the desktop's default, which
    // is often larger.
    static QFont defaultFont();
};
