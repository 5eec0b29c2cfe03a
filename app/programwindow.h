#pragma once

#include "shell/mainwindow.h"

// The program's window: the window of shell/ made with every feature's
// controllers. The program and the tests of the whole window build it. It
// adds no meta-object: the window keeps MainWindow's class name and
// translation context.
class ProgramWindow : public MainWindow
{
public:
    explicit ProgramWindow(QWidget *parent = nullptr);
};

// Every feature's controllers for the window of `context`, each handed what
// it works with, and the joins between them (app/windowcontrollers.cpp).
WindowControllers createWindowControllers(const WindowContext &context);
