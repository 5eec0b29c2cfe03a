#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QsciScintilla;
class QTabWidget;
class QWidget;

// The open scripts of the editor window, one editor per tab: the editor's
// object name is its file's path (empty for a new script), the tab's title
// the file's name with a '*' while it is modified. A tab with changes closes
// only after the question about them.
class EditorTabs : public QObject
{
    Q_OBJECT

public:
    using MakeEditor = std::function<QsciScintilla *(const QString &text)>;
    using SaveCurrent = std::function<bool()>;

    // `makeEditor` makes the editor of a new tab; `saveCurrent` saves the
    // current tab when the user says Yes to its changes.
    EditorTabs(QTabWidget *tabs, QWidget *window, MakeEditor makeEditor, SaveCurrent saveCurrent);

    QsciScintilla *current() const;
    QsciScintilla *editorAt(int index) const;
    QList<QsciScintilla *> editors() const;

    // A new, empty script in a tab of its own, made current.
    void newScript();
    // A file's text: in the current tab when that is empty and untouched,
    // else in a new one; made current either way.
    void load(const QString &path, const QString &text);
    // The current editor has been written to `path`: bound to that file, unmodified.
    void bindCurrent(const QString &path);
    // Makes current the tab whose title (without the mark) is `fileName`; false when none is.
    bool showFile(const QString &fileName);

    // Closes one tab (asking about its changes); false when it stays.
    bool closeTab(int index);
    // Every tab from the last to the first; stops at the first that stays.
    bool closeAllAsking();

private:
    int addTab(QsciScintilla *editor, const QString &title);
    void markModified(QsciScintilla *editor, bool modified);
    bool askAndClose(int index);
    QString titleOf(int index) const;

    QTabWidget *const tabs;
    QWidget *const window;
    const MakeEditor makeEditor;
    const SaveCurrent saveCurrent;
};
