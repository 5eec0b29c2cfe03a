#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The texts the status answer puts on the device status box. No widgets here.
class StatusPageText
{
    Q_DECLARE_TR_FUNCTIONS(StatusPageText)

public:
    // The time and date captions for a time zone with a sign ("+3" gives
    // "Время UTC+3:"); none when the zone has no sign and digits.
    struct Captions
    {
        QString time;
        QString date;
    };
    static std::optional<Captions> zoneCaptions(const QString &zone);

    // The satellites in use, "12+8+3" shown as "12/8/3", and the systems they name.
    struct Satellites
    {
        QString text;
        QString toolTip;
    };
    static Satellites satellites(const QString &count);

    // The network caption: "Сеть GSM:" for an empty type; "Сеть:" for "?" and
    // for 714 models.
    static QString networkCaption(const QString &net, const QString &deviceType);

    static QString outputState(bool closed);

    // A status code as a link whose target and text are the code, escaped.
    static QString codeLink(const QString &code);
    // A temperature for a rich-text label: the value escaped, with the degree sign.
    static QString temperature(const QString &value);
    // A value as the tracker sent it, but the tracker's "Not supported!" said
    // in the window's language.
    static QString value(const QString &text);
};
