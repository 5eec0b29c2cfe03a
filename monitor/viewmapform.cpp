/*
 * Shows a given widget in a grid layout and emits formClosed() from its close event, before the
 * window hides.
 */
#include "monitor/viewmapform.h"

#include "ui_viewmapform.h"

ViewMapForm::ViewMapForm(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui::ViewMapForm)
{
    ui->setupUi(this);
}

ViewMapForm::~ViewMapForm()
{
    delete ui;
}

void ViewMapForm::addWidget(QWidget *widget)
{
    // The layout makes the widget a child inside this window, so it is destroyed with it unless
    // moved out first.
    ui->gridLayout->addWidget(widget);
}

void ViewMapForm::closeEvent(QCloseEvent *)
{
    emit formClosed();
}
