#pragma once

#include "scripts/colorthemes.h"
#include "scripts/findparams.h"

#include <QMainWindow>
#include <QMap>
#include <QUrl>

#include <memory>

class EditorFind;
class EditorLook;
class EditorTabs;
class FindTextForm;
class QLabel;
class QMenu;
class QPushButton;
class QsciScintilla;
class ScriptBuilder;

namespace Ui {
class PawnEditorForm;
}

// The script editor: a frameless top-level window that edits Pawn sources in
// tabs (one QScintilla editor per tab, the file's path as the editor's object
// name), builds the current one with the Pawn compiler, shows the compiler's
// messages as links to their lines, and hands a built script to the main
// window to upload and run on the tracker (runPawnScript). The tabs
// (EditorTabs), the editors' look (EditorLook), the builds (ScriptBuilder)
// and find and replace (EditorFind) are parts of their own; the window holds
// the frame, the menus and the platform, and joins the parts.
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
    QString compilerOptions() const;
    QString runArgs() const;
    const QMap<int, QString> &messageFiles() const;
    const EDITOR_OPTIONS &options() const;
    const COLOR_THEME &theme() const;
    FindTextForm *findForm() const;
    // The build log's context menu (standard entries after "Очистить").
    QMenu *createBuildLogMenu();
    // For tests: the compiler's time limit.
    void setBuildTimeLimitMs(int ms);

signals:
    void runPawnScript(QString scriptPath, QString runArgs);
    void stopPawnScript();

public slots:
    void setTargetDev(const QString &devId);
    void selectPlatform(const QString &code);
    bool closeAllTabs();
    void createNewScript();
    bool tabClosed(int index);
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
    void lineSelected(int lineNumber);
    void showOptionsForm();
    void updateEditorOptions();
    void showBuildRunOptForm();
    void updateBuilRunOptions(const QString &buildOpt, const QString &runArg);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createFrame();
    void createToolBar();
    void connectActions();
    void placeFrame();
    QsciScintilla *currentEditor() const;
    QsciScintilla *createTextEdit(const QString &text);
    void openDropped(const QUrl &url);
    bool writeCurrent(const QString &path);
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
    std::unique_ptr<EditorLook> look;
    std::unique_ptr<ScriptBuilder> builder;
    EditorTabs *tabs = nullptr;
    EditorFind *finder = nullptr;
    bool closingApproved = false;
};
