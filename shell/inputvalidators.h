#pragma once

class QValidator;

// The two input validators shared by the whole program, created once.
namespace InputValidators {

// Digits only: "[\d]+".
QValidator *digits();
// A telephone number: "\+?[\d]{10,12}".
QValidator *phone();

} // namespace InputValidators
