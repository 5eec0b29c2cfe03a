#pragma once

#include "scripts/colorthemes.h"
#include "scripts/findparams.h"
#include "scripts/pawncompiler.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QUrl>

class FindTextForm;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QsciLexer;
class QsciScintilla;

namespace Ui {
class PawnEditorForm;
}

// The script editor: a frameless top-level window that edits Pawn sources in
// tabs (one QScintilla editor per tab, the file's path as the editor's object
// name), builds the current one with the Pawn compiler, shows the compiler's
// messages as links to their lines, and hands a built script to the main
// window to upload and run on the tracker (runPawnScript).
//
// Every close asks about unsaved scripts first: the close button, "Выход",
// the main window's closing path and the window system's close all go
// through closeAllTabs().
class PawnEditorForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit PawnEditorForm(QWidget *parent = nullptr);
    ~PawnEditorForm() override;

    // Loads one file into a tab (the current one when it is empty and
    // untouched) and makes that tab current; false when it is not loaded.
    bool readScriptFile(const QString &path);

    QString platform() const { return targetPlatform; }
    QString compilerOptions() const { return compilerFlags; }
    QString runArgs() const { return runArguments; }
    const QMap<int, QString> &messageFiles() const { return buildLineFiles; }
    const EDITOR_OPTIONS &options() const { return editorOptions; }
    const COLOR_THEME &theme() const { return colorTheme; }
    FindTextForm *findForm() const;
    // The build log's context menu (standard entries after "Очистить").
    QMenu *createBuildLogMenu();
    // For tests: the compiler's time limit.
    void setBuildTimeLimitMs(int ms) { compiler.setTimeLimitMs(ms); }

signals:
    void runPawnScript(QString scriptPath, QString runArgs);
    void stopPawnScript();
    void showFindReplaceResult(QString resultText);

public slots:
    void setTargetDev(const QString &devId);
    void selectPlatform(const QString &code);
    bool closeAllTabs();
    void urlDrped(const QUrl &url);
    void createNewScript();
    bool tabClosed(int index);
    QsciScintilla *createTextEdit(const QString &text = QString());
    void openScript();
    bool saveScript();
    bool saveScriptAs();
    int buildScript();
    void runScript();
    void stopScript();
    void changeFormSize();
    void menuPressEvent(int x, int y);
    void menuMoveEvent(int x, int y);
    void openDocFolder();
    void openUserManual();
    void findActionSlot();
    void findText(const FIND_PARAMS &params);
    void findNext();
    void replaceOneText(const FIND_PARAMS &params, const QString &replacement);
    void replaceAllText(const FIND_PARAMS &params, const QString &replacement);
    void lineSelected(int lineNumber);
    void showOptionsForm();
    void updateEditorOptions();
    QsciLexer *createLexer();
    void updateLexerColors(QsciLexer *lexer);
    void loadColorTheme(const QString &themeName);
    void showBuildRunOptForm();
    void updateBuilRunOptions(const QString &buildOpt, const QString &runArg);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void readSettings();
    void createFrame();
    void createToolBar();
    void connectActions();
    void placeFrame();
    QsciScintilla *currentEditor() const;
    QsciScintilla *editorAt(int index) const;
    void setupEditor(QsciScintilla *editor);
    void textModified(QsciScintilla *editor, bool modified);
    int addEditorTab(QsciScintilla *editor, const QString &title);
    bool askAndCloseTab(int index);
    bool closeTabsAsking();
    bool writeCurrent(const QString &path);
    void appendLog(const QString &html);
    void moveCursorToLine(int lineNumber);
    void showPlatform();

    Ui::PawnEditorForm *ui;
    int menuPressX = 0;
    int menuPressY = 0;
    QWidget *dragArea = nullptr;
    QString targetPlatform;
    QLabel *platformLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *minimizeButton = nullptr;
    QPushButton *maximizeButton = nullptr;
    QPointer<FindTextForm> findTextForm;
    QString compilerFlags;
    EDITOR_OPTIONS editorOptions;
    COLOR_THEME colorTheme;
    QShortcut *findNextShortcut = nullptr;
    QMap<int, QString> buildLineFiles;
    QString runArguments;
    PawnCompiler compiler;
    bool closingApproved = false;
};
