#pragma once

#include <QByteArray>
#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QString>
#include <QVariantList>

// The small part of KML that the map shows: for each container (the
// placemarks of the document, or the MultiGeometry elements of its first
// placemark) its Point, LineString and Polygon outer ring, named and
// coloured by the container's name, description and line style. The file is
// streamed once, within a size and a nesting limit. Files with a document
// type declaration are refused: KML needs none, and entities are the way to
// a file that expands without end or reads other files.
namespace KmlLoader {

// A geofence file a tracker memory takes is at most 2 MiB; this leaves room
// for files kept on its SD card, and keeps the map and the window responsive.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

struct Shape
{
    QVariantList coordinates; // QGeoCoordinate values
    QColor colour;            // invalid when the file names none
    QString label;            // name, then "\r\n" and the description when there is one
    int width = 0;            // a line's width, a point's radius in metres; 0 for polygons
};

struct Result
{
    enum class Outcome {
        Nothing,   // no bytes: nothing happens
        Invalid,   // not a KML document: nothing is loaded
        Loaded,    // the shapes replace the map's
        NoPosition // shapes replace the map's, but the last geometry had no coordinates text
    };
    Outcome outcome = Outcome::Nothing;
    // Why an invalid file was refused, when it crossed a limit (size, depth).
    QString limitText;
    QList<Shape> polygons;
    QList<Shape> lines;
    QList<Shape> points;
    // The first vertex of the last geometry read, when it has one.
    bool hasCentre = false;
    QGeoCoordinate centre;
};

Result load(const QByteArray &kml);

// "lon,lat[,alt] lon,lat[,alt] ..." as QGeoCoordinate values, each rounded to
// six decimals; text between the tuples is skipped.
QVariantList parceKmlCoordinates(const QString &coords);

// A KML colour text as a colour name: eight digits are aabbggrr as KML
// defines them (ff00ff00 is #00ff00); anything else is taken as written,
// its first six characters after "#".
QString kmlColourName(const QString &text);

} // namespace KmlLoader
