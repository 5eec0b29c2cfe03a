#pragma once

#include "catalogue/catalogue_records.h"

#include <QColor>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Status codes: reading a code text as a 32-bit word and decoding it into
// the rows of the status calculator and viewer. No widgets here.
class StatusCode
{
    Q_DECLARE_TR_FUNCTIONS(StatusCode)

public:
    enum Mode { Terminal = 0, Modem = 1, Wifi = 2 };

    // A hexadecimal code, "0x" allowed; not a number or above 32 bits: 0.
    static quint32 fromHex(const QString &text);
    // A decimal code; not a number or above 32 bits: 0.
    static quint32 fromDecimal(const QString &text);
    // "0x..." written in decimal (0xFFFFFFFF gives 4294967295); other texts unchanged.
    static QString hexToDecimalText(const QString &text);

    // Whether the address of each monitoring server is empty.
    struct Servers
    {
        bool mainEmpty = true;
        bool altEmpty = true;
        bool thirdEmpty = true;
    };

    // One row of the terminal table.
    struct Row
    {
        int bitNumber = 0;
        QString name;
        QString value;
        bool bold = false;
        QString toolTip;
    };
    // The rows of the terminal table: catalogue positions 0..31 in order,
    // those whose bit the model supports. A position the catalogue lacks
    // gives no row.
    static QVector<Row> terminalRows(quint32 word, const QMap<int, STATUS_STRUCT> &rowsByPosition,
                                     quint32 supportedBits, const Servers &servers);

    // The texts of the set bits that have one, in bit order (modem and Wi-Fi codes).
    static QStringList setBitTexts(quint32 word, const QMap<int, QString> &textsByBit);

    // The background of a modem or Wi-Fi row of bit n; invalid: the table's own.
    static QColor rowColour(Mode mode, int bit);
};
