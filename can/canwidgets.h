#pragma once

class QComboBox;

// The entry of a list whose item data reads as `number` (data held as text
// or as a number alike); -1 when none does.
int indexOfNumber(const QComboBox *box, unsigned long long number);
