#pragma once

class QTableView;

// A table paints its grid first and the widgets set into its cells
// (setCellWidget) over it. On a screen scaled by a fraction (the 960 x 600
// window on a 1280 x 800 screen is 4/3) a widget that fills its cell is
// rounded out onto the device pixels of the grid line below and right of it:
// those lines are lost where the widgets are, and dots of them are left where
// they cross. Installed on a table, its delegate keeps each cell widget one
// pixel short of those lines on such a screen; at whole scales the widget
// fills its cell as before.
namespace CellWidgetGrid {

void install(QTableView *table);

} // namespace CellWidgetGrid
