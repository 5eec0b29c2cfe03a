/*
 * Measures shown widgets against the room their style leaves them and reports what does not fit as
 * Clipping records. clippedTexts() walks the tree and hands each widget to the check for its kind;
 * the checks measure with the widget's own font and style and append to one shared result vector.
 * Tables get two further checks, one on the size of cell widgets and one on the painted grid.
 * placeholders() and cyrillicTexts() fill the same record but mark it through `needed`, with 0 and
 * -1, and describe() tells the kinds apart by that value. Widgets must be shown before any of this
 * runs, since hidden ones are passed over.
 */
#include "textfit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QStyleOption>
#include <QTextDocument>
#include <QScrollBar>
#include <QSet>
#include <QtMath>

namespace TextFit {

namespace {

// Glyphs rarely fill the font's whole height: a line may lose this much in
// all before a letter is cut.
constexpr int HeightSlack = 2;

// Climbs from the widget up to and including the root and keeps at most three object names,
// outermost first.
QString nameOf(const QWidget *widget, const QWidget *root)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != root->parentWidget(); w = w->parentWidget()) {
        // Qt gives its internal widgets names that begin with "qt_", such as a scroll area's
        // viewport; they would not help a reader find the place.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
        if (names.size() == 3)
            break;
    }
    // When the widget itself has no usable name, the last one collected belongs to an ancestor, so
    // the class name is added to show what was measured: an unnamed label in "box" on "page" gives
    // "page/box/QLabel". This part comes on top of the three names.
    if (names.isEmpty() || names.last() != widget->objectName())
        names.append(QString::fromLatin1(widget->metaObject()->className()));
    return names.join(QLatin1Char('/'));
}

// Gives the text as the user sees it on a button or title, where a single "&" only marks the
// shortcut letter.
QString withoutMnemonic(QString text)
{
    // The doubled "&&" stands for a real ampersand and is parked as \x01 before the single ones
    // go: "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B". In another order the real
    // ampersand would be lost.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Width of the longest line, in pixels. Lines are measured one by one because horizontalAdvance()
// does not break at a newline; an empty text gives 0.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Qt::AutoText leaves the choice to the content, so the same guess is made here as QLabel makes
// when it draws.
bool isRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Gives at most one finding a label: width is looked at first, and height only when the width
// fits.
void checkLabel(QLabel *label, const QWidget *root, QVector<Clipping> &found)
{
    const QString text = label->text();
    // A label that shows a picture has no text to cut.
    if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->hasScaledContents())
        return;
    // contentsRect() already leaves out the frame; the label's own margin lies inside it on all
    // four sides.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    // A negative indent means that QLabel picks one itself; it is counted as none.
    const int indent = qMax(0, label->indent());
    // Wrapped text adapts to the width, so only the height can fall short. heightForWidth()
    // includes the label's frame and margin, which is why it is compared with the full height and
    // not with `room`.
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + HeightSlack)
            found.append({nameOf(label, root), text, needed, label->height(), true});
        return;
    }
    int width = 0;
    int height = 0;
    if (isRich(label)) {
        // Markup has to be laid out to be measured. The document's own margin is set to 0, since
        // its default would be added to both sizes, and a text width of -1 lets lines run on
        // without wrapping.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        width = qCeil(document.idealWidth());
        document.setTextWidth(-1);
        height = qCeil(document.size().height());
        // A picture alone (the logo) has no text to cut.
        if (document.toPlainText().trimmed().remove(QChar::ObjectReplacementCharacter).isEmpty())
            return;
    } else {
        const QFontMetrics metrics = label->fontMetrics();
        width = widestLine(metrics, text);
        height = metrics.height() * (text.count(QLatin1Char('\n')) + 1);
    }
    // The slack applies to height only. In a room 15 px high a text of 17 px passes and one of 18
    // px is reported; in a room 80 px wide a text of 81 px is reported.
    if (width > room.width() - indent)
        found.append({nameOf(label, root), text, width, room.width() - indent, false});
    else if (height > room.height() + HeightSlack)
        found.append({nameOf(label, root), text, height, room.height(), true});
}

// Where the ink of a combo box label ends (its last painted column, -1 for
// none) when the box is `width` pixels wide: the label is drawn as the box
// draws its current entry. A style sheet that gives the box a border but no
// padding leaves the label to the base style, whose field is narrower than
// the one the sheet reports: drawing it is the one way to see what the user
// sees.
int labelInkEnd(QComboBox *combo, const QString &text, const QIcon &icon, int width)
{
    // Fills in by hand what the style needs to know about the box, so that an entry can be drawn
    // without making it the current one, which would change the form and send signals.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(0, 0, width, combo->height());
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    option.currentText = text;
    option.currentIcon = icon;
    // On a fully transparent ground every pixel with some alpha must come from the label, whatever
    // its colour.
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(combo->font());
        combo->style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, combo);
    }
    int end = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Each row is scanned from the right and only as far as the furthest ink found so far. If
        // the first row ends at column 40, the next stops at 41, since nothing further left could
        // change the result.
        for (int x = image.width() - 1; x > end; --x) {
            if (qAlpha(line[x]) != 0) {
                end = x;
                break;
            }
        }
    }
    return end;
}

// Every entry, the current one or not (the user can choose it), drawn in the
// box as it is and in a box far wider: an entry that paints less in its own
// box is cut.
void checkCombo(QComboBox *combo, const QWidget *root, QVector<Clipping> &found)
{
    // An editable box shows its text in a line edit, not in the label drawn here.
    if (combo->isEditable())
        return;
    constexpr int Wider = 2000;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        const QIcon icon = combo->itemIcon(i);
        const int shown = labelInkEnd(combo, text, icon, combo->width());
        // The second drawing tells where the ink ends when nothing limits it. Ink to column 90 in
        // the real box and to column 130 in the wide one means a cut entry. An entry that paints
        // nothing gives -1 both times and is not reported.
        const int whole = labelInkEnd(combo, text, icon, combo->width() + Wider);
        // Ink ends are column indexes counted from 0, so one is added to turn them into widths:
        // 130 and 90 are told as 131 and 91 px.
        if (whole > shown)
            found.append({nameOf(combo, root), text, whole + 1, shown + 1, false});
    }
}

// Compares the widest line of the text with the contents rectangle the style gives for this kind
// of button. Any button that is neither a check box nor a radio button is measured as a push
// button.
void checkButton(QAbstractButton *button, const QWidget *root, QVector<Clipping> &found)
{
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty())
        return;
    // The style gets the text with its "&" marks, as the button itself would pass it; only the
    // measuring uses the plain text.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int needed = widestLine(button->fontMetrics(), text);
    // A check box or radio button has its own contents rectangle, which leaves out the indicator
    // beside the text.
    if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (!button->icon().isNull()) {
        // The icon shares the contents rectangle with the text, so its width and a gap of 4 px
        // count as needed room.
        needed += button->iconSize().width() + 4;
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    if (needed > room.width())
        found.append({nameOf(button, root), text, needed, room.width(), false});
}

// Adds the title's width to the place where the style starts it and compares the sum with the
// whole box. A title that starts at 9 and is 95 px wide needs 104 px and is reported in a box of
// 100.
void checkGroupBox(QGroupBox *box, const QWidget *root, QVector<Clipping> &found)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel;
    // The style moves the title aside for the check box only when it is told that there is one.
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = label.left() + box->fontMetrics().horizontalAdvance(withoutMnemonic(box->title()));
    if (needed > box->width())
        found.append({nameOf(box, root), box->title(), needed, box->width(), false});
}

// The section labels of a table's shown header: each text within the room
// the style leaves inside its section.
void checkHeader(QHeaderView *header, const QWidget *root, QVector<Clipping> &found)
{
    if (!header->isVisible() || !header->model())
        return;
    header->ensurePolished();
    const QFontMetrics metrics = header->fontMetrics();
    const Qt::Orientation orientation = header->orientation();
    for (int logical = 0; logical < header->count(); ++logical) {
        // Hidden sections and those shrunk to nothing show no text that could be cut.
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        const QString text = header->model()->headerData(logical, orientation, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = orientation;
        option.section = logical;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        // Only the label's width is used, so the section can be laid at the origin. Section size
        // runs along the header: it is the width in a horizontal header and the height in a
        // vertical one.
        option.rect = orientation == Qt::Horizontal ? QRect(0, 0, header->sectionSize(logical), header->height())
                                                    : QRect(0, 0, header->width(), header->sectionSize(logical));
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int needed = widestLine(metrics, text);
        if (needed > label.width()) {
            // The finding is named after the table that holds the header, with the section's
            // logical index, which stays the same when the user moves sections: "table/header 2".
            const QString name = nameOf(header->parentWidget() ? header->parentWidget() : header, root)
                                 + QStringLiteral("/header %1").arg(logical);
            found.append({name, text, needed, label.width(), false});
        }
    }
}

// A widget placed in a cell stays inside it: one wider or taller than its
// cell covers the grid line beside it and part of the next cell.
void checkCellWidgets(QTableView *table, const QWidget *root, QVector<Clipping> &found)
{
    QAbstractItemModel *model = table->model();
    // Without a grid there is no line for a cell widget to cover.
    if (!model || !table->showGrid())
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QModelIndex index = model->index(row, column);
            QWidget *cell = table->indexWidget(index);
            // indexWidget() gives null for a cell that holds plain data.
            if (!cell || !cell->isVisible())
                continue;
            // While the grid is shown, visualRect() leaves out the pixel the line takes: a column
            // 50 px wide gives 49 px of room, so a widget of 50 px is already too wide.
            const QRect room = table->visualRect(index);
            const QRect placed = cell->geometry();
            if (placed.width() > room.width() || placed.height() > room.height())
                found.append({nameOf(cell, root), QStringLiteral("cell %1,%2 covers the grid").arg(row).arg(column),
                              placed.width(), room.width(), placed.height() > room.height()});
        }
    }
}

// The grid line below each row and right of each column of the part of the
// table its viewport shows, as the table paints it: where it runs, in the
// viewport's pixels, and along which stretch the cells are shown.
struct GridLine
{
    Qt::Orientation orientation;
    int index; // the row or the column the line closes
    int at;    // y of a row's line, x of a column's
    // Counted from the viewport's left or top edge, in the same pixels as `at`, and cut where the
    // cells or the viewport end.
    int length;
};

// Works from the current scroll position, so the result is good only until a scroll bar moves.
QVector<GridLine> shownGridLines(QTableView *table)
{
    QAbstractItemModel *model = table->model();
    const QRect room = table->viewport()->rect();
    // First comes the far edge of the shown cells, then the cut to the viewport. A table smaller
    // than its viewport has no grid in the empty part, and looking for it there would give false
    // findings.
    int right = 0;
    int bottom = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            right = qMax(right, table->columnViewportPosition(column) + table->columnWidth(column));
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            bottom = qMax(bottom, table->rowViewportPosition(row) + table->rowHeight(row));
    }
    right = qMin(right, room.width());
    bottom = qMin(bottom, room.height());
    QVector<GridLine> lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The line takes the last pixel of its row: a row at 40 that is 20 high has it at 59. A
        // row scrolled above the viewport gives a negative y and is dropped, as is one whose last
        // pixel lies below the shown part. Columns go by the same rule.
        const int y = table->rowViewportPosition(row) + table->rowHeight(row) - 1;
        if (!table->isRowHidden(row) && table->rowHeight(row) > 0 && y >= 0 && y < bottom)
            lines.append({Qt::Horizontal, row, y, right});
    }
    for (int column = 0; column < model->columnCount(); ++column) {
        const int x = table->columnViewportPosition(column) + table->columnWidth(column) - 1;
        if (!table->isColumnHidden(column) && table->columnWidth(column) > 0 && x >= 0 && x < right)
            lines.append({Qt::Vertical, column, x, bottom});
    }
    return lines;
}

// How many device pixels along the line lack the grid's colour, and the
// first of them. On a screen scaled by a fraction a line one pixel wide
// spans one or two device pixels across: it is there where either has it.
// The line's last pixel, where it meets the last line across or the edge of
// the viewport, the table itself draws only in part there: it is left out.
QPair<int, int> brokenStretch(const QImage &picture, const GridLine &line, QRgb grid)
{
    // The picture is in device pixels, the line in logical ones. At a ratio of 1.5 a line at 3
    // covers device pixels 4 and 5; at a ratio of 1 it covers just 3.
    const qreal ratio = picture.devicePixelRatio();
    const int firstAcross = qFloor(line.at * ratio);
    const int lastAcross = qMax(firstAcross, qCeil((line.at + 1) * ratio) - 1);
    const bool horizontal = line.orientation == Qt::Horizontal;
    // With a length of 100 and a ratio of 1.5 this is 148: the last logical pixel is left out
    // before scaling.
    const int end = qMin(qFloor((line.length - 1) * ratio), horizontal ? picture.width() : picture.height());
    int broken = 0;
    int first = -1;
    for (int along = 0; along < end; ++along) {
        bool drawn = false;
        for (int across = firstAcross; across <= lastAcross && !drawn; ++across) {
            const QPoint point = horizontal ? QPoint(along, across) : QPoint(across, along);
            // A point outside the picture counts as not drawn. The colours are compared without
            // alpha, in the form the caller built `grid`.
            drawn = picture.valid(point) && qRgb(qRed(picture.pixel(point)), qGreen(picture.pixel(point)),
                                                 qBlue(picture.pixel(point))) == grid;
        }
        if (!drawn) {
            if (first < 0)
                first = along;
            ++broken;
        }
    }
    // A whole line gives a count of 0 and a first position of -1.
    return {broken, first};
}

// The scroll bar's positions, a page apart, from its start to its end.
QVector<int> pagesOf(const QScrollBar *bar)
{
    // A range of 0 to 25 with a page of 10 gives 0, 10, 20 and 25. A bar with nothing to scroll
    // gives its one position, and the step of at least 1 keeps the loop moving when the page step
    // is 0.
    QVector<int> positions{bar->minimum()};
    while (positions.last() < bar->maximum())
        positions.append(qMin(bar->maximum(), positions.last() + qMax(1, bar->pageStep())));
    return positions;
}

} // namespace

// Looks at the painted picture rather than at geometry, so it also finds lines broken by something
// other than a cell widget's size.
QVector<Clipping> brokenGridLines(QTableView *table, const QWidget *root)
{
    QVector<Clipping> found;
    if (!table->model() || !table->showGrid() || !table->isVisible())
        return found;
    QStyleOptionViewItem option;
    option.initFrom(table);
    // QTableView paints its grid in the colour this style hint returns, so the same question gives
    // the colour to look for.
    const QRgb gridHint = static_cast<QRgb>(table->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, table));
    const QRgb grid = qRgb(qRed(gridHint), qGreen(gridHint), qBlue(gridHint));
    QScrollBar *vertical = table->verticalScrollBar();
    QScrollBar *horizontal = table->horizontalScrollBar();
    const int shownRow = vertical->value();
    const int shownColumn = horizontal->value();
    QSet<QPair<int, int>> told; // (orientation, index): one finding a line
    for (int down : pagesOf(vertical)) {
        for (int across : pagesOf(horizontal)) {
            // Both bars are set before the picture is taken and before the lines are computed; the
            // two must belong to the same scroll position.
            vertical->setValue(down);
            horizontal->setValue(across);
            const QImage picture = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const GridLine &line : shownGridLines(table)) {
                const QPair<int, int> key(int(line.orientation), line.index);
                if (told.contains(key))
                    continue;
                const QPair<int, int> broken = brokenStretch(picture, line, grid);
                if (broken.first == 0)
                    continue;
                // Only a broken line is remembered. One that is whole on this page is looked at
                // again on the next, where other cells lie along it.
                told.insert(key);
                const bool below = line.orientation == Qt::Horizontal;
                const QString what = below ? QStringLiteral("grid line below row %1 broken from x %2")
                                           : QStringLiteral("grid line right of column %1 broken from y %2");
                // The length is in device pixels, like the count from brokenStretch(): with 148 in
                // all and 30 broken, the finding says 148 needed and 118 there.
                const int length = qFloor((line.length - 1) * picture.devicePixelRatio());
                found.append({nameOf(table, root), what.arg(line.index).arg(broken.second), length,
                              length - broken.first, !below});
            }
        }
    }
    // Puts the table back as it was, so later checks and pictures see the same part of it.
    vertical->setValue(shownRow);
    horizontal->setValue(shownColumn);
    return found;
}

// The single entry for all fit checks; the order of the findings follows the widget tree.
QVector<Clipping> clippedTexts(QWidget *root)
{
    QVector<Clipping> found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren() gives only descendants, so the root is added by hand.
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->property("elidesText").toBool())
            continue;
        // The entries of an open list are items, not widgets of their own.
        if (qobject_cast<QAbstractItemView *>(widget->parentWidget()) && !qobject_cast<QHeaderView *>(widget))
            continue;
        // Makes sure the style sheet's font and padding are in force before anything is measured.
        widget->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label, root, found);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkCombo(combo, root, found);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(button, root, found);
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            checkGroupBox(box, root, found);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(header, root, found);
        // Stands outside the chain above because a table view is none of those kinds; its headers
        // are child widgets and come up in the loop by themselves.
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            checkCellWidgets(table, root, found);
            found += brokenGridLines(table, root);
        }
    }
    return found;
}

// The whole text must match, so a label that merely contains "sig" is not reported. A `needed` of
// 0 marks the finding for describe().
QVector<Clipping> placeholders(QWidget *root)
{
    static const QStringList kPlaceholders{QStringLiteral("TextLabel"), QStringLiteral("-113dBm"),
                                           QStringLiteral("sig")};
    QVector<Clipping> found;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && kPlaceholders.contains(label->text()))
            found.append({nameOf(label, root), label->text(), 0, 0, false});
    }
    return found;
}

QVector<Clipping> cyrillicTexts(QWidget *root)
{
    // The Unicode block for Cyrillic; one letter from it is enough to report the text.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QVector<Clipping> found;
    // A `needed` of -1 marks the finding as a language one for describe().
    auto note = [&](QWidget *widget, const QString &text) {
        if (text.contains(cyrillic))
            found.append({nameOf(widget, root), text, -1, 0, false});
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            note(label, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            note(button, button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            note(box, box->title());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                note(combo, combo->itemText(i));
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs, tabs->tabText(i));
        } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                // A column with no header item of its own gives null here.
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(i))
                    note(table, header->text());
            }
        }
    }
    return found;
}

QString describe(const QVector<Clipping> &clippings)
{
    QStringList lines;
    for (const Clipping &clipping : clippings) {
        // The marks -1 and 0 are sorted out first; what is left carries real sizes.
        if (clipping.needed < 0) {
            lines << QStringLiteral("%1: \"%2\" is not translated").arg(clipping.widget, clipping.text);
            continue;
        }
        if (clipping.needed == 0) {
            lines << QStringLiteral("%1: placeholder \"%2\" shown").arg(clipping.widget, clipping.text);
            continue;
        }
        // Newlines in the text are written as "\n" so that each finding stays on one line.
        lines << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px%5")
                     .arg(clipping.widget, QString(clipping.text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
                     .arg(clipping.needed)
                     .arg(clipping.available)
                     .arg(clipping.vertical ? QStringLiteral(" (height)") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace TextFit
