#pragma once

class QTableView;

// Keeps the sections of a table's horizontal header at least as wide as
// their labels, in the header's own font: the form gives some columns a
// width that holds the Russian label but not the English or Spanish one, or
// one made for the cells before the labels were set. A section is widened,
// never narrowed, whenever the labels change (a language switch, labels set
// by a feature). Sections that size themselves (stretch, to contents) are
// left to their header.
namespace HeaderFit {

void install(QTableView *table);

// Widens the sections whose label does not fit now.
void fit(QTableView *table);

} // namespace HeaderFit
