/*
 * Ties the service pages of the window to a HostingSession: clicks become session calls, and the
 * session's signals fill boxes, tables and message boxes. Adding an object takes two requests:
 * createVehicle() sends the creation, its acceptance starts setVehicleStatus(), and only the
 * acceptance of the status locks the inputs. Vehicle states serve two purposes, told apart by
 * spillPolling: table rows for the check page, or a signal with the registered sensors. Until
 * wire() has run, none of the clicks and signals have an effect.
 */
#include "online/hostingcontroller.h"

#include "core/clock.h"
#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "online/hostingapi.h"
#include "online/hostingsession.h"
#include "online/latereply.h"
#include "online/requester.h"
#include "shell/inputformdialog.h"
#include "shell/mainwindow.h"
#include "shell/pageenums.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

HostingController::HostingController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("hosting")),
      ui(context.ui),
      session(new HostingSession(this)),
      vehicleInfoTimer(new QTimer(this))
{
    vehicleInfoTimer->setObjectName(QStringLiteral("vehicleInfoTimer"));
    // Uses ui, which the initialiser list has set by now. The buttons that need a connection start
    // disabled and stay so until the session reports one.
    showConnection(false);
}

void HostingController::wire()
{
    connect(window, &MainWindow::pageShown, this, [this](int page) {
        // This runs each time the page is shown, and connecting calls open() too, so open() has to
        // bear repeated calls.
        if (page == SERVICE_PAGE)
            session->open();
    });
    connect(window->shortcut(MainWindow::Shortcut::ServiceRow), &QShortcut::activated, this,
            &HostingController::toggleServiceRow);
    connect(vehicleInfoTimer, &QTimer::timeout, this, &HostingController::getVehicleInfo);

    connect(ui->connectToHostingPushButton, &QPushButton::clicked, this, &HostingController::onConnectClicked);
    connect(ui->newInstallPushButton, &QPushButton::clicked, this, &HostingController::openNewInstallation);
    connect(ui->checkObjectPushButton, &QPushButton::clicked, this, &HostingController::openVehicleCheck);
    connect(ui->refreshObjectTablePushButton, &QPushButton::clicked, this, &HostingController::refreshVehicleCheck);
    connect(ui->addObjectPushButton, &QPushButton::clicked, this, &HostingController::createVehicle);
    for (QPushButton *back : {ui->cancelAddObjectPushButton, ui->backToServicePushButton_2,
                              ui->backToServicePushButton_3})
        connect(back, &QPushButton::clicked, this, &HostingController::showService);

    connect(session, &HostingSession::established, this, &HostingController::showConnection);
    connect(session, &HostingSession::failed, this,
            [this](const QString &message) { Prompt::critical(window, tr("Ошибка"), message); });
    connect(session, &HostingSession::installersReceived, this, &HostingController::onInstallers);
    connect(session, &HostingSession::tankVolumeReceived, this, &HostingController::tankVolumeReceived);
    connect(session, &HostingSession::vehicleStateReceived, this, &HostingController::onVehicleState);
    connect(session, &HostingSession::creationAccepted, this, &HostingController::setVehicleStatus);
    connect(session, &HostingSession::installationAccepted, this, &HostingController::onInstallationAccepted);
}

void HostingController::retranslate()
{
    // Both texts depend on the current state, so they are built again from connectionEstablished
    // and installationAdded in the new language.
    showConnection(connectionEstablished);
    showInstallationBackButton();
}

void HostingController::showConnection(bool established)
{
    // Kept so that retranslate() can call this again with the same state.
    connectionEstablished = established;
    ui->connectToHostingLabel->setText(established ? tr("Установлено") : tr("Отсутствует"));
    ui->connectToHostingLabel->setStyleSheet(established ? QStringLiteral("color: rgb(0, 0, 0);")
                                                         : QStringLiteral("color: rgb(255, 0, 0);"));
    for (QPushButton *button : {ui->newInstallPushButton, ui->checkObjectPushButton,
                                ui->checkTankCalibrationPushButton})
        button->setEnabled(established);
}

void HostingController::onConnectClicked()
{
    session->open();
    const HostingSession::Credentials credentials = HostingSession::storedCredentials();
    if (credentials.complete())
        session->login(credentials);
    else
        askCredentialsThenLogin();
}

// Without a stored account the user gives it once; it is kept (the password
// sealed) for the next sessions.
void HostingController::askCredentialsThenLogin()
{
    auto *userDialog = new InputFormDialog(window);
    userDialog->setFormParams(tr("Подключение к хостингу"), tr("Пользователь (e-mail):"),
                              HostingSession::storedCredentials().user, QStringLiteral(".+"));
    // show() returns at once, so the password dialog is opened from the first dialog's answer;
    // code placed after userDialog->show() would run before the user has typed anything.
    connect(userDialog, &InputFormDialog::okPresed, this, [this](const QString &user) {
        auto *passwordDialog = new InputFormDialog(window);
        passwordDialog->setFormParams(tr("Подключение к хостингу"), tr("Пароль:"), QString(), QStringLiteral(".+"));
        passwordDialog->inputLine()->setEchoMode(QLineEdit::Password);
        // The user name is captured by value, because the reference it arrived in may be gone when
        // the password is confirmed.
        connect(passwordDialog, &InputFormDialog::okPresed, this, [this, user](const QString &password) {
            HostingSession::storeCredentials({user, password});
            session->open();
            session->login({user, password});
        });
        passwordDialog->show();
    });
    userDialog->show();
}

void HostingController::showService()
{
    window->changePage(SERVICE_PAGE);
    window->setSelectedSubItem(SERVICE_PAGE);
}

void HostingController::setInstallInputsEnabled(bool enabled)
{
    // The element type is spelled out because the inputs are of different widget classes, and a
    // bare braced list of mixed pointer types does not compile in a range loop.
    for (QWidget *input : std::initializer_list<QWidget *>{
             ui->installer1ComboBox, ui->installer2ComboBox, ui->gosNumLineEdit, ui->modelNameLineEdit,
             ui->installNotePlainTextEdit, ui->clientNameLineEdit, ui->verifiedStatPlainTextEdit,
             ui->activeStatPlainTextEdit})
        input->setEnabled(enabled);
}

void HostingController::showInstallationBackButton()
{
    // Once the object has been added there is nothing left to cancel, so the button offers to go
    // back instead.
    ui->cancelAddObjectPushButton->setText(installationAdded ? tr("Назад") : tr("Отмена"));
}

void HostingController::openNewInstallation()
{
    window->changePage(NEW_INSTALL_PAGE);
    window->setSelectedSubItem(NEW_INSTALL_PAGE);
    // Has to be reset before showInstallationBackButton(), which reads it. The inputs are enabled
    // again below because an earlier accepted installation leaves them disabled.
    installationAdded = false;
    showInstallationBackButton();
    setInstallInputsEnabled(true);
    getInstallersList();
}

void HostingController::getInstallersList()
{
    session->requestInstallers();
}

void HostingController::onInstallers(const QJsonArray &installers)
{
    // The boxes are emptied first, so a repeated answer replaces the list instead of adding every
    // installer again.
    ui->installer1ComboBox->clear();
    ui->installer2ComboBox->clear();
    // The blank entry with an empty id lets the second installer stay unset. The first box gets no
    // such entry, since an installer is required there.
    ui->installer2ComboBox->addItem(QString(), QString());
    ui->installer1SpillComboBox->clear();
    ui->installer2SpillComboBox->clear();
    ui->installer2SpillComboBox->addItem(QString(), QString());
    for (const QJsonValue &value : installers) {
        const QJsonObject installer = value.toObject();
        const QString name = installer.value(QLatin1String("name")).toVariant().toString();
        // Kept as a variant, so the id may arrive as a number or as text; pageInstallation() reads
        // it back as text, and 17 becomes "17".
        const QVariant id = installer.value(QLatin1String("id")).toVariant();
        for (QComboBox *box : {ui->installer1ComboBox, ui->installer2ComboBox, ui->installer1SpillComboBox,
                               ui->installer2SpillComboBox})
            box->addItem(name, id);
    }
    // On the calibration page the device lookup waits for this answer, so it starts only after the
    // installer boxes are filled.
    if (ui->stackedWidget->currentWidget() == ui->checkCalibrationPage)
        session->lookupDevice(ui->imei_lbl->text());
}

HostingApi::Installation HostingController::pageInstallation() const
{
    HostingApi::Installation input;
    input.installer1Text = ui->installer1ComboBox->currentText();
    // Before a list has arrived the box is empty and gives an empty id, and creationProblem() then
    // stops at the installer.
    input.installer1Id = ui->installer1ComboBox->currentData().toString();
    input.installer2Id = ui->installer2ComboBox->currentData().toString();
    input.number = ui->gosNumLineEdit->text();
    input.imei = ui->imei_lbl->text();
    input.modelName = ui->modelNameLineEdit->text();
    input.description = ui->installNotePlainTextEdit->toPlainText();
    input.client = ui->clientNameLineEdit->text();
    input.testedComment = ui->verifiedStatPlainTextEdit->toPlainText();
    input.activeComment = ui->activeStatPlainTextEdit->toPlainText();
    return input;
}

void HostingController::createVehicle()
{
    const HostingApi::Installation input = pageInstallation();
    // The optional decides, not its text: a missing installer comes with an empty text and has to
    // stop the creation as well.
    if (const std::optional<QString> problem = HostingApi::creationProblem(input)) {
        Prompt::warning(window, tr("Предупреждение"), *problem);
        return;
    }
    session->createVehicle(input);
}

// The vehicle exists: its status is checked and sent as the page holds it
// now (the page stays open to edits while the creation is answered).
void HostingController::setVehicleStatus()
{
    const HostingApi::Installation input = pageInstallation();
    if (const std::optional<QString> problem = HostingApi::statusProblem(input)) {
        // The hosting has already accepted the creation at this point; only the status is held
        // back. Pressing the add button again begins with createVehicle() once more.
        Prompt::warning(window, tr("Предупреждение"), *problem);
        return;
    }
    session->setVehicleStatus(input);
}

void HostingController::onInstallationAccepted()
{
    // The inputs stay locked until openNewInstallation() starts the next installation.
    setInstallInputsEnabled(false);
    installationAdded = true;
    showInstallationBackButton();
    Prompt::information(window, tr("Информация"), tr("Объект успешно добавлен"));
}

void HostingController::clearVehicleTable()
{
    QTableWidget *table = ui->checkObjectTableWidget;
    table->hideColumn(1);
    // Rows go from the last to the first, so a removal does not shift the indexes still to come.
    // removeRow() deletes the items of the row too.
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    table->setColumnWidth(1, 16);
}

void HostingController::openVehicleCheck()
{
    // The table is cleared before the request because onVehicleState() only appends; without this
    // the old rows would stay above the new ones.
    clearVehicleTable();
    window->changePage(CHECK_OBJECT_PAGE);
    window->setSelectedSubItem(CHECK_OBJECT_PAGE);
    getVehicleInfo();
}

void HostingController::refreshVehicleCheck()
{
    clearVehicleTable();
    getVehicleInfo();
}

void HostingController::setSpillPolling(bool running)
{
    // Set before the timer starts, since getVehicleInfo() and onVehicleState() choose their way by
    // this flag.
    spillPolling = running;
    if (running)
        Clock::start(vehicleInfoTimer, vehicleInfoPeriodMs);
    else
        vehicleInfoTimer->stop();
}

void HostingController::getVehicleInfo()
{
    // When the session does not take the request, the request time and the timer are left as they
    // were.
    if (!session->requestVehicleState(ui->imei_lbl->text()))
        return;
    requestTime = Clock::now();
    // While polling, the timer rests until the answer comes and onVehicleState() starts it again.
    // The period thus runs from answer to request, and a slow answer does not let timer requests
    // pile up.
    if (spillPolling)
        vehicleInfoTimer->stop();
}

void HostingController::onVehicleState(const QJsonObject &state)
{
    // A polled state goes out as a signal and returns early, so polling neither adds table rows
    // nor touches the device link.
    if (spillPolling) {
        emit registeredSensorsReceived(state.value(QLatin1String("RegistredSensors")).toArray());
        Clock::start(vehicleInfoTimer, vehicleInfoPeriodMs);
        return;
    }
    HostingApi::logVehicleState(state);
    QTableWidget *table = ui->checkObjectTableWidget;
    for (const HostingApi::Row &row : HostingApi::vehicleStateRows(state)) {
        // The current row count is the index after the last row, so the order of
        // vehicleStateRows() is kept. The table takes ownership of the items.
        const int index = table->rowCount();
        table->insertRow(index);
        table->setItem(index, 2, new QTableWidgetItem(row.label));
        table->setItem(index, 3, new QTableWidgetItem(row.value));
    }
    table->resizeColumnsToContents();
    // The answer may come after the tracker was unplugged or while an exchange runs.
    if (LateReply::maySetReady(window->runningExchange(), link->isDeviceConnected()))
        link->exchangeEnded();
}

void HostingController::toggleServiceRow()
{
    // The page number also serves as the row number in the menu, and giving it as first and last
    // row limits the change to that one row. A hidden row passes false and so appears.
    const bool hidden = ui->terminalMenu->isRowHidden(SERVICE_PAGE);
    window->setRowsHidden(SERVICE_PAGE, SERVICE_PAGE, !hidden);
}
