/*
 * Builds a top-level window whose grid shows one widget that its owner lends it, and reports its
 * closing so that the owner can react.
 */
#include "shell/resizabletableform.h"

#include <QCloseEvent>
#include <QGridLayout>

namespace {

const char kWindowStyle[] =
    "QMainWindow, QWidget#centralwidget { background-color: rgb(162, 173, 188); }"
    "QWidget { font-family: \"PT Sans\"; }"
    "QCheckBox::indicator:unchecked { image: url(:/pict/svg/chekbox_light.svg); }"
    "QCheckBox::indicator:checked { image: url(:/pict/svg/chekbox_light_check.svg); }"
    "QPushButton { color: rgb(255, 255, 255); background-color: rgb(27, 34, 40); border: none;"
    " min-height: 23px; }"
    "QPushButton:hover { background-color: rgb(61, 108, 138); }"
    "QScrollBar:vertical { width: 10px; background: rgb(193, 200, 211); }"
    "QScrollBar:horizontal { height: 10px; background: rgb(193, 200, 211); }"
    "QScrollBar::handle { background: rgba(61, 108, 138, 77); min-height: 20px; min-width: 20px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }";

} // namespace

ResizableTableForm::ResizableTableForm(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    resize(720, 600);
    setMinimumSize(715, 600);
    setWindowTitle(tr("CAN Сканер"));
    auto *central = new QWidget(this);
    // The style sheet selects the background by this name, so the two must change together.
    central->setObjectName(QStringLiteral("centralwidget"));
    grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    setCentralWidget(central);
    setStyleSheet(QLatin1String(kWindowStyle));
}

void ResizableTableForm::addWidget(QWidget *widget)
{
    // The layout makes the widget a child of the central widget. A second one would land in the
    // same cell, over the first.
    grid->addWidget(widget, 0, 0);
}

void ResizableTableForm::closeEvent(QCloseEvent *event)
{
    // Emitted before the close is accepted, so directly connected slots can still take the widget
    // out.
    emit formClosed();
    event->accept();
}
