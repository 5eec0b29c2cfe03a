#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every page and form-element name the program asks the device catalogue for
// (DB_Worker::checkSupportPage, DB_Worker::getFormElements). Code that asks
// for a name takes it from here, and a test checks that the development
// catalogue lists each one, in the shape its kind says.
namespace CatalogueNames {

enum class ElementKind {
    Flag,         // "true" / "false" / "hide"
    Numbers,      // decimal numbers ("statusBitMask", "ioCount", "fmtVer")
    Entries,      // combo entries "text:data" (some with further ":" fields)
    PlainEntries, // combo entries used whole as item texts
    InputModes,   // an input's name, then modes of eight ":"-separated fields
};

struct Element
{
    QString name;
    ElementKind kind;
    // Absence means "the model lacks it" (no entries), so a model group may
    // leave it out; "group_test" lists every element.
    bool mayBeAbsent;
};

// Catalogue page names ("ioPage" stands for the page IOpage, "interfacePage"
// for interfacesPage, "canPusherPage" for both CAN filter and pusher pages).
const QStringList &pageNames();

const QList<Element> &elements();
QStringList elementNames();
bool mayBeAbsent(const QString &elementName);

} // namespace CatalogueNames
