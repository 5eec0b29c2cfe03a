#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// A streaming XML reader for the documents the program reads from files and
// trackers, with the limits such a document never needs to cross: its size
// and how deep its elements nest. A document type declaration is refused
// too, so that no entity is ever expanded or fetched. Names are taken
// literally (no namespace processing). The reader keeps no tree and recurses
// nowhere: a document nested far past the limit costs no more than the
// limit.
class BoundedXml
{
public:
    static constexpr int kDefaultMaxDepth = 256;

    struct Limits
    {
        qint64 maxBytes = 0;
        int maxDepth = kDefaultMaxDepth;
    };

    enum class Refusal {
        None,
        TooLarge,
        TooDeep,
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
    // The document crossed its size or depth limit.
    bool overLimit() const { return refused == Refusal::TooLarge || refused == Refusal::TooDeep; }
    // For the user, when over a limit (FileLimits texts); empty otherwise.
    QString limitText() const;
    // For the log: every refusal, in English.
    QString logText() const;

private:
    QXmlStreamReader xml;
    Limits limits;
    int level = 0;
    Refusal refused = Refusal::None;
};
