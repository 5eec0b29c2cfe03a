/*
 * Puts together the script editor's window and passes its commands on to helpers. EditorTabs
 * manages the open scripts, EditorLook makes and restyles the editors, ScriptBuilder is set up
 * with the build log, and EditorFind does the searching. Two helpers call back into the window:
 * the tabs for new editors and for saving, the finder for the editor in view. The window draws its
 * own frame, so moving, maximising and closing are handled here too. All ways of closing meet in
 * closeEvent(), where closingApproved tells whether the unsaved scripts have been settled.
 */
#include "scripts/pawneditorform.h"
#include "ui_pawneditorform.h"

#include "scripts/editorfilters.h"
#include "scripts/editorfind.h"
#include "scripts/editorframe.h"
#include "scripts/editorlook.h"
#include "scripts/editorstyle.h"
#include "scripts/editortabs.h"
#include "scripts/pawnbuild.h"
#include "scripts/pawnoptionsform.h"
#include "scripts/scriptbuilder.h"
#include "services/opener.h"

#include <Qsci/qsciscintilla.h>

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <functional>

namespace {

QString frameButtonStyle()
{
    return QStringLiteral("QPushButton{ background-color: rgb(202 ,209, 221); border:none; }"
                          "QPushButton:hover{ background-color: rgb(157,165,178); border:none; }");
}

} // namespace

PawnEditorForm::PawnEditorForm(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::PawnEditorForm)
{
    ui->setupUi(this);
    // Both helpers need the build log, which exists only after setupUi(). Their settings are read
    // before the first editor is made at the end of the constructor.
    look = std::make_unique<EditorLook>(ui->buildLog);
    builder = std::make_unique<ScriptBuilder>(ui->buildLog);
    builder->readSettings();
    look->readSettings();

    // Created early, but put to work only further down, once createFrame() has made the drag area
    // it watches.
    auto *menuBarFilter = new MouseMenuBarFilter(this);
    connect(menuBarFilter, &MouseMenuBarFilter::changeFormSize, this, &PawnEditorForm::changeFormSize);
    connect(menuBarFilter, &MouseMenuBarFilter::menuPressEvent, this, &PawnEditorForm::menuPressEvent);
    connect(menuBarFilter, &MouseMenuBarFilter::menuMoveEvent, this, &PawnEditorForm::menuMoveEvent);

    // The callbacks are merely stored at this point. They call back into the window later, when a
    // tab is opened or a changed one is saved.
    tabs = new EditorTabs(
        ui->pawnEditTabs, this, [this](const QString &text) { return createTextEdit(text); },
        [this] { return saveScript(); });

    auto *lineFilter = new LineClickedFilter(this);
    // A text edit gets its mouse events through its viewport, so a filter on buildLog itself would
    // miss the clicks.
    ui->buildLog->viewport()->installEventFilter(lineFilter);
    connect(lineFilter, &LineClickedFilter::lineClicked, this, &PawnEditorForm::lineSelected);

    ui->buildLog->setFont(QFont(QStringLiteral("Courier New"), 10));
    setStyleSheet(EditorStyle::menu() + QStringLiteral("QStatusBar { background-color: rgb(202,209,221); }"));

    platformLabel = new QLabel(this);
    platformLabel->setMinimumWidth(150);
    ui->statusbar->addWidget(platformLabel, 0);

    ui->buildLog->setContextMenuPolicy(Qt::CustomContextMenu);
    // exec() returns when the menu is closed. Each request builds a new menu that belongs to the
    // caller, so it is released here, or they would pile up until the log is destroyed.
    connect(ui->buildLog, &QWidget::customContextMenuRequested, this, [this] {
        QMenu *menu = createBuildLogMenu();
        menu->exec(QCursor::pos());
        menu->deleteLater();
    });

    // Has to come before the next line, which uses the dragArea made in it.
    createFrame();
    dragArea->installEventFilter(menuBarFilter);
    createToolBar();

    ui->toolBar->setStyleSheet(
        QStringLiteral("QToolBar{background-color: rgb(202,209,221);border: 1px solid;border-color: rgb(179, 185, 195);}"
                       "QToolButton{background: rgb(202,209,221);border: none;}"
                       "QToolButton:hover{background: rgb(61, 108, 138);}"));
    ui->menubar->setStyleSheet(QStringLiteral(
        "QMenuBar{background-color: rgb(202, 209, 221);}QMenuBar::item{background: rgb(202, 209, 221);}"
        "QMenuBar::item:selected{background-color: rgb(61, 108, 138);font: 11px; font-family: \"PT Sans\"; "
        "color: rgb(255, 255, 255); }"));
    ui->buildLog->verticalScrollBar()->setStyleSheet(EditorStyle::verticalScrollBar());
    ui->buildLog->horizontalScrollBar()->setStyleSheet(EditorStyle::horizontalScrollBar());

    connectActions();

    // The finder gets a function and not an editor, so it can ask for the tab that is current at
    // the time of a search.
    finder = new EditorFind(this, [this] { return currentEditor(); });

    new FrameResizer(this);
    showPlatform();
    // Comes last because making the first editor goes through both `tabs` and `look`.
    createNewScript();
}

PawnEditorForm::~PawnEditorForm()
{
    // Frees just the structure of pointers; the widgets are children of the window and go with it.
    delete ui;
}

void PawnEditorForm::createFrame()
{
    // The three buttons and the drag area are children of the window outside any layout, so their
    // places are set by hand in placeFrame().
    closeButton = new QPushButton(QIcon(QStringLiteral(":/pict/svg/close.svg")), QString(), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    minimizeButton = new QPushButton(QIcon(QStringLiteral(":/pict/svg/uncollapse.svg")), QString(), this);
    minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    maximizeButton = new QPushButton(QIcon(QStringLiteral(":/pict/svg/window.svg")), QString(), this);
    maximizeButton->setObjectName(QStringLiteral("maximizeButton"));
    dragArea = new QWidget(this);
    dragArea->setObjectName(QStringLiteral("dragArea"));
    for (QPushButton *button : {closeButton, minimizeButton, maximizeButton}) {
        button->setStyleSheet(frameButtonStyle());
        // Without this a click on a frame button would take the keyboard focus from the editor.
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(closeButton, &QPushButton::clicked, this, &PawnEditorForm::closeAllTabs);
    connect(minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(maximizeButton, &QPushButton::clicked, this, &PawnEditorForm::changeFormSize);
    placeFrame();
}

void PawnEditorForm::placeFrame()
{
    // The layout depends on the window's width, so it has to be worked out again after a resize.
    const EditorFrame::Layout layout = EditorFrame::layoutFor(width());
    closeButton->setGeometry(layout.closeButton);
    maximizeButton->setGeometry(layout.maximizeButton);
    minimizeButton->setGeometry(layout.minimizeButton);
    dragArea->setGeometry(layout.dragStrip);
    // raise() puts a widget on top of its siblings, so the order counts: the drag area goes first
    // and the buttons after it, which keeps them clickable wherever they overlap. The casts give
    // the list one element type, as the compiler could not deduce it from mixed pointers.
    for (QWidget *widget : {static_cast<QWidget *>(dragArea), static_cast<QWidget *>(minimizeButton),
                            static_cast<QWidget *>(maximizeButton), static_cast<QWidget *>(closeButton)})
        widget->raise();
}

void PawnEditorForm::createToolBar()
{
    // One row per button. QT_TR_NOOP only marks a text for translation; tr() in the loop below
    // looks it up when the button is made.
    struct ToolButton
    {
        const char *text;
        const char *icon;
        std::function<void()> run;
        const char *name;
    };
    const ToolButton buttons[] = {
        {QT_TR_NOOP("Новый скрипт"), ":/pict/svg/new_file.svg", [this] { createNewScript(); }, "newScriptBtn"},
        {QT_TR_NOOP("Открыть скрипт"), ":/pict/svg/open_dark.svg", [this] { openScript(); }, "openScriptBtn"},
        {QT_TR_NOOP("Сохранить скрипт"), ":/pict/svg/save_dark.svg", [this] { saveScript(); }, "saveScriptBtn"},
        {QT_TR_NOOP("Собрать скрипт"), ":/pict/svg/build.svg", [this] { buildScript(); }, "buildScriptBtn"},
        {QT_TR_NOOP("Собрать и запустить скрипт"), ":/pict/svg/run.svg", [this] { runScript(); }, "runScriptBtn"},
        {QT_TR_NOOP("Остановить скрипт"), ":/pict/svg/stop.svg", [this] { stopScript(); }, "stopScriptBtn"},
    };
    int added = 0;
    for (const ToolButton &entry : buttons) {
        QAction *action = ui->toolBar->addAction(QIcon(QLatin1String(entry.icon)), tr(entry.text));
        // The connection keeps its own copy of `run`, so it still works after the local table is
        // gone.
        connect(action, &QAction::triggered, this, entry.run);
        // The tool bar makes the button for an action itself; this fetches it so that it can get
        // its name and hover filter.
        QWidget *button = ui->toolBar->widgetForAction(action);
        button->setObjectName(QLatin1String(entry.name));
        button->installEventFilter(new ButtonHoverWatcher(this));
        // Divides the three file buttons from the build, run and stop buttons. A row added among
        // the first three moves the line.
        if (++added == 3)
            ui->toolBar->addSeparator();
    }
}

void PawnEditorForm::connectActions()
{
    connect(ui->newScriptAction, &QAction::triggered, this, &PawnEditorForm::createNewScript);
    connect(ui->exitAction, &QAction::triggered, this, &PawnEditorForm::closeAllTabs);
    connect(ui->openScriptAction, &QAction::triggered, this, &PawnEditorForm::openScript);
    connect(ui->saveScriptAction, &QAction::triggered, this, &PawnEditorForm::saveScript);
    connect(ui->saveAsAction, &QAction::triggered, this, &PawnEditorForm::saveScriptAs);
    connect(ui->buildAction, &QAction::triggered, this, &PawnEditorForm::buildScript);
    connect(ui->buildAndRunAction, &QAction::triggered, this, &PawnEditorForm::runScript);
    // The menu actions are found by the object names in the platform table, so a name there has to
    // match the one in the form. `code` is captured by value because it ends with its turn of the
    // loop.
    for (const PawnBuild::Platform &platform : PawnBuild::platforms()) {
        const QString code = QLatin1String(platform.code);
        connect(findChild<QAction *>(QLatin1String(platform.actionName)), &QAction::triggered, this,
                [this, code] { selectPlatform(code); });
    }

    // The edit actions work on the current tab's editor, and do nothing without one.
    const QList<QPair<QAction *, void (QsciScintilla::*)()>> editActions = {
        {ui->undoAction, &QsciScintilla::undo},     {ui->redoAction, &QsciScintilla::redo},
        {ui->cutAction, &QsciScintilla::cut},       {ui->copyAction, &QsciScintilla::copy},
        {ui->pasteAction, &QsciScintilla::paste},   {ui->delAction, &QsciScintilla::removeSelectedText},
    };
    // The member pointer is captured as `operation = operation` because a plain capture of a
    // structured binding is not allowed before C++20.
    for (const auto &[action, operation] : editActions) {
        connect(action, &QAction::triggered, this, [this, operation = operation] {
            if (QsciScintilla *editor = currentEditor())
                (editor->*operation)();
        });
    }
    // Kept out of the table because selectAll() takes an argument and does not fit its member
    // pointer type.
    connect(ui->selAllAction, &QAction::triggered, this, [this] {
        if (QsciScintilla *editor = currentEditor())
            editor->selectAll(true);
    });

    connect(ui->findAction, &QAction::triggered, this, &PawnEditorForm::findActionSlot);
    connect(ui->openDirDocAction, &QAction::triggered, this, &PawnEditorForm::openDocFolder);
    connect(ui->setupAction, &QAction::triggered, this, &PawnEditorForm::showOptionsForm);
    connect(ui->userManualAction, &QAction::triggered, this, &PawnEditorForm::openUserManual);
    connect(ui->buildRunOptAction, &QAction::triggered, this, &PawnEditorForm::showBuildRunOptForm);
}

void PawnEditorForm::changeFormSize()
{
    // Serves the maximise button and the filter's signal alike, so both switch the same way.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void PawnEditorForm::menuPressEvent(int x, int y)
{
    // Kept as the fixed point of the drag that menuMoveEvent() measures from.
    menuPressX = x;
    menuPressY = y;
}

void PawnEditorForm::menuMoveEvent(int x, int y)
{
    // A maximised window stays where it is.
    if (isMaximized())
        return;
    // Pressed at (100, 10) and moved to (130, 15), the window goes 30 to the right and 5 down.
    move(pos() + QPoint(x - menuPressX, y - menuPressY));
}

void PawnEditorForm::openDocFolder()
{
    Opener::open(QUrl::fromLocalFile(PawnCompiler::pawnDir() + QStringLiteral("/doc/")));
}

void PawnEditorForm::openUserManual()
{
    const QString docDir = PawnCompiler::pawnDir() + QStringLiteral("/doc/");
    // The pattern lets the rest of the file name vary. The list is unsorted, so with several
    // matches it is not settled which one comes first.
    const QStringList manuals = QDir(docDir).entryList({QStringLiteral("Quillet_manual*.pdf")},
                                                       QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    // value(0) gives an empty string when nothing matches, and the folder itself is then what gets
    // opened.
    Opener::open(QUrl::fromLocalFile(docDir + manuals.value(0)));
}

QMenu *PawnEditorForm::createBuildLogMenu()
{
    QMenu *menu = ui->buildLog->createStandardContextMenu();
    menu->setStyleSheet(EditorStyle::menu());
    // Owned by the menu, so it goes when the menu does.
    auto *clear = new QAction(tr("Очистить"), menu);
    connect(clear, &QAction::triggered, ui->buildLog, &QTextEdit::clear);
    // Puts the entry at the top. In an empty menu value(0) is null, and insertAction() then
    // appends.
    menu->insertAction(menu->actions().value(0), clear);
    return menu;
}

void PawnEditorForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A resize may arrive before createFrame() has run, when there is nothing to place yet. The
    // one button stands for the whole frame, as all its parts are made together.
    if (closeButton)
        placeFrame();
}

// A close from anywhere (the window system's included) asks about unsaved
// scripts first; closeAllTabs() closes the window itself once they are settled.
void PawnEditorForm::closeEvent(QCloseEvent *event)
{
    // The flag spares the user a second round of questions when closeAllTabs() has already asked.
    // If a tab stays, ignoring the event keeps the window open.
    if (!closingApproved && !tabs->closeAllAsking()) {
        event->ignore();
        return;
    }
    closingApproved = true;
    event->accept();
    // The window disposes of itself after closing, so it must be created with new, and nobody may
    // hold on to its pointer afterwards.
    deleteLater();
}

bool PawnEditorForm::closeAllTabs()
{
    // After a Cancel the window stays, but the tabs settled before it are already gone.
    if (!tabs->closeAllAsking())
        return false;
    // Must be set before close(), which runs closeEvent() straight away.
    closingApproved = true;
    close();
    return true;
}

QsciScintilla *PawnEditorForm::currentEditor() const
{
    return tabs->current();
}

QsciScintilla *PawnEditorForm::createTextEdit(const QString &text)
{
    // The tabs get their editors through here, so the drop signal is connected for new and loaded
    // scripts alike.
    QsciScintilla *editor = look->createEditor(this, text);
    connect(editor, &QsciScintilla::SCN_URIDROPPED, this, &PawnEditorForm::openDropped);
    return editor;
}

void PawnEditorForm::createNewScript()
{
    tabs->newScript();
}

bool PawnEditorForm::tabClosed(int index)
{
    // Does the closing itself, whatever its name suggests, and gives false when the user keeps the
    // tab.
    return tabs->closeTab(index);
}

void PawnEditorForm::openDropped(const QUrl &url)
{
    qDebug().noquote() << "URL DROPED:" << url.toString() + QStringLiteral("/C:14");
    // toLocalFile() gives an empty path for a URL that is not a local file.
    readScriptFile(url.toLocalFile());
}

const EDITOR_OPTIONS &PawnEditorForm::options() const
{
    return look->options();
}

const COLOR_THEME &PawnEditorForm::theme() const
{
    return look->theme();
}

void PawnEditorForm::showOptionsForm()
{
    // show() returns at once, so changes arrive later through the form's signal while the editor
    // stays usable.
    auto *form = new PawnOptionsForm(look->optionsToEdit(), look->themeToEdit(), this);
    connect(form, &PawnOptionsForm::updateEditorOptions, this, &PawnEditorForm::updateEditorOptions);
    form->show();
}

void PawnEditorForm::updateEditorOptions()
{
    // Restyles the scripts already open before the settings are stored, so a change shows without
    // reopening a tab.
    look->apply(tabs->editors(), this);
    look->storeSettings();
}

void PawnEditorForm::findActionSlot()
{
    finder->openDialog();
}

void PawnEditorForm::findText(const FIND_PARAMS &params)
{
    finder->findText(params);
}

FindTextForm *PawnEditorForm::findForm() const
{
    return finder->dialog();
}
