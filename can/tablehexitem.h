#pragma once

#include <QTableWidgetItem>

// A table cell that sorts by the hexadecimal number it shows ("0x7E8" or
// "7E8"; text that does not read counts as 0), so identifiers sort by value.
class TableHexItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        return number(text()) < number(other.text());
    }

    static qulonglong number(const QString &text)
    {
        bool ok = false;
        const qulonglong value = text.trimmed().toULongLong(&ok, 16);
        return ok ? value : 0;
    }
};
