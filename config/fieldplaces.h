#pragma once

#include "commands/changedsetcheck.h"

class BindingTable;
class FormBinding;
class QListWidget;
class QStackedWidget;
class QWidget;

// Where the user finds a field of the configuration on the window, for the
// messages that name it: the page as the navigation list names it, and the
// caption the user reads beside the field's widget (the label on its left in
// its row, a check box's own text, a table's column and row), with its group
// box where that is not the page itself.
namespace FieldPlacesOnForm {

FieldPlace placeOf(QWidget *widget, QStackedWidget *pages, QListWidget *navigation);

// By the first widget bound to the field; the bits of a mask by their box.
// A field no widget shows has no place, except the tracker password the
// phone list's line carries (kPasswordField), named on the page of the
// phone numbers.
FieldPlaces forForm(const FormBinding &binding, const BindingTable &table, QStackedWidget *pages,
                    QListWidget *navigation);

} // namespace FieldPlacesOnForm
