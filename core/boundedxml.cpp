/*
 * Checks size and attribute counts in the constructor, before the reader gets any bytes, then
 * depth and document type token by token in next(). The first refusal is kept in `refused`, and
 * from then on next() returns false without reading further. A loop over next() therefore ends the
 * same way for a finished and a refused document, and the caller must ask refusal() afterwards.
 * limitText() and logText() put the stored refusal into words.
 */
#include "core/boundedxml.h"

#include "core/filelimits.h"

#include <algorithm>
#include <cstring>

namespace {

bool startsWith(const char *at, const char *end, const char *text)
{
    // The length is compared first, so memcmp() never reads past the end of the buffer.
    const size_t length = std::strlen(text);
    return size_t(end - at) >= length && std::memcmp(at, text, length) == 0;
}

// Just past the first `marker` from `from`, or the end.
const char *pastMarker(const char *from, const char *end, const char *marker)
{
    const char *found = std::search(from, end, marker, marker + std::strlen(marker));
    // Without a match the length must not be added, or the pointer would leave the buffer. An
    // unclosed comment thus ends the count, and the reader is left to refuse it.
    return found == end ? end : found + std::strlen(marker);
}

} // namespace

BoundedXml::BoundedXml(const QByteArray &bytes, Limits limits)
    : limits(limits)
{
    xml.setNamespaceProcessing(false);
    if (bytes.size() > limits.maxBytes) {
        refused = Refusal::TooLarge;
        return;
    }
    attributes = countAttributes(bytes, limits);
    if (!attributes.withinLimits)
        refused = Refusal::TooManyAttributes;
    else
        xml.addData(bytes);
}

// One pass over the bytes, before the reader: each tag runs to its first ">"
// outside quotes, and each "=" outside quotes in it is one attribute (in a
// well-formed document; the reader refuses any other). Comments, character
// data sections and processing instructions are passed over whole.
BoundedXml::AttributeCount BoundedXml::countAttributes(const QByteArray &bytes, const Limits &limits)
{
    AttributeCount count;
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    qint64 pairs = 0;
    const char *at = begin;
    while (at < end) {
        const char *tag = static_cast<const char *>(std::memchr(at, '<', size_t(end - at)));
        if (!tag)
            break;
        at = tag + 1;
        if (startsWith(at, end, "!--")) {
            // The search starts after the opening dashes; otherwise they could serve as the
            // closing ones too, and "!-->" would pass for a whole comment.
            at = pastMarker(at + 3, end, "-->");
            continue;
        }
        if (startsWith(at, end, "![CDATA[")) {
            at = pastMarker(at, end, "]]>");
            continue;
        }
        if (startsWith(at, end, "?")) {
            at = pastMarker(at, end, "?>");
            continue;
        }
        qint64 inTag = 0;
        // Holds the quote character that opened the value, so the other kind inside it is plain
        // text: a="x'>=y" counts as one attribute.
        char quote = 0;
        for (; at < end; ++at) {
            const char c = *at;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++inTag;
            } else if (c == '>') {
                break;
            }
        }
        // Each attribute pairs with every other one once: 4 make 6 pairs, 1024 make 523776. The
        // count is 64-bit because the square of a long tag's count would overflow an int.
        pairs += inTag * (inTag - 1) / 2;
        if (inTag > limits.maxAttributes || pairs > limits.maxAttributePairs) {
            count.withinLimits = false;
            count.oneElement = inTag > limits.maxAttributes;
            count.line = 1 + std::count(begin, tag, '\n');
            return count;
        }
    }
    return count;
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
        // The root makes the level 1, so with a limit of 256 the 257th nested element is refused.
        if (++level > limits.maxDepth) {
            refused = Refusal::TooDeep;
            return false;
        }
        return true;
    case QXmlStreamReader::EndElement:
        // Lowered before the caller sees the token, so depth() at an element's end is one less
        // than at its start.
        --level;
        return true;
    case QXmlStreamReader::DTD:
    // Predefined entities such as amp are resolved by the reader and arrive as characters, so
    // ordinary escaped text is not refused here.
    case QXmlStreamReader::EntityReference:
        refused = Refusal::DocumentType;
        return false;
    case QXmlStreamReader::Invalid:
        refused = Refusal::Malformed;
        return false;
    // Text, comments and the document's own start and end also count as steps, so callers must
    // look at tokenType().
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
    case Refusal::TooManyAttributes:
        return attributes.oneElement ? FileLimits::tooManyAttributes(limits.maxAttributes)
                                                                  : FileLimits::tooManyAttributesInAll();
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
    // The line comes from the count made beforehand; the reader was given no data in this case and
    // has no position to report.
    case Refusal::TooManyAttributes:
        return attributes.oneElement
                   ? QStringLiteral("XML element with more than %1 attributes (line %2)")
                         .arg(limits.maxAttributes)
                         .arg(attributes.line)
                   : QStringLiteral("XML elements with more than %1 pairs of attributes in all (line %2)")
                         .arg(limits.maxAttributePairs)
                         .arg(attributes.line);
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
