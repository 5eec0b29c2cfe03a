#include "monitor/kmlloader.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QXmlSimpleReader>
#include <QXmlStreamReader>

#include <cmath>

namespace KmlLoader {

namespace {

// Every text read is cleaned of these; a polygon's ring keeps its line ends.
const QRegularExpression &controls()
{
    static const QRegularExpression pattern(QStringLiteral("[\\t\\v\\r\\n\\f]"));
    return pattern;
}

const QRegularExpression &ringControls()
{
    static const QRegularExpression pattern(QStringLiteral("[\\t\\v\\f]"));
    return pattern;
}

QString cleaned(QString text)
{
    return text.remove(controls());
}

// The text of a path of child elements ("Style/LineStyle/color"); empty when missing.
QString textAt(const QDomElement &from, const QStringList &path)
{
    QDomElement element = from;
    for (const QString &name : path) {
        element = element.firstChildElement(name);
        if (element.isNull())
            return QString();
    }
    return element.text();
}

// No document type: refused before the DOM parser could expand an entity.
bool hasDocumentType(const QByteArray &kml)
{
    QXmlStreamReader reader(kml);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return true;
        if (token == QXmlStreamReader::StartElement)
            return false; // a declaration can only come before the root
    }
    return false;
}

double roundedTo6(double value)
{
    return QString::number(value, 'f', 6).toDouble();
}

int widthOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? int(std::trunc(qBound(-2147483648.0, value, 2147483647.0))) : 0;
}

struct Reader
{
    Result result;
    QString lastCoordinates;

    void addShape(QList<Shape> &to, const QString &coordinates, const QString &colour, const QString &label,
                  const QString &width)
    {
        to.append({parceKmlCoordinates(coordinates), QColor(colour), label, widthOf(width)});
        lastCoordinates = coordinates;
    }

    void readContainer(const QDomElement &container)
    {
        const QString name = cleaned(textAt(container, {QStringLiteral("name")}));
        const QDomElement description = container.firstChildElement(QStringLiteral("description"));
        const QString descriptionText = cleaned(description.text());
        const QString label =
            descriptionText.isEmpty() ? name : name + QStringLiteral("\r\n") + descriptionText;
        const QString styleColour =
            kmlColourName(cleaned(textAt(container, {QStringLiteral("Style"), QStringLiteral("LineStyle"),
                                                      QStringLiteral("color")})));
        const QString styleWidth =
            cleaned(textAt(container, {QStringLiteral("Style"), QStringLiteral("LineStyle"), QStringLiteral("width")}));

        if (!container.firstChildElement(QStringLiteral("Point")).isNull()) {
            // A point's own colour and radius ride on its description.
            const QString colour = description.hasAttribute(QStringLiteral("color"))
                ? QLatin1Char('#') + cleaned(description.attribute(QStringLiteral("color"))).left(6)
                : styleColour;
            const QString width = description.hasAttribute(QStringLiteral("width"))
                ? cleaned(description.attribute(QStringLiteral("width")))
                : styleWidth;
            addShape(result.points,
                     cleaned(textAt(container, {QStringLiteral("Point"), QStringLiteral("coordinates")})), colour,
                     label, width);
        }
        if (!container.firstChildElement(QStringLiteral("LineString")).isNull()) {
            addShape(result.lines,
                     cleaned(textAt(container, {QStringLiteral("LineString"), QStringLiteral("coordinates")})),
                     styleColour, label, styleWidth);
        }
        if (!container.firstChildElement(QStringLiteral("Polygon")).isNull()) {
            QString ring = textAt(container, {QStringLiteral("Polygon"), QStringLiteral("outerBoundaryIs"),
                                              QStringLiteral("LinearRing"), QStringLiteral("coordinates")});
            addShape(result.polygons, ring.remove(ringControls()), styleColour, label, QString());
        }
    }
};

// A coordinates text of blanks is kept: it is a geometry without vertices,
// not a missing one.
bool parse(const QByteArray &kml, QDomDocument &dom)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source;
    source.setData(kml);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), true);
    return dom.setContent(&source, &reader);
    QT_WARNING_POP
}

QList<QDomElement> elements(const QDomNodeList &nodes)
{
    QList<QDomElement> list;
    for (int i = 0; i < nodes.size(); ++i)
        list.append(nodes.at(i).toElement());
    return list;
}

} // namespace

Result load(const QByteArray &kml)
{
    Result invalid;
    invalid.outcome = Result::Outcome::Invalid;
    if (kml.isEmpty())
        return Result();
    if (hasDocumentType(kml))
        return invalid;

    QDomDocument dom;
    if (!parse(kml, dom))
        return invalid;
    const QDomElement root = dom.documentElement();
    const QDomElement document = root.firstChildElement(QStringLiteral("Document"));
    if (root.tagName() != QLatin1String("kml") || document.isNull())
        return invalid;

    // A first placemark with MultiGeometry parts: those parts are the whole file.
    const QDomElement first = document.firstChildElement(QStringLiteral("Placemark"));
    QList<QDomElement> containers = elements(first.elementsByTagName(QStringLiteral("MultiGeometry")));
    if (containers.isEmpty())
        containers = elements(document.elementsByTagName(QStringLiteral("Placemark")));

    Reader reader;
    for (const QDomElement &container : qAsConst(containers))
        reader.readContainer(container);

    Result &result = reader.result;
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
    if (kmlOrder.match(text).hasMatch())
        return QLatin1Char('#') + text.mid(6, 2) + text.mid(4, 2) + text.mid(2, 2);
    return QLatin1Char('#') + text.left(6);
}

} // namespace KmlLoader
