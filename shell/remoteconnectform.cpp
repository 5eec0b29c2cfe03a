/*
 * Lets the user enter an IMEI and a terminal password and passes both on through connectToServer.
 * The constructor fills in the stored IMEI and wires the buttons. connectToTracker() checks the
 * password, stores a changed IMEI, emits the signal and only then closes the dialog. The event
 * filter moves the window by its title widget.
 */
#include "shell/remoteconnectform.h"
#include "ui_remoteconnectform.h"

#include "core/prompt.h"
#include "core/settings.h"

#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace {
const QString remConfGroup = QStringLiteral("RemConf");
const QString lastImeiKey = QStringLiteral("lastImei");
} // namespace

RemoteConnectForm::RemoteConnectForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::RemoteConnectForm)
{
    ui->setupUi(this);
    // Digits only; a shorter IMEI may still be sent.
    ui->imeiLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{15}")), ui->imeiLineEdit));
    openedImei = settingValue(remConfGroup, lastImeiKey).toString();
    ui->imeiLineEdit->setText(openedImei);
    ui->remoteCfgFormTitleWidget->installEventFilter(this);
    connect(ui->connectButton, &QPushButton::clicked, this, &RemoteConnectForm::connectToTracker);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeRemoteCfgFormButton, &QPushButton::clicked, this, &QDialog::reject);
}

RemoteConnectForm::~RemoteConnectForm()
{
    // Frees only the struct of pointers; the widgets belong to the dialog as its children.
    delete ui;
}

void RemoteConnectForm::connectToTracker()
{
    const QString password = ui->passLineEdit->text();
    if (password.isEmpty()) {
        Prompt::warning(this, tr("Ошибка"), tr("Не указан пароль терминала"));
        return;
    }
    const QString imei = ui->imeiLineEdit->text();
    // An unchanged IMEI costs no write to the settings.
    if (imei != openedImei)
        writeSetting(remConfGroup, lastImeiKey, imei);
    emit connectToServer(imei, password);
    accept();
}

// A press at (500, 300) with the frame corner at (400, 280) stores the offset (100, 20), so a
// pointer at (510, 305) puts the corner at (410, 285).
bool RemoteConnectForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->remoteCfgFormTitleWidget) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        } else if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton)
                move(mouse->globalPos() - dragOffset);
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}
