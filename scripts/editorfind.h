#pragma once

#include "scripts/findparams.h"

#include <QObject>
#include <QPointer>

#include <functional>

class FindTextForm;
class QsciScintilla;
class QWidget;

// Find and replace in the editor window's current editor: the find dialog
// (one at a time, over the window), its requests, and F3 for the next match.
// Every request does nothing while no editor is open.
class EditorFind : public QObject
{
    Q_OBJECT

public:
    using CurrentEditor = std::function<QsciScintilla *()>;

    EditorFind(QWidget *window, CurrentEditor currentEditor);

    // Shows the dialog (or brings the open one forward) with the current selection.
    void openDialog();
    FindTextForm *dialog() const;

    void findText(const FIND_PARAMS &params);
    void findNext();
    void replaceOneText(const FIND_PARAMS &params, const QString &replacement);
    void replaceAllText(const FIND_PARAMS &params, const QString &replacement);

signals:
    void showFindReplaceResult(QString resultText);

private:
    QWidget *const window;
    const CurrentEditor currentEditor;
    QPointer<FindTextForm> form;
};
