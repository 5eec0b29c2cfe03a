/*
 * Builds a fixed-size modal dialog by hand and reports its outcome by signal. The set button leads
 * to confirm(), which checks the length, closes the dialog and emits setPin(). The other buttons
 * lead to reject(), and its rejected() signal becomes cancelSetPin(). Both signals carry the SIM
 * number given at construction.
 */
#include "config/setuppinform.h"

#include "core/prompt.h"
#include "config/placedbutton.h"
#include "shell/framelessdrag.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kShortest = 4;
constexpr int kLongest = 8;

} // namespace

SetupPinForm::SetupPinForm(QWidget *parent, int simNum)
    : ProgramDialog(parent, (Qt::Window | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint)
{
    // A negative number leaves SIM 0, because the cast would turn -1 into 255.
    if (simNum >= 0)
        sim = static_cast<uchar>(simNum);
    setObjectName(QStringLiteral("SetupPinForm"));
    setWindowTitle(tr("Установка PIN"));
    setModal(true);
    setFixedSize(212, 130);
    setFont(QFont(QStringLiteral("PT Sans")));

    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("setupPinFormTitleWidget"));
    band->setGeometry(0, 0, 212, 24);
    auto *title = new QLabel(tr("    Установка PIN кода"), band);
    title->setObjectName(QStringLiteral("setupPinFormTitleLabel"));
    title->setGeometry(1, 1, 126, 22);
    QPushButton *close = placedButton(band, "closeSetupPinFormButton", QString(), QRect(189, 1, 22, 22));
    close->setIcon(QIcon(QStringLiteral(":/pict/svg/close.svg")));

    auto *caption = new QLabel(tr("Установка PIN"), this);
    caption->setObjectName(QStringLiteral("label"));
    caption->setGeometry(0, 30, 212, 21);
    caption->setAlignment(Qt::AlignCenter);

    line = new QLineEdit(this);
    line->setObjectName(QStringLiteral("pinLine"));
    line->setGeometry(20, 60, 172, 20);
    line->setMaxLength(kLongest);
    // The validator admits digits only but cannot insist on a minimum while the user is still
    // typing, so confirm() checks the length.
    line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]+")), line));
    line->setEchoMode(QLineEdit::Password); // a secret: never shown in clear

    connect(placedButton(this, "setupButton", tr("Установить"), QRect(20, 95, 75, 23)), &QPushButton::clicked, this,
            &SetupPinForm::confirm);
    connect(placedButton(this, "cancelButton", tr("Отмена"), QRect(117, 95, 75, 23)), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Tied to rejected() rather than to the buttons, so that Escape emits the cancel too.
    connect(this, &QDialog::rejected, this, [this] { emit cancelSetPin(sim); });
    FramelessDrag::install(this, band->height());
}

void SetupPinForm::confirm()
{
    if (answered())
        return; // handed over or given up already
    const QString pin = line->text();
    // Three digits bring the warning and leave the dialog open with its text; four pass.
    if (pin.size() < kShortest || pin.size() > kLongest) {
        Prompt::warning(this, tr("Ошибка ввода"), tr("PIN должен состоять от 4 до 8 цифр"));
        return;
    }
    line->clear(); // the PIN lives no longer than its request
    // Accepted before the signal goes out, so the dialog is already finished when the receiver
    // starts the request. The local copy of the PIN outlives the cleared field.
    accept();
    emit setPin(pin, sim);
}
