#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// A streaming XML reader for the documents the program reads from files and
// trackers, with the limits such a document never needs to cross: its size,
// how deep its elements nest and how many attributes they carry. A document
// type declaration is refused too, so that no entity is ever expanded or
// fetched. Names are taken literally (no namespace processing). The reader
// keeps no tree and recurses nowhere: a document nested far past the limit
// costs no more than the limit.
//
// Attributes are counted before the reader sees them: QXmlStreamReader
// compares each attribute of an element with every other one, so an element
// of many attributes costs the square of their number. The count bounds each
// element and the pairs of the whole document, so no document within the
// limits costs more than a small multiple of its size.
class BoundedXml
{
public:
    static constexpr int kDefaultMaxDepth = 256;
    // Far more than any element of ours carries (a configuration group has
    // some dozens of fields, a KML element a few attributes).
    static constexpr int kDefaultMaxAttributes = 1024;
    // Pairs of attributes within one element, summed over the document: the
    // reader's work on them. 32 elements of the most attributes allowed.
    static constexpr qint64 kDefaultMaxAttributePairs = 32 * qint64(kDefaultMaxAttributes) * kDefaultMaxAttributes / 2;

    struct Limits
    {
        qint64 maxBytes = 0;
        int maxDepth = kDefaultMaxDepth;
        int maxAttributes = kDefaultMaxAttributes;
        qint64 maxAttributePairs = kDefaultMaxAttributePairs;
    };

    enum class Refusal {
        None,
        TooLarge,
        TooDeep,
        TooManyAttributes, // one element, or all of them together
        DocumentType, // a DTD or an entity reference
        Malformed,    // not well-formed XML
    };

    BoundedXml(const QByteArray &bytes, Limits limits);

    // Steps to the next token; false at the end of the document and once it
    // is refused (refusal() then says why).
    bool next();

    const QXmlStreamReader &reader() const { return xml; }
    QXmlStreamReader::TokenType tokenType() const { return xml.tokenType(); }
    // Elements open, the one just started included: 1 at the root's start.
    int depth() const { return level; }

    Refusal refusal() const { return refused; }
    // The document crossed its size, depth or attribute limit.
    bool overLimit() const
    {
        return refused == Refusal::TooLarge || refused == Refusal::TooDeep || refused == Refusal::TooManyAttributes;
    }
    // For the user, when over a limit (FileLimits texts); empty otherwise.
    QString limitText() const;
    // For the log: every refusal, in English.
    QString logText() const;

private:
    struct AttributeCount
    {
        bool withinLimits = true;
        bool oneElement = false; // the element that crossed a limit is over the bound alone
        qint64 line = 1;         // of that element
    };
    static AttributeCount countAttributes(const QByteArray &bytes, const Limits &limits);

    QXmlStreamReader xml;
    Limits limits;
    int level = 0;
    Refusal refused = Refusal::None;
    AttributeCount attributes;
};
