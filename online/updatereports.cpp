/*
 * Turns the end code of an update check into a Report, and an offer's version and size into rich
 * text. UpdateOfferBox takes its title and text from here.
 */
#include "online/updatereports.h"

#include "online/updateprotocol.h"

namespace UpdateReports {

bool endsReport(int code)
{
    return code >= 0 && code <= 2;
}

Report forEndCode(int code, bool askedByUser)
{
    if (!askedByUser)
        return {};
    switch (code) {
    case 0:
        return {Report::Kind::Information,
                QCoreApplication::translate("UpdateReports", "Вы используете актуальную версию конфигуратора"),
                false};
    case 1:
        // The one report that sets unreachable, so it is the one also meant for the status line.
        return {Report::Kind::Warning,
                QCoreApplication::translate("UpdateReports", "Сервер обновлений недоступен"), true};
    case 2:
        return {Report::Kind::Critical,
                QCoreApplication::translate("UpdateReports", "Ошибка обмена данными с сервером"), false};
    default:
        return {};
    }
}

QString offerText(const QString &version, qint64 size)
{
    // The version is escaped because the text is shown as rich text: "1<2" becomes "1&lt;2"
    // instead of opening a tag. The HREF value is what QLabel::linkActivated passes on, so it
    // arrives as the origin of UpdateOfferBox::changelogRequested.
    return QCoreApplication::translate("UpdateReports", "Доступно обновление конфигуратора v")
        + version.toHtmlEscaped() + QStringLiteral("&nbsp;<A HREF='conf7xx'>")
        + QCoreApplication::translate("UpdateReports", "Список изменений") + QStringLiteral("</A>")
        + QStringLiteral("<br>") + QCoreApplication::translate("UpdateReports", "Загрузить обновление? (")
        + UpdateProtocol::megabytes(size) + QStringLiteral("MB)");
}

QString checkTitle()
{
    return QCoreApplication::translate("UpdateReports", "Проверка обновлений");
}

QString offerTitle()
{
    return QCoreApplication::translate("UpdateReports", "Обновление конфигуратора");
}

} // namespace UpdateReports
