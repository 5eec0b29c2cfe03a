/*
 * Keeps the changed set in step with the working copy and the read copy as values come in. Single
 * edits go through applyConfigParam, which compares with the read copy and moves the whole group
 * in or out of the changed set. storeGroup compares nothing and relies on its caller's flag.
 * confirm moves the read copy first and then reuses applyConfigParam.
 */
#include "config/configdocument.h"

void ConfigDocument::clear()
{
    m_read = QJsonObject();
    m_working = QJsonObject();
    m_changed = QJsonObject();
}

void ConfigDocument::takeOverRead()
{
    m_working = m_read;
    m_changed = QJsonObject();
}

// The read copy and the changed set stay as they are, so fields may differ from the read copy here
// without being listed as changes.
void ConfigDocument::setWorking(const QJsonObject &document)
{
    m_working = document;
}

void ConfigDocument::removeChanged(const QString &group)
{
    m_changed.remove(group);
}

QString ConfigDocument::valueOf(const QJsonObject &document, const QString &group, const QString &field)
{
    // toObject() and toString() yield empty results for a wrong type as well as for a missing key,
    // so a value stored as a JSON number would read as empty text.
    return document.value(group).toObject().value(field).toString();
}

QString ConfigDocument::readValue(const QString &group, const QString &field) const
{
    return valueOf(m_read, group, field);
}

QString ConfigDocument::workingValue(const QString &group, const QString &field) const
{
    return valueOf(m_working, group, field);
}

int ConfigDocument::readFieldCount(const QString &group) const
{
    return m_read.value(group).toObject().count();
}

bool ConfigDocument::differsFromRead(const QString &group, const QString &field, const QString &value) const
{
    return value != readValue(group, field);
}

QJsonObject ConfigDocument::groupFromList(const QStringList &keyValues)
{
    QJsonObject group;
    // Steps by pairs: a, 1, b gives a = "1" and b = "".
    for (int i = 0; i < keyValues.size(); i += 2)
        group.insert(keyValues.at(i), i + 1 < keyValues.size() ? keyValues.at(i + 1) : QString());
    return group;
}

void ConfigDocument::storeGroup(const QString &group, const QStringList &keyValues, bool changed)
{
    const QJsonObject object = groupFromList(keyValues);
    m_changed.remove(group);
    if (changed)
        m_changed.insert(group, object);
    m_working.insert(group, object);
}

bool ConfigDocument::applyConfigParam(const QString &group, const QString &field, const QString &value)
{
    // Starts from the working group, so earlier edits of other fields stay in. With a = 1, b = 2
    // read, setting a to 5 puts a = 5, b = 2 into the changed set.
    QJsonObject updated = m_working.value(group).toObject();
    updated.insert(field, value);
    m_working.insert(group, updated);

    if (differsFromRead(group, field, value)) {
        m_changed.insert(group, updated);
        return true;
    }

    // The field is back at the read value. The changed set keeps the group
    // while another of its fields still differs from the read copy, and then
    // takes the new values; a group equal to the read copy leaves it.
    if (!m_changed.contains(group))
        return false;
    // Say a = 1, b = 2 were read and a = 5, b = 7 are shown. Setting a back to 1 keeps the group,
    // now a = 1, b = 7, and still returns false; setting b to 2 then removes it.
    bool groupDiffers = false;
    for (auto it = updated.constBegin(); it != updated.constEnd(); ++it) {
        if (differsFromRead(group, it.key(), it.value().toString()))
            groupDiffers = true;
    }
    if (groupDiffers)
        m_changed.insert(group, updated);
    else
        m_changed.remove(group);
    return false;
}

void ConfigDocument::confirm(const QString &group, const QString &field, const QString &value)
{
    QJsonObject fields = m_read.value(group).toObject();
    fields.insert(field, value);
    // Must precede applyConfigParam, which compares with the read copy: in the other order the
    // value just confirmed would be entered as a change.
    m_read.insert(group, fields);
    applyConfigParam(group, field, value);
}
