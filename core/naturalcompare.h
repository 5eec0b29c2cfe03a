#pragma once

#include <QString>
#include <QStringList>

// Compares version-like strings with digit runs taken as numbers
// ("1.10" after "1.9"). When two digit runs of different value decide, the
// result is their difference ("2.15.9" vs "2.0.0" gives 15); otherwise -1, 0
// or +1. No locale and no case folding.
int naturalCompare(QString a, QString b);

// Stable ascending sort by naturalCompare, done on the copy it returns.
QStringList naturalSort(QStringList list);
