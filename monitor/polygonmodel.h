#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>

// One geofence geometry on the map: its vertices (QGeoCoordinate values), its
// colour, the text of its tooltip and a width (a line's width flag, a
// circle's radius in metres).
class ItemPolygon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList coordinates READ coordinates WRITE setCoordinates NOTIFY coordinatesChanged)
    Q_PROPERTY(QColor polyColor READ polyColor WRITE setPolyColor NOTIFY coolorChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int polyWidth READ polyWidth WRITE setPolyWidth NOTIFY widthChanged)

public:
    explicit ItemPolygon(QObject *parent = nullptr);

    QVariantList coordinates() const { return m_coordinates; }
    QColor polyColor() const { return m_color; }
    QString name() const { return m_name; }
    int polyWidth() const { return m_width; }

    // Each setter stores and announces, even an unchanged value.
    void setCoordinates(const QVariantList &coordinates);
    void setPolyColor(const QColor &color);
    void setName(const QString &name);
    void setPolyWidth(int width);

signals:
    void coordinatesChanged(QVariantList coordinates);
    void coolorChanged(QColor color);
    void nameChanged(QString name);
    void widthChanged(int width);

public slots:
    // All four at once, announcing none.
    void addCoordinates(QVariantList coordinates, QColor color, QString name, int width);

private:
    QVariantList m_coordinates;
    QColor m_color;
    QString m_name;
    int m_width = 0;
};

// The geofences of one kind (polygons, lines or points) as the QML map reads
// them: one row per geometry, four roles.
class PolygonModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        CoordinatesRole = Qt::UserRole + 1000,
        PolyColorRole,
        NameRole,
        PolyWidthRole,
    };

    explicit PolygonModel(QObject *parent = nullptr);
    ~PolygonModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Removes every row (a model reset); nothing when empty.
    void clear();
    const ItemPolygon *item(int row) const { return m_items.value(row); }

public slots:
    // Appends an empty row; its number.
    uint addPolygon();
    // Appends a row with its values. Views learn of the values only from the
    // next updateModelData(): add a batch, then announce it once.
    void addPolygonProperties(QVariantList coordinates, QColor color, QString name, int width);
    void updateModelData();

private:
    QList<ItemPolygon *> m_items;
};
