/*
 * Builds a small dialog with fixed coordinates instead of a layout, and reports its outcome
 * through signals. The caller sets the texts and, if needed, a note, which recomputes the
 * positions for a wider and taller dialog. OK goes through confirm(), while every way of
 * cancelling goes through reject().
 */
#include "shell/inputformdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

InputFormDialog::InputFormDialog(QWidget *parent)
    : ProgramDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(212, 130);
    setStyleSheet(QStringLiteral("QDialog {background-color: rgb(213, 219, 228);}"));

    titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("setupPinFormTitleWidget"));
    titleWidget->setGeometry(0, 0, 212, 24);
    titleLabel = new QLabel(titleWidget);
    titleLabel->setObjectName(QStringLiteral("inputFormTitleLabel"));
    titleLabel->setGeometry(0, 0, 186, 24);
    closeButton = new QPushButton(titleWidget);
    closeButton->setObjectName(QStringLiteral("closeInputFormButton"));
    closeButton->setGeometry(189, 1, 22, 22);
    closeButton->setIcon(QIcon(QStringLiteral(":/pict/svg/close.svg")));
    closeButton->setFlat(true);

    promptLabel = new QLabel(this);
    promptLabel->setObjectName(QStringLiteral("inputTitleLabel"));
    promptLabel->setGeometry(0, 30, 212, 21);
    promptLabel->setAlignment(Qt::AlignCenter);

    line = new QLineEdit(this);
    line->setObjectName(QStringLiteral("inputLine"));
    line->setGeometry(20, 60, 172, 20);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(20, 95, 75, 23);
    cancelButton = new QPushButton(tr("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(117, 95, 75, 23);

    connect(okButton, &QPushButton::clicked, this, &InputFormDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // One connection to rejected() covers both buttons above and Escape, so the cancel signal
    // needs no emit of its own in each path.
    connect(this, &QDialog::rejected, this, &InputFormDialog::cancelPresed);
    line->setFocus();
}

void InputFormDialog::setFormParams(const QString &title, const QString &inputTitle,
                                    const QString &defaultText, const QString &inputValidator)
{
    titleLabel->setText(QStringLiteral("    ") + title);
    promptLabel->setText(inputTitle);
    // The line owns the validator. It restrains typing only: setText() shows the default text even
    // when it does not match.
    line->setValidator(new QRegularExpressionValidator(QRegularExpression(inputValidator), line));
    line->setText(defaultText);
}

// Call this before the dialog is shown, since a child created under a visible parent stays hidden.
// A second call reuses the label, and positions are computed from the original coordinates, so
// shifts do not add up. A note 40 pixels high gives a shift of 46: the line moves from 60 to 106,
// and the dialog becomes 320 by 176.
void InputFormDialog::setNote(const QString &note)
{
    constexpr int Width = 320;
    constexpr int Margin = 10;
    if (!noteLabel) {
        noteLabel = new QLabel(this);
        noteLabel->setObjectName(QStringLiteral("inputNoteLabel"));
        noteLabel->setWordWrap(true);
        noteLabel->setTextFormat(Qt::PlainText);
    }
    noteLabel->setText(note);
    // Measured in the font it is shown in: the style sheets it stands under
    // apply once it is polished, and a measure taken before cuts its last line.
    noteLabel->ensurePolished();
    const int noteHeight = noteLabel->heightForWidth(Width - 2 * Margin);
    noteLabel->setGeometry(Margin, 30, Width - 2 * Margin, noteHeight);
    // Everything below the title moves down by the note and widens with the dialog.
    const int shift = noteHeight + 6;
    titleWidget->resize(Width, 24);
    titleLabel->resize(Width - 26, 24);
    closeButton->move(Width - 23, 1);
    promptLabel->setGeometry(0, 30 + shift, Width, 21);
    line->setGeometry(20, 60 + shift, Width - 40, 20);
    // The buttons are 75 wide and start at 75 and 170, which centres the pair with a gap of 20.
    okButton->move(Width / 2 - 85, 95 + shift);
    cancelButton->move(Width / 2 + 10, 95 + shift);
    setFixedSize(Width, 130 + shift);
}

void InputFormDialog::confirm()
{
    if (answered())
        return;
    // The dialog is closed before the answer is sent, so a receiver that opens its own box does
    // not find this one still in front.
    accept();
    emit okPresed(line->text());
}
