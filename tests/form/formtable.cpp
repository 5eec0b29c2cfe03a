/*
 * Reads a tab-separated table of expected form objects and compares each row with a live widget
 * tree. Parsing never stops at a bad line: the fault is stored in the row, and the check reports
 * it in place of any comparison. The helpers for geometry and properties return an empty string
 * for a match and a readable difference otherwise, and the row check gathers these into a list
 * that is empty when the whole row holds.
 */
#include "formtable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QWidget>

namespace {

// The cells are read by index in this order, and the size of this list is the number of cells a
// line must have.
const QStringList header = {"name", "class", "geometry", "maxLength", "items", "props"};

// Resolves the backslash escapes that splitEscaped() leaves in place, so it must run on the parts
// after splitting, not before. A backslash at the very end has nothing to escape and is kept as it
// is.
QString unescape(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        switch (next.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        default: out += next; break;   // "\\", "\;", "\|"
        }
    }
    return out;
}

// Splits at `separator` where it is not escaped with a backslash.
QStringList splitEscaped(const QString &text, QChar separator)
{
    QStringList parts;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            // Both characters are kept, so the escaped separator survives until unescape(): split
            // at "|", the text "a\|b|c" gives "a\|b" and "c".
            current += c;
            current += text.at(++i);
        } else if (c == separator) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part is added even when empty, so "a|" gives two parts and an empty text gives one
    // empty part.
    parts << current;
    return parts;
}

// Accepts commas and "x" alike, so "10, 20, 30x40" gives 10, 20, 30, 40. One part that is not an
// integer empties the whole result, which callers notice by its size or by a failed comparison.
QList<int> numbers(const QString &text)
{
    QList<int> values;
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("\\s*[,x]\\s*")))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok)
            return {};
        values << value;
    }
    return values;
}

// Collects the texts a row's items are compared with: entries for combo boxes and lists, column
// headers for tables and trees, tab titles for tab widgets. `supported` tells a widget that is
// merely empty from an object that has no items at all.
QStringList itemTexts(QObject *object, bool *supported)
{
    QStringList texts;
    *supported = true;
    if (auto combo = qobject_cast<QComboBox *>(object)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    } else if (auto list = qobject_cast<QListWidget *>(object)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    } else if (auto table = qobject_cast<QTableWidget *>(object)) {
        for (int i = 0; i < table->columnCount(); ++i) {
            // A column without a header item yields a null pointer; it counts as an empty text so
            // that the later columns keep their places.
            const QTableWidgetItem *item = table->horizontalHeaderItem(i);
            texts << (item ? item->text() : QString());
        }
    } else if (auto tree = qobject_cast<QTreeWidget *>(object)) {
        for (int i = 0; i < tree->columnCount(); ++i)
            texts << tree->headerItem()->text(i);
    } else if (auto tabs = qobject_cast<QTabWidget *>(object)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    } else {
        *supported = false;
    }
    return texts;
}

// QIcon has no comparison of its own, so both icons are rendered at the same size and compared by
// pixels. The null check matters because a missing icon and a path that fails to load would both
// render to nothing and so be equal.
bool sameIcon(const QIcon &icon, const QString &path)
{
    const QSize size(32, 32);
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}

// Searches the grids at every depth below the window, since the object may be a widget or a nested
// layout in any of them. On success `position` holds row, column, row span and column span;
// otherwise it is left unset.
bool findInGrid(QWidget *window, QObject *object, int position[4])
{
    for (QGridLayout *grid : window->findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            if (item->widget() == object || item->layout() == object) {
                grid->getItemPosition(i, &position[0], &position[1], &position[2], &position[3]);
                return true;
            }
        }
    }
    return false;
}

// Handles two notations: "cell:row,column", optionally followed by both spans, for a place in a
// grid, and four numbers for a widget's rectangle in its parent's coordinates. Text that does not
// parse is reported as a problem, not passed over.
QString checkGeometry(QObject *object, const QString &expected, QWidget *window)
{
    if (expected.startsWith(QLatin1String("cell:"))) {
        const QList<int> want = numbers(expected.mid(5));
        if (want.size() != 2 && want.size() != 4)
            return QStringLiteral("bad cell \"%1\"").arg(expected);
        int got[4];
        if (!findInGrid(window, object, got))
            return QStringLiteral("is not in a grid layout");
        const QList<int> have = {got[0], got[1], got[2], got[3]};
        // Leaving out the spans means one row and one column: "cell:2,0" accepts 2,0,1,1 but not
        // 2,0,1,3.
        if (have.mid(0, want.size()) != want || (want.size() == 2 && (got[2] != 1 || got[3] != 1)))
            return QStringLiteral("cell %1,%2,%3,%4, expected %5")
                .arg(got[0]).arg(got[1]).arg(got[2]).arg(got[3]).arg(expected);
        return QString();
    }
    auto widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return QStringLiteral("has a rectangle checked but is not a widget");
    const QList<int> want = numbers(expected);
    if (want.size() != 4)
        return QStringLiteral("bad geometry \"%1\"").arg(expected);
    const QRect rect = widget->geometry();
    if (QRect(want[0], want[1], want[2], want[3]) != rect)
        return QStringLiteral("geometry %1,%2,%3,%4, expected %5")
            .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).arg(expected);
    return QString();
}

// Only the traits that are named get checked, in any order: "12, bold" says nothing about the
// family or italics. A token that is neither a size nor a known style is taken as the family name.
bool sameFont(const QFont &font, const QString &expected)
{
    for (const QString &raw : expected.split(QLatin1Char(','))) {
        const QString token = raw.trimmed();
        bool isNumber = false;
        if (token.endsWith(QLatin1String("px"))) {
            if (font.pixelSize() != token.chopped(2).toInt())
                return false;
        } else if (const int size = token.toInt(&isNumber); isNumber) {
            // pointSize() is -1 for a font sized in pixels, so a plain number does not match such
            // a font; that needs the "px" form.
            if (font.pointSize() != size)
                return false;
        } else if (token == QLatin1String("bold")) {
            if (!font.bold()) return false;
        } else if (token == QLatin1String("italic")) {
            if (!font.italic()) return false;
        } else if (token == QLatin1String("underline")) {
            if (!font.underline()) return false;
        } else if (!token.isEmpty() && font.family() != token) {
            return false;
        }
    }
    return true;
}

// Compares a real property with its expected text; see form/README.md.
bool sameValue(const QMetaProperty &property, const QVariant &value, const QString &expected)
{
    if (property.isEnumType()) {
        const QMetaEnum meta = property.enumerator();
        QStringList keys;   // without their scope: "Qt::AlignLeft" -> "AlignLeft"
        for (const QString &key : expected.split(QLatin1Char('|')))
            keys << key.trimmed().section(QStringLiteral("::"), -1);
        bool ok = false;
        // Flags are matched as a combination, so "Qt::AlignLeft|Qt::AlignTop" is looked up as
        // "AlignLeft|AlignTop"; a plain enum uses the first key only. An unknown key clears `ok`
        // and so counts as a mismatch.
        const int want = meta.isFlag() ? meta.keysToValue(keys.join(QLatin1Char('|')).toLatin1(), &ok)
                                       : meta.keyToValue(keys.value(0).toLatin1(), &ok);
        return ok && want == value.toInt();
    }
    switch (value.userType()) {
    case QMetaType::Bool:
        // Text other than these four words matches neither state, so a typing error in the table
        // fails instead of passing as false.
        if (expected == QLatin1String("true") || expected == QLatin1String("1"))
            return value.toBool();
        return (expected == QLatin1String("false") || expected == QLatin1String("0")) && !value.toBool();
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Double:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Float: {
        bool ok = false;
        const double want = expected.toDouble(&ok);
        // qFuzzyCompare() does not work when one side is zero; adding 1 to both moves the
        // comparison away from it.
        return ok && qFuzzyCompare(1.0 + want, 1.0 + value.toDouble());
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        // Malformed text gives an empty list, which can never equal these two values.
        return numbers(expected) == QList<int>({size.width(), size.height()});
    }
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return numbers(expected) == QList<int>({rect.x(), rect.y(), rect.width(), rect.height()});
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        return numbers(expected) == QList<int>({point.x(), point.y()});
    }
    case QMetaType::QFont:
        return sameFont(value.value<QFont>(), expected);
    default:
        return value.toString() == expected;
    }
}

// Checks that are not Qt properties (form/README.md lists them). Returns
// false when `name` is none of them; otherwise puts the value into `actual`.
bool pseudoProperty(QObject *object, const QString &name, QString *actual)
{
    static const QStringList margins = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
    auto widget = qobject_cast<QWidget *>(object);
    auto layout = qobject_cast<QLayout *>(object);
    auto grid = qobject_cast<QGridLayout *>(object);
    auto combo = qobject_cast<QComboBox *>(object);
    auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };

    // isHidden() is used instead of isVisible() because a child of a window not yet shown is not
    // visible, though nobody has hidden it.
    if (widget && name == QLatin1String("hidden")) {
        *actual = flag(widget->isHidden());
    } else if (widget && name == QLatin1String("visible")) {
        *actual = flag(!widget->isHidden());
    } else if (name == QLatin1String("parent")) {
        // An object without a parent gives an empty text, the same as a parent without a name.
        QObject *parent = widget ? widget->parentWidget() : object->parent();
        *actual = parent ? parent->objectName() : QString();
    } else if (combo && name == QLatin1String("itemData")) {
        QStringList data;
        for (int i = 0; i < combo->count(); ++i)
            data << combo->itemData(i).toString();
        *actual = data.join(QLatin1Char('|'));
    } else if (grid && name == QLatin1String("horizontalSpacing")) {
        *actual = QString::number(grid->horizontalSpacing());
    } else if (grid && name == QLatin1String("verticalSpacing")) {
        *actual = QString::number(grid->verticalSpacing());
    } else if (layout && margins.contains(name)) {
        const QMargins m = layout->contentsMargins();
        // The order must stay that of `margins` above, as the index found there picks the value
        // here.
        const int values[] = {m.left(), m.top(), m.right(), m.bottom()};
        *actual = QString::number(values[margins.indexOf(name)]);
    } else if (layout && name == QLatin1String("margin")) {
        const QMargins m = layout->contentsMargins();
        // Four equal margins are written as one number, such as "9"; otherwise all four are listed
        // as left,top,right,bottom, such as "9,0,9,0". The caller compares this as plain text, so
        // spaces in the table would not match.
        const bool even = m.left() == m.top() && m.top() == m.right() && m.right() == m.bottom();
        *actual = even ? QString::number(m.left())
                       : QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    } else {
        return false;
    }
    return true;
}

// Tries the icon first, because its expected value is a path, then the special names, then the
// real Qt properties. The order matters for names such as "visible", which is also a QWidget
// property but is answered by pseudoProperty().
QString checkProperty(QObject *object, const QString &name, const QString &expected)
{
    if (auto button = qobject_cast<QAbstractButton *>(object); button && name == QLatin1String("icon"))
        return sameIcon(button->icon(), expected) ? QString() : QStringLiteral("icon is not %1").arg(expected);

    QString actual;
    if (pseudoProperty(object, name, &actual))
        return actual == expected ? QString()
                                  : QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(name, actual, expected);

    // The meta-object knows declared properties only, so one added at run time with setProperty()
    // is reported as missing.
    const int index = object->metaObject()->indexOfProperty(name.toLatin1());
    if (index < 0)
        return QStringLiteral("has no property %1").arg(name);
    const QMetaProperty property = object->metaObject()->property(index);
    const QVariant value = property.read(object);
    if (sameValue(property, value, expected))
        return QString();
    QString shown = value.toString();
    // Enum values are shown by key, so that the message reads like the table and not as a bare
    // number.
    if (property.isEnumType())
        shown = QString::fromLatin1(property.enumerator().isFlag()
                                        ? property.enumerator().valueToKeys(value.toInt())
                                        : QByteArray(property.enumerator().valueToKey(value.toInt())));
    return QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(name, shown, expected);
}

QObject *findNamed(QWidget *root, const QString &name)
{
    // findChild() looks at descendants only, so the root has to be compared separately.
    if (root->objectName() == name)
        return root;
    return root->findChild<QObject *>(name);
}

} // namespace

QList<FormTableRow> readFormTable(const QString &path)
{
    QList<FormTableRow> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // An unreadable file comes back as one faulty row, not as an empty list, which would look
        // like a table with nothing to check.
        FormTableRow row;
        row.parseError = QStringLiteral("cannot read %1").arg(path);
        return {row};
    }
    QTextStream in(&file);
    // Without this the stream would decode the file by the system locale.
    in.setCodec("UTF-8");
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // one an editor shows.
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (lineNumber == 1 && cells == header)
            continue;
        FormTableRow row;
        row.line = lineNumber;
        // The row is kept with its fault, so a broken line shows up in the results instead of
        // vanishing. The cells after the name are not read, as their positions cannot be relied
        // on.
        if (cells.size() != header.size()) {
            row.name = cells.value(0);
            row.parseError = QStringLiteral("%1 cells instead of %2").arg(cells.size()).arg(header.size());
            rows << row;
            continue;
        }
        // A lone "-" means that nothing is to be checked, which differs from an empty cell: for
        // the items, an empty cell expects exactly one item with an empty text.
        auto given = [](const QString &cell) { return cell != QLatin1String("-"); };
        row.name = cells[0].trimmed();
        row.className = cells[1].trimmed();
        row.geometry = given(cells[2]) ? cells[2].trimmed() : QString();
        row.maxLength = given(cells[3]) ? cells[3].trimmed() : QString();
        row.itemsGiven = given(cells[4]);
        if (row.itemsGiven)
            for (const QString &item : splitEscaped(cells[4], QLatin1Char('|')))
                row.items << unescape(item);
        if (given(cells[5])) {
            for (const QString &pair : splitEscaped(cells[5], QLatin1Char(';'))) {
                if (pair.trimmed().isEmpty())
                    continue;
                // Splits at the first equals sign, so the value may contain more of them:
                // "text=a=b" gives the name "text" and the value "a=b". The name is trimmed but
                // the value is not, so spaces around the value count.
                const int equals = pair.indexOf(QLatin1Char('='));
                if (equals <= 0) {
                    row.parseError = QStringLiteral("property \"%1\" is not name=value").arg(pair);
                    break;
                }
                row.props << qMakePair(pair.left(equals).trimmed(), unescape(pair.mid(equals + 1)));
            }
        }
        if (row.name.isEmpty() || row.className.isEmpty())
            row.parseError = QStringLiteral("name and class are required");
        rows << row;
    }
    return rows;
}

// Looks the object up inside `scope`, while `window` is the whole form, used for the wider
// searches. Once the object is found, problems are gathered without stopping, so one run shows
// everything wrong with the row.
QStringList checkFormTableRow(const FormTableRow &row, QWidget *scope, QWidget *window)
{
    if (!row.parseError.isEmpty())
        return {QStringLiteral("line %1: %2").arg(row.line).arg(row.parseError)};

    // Searches the whole window and not just the scope, so an object that has merely moved
    // elsewhere still fails.
    if (row.className == QLatin1String("absent")) {
        if (QObject *found = findNamed(window, row.name))
            return {QStringLiteral("must not exist, but is a %1").arg(found->metaObject()->className())};
        return {};
    }

    QObject *object = findNamed(scope, row.name);
    if (!object) {
        // A second search tells an object in the wrong place from one that is missing altogether.
        if (QObject *elsewhere = findNamed(window, row.name); elsewhere && scope != window)
            return {QStringLiteral("is not inside %1").arg(scope->objectName())};
        return {QStringLiteral("does not exist")};
    }

    QStringList problems;
    const QString className = QString::fromLatin1(object->metaObject()->className());
    // Qt Designer calls its separator "Line", but the object it creates is a QFrame. The class
    // must match exactly, so a subclass of the expected one is reported too.
    const QString expectedClass = row.className == QLatin1String("Line") ? QStringLiteral("QFrame") : row.className;
    if (className != expectedClass)
        problems << QStringLiteral("is a %1, expected %2").arg(className, row.className);

    if (!row.geometry.isEmpty()) {
        // The window is passed along because the grid holding the object may lie outside the
        // object itself.
        const QString problem = checkGeometry(object, row.geometry, window);
        if (!problem.isEmpty())
            problems << problem;
    }
    if (!row.maxLength.isEmpty()) {
        auto edit = qobject_cast<QLineEdit *>(object);
        if (!edit)
            problems << QStringLiteral("has a maximum length checked but is not a line edit");
        else if (QString::number(edit->maxLength()) != row.maxLength)
            problems << QStringLiteral("maxLength is %1, expected %2").arg(edit->maxLength()).arg(row.maxLength);
    }
    if (row.itemsGiven) {
        // Item texts are compared as whole lists, so a different order or count is a problem as
        // well as a different text.
        bool supported = false;
        const QStringList texts = itemTexts(object, &supported);
        if (!supported)
            problems << QStringLiteral("has items checked but holds no items");
        else if (texts != row.items)
            problems << QStringLiteral("items are \"%1\", expected \"%2\"")
                            .arg(texts.join(QLatin1Char('|')), row.items.join(QLatin1Char('|')));
    }
    // Each property is checked on its own, so one mismatch does not hide the next.
    for (const auto &prop : row.props) {
        const QString problem = checkProperty(object, prop.first, prop.second);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}
