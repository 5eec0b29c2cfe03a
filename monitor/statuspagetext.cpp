/*
 * Builds display strings from raw status fields without keeping any state. Two of them, codeLink
 * and temperature, return rich text and escape their input; the others return it unescaped.
 */
#include "monitor/statuspagetext.h"

#include <QRegularExpression>

std::optional<StatusPageText::Captions> StatusPageText::zoneCaptions(const QString &zone)
{
    // Not anchored: the sign and digits may stand anywhere, and the whole zone text goes into the
    // caption.
    static const QRegularExpression signedHours(QStringLiteral("[+-]\\d+"));
    if (!signedHours.match(zone).hasMatch())
        return std::nullopt;
    return Captions{tr("Время UTC") + zone + QLatin1Char(':'), tr("Дата UTC") + zone + QLatin1Char(':')};
}

StatusPageText::Satellites StatusPageText::satellites(const QString &count)
{
    QString text = count;
    text.replace(QLatin1Char('+'), QLatin1Char('/'));
    // "12+8+3" splits into three parts and names four systems; "12+8" gives two parts and the
    // short list.
    const bool fourSystems = text.split(QLatin1Char('/')).size() >= 3;
    return {text, fourSystems ? QStringLiteral("GPS/ГЛОНАСС/GALILLEO/BeiDou") : QStringLiteral("GPS/ГЛОНАСС")};
}

QString StatusPageText::networkCaption(const QString &net, const QString &deviceType)
{
    const QString type = net.isEmpty() ? QStringLiteral("GSM") : net;
    if (type == QLatin1String("?") || deviceType.contains(QLatin1String("714")))
        return tr("Сеть:");
    return tr("Сеть ") + type + QLatin1Char(':');
}

QString StatusPageText::outputState(bool closed)
{
    return closed ? tr("Замкнут") : tr("Разомкнут");
}

QString StatusPageText::codeLink(const QString &code)
{
    // toHtmlEscaped leaves the single quote alone, yet it delimits the HREF here, so a quote in
    // the code would end the attribute early.
    QString escaped = code.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return QStringLiteral("<A HREF='") + escaped + QStringLiteral("'>") + escaped + QStringLiteral("</A>");
}

QString StatusPageText::temperature(const QString &value)
{
    // The refusal text is translated and gets no degree sign.
    if (value == QLatin1String("Not supported!"))
        return StatusPageText::value(value).toHtmlEscaped();
    return value.toHtmlEscaped() + QStringLiteral(" C&#176;");
}

QString StatusPageText::value(const QString &text)
{
    return text == QLatin1String("Not supported!") ? tr("Не поддерживается") : text;
}
