#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

// The next file dialog answers with `path` (empty: cancel); `proposed`
// receives the name it offered. The path is typed into the name field, as a
// user would: a save dialog keeps its proposed name otherwise.
inline void answerFileDialog(const QString &path, QString *proposed = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, path, proposed] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            if (proposed && !dialog->selectedFiles().isEmpty())
                *proposed = QFileInfo(dialog->selectedFiles().constFirst()).fileName();
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                QMetaObject::invokeMethod(static_cast<QDialog *>(dialog), &QDialog::accept);
            }
            return;
        }
    });
    timer->start();
}
