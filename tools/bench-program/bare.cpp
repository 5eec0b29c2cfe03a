// bench-program-bare: the least a program with the configurator's window can
// take to start. It sets up the application as the configurator does, loads
// the same fonts, builds the same assembled form with its style sheet and
// resources on a frameless window, shows it and logs "Main window shown",
// as the configurator does at that point; then it waits to be ended.

#include "form/mainwindowform.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QApplication app(argc, argv);
    for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"})
        QFontDatabase::addApplicationFont(QLatin1String(path));

    QMainWindow window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    MainWindowForm form;
    form.buildForm(&window);
    window.show();
    qDebug() << "Main window shown";
    return app.exec();
}
