#include "can/canbaseupdatedbox.h"

#include <QLabel>

CanBaseUpdatedBox::CanBaseUpdatedBox(const QString &version, QWidget *parent)
    : QMessageBox(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setIcon(QMessageBox::Information);
    setWindowTitle(tr("Обновление базы CAN"));
    setTextFormat(Qt::RichText);
    setText(tr("База CAN успешно обновлена") + QStringLiteral("<br>") + tr("Bерсия ") + version.toHtmlEscaped()
            + QStringLiteral("&nbsp;<A HREF='canbase'>") + tr("Список изменений") + QStringLiteral("</A>"));
    setStandardButtons(QMessageBox::Ok);
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this, [this](const QString &link) {
            emit changelogRequested(link);
            close();
        });
    }
}
