#pragma once

#include <QString>
#include <QStringList>

// Every page and form-element name the program asks the device catalogue for
// (DB_Worker::checkSupportPage, DB_Worker::getFormElements). Code that asks
// for a name takes it from here, and a test checks that the development
// catalogue lists each one.
namespace CatalogueNames {

// Catalogue page names ("ioPage" stands for the page IOpage, "interfacePage"
// for interfacesPage, "canPusherPage" for both CAN filter and pusher pages).
const QStringList &pageNames();

// Form-element names. Most are the object name of the widget they govern.
const QStringList &elementNames();

// Elements whose absence in a firmware group means "the model lacks it"
// (no entries): a model group may leave them out. "group_test" lists them all.
bool mayBeAbsent(const QString &elementName);

} // namespace CatalogueNames
