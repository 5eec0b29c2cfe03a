#pragma once

#include <QByteArray>
#include <QString>

// The name a tachograph card download (DDD file) is proposed under on the
// PC: "<download time>_<card number>_<surname>_<first names>".
namespace DddName {

// The card holder, from the card's identification block (tag 05 20).
struct CardHolder
{
    QString cardNumber; // 16 bytes, ends at a zero byte
    QString surname;    // 35 bytes ISO-8859-5, runs of 2..33 blanks removed
    QString firstNames; // the same, remaining single blanks as "_"
};

// Where the identification block starts. The file is a row of records (tag,
// type, 2-byte big-endian length, data); the walk finds the data record of
// tag 05 20. When the walk does not find it, the first 05 20 in the bytes is
// taken; without one, -1 (the fields are then read from offsets 5, 70, 106).
int identificationOffset(const QByteArray &data);

CardHolder cardHolder(const QByteArray &data);

// The tracker names a card file by the download time, hexadecimal seconds
// since 1970 + ".ddd"; as local time "yyyy.MM.dd_hh-mm-ss". A name that is no
// hexadecimal number, or one above 7FFFFFFF, counts as 0.
QString downloadTime(const QString &trackerFileName);

// The whole proposal, made a safe file name that a file system takes with
// ".ddd" added: its end is cut where it runs past 251 bytes.
QString proposal(const QByteArray &data, const QString &trackerFileName);

} // namespace DddName
