/*
 * Keeps the binding rows in a vector, whose order the look-ups by group and number follow, and a
 * hash from widget name to row index. Insertions go through add(), which keeps the two in step.
 * form() builds the shared table from the generated rows on first use.
 */
#include "config/bindingtable.h"

BindingTable::BindingTable(std::vector<BindingRow> rows)
{
    for (const BindingRow &row : rows)
        add(row);
}

BindingTable &BindingTable::form()
{
    static BindingTable table(generatedBindingRows());
    return table;
}

void BindingTable::add(const BindingRow &row)
{
    // A widget is bound once: a second row for it replaces the first, so a
    // table that builds its cells again does not bind them twice.
    const auto known = m_byWidget.constFind(row.widget);
    if (known != m_byWidget.constEnd()) {
        // Replacing in place keeps the row's index and its position in the order.
        m_rows[size_t(known.value())] = row;
        return;
    }
    // The size is read before push_back, so the third row gets 2. An index stays right when the
    // vector grows; a pointer might not.
    m_byWidget.insert(row.widget, int(m_rows.size()));
    m_rows.push_back(row);
}

const BindingRow *BindingTable::row(const QString &widget) const
{
    const auto found = m_byWidget.constFind(widget);
    return found == m_byWidget.constEnd() ? nullptr : &m_rows[size_t(found.value())];
}

QStringList BindingTable::groupsOf(int number) const
{
    QStringList groups;
    for (const BindingRow &row : m_rows) {
        if (row.number == number && !row.group.isEmpty() && !groups.contains(row.group))
            groups << row.group;
    }
    return groups;
}

QVector<const BindingRow *> BindingTable::fieldRows(const QString &group) const
{
    QVector<const BindingRow *> rows;
    for (const BindingRow &row : m_rows) {
        if (row.group == group && row.bindsField())
            rows << &row;
    }
    return rows;
}

int BindingTable::numberOf(const QString &group) const
{
    for (const BindingRow &row : m_rows) {
        if (row.group == group)
            return row.number;
    }
    return 0;
}
