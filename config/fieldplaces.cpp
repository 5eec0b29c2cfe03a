/*
 * Finds the words by which a user recognises a field: its page, its caption and its group box.
 * placeOf() climbs from the widget to its page, then looks for a caption in a fixed order: a check
 * box's own text, the table cell, the layout, and last the position among the neighbouring labels.
 * forForm() wraps this into a callable that starts from a group and a field name. The callable
 * holds references to the binding and the table and bare pointers to the page stack and the
 * navigation list, so all of them must outlive it.
 */
#include "config/fieldplaces.h"

#include "config/bindingtable.h"
#include "config/formbinding.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// A label's text as the user reads it, without its closing colon; empty
// when it is no caption (a live value: a number, a hexadecimal word, nothing).
QString captionText(QString text)
{
    // Markup goes first: the letters of its tags would count as text, and a closing tag would hide
    // the colon at the end.
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // Trimmed again because "Port :" keeps a blank once its colon is gone.
    text = text.trimmed();
    static const QRegularExpression value(QStringLiteral("^[-+]?(0[xX])?[0-9A-Fa-f.,:\\s]*$"));
    const int letters = int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }));
    // "0x1F" and "12.5" match the value pattern and "5 V" has a single letter, so none of them is
    // a caption. A word made up of the letters A to F alone counts as a value too.
    return letters < 2 || value.match(text).hasMatch() ? QString() : text;
}

QString labelCaption(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    // isHidden() tells whether the label itself was hidden, so labels on a page that is not the
    // current one still count. A null widget, as a spacer item gives, yields an empty caption.
    return label && !label->isHidden() ? captionText(label->text()) : QString();
}

// The layout under `layout` that holds `widget` as an item of its own.
QLayout *layoutHolding(QLayout *layout, QWidget *widget)
{
    // Lets the recursion below pass on layout() of items that are no layouts, which is null.
    if (!layout)
        return nullptr;
    // indexOf() knows only the layout's direct items, hence the descent into inner layouts.
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layoutHolding(layout->itemAt(i)->layout(), widget))
            return inner;
    }
    return nullptr;
}

// The caption on the widget's left in its layout row.
QString captionInLayout(QLayout *layout, QWidget *widget)
{
    const int index = layout->indexOf(widget);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Goes from the nearest column outwards. Empty cells, other widgets and labels with live
        // values give no caption and are passed over.
        for (int left = column - 1; left >= 0; --left) {
            QLayoutItem *item = grid->itemAtPosition(row, left);
            const QString caption = item ? labelCaption(item->widget()) : QString();
            if (!caption.isEmpty())
                return caption;
        }
        return QString();
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        return labelCaption(form->labelForField(widget));
    // Goes back through the items in layout order, nearest first; in a vertical box that is the
    // item above.
    for (int before = index - 1; before >= 0; --before) {
        const QString caption = labelCaption(layout->itemAt(before)->widget());
        if (!caption.isEmpty())
            return caption;
    }
    return QString();
}

// The caption on the widget's left among the labels placed beside it, or,
// with none there, the caption standing just above it.
QString captionBeside(QWidget *widget)
{
    constexpr int kAboveAtMost = 30;
    const QRect place = widget->geometry();
    const QLabel *left = nullptr;
    const QLabel *above = nullptr;
    // Geometry is relative to the parent, so only labels with the same parent can be compared with
    // the widget.
    for (QLabel *label : widget->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (labelCaption(label).isEmpty())
            continue;
        const QRect at = label->geometry();
        // Two spans overlap when each starts before the other ends: a label from 15 to 28 shares
        // the row of a widget from 10 to 30.
        const bool sameRow = at.top() < place.bottom() && place.top() < at.bottom();
        const bool sameColumn = at.left() < place.right() && place.left() < at.right();
        // Of several labels on the left, the one reaching furthest right is nearest and wins.
        if (sameRow && at.right() <= place.left() && (!left || at.right() > left->geometry().right()))
            left = label;
        // A label above must end within 30 pixels of the widget's top, and the lowest such label
        // wins.
        if (sameColumn && at.bottom() <= place.top() && place.top() - at.bottom() <= kAboveAtMost
            && (!above || at.bottom() > above->geometry().bottom()))
            above = label;
    }
    const QLabel *caption = left ? left : above;
    return caption ? labelCaption(caption) : QString();
}

// A cell of a table: its column's heading and its row.
QString captionInTable(QTableWidget *table, QWidget *widget)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QWidget *cell = table->cellWidget(row, column);
            // The widget may be the cell's widget itself or lie somewhere inside it.
            if (!cell || (cell != widget && !cell->isAncestorOf(widget)))
                continue;
            const QTableWidgetItem *heading = table->horizontalHeaderItem(column);
            // Rows and missing headings are counted from 1 for the user, so row index 2 is named
            // as row 3.
            return QCoreApplication::translate("FieldPlaces", "%1, строка %2")
                .arg(heading ? heading->text().simplified() : QString::number(column + 1))
                .arg(row + 1);
        }
    }
    return QString();
}

QTableWidget *tableAround(QWidget *widget)
{
    // Climbs the whole chain, because a table's viewport and a cell's container stand between the
    // widget and the table.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *table = qobject_cast<QTableWidget *>(parent))
            return table;
    }
    return nullptr;
}

QString captionOf(QWidget *widget)
{
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        const QString own = captionText(box->text());
        if (!own.isEmpty())
            return own;
    }
    // Inside a table the search ends here even without a result, since layout and position know
    // only the inside of the cell.
    if (QTableWidget *table = tableAround(widget))
        return captionInTable(table, widget);
    if (!widget->parentWidget())
        return QString();
    if (QLayout *layout = layoutHolding(widget->parentWidget()->layout(), widget))
        return captionInLayout(layout, widget);
    return captionBeside(widget);
}

QWidget *pageHolding(QWidget *widget, QStackedWidget *pages)
{
    // The page is the ancestor whose parent is the stack. A widget outside the stack gives null,
    // and then pageTitle() returns an empty name.
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        if (page->parentWidget() == pages)
            return page;
    }
    return nullptr;
}

QString boxTitle(QWidget *widget, QWidget *page)
{
    // The innermost box with a title wins, and boxes without one are passed over. The page itself
    // is not considered.
    for (QWidget *parent = widget->parentWidget(); parent && parent != page; parent = parent->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(parent)) {
            const QString title = box->title().simplified();
            if (!title.isEmpty())
                return title;
        }
    }
    return QString();
}

QString pageTitle(QWidget *page, QStackedWidget *pages, QListWidget *navigation)
{
    // Row i of the navigation list shows page i.
    const QListWidgetItem *row = page && navigation ? navigation->item(pages->indexOf(page)) : nullptr;
    return row ? row->text().simplified() : QString();
}

} // namespace

namespace FieldPlacesOnForm {

FieldPlace placeOf(QWidget *widget, QStackedWidget *pages, QListWidget *navigation)
{
    FieldPlace place;
    if (!widget)
        return place;
    QWidget *page = pageHolding(widget, pages);
    place.page = pageTitle(page, pages, navigation);
    const QString box = boxTitle(widget, page);
    place.label = captionOf(widget);
    // The box stands in for a missing caption and otherwise follows it in brackets, as in "Port
    // (Server)". It is left out where it would repeat the page name or the caption.
    if (place.label.isEmpty())
        place.label = box;
    else if (!box.isEmpty() && box != place.page && box != place.label)
        place.label = QStringLiteral("%1 (%2)").arg(place.label, box);
    return place;
}

FieldPlaces forForm(const FormBinding &binding, const BindingTable &table, QStackedWidget *pages,
                    QListWidget *navigation)
{
    return [&binding, &table, pages, navigation](const QString &group, const QString &field) {
        QWidget *first = nullptr;
        for (const BindingRow *row : table.fieldRows(group)) {
            QWidget *widget = binding.widget(row->widget);
            if (!widget)
                continue;
            // Remembered from any row of the group, whatever its field, to give the password below
            // its page.
            if (!first)
                first = widget;
            if (row->field != field)
                continue;
            FieldPlace place = placeOf(widget, pages, navigation);
            // A mask is the whole box of its switches, not the first of them.
            const QString box = boxTitle(widget, pageHolding(widget, pages));
            if (row->kind == FieldKind::MaskBit && !box.isEmpty())
                place.label = box;
            return place;
        }
        FieldPlace place;
        // Reached when no bound widget shows the field; the page comes from the group's first
        // widget and only the label is replaced.
        if (field == QLatin1String(kPasswordField) && first) {
            place = placeOf(first, pages, navigation);
            place.label = QCoreApplication::translate("FieldPlaces", "Пароль терминала");
        }
        return place;
    };
}

} // namespace FieldPlacesOnForm
