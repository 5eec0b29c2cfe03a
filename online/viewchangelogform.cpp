/*
 * A frameless window that shows the change list as plain text. The constructor styles the text
 * view, connects both close buttons and installs dragging; setChangelog() then fills the view, and
 * shownText() reads back what it holds.
 */
#include "online/viewchangelogform.h"

#include "shell/framelessdrag.h"
#include "ui_viewchangelogform.h"

#include <QFont>
#include <QScrollBar>

namespace {

// Shared with the program's other text windows.
const char scrollBarStyle[]
    = "QScrollBar::handle:vertical{ background: rgba(61, 108, 138, 77); min-height: 50px; width: 5px; } "
      "QScrollBar::handle:vertical:hover{ background: rgba(61, 108, 138, 255); min-height: 50px; width: 5px; } "
      "QScrollBar:vertical { border: none; background: rgb(193, 200, 211); width: 10px; margin: 0 0 0 0; } "
      "QScrollBar::add-line:vertical { height: 0px; } QScrollBar::sub-line:vertical { height: 0px; } "
      "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border:none; width: 0; height: 0; "
      "background: white; } QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; "
      "height: 0px; }";

// The height given to FramelessDrag for the title area, needed because a frameless window has no
// system title bar to drag.
const int titleBandHeight = 32;

} // namespace

ViewChangelogForm::ViewChangelogForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , ui(new Ui::ViewChangelogForm)
{
    ui->setupUi(this);
    ui->textBrowser->verticalScrollBar()->setStyleSheet(QString::fromLatin1(scrollBarStyle));
    ui->textBrowser->setFont(QFont(QStringLiteral("Courier New"), 10));
    connect(ui->closePushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeViewChangelogFormButton, &QPushButton::clicked, this, &QDialog::reject);
    FramelessDrag::install(this, titleBandHeight);
}

ViewChangelogForm::~ViewChangelogForm()
{
    // The generated Ui object is not a QObject child of the dialog, so it is deleted here; the
    // widgets themselves belong to the dialog.
    delete ui;
}

void ViewChangelogForm::setChangelog(const QByteArray &text)
{
    // Plain text keeps any markup from the server visible as characters. Empty bytes show an error
    // message instead, which shownText() then returns like any other text.
    ui->textBrowser->setPlainText(text.isEmpty() ? tr("Ой что-то пошло не так(")
                                                 : QString::fromUtf8(text));
}

QString ViewChangelogForm::shownText() const
{
    return ui->textBrowser->toPlainText();
}
