/*
 * Prepares the notice of a finished CAN base update and leaves showing it to the caller, who also
 * supplies the handler for the change list link.
 */
#include "can/canbaseupdatedbox.h"

Prompt::Request CanBaseUpdatedBox::request(const QString &version,
                                           std::function<void(const QString &origin)> changelogRequested)
{
    Prompt::Request notice;
    notice.kind = Prompt::Kind::Information;
    notice.title = tr("Обновление базы CAN");
    // The text is HTML, so the version is escaped to keep its characters from being read as
    // markup.
    notice.text = tr("База CAN успешно обновлена") + QStringLiteral("<br>") + tr("Bерсия ") + version.toHtmlEscaped()
                  + QStringLiteral("&nbsp;<A HREF='canbase'>") + tr("Список изменений") + QStringLiteral("</A>");
    notice.buttons = Prompt::Ok;
    notice.linkActivated = std::move(changelogRequested);
    notice.closeOnLink = true;
    return notice;
}
