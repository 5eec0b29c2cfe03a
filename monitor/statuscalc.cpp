/*
 * Lets the user enter a status code, pick its kind and base, and see it decoded. The text is
 * turned into a 32-bit word and handed with the checked mode to decode() of the base dialog, which
 * is given the tables in the constructor. The input widgets act on each other through signals:
 * editing the text selects the base, and changing the kind resets the text and decodes again.
 * Handlers that write the text therefore have to allow for typeValueChanged() running in the
 * middle of them.
 */
#include "monitor/statuscalc.h"

#include "ui_statuscalc.h"

#include <QButtonGroup>
#include <QRegularExpressionValidator>

StatusCalc::StatusCalc(QWidget *parent, QString statCode, StatusCalcDef::StatusCalcMode statusMode,
                       quint32 statusMask, quint32 priorityMask)
    : StatusDecoderDialog(parent, statusMask, priorityMask), ui(new Ui::StatusCalc)
{
    ui->setupUi(this);
    // Two separate choices: the kind of code and its base.
    for (const auto &choice : {QList<QAbstractButton *>{ui->terminalStatusRadioButton, ui->modemStatusRadioButton,
                                                         ui->wifiStatusRadioButton},
                               QList<QAbstractButton *>{ui->hexRadioButton, ui->decRadioButton}}) {
        // Radio buttons under one parent exclude each other by default; the groups keep a choice
        // of base from unchecking the kind of code.
        auto *group = new QButtonGroup(this);
        for (QAbstractButton *button : choice)
            group->addButton(button);
    }
    if (statusMode == StatusCalcDef::MODEM_STATUS_MODE)
        ui->modemStatusRadioButton->setChecked(true);
    else if (statusMode == StatusCalcDef::WIFI_STATUS_MODE)
        ui->wifiStatusRadioButton->setChecked(true);
    // The event and priority columns are the viewer's; here they stay hidden.
    ui->tableWidget->hideColumn(2);
    ui->tableWidget->hideColumn(3);
    attach(ui->tableWidget, ui->modemTableWidget, ui->stackedWidget);
    ui->tableWidget->setColumnWidth(0, 242);
    ui->tableWidget->setColumnWidth(1, 242);
    ui->tableWidget->verticalHeader()->setDefaultSectionSize(22);
    ui->modemTableWidget->setColumnWidth(0, 484);
    ui->modemTableWidget->verticalHeader()->setDefaultSectionSize(22);

    // Ten characters hold "0x" and eight hexadecimal digits, a full 32-bit word.
    ui->statusCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-fA-F0-9x]{0,10}")), this));
    // The text and the mode are set before the signals are connected. Connected earlier, a mode
    // change would run typeStatusChanged() and replace the text with zero.
    if (!statCode.isEmpty())
        ui->statusCode->setText(statCode);
    ui->decryptButton->setFocus();

    connect(ui->statusCode, &QLineEdit::editingFinished, this, [this] { ui->decryptButton->setFocus(); });
    connect(ui->statusCode, &QLineEdit::textChanged, this, &StatusCalc::typeValueChanged);
    // The Wi-Fi button needs no connection: within the group, switching to or from it toggles one
    // of these two. Switching between terminal and modem toggles both, so the handler runs twice
    // with the same result.
    connect(ui->terminalStatusRadioButton, &QRadioButton::toggled, this, &StatusCalc::typeStatusChanged);
    connect(ui->modemStatusRadioButton, &QRadioButton::toggled, this, &StatusCalc::typeStatusChanged);
    connect(ui->decryptButton, &QPushButton::clicked, this, &StatusCalc::decryptStatus);
    connect(ui->updStatPushButton, &QPushButton::clicked, this, &StatusCalc::decodeLatest);
    connect(ui->closeStatusCalcButton, &QPushButton::clicked, this, &QDialog::reject);
}

StatusCalc::~StatusCalc()
{
    delete ui;
}

StatusCode::Mode StatusCalc::checkedMode() const
{
    if (ui->terminalStatusRadioButton->isChecked())
        return StatusCode::Terminal;
    return ui->modemStatusRadioButton->isChecked() ? StatusCode::Modem : StatusCode::Wifi;
}

void StatusCalc::decryptStatus()
{
    quint32 word = 0;
    if (ui->hexRadioButton->isChecked()) {
        word = StatusCode::fromHex(ui->statusCode->text());
    } else {
        // A hexadecimal text under DEC is first written in decimal.
        const QString decimal = StatusCode::hexToDecimalText(ui->statusCode->text());
        // The converted number replaces the text in the field, so the user sees the value that is
        // decoded under DEC.
        if (decimal != ui->statusCode->text()) {
            ui->statusCode->setText(decimal);
            ui->decRadioButton->setChecked(true);
        }
        word = StatusCode::fromDecimal(decimal);
    }
    decode(word, checkedMode());
}

void StatusCalc::typeValueChanged()
{
    // Only the lower-case "0x" prefix selects HEX; a bare "1F" selects DEC, and the user can still
    // pick HEX by hand afterwards.
    if (ui->statusCode->text().startsWith(QLatin1String("0x")))
        ui->hexRadioButton->setChecked(true);
    else
        ui->decRadioButton->setChecked(true);
}

void StatusCalc::typeStatusChanged()
{
    // Set explicitly because writing the same text again emits no textChanged: if the field
    // already held zero with DEC picked, the base would otherwise stay DEC.
    ui->hexRadioButton->setChecked(true);
    ui->statusCode->setText(QStringLiteral("0x00000000"));
    decryptStatus();
}

void StatusCalc::decodeLatest()
{
    ui->hexRadioButton->setChecked(true);
    // The cast passes the mode on by its number, so both enumerations must give the same kinds the
    // same values. Without a source the code is empty.
    const QString code = codeSource ? codeSource(StatusCalcDef::StatusCalcMode(checkedMode())) : QString();
    ui->statusCode->setText(code);
    // Repeated on purpose: setText() runs typeValueChanged(), which switches to DEC when the new
    // code lacks the "0x" prefix.
    ui->hexRadioButton->setChecked(true);
    decryptStatus();
}
