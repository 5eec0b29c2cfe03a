#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

// The data sources of the tank calibration and the control spill: the RS-485
// sensors of their source lists ("LLS0 (адр: 1)", and "ДУТ 0 (адр: 1)" in
// the sensor list of the RS-485 page), in the window's language.
class TankSources
{
    Q_DECLARE_TR_FUNCTIONS(TankSources)

public:
    // What an entry names: the sensor's position on the bus and its address.
    struct Sensor
    {
        int position = 0;
        int address = 0;
        bool operator==(const Sensor &other) const
        {
            return position == other.position && address == other.address;
        }
    };

    // The entry texts in the window's language.
    static QString sourceText(int position, const QString &address);
    static QString sensorText(int position, const QString &address);

    // The sensor an entry's text names, whatever language it was written in
    // (the word before the address is not read); none for any other text.
    static std::optional<Sensor> named(const QString &text);

    // The entry of `list` that names the sensor `text` names, also when the
    // text was written in another language; an empty text finds the empty
    // entry. -1 when the list holds no such entry.
    static int find(const QComboBox *list, const QString &text);

    // Sets the texts of a list's sensor entries again in the window's
    // language, keeping the entries, their data and the choice.
    static void retranslate(QComboBox *list, bool sensorList = false);

    // A source picked on a wizard's sensor page.
    struct Picker
    {
        int tank;           // 1 or 2
        QComboBox *source;  // the list the entry was picked in
        QComboBox *other;   // the other tank's source list
        QComboBox *model;   // the sensor's model list
        QLineEdit *serial;  // the sensor's serial number
    };
    // The checks of the entry at `index` just picked: the other tank's sensor
    // and a sensor without a signal are refused with their box (false);
    // otherwise the model and serial number are cleared for the sensor's own
    // (true).
    static bool accept(QWidget *window, const Picker &picker, int index, const QMap<int, bool> &signalPresent);
};
