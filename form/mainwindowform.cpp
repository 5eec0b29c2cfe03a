#include "form/mainwindowform.h"

#include <QFile>
#include <QMainWindow>

void MainWindowForm::buildForm(QMainWindow *window)
{
    // The sheet goes on before the widgets exist so that each widget is
    // polished once, with its final style.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->setStyleSheet(styleSheet());
    setupUi(window);
}

void MainWindowForm::retranslateForm(QMainWindow *window)
{
    retranslateUi(window);
}

QFont MainWindowForm::defaultFont()
{
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(11);
    return font;
}

QString MainWindowForm::styleSheet()
{
    QFile file(QStringLiteral(":/form/mainwindow.qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Main window style sheet is missing from the resources");
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}
