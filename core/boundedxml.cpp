#include "core/boundedxml.h"

#include "core/filelimits.h"

BoundedXml::BoundedXml(const QByteArray &bytes, Limits limits)
    : limits(limits)
{
    xml.setNamespaceProcessing(false);
    if (bytes.size() > limits.maxBytes)
        refused = Refusal::TooLarge;
    else
        xml.addData(bytes);
}

bool BoundedXml::next()
{
    if (refused != Refusal::None)
        return false;
    if (xml.atEnd()) {
        // Data was added whole: running out of it early is an error too.
        if (xml.hasError())
            refused = Refusal::Malformed;
        return false;
    }
    switch (xml.readNext()) {
    case QXmlStreamReader::StartElement:
        if (++level > limits.maxDepth) {
            refused = Refusal::TooDeep;
            return false;
        }
        return true;
    case QXmlStreamReader::EndElement:
        --level;
        return true;
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        refused = Refusal::DocumentType;
        return false;
    case QXmlStreamReader::Invalid:
        refused = Refusal::Malformed;
        return false;
    default:
        return true;
    }
}

QString BoundedXml::limitText() const
{
    switch (refused) {
    case Refusal::TooLarge:
        return FileLimits::tooLarge(limits.maxBytes);
    case Refusal::TooDeep:
        return FileLimits::tooDeep(limits.maxDepth);
    default:
        return QString();
    }
}

QString BoundedXml::logText() const
{
    switch (refused) {
    case Refusal::None:
        return QString();
    case Refusal::TooLarge:
        return QStringLiteral("XML larger than %1 bytes").arg(limits.maxBytes);
    case Refusal::TooDeep:
        return QStringLiteral("XML elements nested deeper than %1 levels (line %2)")
            .arg(limits.maxDepth)
            .arg(xml.lineNumber());
    case Refusal::DocumentType:
        return QStringLiteral("XML with a document type declaration");
    case Refusal::Malformed:
        return QStringLiteral("XML: %1 (line %2, column %3)")
            .arg(xml.errorString())
            .arg(xml.lineNumber())
            .arg(xml.columnNumber());
    }
    return QString();
}
