#pragma once

// Shared by the script editor's window tests: a fresh editor window, its
// tabs, and a hand on the modal dialogs it opens.
#include "scripts/pawneditorform.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace EditorRig {

inline QTabWidget *tabs(PawnEditorForm *window)
{
    return window->findChild<QTabWidget *>(QStringLiteral("pawnEditTabs"));
}

inline QsciScintilla *editor(PawnEditorForm *window, int index = -1)
{
    QTabWidget *tabWidget = tabs(window);
    return qobject_cast<QsciScintilla *>(index < 0 ? tabWidget->currentWidget() : tabWidget->widget(index));
}

inline QTextEdit *buildLog(PawnEditorForm *window)
{
    return window->findChild<QTextEdit *>(QStringLiteral("buildLog"));
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Acts on the next modal dialog of type D as soon as it shows (the dialog's
// own event loop runs meanwhile).
template <typename D>
void whenShown(std::function<void(D *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, ticks] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            act(dialog);
        } else if (++*ticks > 500) {
            poll->deleteLater(); // never shown: the test's own checks fail
        }
    });
    poll->start();
}

} // namespace EditorRig
