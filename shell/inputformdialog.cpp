#include "shell/inputformdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

InputFormDialog::InputFormDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(212, 130);
    setStyleSheet(QStringLiteral("QDialog {background-color: rgb(213, 219, 228);}"));

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("setupPinFormTitleWidget"));
    titleWidget->setGeometry(0, 0, 212, 24);
    titleLabel = new QLabel(titleWidget);
    titleLabel->setObjectName(QStringLiteral("inputFormTitleLabel"));
    titleLabel->setGeometry(0, 0, 186, 24);
    auto *closeButton = new QPushButton(titleWidget);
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

    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(20, 95, 75, 23);
    auto *cancelButton = new QPushButton(tr("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(117, 95, 75, 23);

    connect(okButton, &QPushButton::clicked, this, [this] { finish(true); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { finish(false); });
    connect(closeButton, &QPushButton::clicked, this, [this] { finish(false); });
    line->setFocus();
}

void InputFormDialog::setFormParams(const QString &title, const QString &inputTitle,
                                    const QString &defaultText, const QString &inputValidator)
{
    titleLabel->setText(QStringLiteral("    ") + title);
    promptLabel->setText(inputTitle);
    line->setValidator(new QRegularExpressionValidator(QRegularExpression(inputValidator), line));
    line->setText(defaultText);
}

void InputFormDialog::reject()
{
    finish(false);
}

void InputFormDialog::finish(bool ok)
{
    if (answered)
        return;
    answered = true;
    if (ok)
        emit okPresed(line->text());
    else
        emit cancelPresed();
    hide();
    deleteLater();
}
