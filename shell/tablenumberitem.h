#pragma once

#include <QTableWidgetItem>

// A table cell that sorts by the number it shows (text that is not a number
// counts as 0), so numeric columns sort by value.
class TableNumberItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        return text().toDouble() < other.text().toDouble();
    }
};
