/*
 * Lays up to 100 rows of a list out in a fixed table of side-by-side blocks and leaves their
 * content to its owner. The constructor makes an editor for each row below the list length and a
 * grey cell for the rest, and editor() turns a row number back into its table cell. Leaving an
 * editor and the two CSV buttons only emit signals; the dialog checks and stores nothing itself.
 * The placement in the constructor and the lookup in editor() use the same arithmetic and must
 * change together.
 */
#include "config/netlistform.h"

#include "config/placedbutton.h"
#include "shell/framelessdrag.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

constexpr int kBlockRows = 20;
// Reaches below the 24 pixel title band, up to just above the table at 34.
constexpr int kTitleBand = 32; // a press above this line drags the dialog

} // namespace

NetListForm::NetListForm(int length, QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), listLength(length)
{
    setObjectName(QStringLiteral("NetListForm"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(447, 504);
    keepForOwner();

    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("netListFormTitleWidget"));
    band->setGeometry(0, 0, 447, 24);
    QPushButton *close = placedButton(band, "closeNetListFormButton", QString(), QRect(425, 1, 22, 22));
    close->setIcon(QIcon(QStringLiteral(":/pict/svg/close.svg")));
    title = new QLabel(tr("    Предпочтительные сети"), band);
    title->setObjectName(QStringLiteral("netListFormTitleLabel"));
    title->setGeometry(1, 1, 281, 22);

    // Two columns for each block: 100 rows in blocks of 20 make 5 blocks, so 20 table rows by 10
    // columns.
    table = new QTableWidget(kBlockRows, 2 * (kRows / kBlockRows), this);
    table->setObjectName(QStringLiteral("netListTableWidget"));
    table->setGeometry(10, 34, 427, 427);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setMinimumSectionSize(25);
    for (int column = 0; column < table->columnCount(); ++column) {
        const bool number = column % 2 == 0;
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(number ? tr("№") : tr("ID сети")));
        table->setColumnWidth(column, number ? 20 : 60);
    }
    // Row numbers up to 99 fit the narrow number columns.
    QFont numberFont = table->font();
    numberFont.setPointSizeF(numberFont.pointSizeF() * 0.8);
    table->setTextElideMode(Qt::ElideNone);
    // Keeps out everything but digits while typing; an empty text is accepted too. The number of
    // digits is not judged here but by NetLists::validRow().
    static const QRegularExpression digits(QStringLiteral("\\d*"));
    for (int n = 0; n < kRows; ++n) {
        // Rows run down a block, then on to the next: row 47 lands in table row 7, its number in
        // column 4 and its editor in column 5.
        const int row = n % kBlockRows;
        const int column = 2 * (n / kBlockRows);
        auto *numberItem = new QTableWidgetItem(QString::number(n));
        numberItem->setFlags(Qt::NoItemFlags);
        numberItem->setForeground(Qt::black);
        numberItem->setFont(numberFont);
        table->setItem(row, column, numberItem);
        // With a length of 64, rows 64 to 99 get this disabled cell. It holds no widget, and the
        // row number beside it is still shown.
        if (n >= length) {
            auto *grey = new QTableWidgetItem;
            grey->setFlags(Qt::NoItemFlags);
            grey->setBackground(QColor(245, 245, 245));
            table->setItem(row, column + 1, grey);
            continue;
        }
        auto *edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("netId_%1").arg(n));
        edit->setMaximumWidth(59);
        edit->setMaxLength(6);
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
        edit->setFrame(false);
        edit->setStyleSheet(QStringLiteral("border : none"));
        // editingFinished comes on Return and on loss of focus, not on each key, so the owner
        // checks a finished entry.
        connect(edit, &QLineEdit::editingFinished, this, &NetListForm::rowLeft);
        // The table takes ownership of the editor, which is why it was made without a parent.
        table->setCellWidget(row, column + 1, edit);
    }

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(placedButton(this, "importFromCsvPushButton", tr("Загрузить из CSV"), QRect(15, 470, 106, 24)),
            &QPushButton::clicked, this, &NetListForm::importNetListFromCsv);
    connect(placedButton(this, "exportToCsvPushButton", tr("Сохранить в CSV"), QRect(135, 470, 106, 24)),
            &QPushButton::clicked, this, &NetListForm::exportNetListToCsv);
    connect(placedButton(this, "okPushButton", tr("ОК"), QRect(361, 470, 76, 24)), &QPushButton::clicked, this,
            &QDialog::accept);
    FramelessDrag::install(this, kTitleBand);
}

QLineEdit *NetListForm::editor(int row) const
{
    // Callers may pass any number and must expect null: negative rows and rows at or past the list
    // length have no editor.
    if (row < 0 || row >= listLength || row >= kRows)
        return nullptr;
    // The inverse of the constructor's layout: row 63 is found in table row 3, column 7.
    return qobject_cast<QLineEdit *>(table->cellWidget(row % kBlockRows, 2 * (row / kBlockRows) + 1));
}

void NetListForm::showNetList(bool black, int simNum)
{
    const QString text = black ? tr("    Чёрный список сетей SIM") : tr("    Список предпочтительных сетей SIM");
    title->setText(text + QString::number(simNum));
    // show() returns at once, so the caller goes on while the user edits; changes come back
    // through rowLeft.
    show();
}
