/*
 * Holds map geometries as rows of a list model that QML reads by role name. Each row is an
 * ItemPolygon, created by the model as its child and deleted by clear() or along with the model.
 * Rows are announced when they are inserted, but values filled in by addPolygonProperties() stay
 * unannounced until updateModelData(), so a batch of additions should end with that call.
 */
#include "monitor/polygonmodel.h"

ItemPolygon::ItemPolygon(QObject *parent)
    : QObject(parent)
{
}

void ItemPolygon::setCoordinates(const QVariantList &coordinates)
{
    m_coordinates = coordinates;
    emit coordinatesChanged(m_coordinates);
}

void ItemPolygon::setPolyColor(const QColor &color)
{
    m_color = color;
    emit coolorChanged(m_color);
}

void ItemPolygon::setName(const QString &name)
{
    m_name = name;
    emit nameChanged(m_name);
}

void ItemPolygon::setPolyWidth(int width)
{
    m_width = width;
    emit widthChanged(m_width);
}

void ItemPolygon::addCoordinates(QVariantList coordinates, QColor color, QString name, int width)
{
    m_coordinates = coordinates;
    m_color = color;
    m_name = name;
    m_width = width;
}

PolygonModel::PolygonModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

PolygonModel::~PolygonModel() = default;

// A flat list: rows hang from the root only.
int PolygonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant PolygonModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes have row -1 and end here as well, so at() below stays within the list.
    if (index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const ItemPolygon *entry = m_items.at(index.row());
    switch (role) {
    case CoordinatesRole: return entry->coordinates();
    case PolyColorRole: return entry->polyColor();
    case NameRole: return entry->name();
    case PolyWidthRole: return entry->polyWidth();
    default: return QVariant();
    }
}

QHash<int, QByteArray> PolygonModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // The inherited roles keep their names, but data() answers only the four added here and
    // returns an empty value for the rest.
    names.insert(CoordinatesRole, "coordinates");
    names.insert(PolyColorRole, "polyColor");
    names.insert(NameRole, "name");
    names.insert(PolyWidthRole, "polyWidth");
    return names;
}

void PolygonModel::clear()
{
    if (m_items.isEmpty())
        return;
    // The items are deleted between the two reset calls, so views are told to drop their indexes
    // before the rows behind them vanish.
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

uint PolygonModel::addPolygon()
{
    // The count before the append is the new row's number. Views must hear of the insertion before
    // the list grows, so beginInsertRows() comes first.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(new ItemPolygon(this));
    endInsertRows();
    return uint(row);
}

void PolygonModel::addPolygonProperties(QVariantList coordinates, QColor color, QString name, int width)
{
    addPolygon();
    m_items.last()->addCoordinates(coordinates, color, name, width);
}

void PolygonModel::updateModelData()
{
    if (m_items.isEmpty())
        return;
    // The empty role list tells views that any role may have changed. The early return above
    // matters because an empty model has no valid index to give.
    emit dataChanged(index(0, 0), index(m_items.size() - 1, 0), {});
}
