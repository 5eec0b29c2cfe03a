#pragma once

#include "catalogue/catalogue_records.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The status bar's icons: which labels a model gets, where they stand, and
// the picture and tool tip each shows for a status word. No widgets here.
class StatusIcons
{
    Q_DECLARE_TR_FUNCTIONS(StatusIcons)

public:
    // The icon labels in the order they fill the bar.
    enum Icon { Power, Battery, Sim, Roaming, MainServer, AltServer, ThirdServer, Update, Remote, Fix, Jam, Tamper };
    static constexpr int count = 12;

    // The object name of an icon's label ("powerStatusLabel", ...).
    static QString labelName(Icon icon);

    // The label names the catalogue asks for: rows at positions 0..31 whose
    // bit the model supports, marked as having an icon.
    static QStringList wantedLabels(const QMap<int, STATUS_STRUCT> &rowsByPosition, quint32 supportedBits);

    struct Place
    {
        Icon icon;
        int x;
    };
    // The icons made for a model and their x in the bar. The tamper icon also
    // needs the model's key support.
    static QVector<Place> places(const QStringList &wanted, bool keySupport);

    // What one status answer paints.
    struct Inputs
    {
        quint32 status = 0;
        quint32 supportedBits = 0;
        double batteryVoltage = -1.0; // negative: none reported yet
        QString powerText;            // the supply voltage label's text
        QString batteryText;          // the battery voltage label's text
        std::array<QString, 3> serverAddress; // main, alternative, third, as the tracker holds them
        std::array<int, 3> queue{};           // points waiting for each server
        QMap<int, STATUS_STRUCT> bits;        // the catalogue's texts by bit number
    };
    struct Look
    {
        QString picture;
        QString toolTip;
    };
    static Look look(Icon icon, const Inputs &in);

    // The GSM level picture for a level in dBm.
    static QString gsmPicture(int dbm);
};
