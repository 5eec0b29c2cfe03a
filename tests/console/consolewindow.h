#pragma once

// What the console tests share: a quiet window whose link talks to an
// in-process simulated tracker, and the answer to the next file dialog.
#include "readywindow.h"
#include "simtracker.h"

#include "app/programwindow.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

// A window with no device search and no status polling; with `tracker`, its
// USB link is open to that simulated tracker.
inline std::unique_ptr<MainWindow> quietWindow(SimTracker *tracker = nullptr)
{
    auto window = std::make_unique<ProgramWindow>();
    window->controller<UsbDiscoveryController>()->searchTimer()->stop();
    window->controller<StatusPollController>()->setSurvey(false);
    if (tracker) {
        attachFakeTracker(*window, tracker);
        window->link()->setDeviceConnected(true);
        // As for any identified tracker.
        window->form()->sendCommand->setEnabled(true);
    }
    return window;
}

// Answers the next file dialog the program opens: the path typed into its
// name field, or cancelled when the path is empty. The caption is kept.
class FileDialogAnswer : public QObject
{
public:
    explicit FileDialogAnswer(const QString &path)
        : path(path)
    {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, this, [this] { answer(); });
        poll.start();
    }

    QString caption;
    bool answered = false;

private:
    void answer()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *candidate : windows) {
            auto *dialog = qobject_cast<QFileDialog *>(candidate);
            if (!dialog || !dialog->isVisible())
                continue;
            poll.stop();
            answered = true;
            caption = dialog->windowTitle();
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides its accept()
            }
            return;
        }
    }

    const QString path;
    QTimer poll;
};
