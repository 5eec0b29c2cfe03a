/*
 * Builds the update offer box in its constructor, with title and text from UpdateReports, and
 * turns a click on the change list link into changelogRequested instead of opening a browser.
 */
#include "online/updateofferbox.h"

#include "online/updatereports.h"

#include <QLabel>

UpdateOfferBox::UpdateOfferBox(const QString &version, qint64 size, QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("updateOfferBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setIcon(QMessageBox::Question);
    setWindowTitle(UpdateReports::offerTitle());
    setTextFormat(Qt::RichText);
    setText(UpdateReports::offerText(version, size));
    setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    setWindowModality(Qt::NonModal);
    // The text label is Qt's own child widget, reached by its object name. If no label has that
    // name, the box still shows but changelogRequested is not emitted.
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this, &UpdateOfferBox::changelogRequested);
    }
}
