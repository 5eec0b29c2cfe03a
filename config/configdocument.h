#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The tracker's configuration in three copies, each a document of groups
// (group key -> field -> text):
// - the read copy: what the tracker holds (filled by the link through
//   readCopyObject(), which also stores each confirmed echo of a write);
// - the working copy: what the pages show;
// - the changed set: the groups whose fields differ from the read copy, each
//   one whole (all its fields) or not at all; the writer takes them out.
// A missing group or field reads as the empty text. Pure: no widgets, no I/O.
class ConfigDocument
{
public:
    const QJsonObject &readCopy() const { return m_read; }
    const QJsonObject &working() const { return m_working; }
    const QJsonObject &changed() const { return m_changed; }

    // The objects the link fills and consumes through pointers.
    QJsonObject *readCopyObject() { return &m_read; }
    QJsonObject *changedSetObject() { return &m_changed; }

    bool hasChanges() const { return !m_changed.isEmpty(); }

    // All three copies emptied (a read starts, the link is lost).
    void clear();
    // The end of a configuration read: the working copy becomes the read copy,
    // nothing is changed.
    void takeOverRead();
    // A file shown with no tracker: it becomes the working copy.
    void setWorking(const QJsonObject &document);
    void removeChanged(const QString &group);

    QString readValue(const QString &group, const QString &field) const;
    QString workingValue(const QString &group, const QString &field) const;
    int readFieldCount(const QString &group) const;
    bool differsFromRead(const QString &group, const QString &field, const QString &value) const;

    // One rebuilt group, from a key, value, key, value ... list: it replaces
    // the group of the working copy, and enters the changed set when
    // `changed` is set (it leaves the changed set otherwise).
    void storeGroup(const QString &group, const QStringList &keyValues, bool changed);

    // One field set from outside the form (QML pages): the working copy takes
    // it; the changed set follows. True when the field now differs from the
    // read copy.
    bool applyConfigParam(const QString &group, const QString &field, const QString &value);

    // The tracker confirmed a value outside a write (a switch it answered):
    // the read copy and the working copy take it, and the group leaves the
    // changed set unless another of its fields still differs.
    void confirm(const QString &group, const QString &field, const QString &value);

    // A group object from a key/value list: a key without a value gets the
    // empty text, a repeated key keeps its last value.
    static QJsonObject groupFromList(const QStringList &keyValues);

private:
    static QString valueOf(const QJsonObject &document, const QString &group, const QString &field);

    QJsonObject m_read;
    QJsonObject m_working;
    QJsonObject m_changed;
};
