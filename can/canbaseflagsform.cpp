/*
 * Shows the flag word as pictograms by walking the shared flag table and updating the label that
 * belongs to each entry, both on opening and on each later update.
 */
#include "can/canbaseflagsform.h"
#include "ui_canbaseflagsform.h"

#include "can/canbasecodes.h"
#include "can/canbaseflags.h"
#include "shell/framelessdrag.h"

#include <QLabel>
#include <QPixmap>

CanBaseFlagsForm::CanBaseFlagsForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::CanBaseFlagsForm)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    FramelessDrag::install(this);
    connect(ui->closeCanBaseFlagsFormButton, &QPushButton::clicked, this, &QDialog::reject);
}

CanBaseFlagsForm::~CanBaseFlagsForm()
{
    delete ui;
}

CanBaseFlagsForm *CanBaseFlagsForm::showOnce(QPointer<CanBaseFlagsForm> &open, QWidget *parent, const QString &flags)
{
    // The caller's pointer turns null by itself when the dialog is destroyed, and only then is a
    // new one built.
    if (open)
        return open;
    open = new CanBaseFlagsForm(parent);
    open->updateCanBaseFlags(flags);
    open->show();
    return open;
}

QPushButton *CanBaseFlagsForm::closeButton() const
{
    return ui->closeCanBaseFlagsFormButton;
}

void CanBaseFlagsForm::updateCanBaseFlags(const QString &flags)
{
    const quint32 word = CanBaseCodes::flagWord(flags);
    for (const CanBaseFlag &flag : CanBaseFlags::table()) {
        // Labels are found by object name, for example cbFlag7_lbl; a table entry without a
        // matching label is skipped.
        auto *label = findChild<QLabel *>(QStringLiteral("cbFlag%1_lbl").arg(flag.label));
        if (!label)
            continue;
        if (!flag.shown()) {
            label->hide();
            continue;
        }
        const bool lit = word & (1u << flag.bitNum);
        label->setVisible(true);
        label->setToolTip(tr(flag.caption));
        label->setPixmap(QPixmap(flag.picturePath(lit)));
    }
}
