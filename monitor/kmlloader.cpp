/*
 * Turns KML bytes into points, lines and polygons in two stages. Scan walks the XML once with a
 * stack of open elements and collects the raw texts of each container, choosing elements by their
 * path of first children. Reader then cleans those texts and makes the shapes, remembering the
 * last coordinates text. load() runs both, discards everything when the scan fails, and takes the
 * map's centre from that last text.
 */
#include "monitor/kmlloader.h"

#include "core/boundedxml.h"

#include <QDebug>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace KmlLoader {

namespace {

// Every text read is cleaned of these; a polygon's ring keeps its line ends.
const QRegularExpression &controls()
{
    static const QRegularExpression pattern(QStringLiteral("[\\t\\v\\r\\n\\f]"));
    return pattern;
}

// Line ends may be what separates the tuples of a ring: "1,2" and "3,4" on two lines must not run
// together as "1,23,4".
const QRegularExpression &ringControls()
{
    static const QRegularExpression pattern(QStringLiteral("[\\t\\v\\f]"));
    return pattern;
}

QString cleaned(QString text)
{
    // Plain spaces stay, since they separate coordinate tuples and the words of a name.
    return text.remove(controls());
}

double roundedTo6(double value)
{
    // Rounding goes through decimal text: 38.97531349 is written as "38.975313" and read back.
    return QString::number(value, 'f', 6).toDouble();
}

// Text that is no finite number gives 0. The fraction is cut off towards zero, so "2.9" gives 2
// and "-2.9" gives -2. The value is bounded before the cast, because converting a double outside
// the range of int is undefined.
int widthOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? int(std::trunc(qBound(-2147483648.0, value, 2147483647.0))) : 0;
}

// The element names the subset looks at. Only the first child of a name
// counts, so each open element remembers which of these it has met.
enum Name : quint8 {
    // The values index kNames and serve as bit numbers in OpenElement::namesMet, so the order must
    // match that table and NameCount must not exceed 32.
    KmlRoot, DocumentName, PlacemarkName, MultiGeometryName, NameName, DescriptionName, StyleName,
    LineStyleName, ColorName, WidthName, PointName, LineStringName, PolygonName, OuterBoundaryName,
    LinearRingName, CoordinatesName, NameCount, OtherName = NameCount
};

// Entry i is the spelling of Name(i).
const char *const kNames[NameCount] = {
    "kml",   "Document", "Placemark", "MultiGeometry", "name",    "description",     "Style",      "LineStyle",
    "color", "width",    "Point",     "LineString",    "Polygon", "outerBoundaryIs", "LinearRing", "coordinates",
};

// The comparison is exact, case and prefix included: "point" or "kml:Point" is OtherName.
Name nameOf(const QStringRef &name)
{
    for (int i = 0; i < NameCount; ++i) {
        if (name == QLatin1String(kNames[i]))
            return Name(i);
    }
    return OtherName;
}

// The texts of a container, each found by a path of first children.
enum Field { FieldName, FieldDescription, StyleColour, StyleWidth, PointCoordinates, LineCoordinates,
             RingCoordinates, FieldCount };

struct FieldPath
{
    Field field;
    // Only this many entries of steps count; the rest are filler.
    int length;
    Name steps[4];
};

// Steps start below the container and end at the element that holds the text.
const FieldPath kFieldPaths[] = {
    {FieldName, 1, {NameName}},
    {FieldDescription, 1, {DescriptionName}},
    {StyleColour, 3, {StyleName, LineStyleName, ColorName}},
    {StyleWidth, 3, {StyleName, LineStyleName, WidthName}},
    {PointCoordinates, 2, {PointName, CoordinatesName}},
    {LineCoordinates, 2, {LineStringName, CoordinatesName}},
    {RingCoordinates, 4, {PolygonName, OuterBoundaryName, LinearRingName, CoordinatesName}},
};
// Must be at least the greatest length in the table, since collectFields() looks no further up for
// a container.
constexpr int kLongestPath = 4;

// A placemark, or a MultiGeometry part of the first placemark.
struct Container
{
    // Raw text indexed by Field; cleaning waits until the whole document has been read.
    QString text[FieldCount];
    // Set when the element is met, whether or not it has coordinates, so an empty Point still
    // produces a shape.
    bool hasPoint = false;
    bool hasLine = false;
    bool hasPolygon = false;
    // A point's own colour and radius ride on its description.
    bool hasDescriptionColour = false;
    // Presence is kept apart from the value: an attribute that is there but empty still overrides
    // the line style.
    bool hasDescriptionWidth = false;
    QString descriptionColour;
    QString descriptionWidth;
};

// An index instead of a pointer, because the container lists grow during the scan and may move
// their elements. An index of -1 means the element is no container.
struct ContainerRef
{
    bool part = false;
    int index = -1;
};

// One text being collected: character data is appended to this field while the entry is active.
struct Sink
{
    ContainerRef container;
    Field field;
};

struct OpenElement
{
    Name name = OtherName;
    bool first = false;         // the first child of its name under its parent
    quint32 namesMet = 0;       // the names of its children so far
    ContainerRef container;     // when it is one
    bool firstPlacemark = false;
    int sinks = 0;              // texts it started collecting
};

// One pass over the document: every container with its texts, whichever of
// the two lists is used in the end.
class Scan
{
public:
    explicit Scan(BoundedXml &xml) : xml(xml) {}

    bool run()
    {
        while (xml.next()) {
            switch (xml.tokenType()) {
            case QXmlStreamReader::StartElement:
                start();
                break;
            case QXmlStreamReader::EndElement:
                // Elements close in the reverse order of opening, so the entries this one added
                // are the last in the list.
                active.resize(active.size() - open.last().sinks);
                open.removeLast();
                break;
            case QXmlStreamReader::Characters:
                // The parser may deliver one text in several pieces, hence the appending. Text of
                // elements nested inside the collected one is added too.
                for (const Sink &sink : qAsConst(active))
                    container(sink.container).text[sink.field] += xml.reader().text();
                break;
            default:
                break;
            }
        }
        // A refusal anywhere in the file rejects it, even when complete containers were collected
        // before it.
        return xml.refusal() == BoundedXml::Refusal::None && isKml && hasDocument;
    }

    // The first placemark's parts when it has any, else every placemark.
    const QVector<Container> &containers() const { return parts.isEmpty() ? placemarks : parts; }

private:
    // The reference holds only until the next append to the same list.
    Container &container(const ContainerRef &ref) { return ref.part ? parts[ref.index] : placemarks[ref.index]; }

    // The root's first child named "Document", the root being "kml".
    bool isDocument(const OpenElement &element) const
    {
        return isKml && element.name == DocumentName && element.first;
    }

    void start()
    {
        OpenElement element;
        element.name = nameOf(xml.reader().qualifiedName());
        // The first Point below a parent finds its bit clear and sets it; a second one finds it
        // set and is not first. The root has no parent and stays unmarked.
        if (!open.isEmpty() && element.name != OtherName) {
            const quint32 bit = 1u << element.name;
            element.first = !(open.last().namesMet & bit);
            open.last().namesMet |= bit;
        }
        open.append(element);
        const int depth = open.size();
        // Depth 1 is the root and depth 2 its children; containers are looked for below the
        // Document, so open.at(1) has to be that element.
        if (depth == 1)
            isKml = element.name == KmlRoot;
        else if (depth == 2 && isDocument(element))
            hasDocument = true;
        else if (depth >= 3 && isDocument(open.at(1)))
            openContainer(depth);
        if (element.name != OtherName)
            collectFields(depth);
    }

    // A Placemark at any depth below the Document becomes a container, but only the first one
    // directly under it can supply parts. At depth 4 or more, open.at(2) is the ancestor directly
    // under the Document, so a MultiGeometry nested deeper still counts. The index is the list's
    // size before the append.
    void openContainer(int depth)
    {
        OpenElement &element = open.last();
        if (element.name == PlacemarkName) {
            element.container = {false, int(placemarks.size())};
            placemarks.append(Container());
            element.firstPlacemark = depth == 3 && element.first;
        } else if (element.name == MultiGeometryName && depth >= 4 && open.at(2).firstPlacemark) {
            element.container = {true, int(parts.size())};
            parts.append(Container());
        }
    }

    // Whether the elements below the container at `containerDepth`, down to
    // the one just opened, are the first children named as the path says.
    bool follows(int containerDepth, const FieldPath &path) const
    {
        // The stack is indexed from 0, so open.at(containerDepth) is the container's child. With a
        // Placemark at depth 3 and coordinates at depth 5 the difference is 2, which fits Point
        // and then coordinates.
        if (open.size() - containerDepth != path.length)
            return false;
        for (int k = 0; k < path.length; ++k) {
            const OpenElement &step = open.at(containerDepth + k);
            if (step.name != path.steps[k] || !step.first)
                return false;
        }
        return true;
    }

    void collectFields(int depth)
    {
        OpenElement &element = open.last();
        // For an element at depth 7 the search starts at depth 3, the farthest a path of four
        // steps can reach.
        for (int containerDepth = qMax(1, depth - kLongestPath); containerDepth < depth; ++containerDepth) {
            const ContainerRef ref = open.at(containerDepth - 1).container;
            if (ref.index < 0)
                continue;
            Container &target = container(ref);
            // Direct children decide which geometries the container has; a second Point in it is
            // ignored because it is not first.
            if (depth - containerDepth == 1 && element.first) {
                target.hasPoint = target.hasPoint || element.name == PointName;
                target.hasLine = target.hasLine || element.name == LineStringName;
                target.hasPolygon = target.hasPolygon || element.name == PolygonName;
                if (element.name == DescriptionName)
                    takeDescriptionAttributes(target);
            }
            for (const FieldPath &path : kFieldPaths) {
                if (follows(containerDepth, path)) {
                    // The count lets the end of this element remove exactly what it added.
                    active.append({ref, path.field});
                    ++element.sinks;
                }
            }
        }
    }

    // Has to run at the start tag, the token for which the stream reader provides attributes.
    void takeDescriptionAttributes(Container &target) const
    {
        const QXmlStreamAttributes attributes = xml.reader().attributes();
        target.hasDescriptionColour = attributes.hasAttribute(QLatin1String("color"));
        target.descriptionColour = attributes.value(QLatin1String("color")).toString();
        target.hasDescriptionWidth = attributes.hasAttribute(QLatin1String("width"));
        target.descriptionWidth = attributes.value(QLatin1String("width")).toString();
    }

    BoundedXml &xml;
    QVector<OpenElement> open;
    QVector<Sink> active;
    QVector<Container> placemarks;
    QVector<Container> parts;
    bool isKml = false;
    bool hasDocument = false;
};

struct Reader
{
    Result result;
    // Text of the shape added last, of whichever kind; load() takes the centre from it.
    QString lastCoordinates;

    void addShape(QList<Shape> &to, const QString &coordinates, const QString &colour, const QString &label,
                  const QString &width)
    {
        to.append({parceKmlCoordinates(coordinates), QColor(colour), label, widthOf(width)});
        // Overwritten even by an empty text, which is how load() recognises NoPosition.
        lastCoordinates = coordinates;
    }

    void readContainer(const Container &container)
    {
        const QString name = cleaned(container.text[FieldName]);
        const QString descriptionText = cleaned(container.text[FieldDescription]);
        // Name "A" with description "B" gives "A", a line break and "B".
        const QString label =
            descriptionText.isEmpty() ? name : name + QStringLiteral("\r\n") + descriptionText;
        const QString styleColour = kmlColourName(cleaned(container.text[StyleColour]));
        const QString styleWidth = cleaned(container.text[StyleWidth]);

        if (container.hasPoint) {
            // The attribute is taken as written, its first six characters after "#", without the
            // byte swapping that style colours get.
            const QString colour = container.hasDescriptionColour
                ? QLatin1Char('#') + cleaned(container.descriptionColour).left(6)
                : styleColour;
            const QString width =
                container.hasDescriptionWidth ? cleaned(container.descriptionWidth) : styleWidth;
            addShape(result.points, cleaned(container.text[PointCoordinates]), colour, label, width);
        }
        if (container.hasLine)
            addShape(result.lines, cleaned(container.text[LineCoordinates]), styleColour, label, styleWidth);
        if (container.hasPolygon) {
            // Polygons pass no width, which widthOf() turns into 0.
            QString ring = container.text[RingCoordinates];
            addShape(result.polygons, ring.remove(ringControls()), styleColour, label, QString());
        }
    }
};

} // namespace

Result load(const QByteArray &kml)
{
    if (kml.isEmpty())
        return Result();
    BoundedXml xml(kml, {kMaxBytes, BoundedXml::kDefaultMaxDepth});
    Scan scan(xml);
    if (!scan.run()) {
        Result invalid;
        invalid.outcome = Result::Outcome::Invalid;
        invalid.limitText = xml.limitText();
        if (xml.refusal() != BoundedXml::Refusal::None)
            qWarning().noquote() << "KML refused:" << xml.logText();
        return invalid;
    }

    Reader reader;
    for (const Container &container : scan.containers())
        reader.readContainer(container);

    Result &result = reader.result;
    // Only missing text counts here. Text without a readable tuple is still Loaded, but leaves
    // hasCentre false.
    if (reader.lastCoordinates.isEmpty()) {
        result.outcome = Result::Outcome::NoPosition;
        return result;
    }
    result.outcome = Result::Outcome::Loaded;
    const QVariantList centre = parceKmlCoordinates(reader.lastCoordinates);
    if (!centre.isEmpty()) {
        result.hasCentre = true;
        result.centre = centre.first().value<QGeoCoordinate>();
    }
    return result;
}

// Longitude comes first in KML and latitude first in QGeoCoordinate, so the captures are swapped.
// "38.975313,45.03547,0 39,46,0" gives two positions: the altitude 0 is followed by a space
// instead of a comma and cannot begin a tuple.
QVariantList parceKmlCoordinates(const QString &coords)
{
    static const QRegularExpression tuple(QStringLiteral("([-\\d\\.]+),([-\\d\\.]+)"));
    QVariantList list;
    auto matches = tuple.globalMatch(coords);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const double longitude = roundedTo6(match.captured(1).toDouble());
        const double latitude = roundedTo6(match.captured(2).toDouble());
        list.append(QVariant::fromValue(QGeoCoordinate(latitude, longitude)));
    }
    return list;
}

QString kmlColourName(const QString &text)
{
    static const QRegularExpression kmlOrder(QStringLiteral("^[0-9a-fA-F]{8}$"));
    // The leading alpha pair is dropped and the other three are reversed: "7f0000ff" becomes
    // "#ff0000". Empty text falls through to "#", which QColor treats as invalid.
    if (kmlOrder.match(text).hasMatch())
        return QLatin1Char('#') + text.mid(6, 2) + text.mid(4, 2) + text.mid(2, 2);
    return QLatin1Char('#') + text.left(6);
}

} // namespace KmlLoader
