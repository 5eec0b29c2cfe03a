#pragma once

#include "catalogue/pageenums.h"
#include "form/mainwindowform.h"
#include "userinput.h"

#include <QKeySequence>
#include <QListWidget>

// The service page opened as the user opens it: its row of the side menu,
// hidden until Ctrl+Alt+S shows it, clicked. False when it does not open.
inline bool openServicePage(MainWindowForm *ui)
{
    if (ui->terminalMenu->isRowHidden(SERVICE_PAGE))
        UserInput::pressKeys(ui->terminalMenu, QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    return UserInput::openPage(ui->terminalMenu, SERVICE_PAGE) && ui->stackedWidget->currentIndex() == SERVICE_PAGE;
}
