#pragma once

#include "config/bindingtable.h"
#include "config/configdocument.h"
#include "config/editrules.h"
#include "config/formbinding.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// The configuration pages of a window and the document they show: the fill
// of every page from a document, the rebuild of one group per change with
// its marks, the checks when the user leaves a field, and the one switch of
// change tracking. What a group does beyond its bound widgets is a hook of
// its page (see config/README.md).
class ConfigForm : public QObject
{
    Q_OBJECT

public:
    // What a parameter number does besides (or instead of) the generic rebuild.
    struct ChangeHooks
    {
        // The whole rebuild, for numbers whose groups have no bound widgets.
        std::function<void()> rebuild;
        // A group left alone this time (for example an input the model lacks).
        std::function<bool(const QString &group)> skip;
        // The rebuilt group adjusted before it is marked and stored.
        std::function<void(const QString &group, GroupRebuild &rebuild)> adjust;
        // Widgets corrected before they are read (a time raised to its least).
        std::function<void(const QString &group)> prepare;
        // What the widgets show, reviewed before the group is rebuilt from
        // them (a box that does not count while disabled, a list read as empty).
        std::function<void(const QString &group, QVector<BoundWidget> &widgets)> review;
        // The user left a field of the number (or a write is about to start):
        // corrections that wait until the typing is over.
        std::function<void()> leave;
        // The same with the group's widgets, whose order the marks follow.
        std::function<void(const QString &group, const QVector<BoundWidget> &widgets, GroupRebuild &rebuild)>
            adjustWithWidgets;
        // Runs once the group is stored.
        std::function<void(const QString &group, const GroupRebuild &rebuild)> after;
        // Rebuilt only when every bound widget exists and is shown.
        bool wholeGroupOnly = false;
    };

    // What the fill of a group does besides setting its bound widgets.
    struct FillHook
    {
        QString group;          // the key, or the prefix of a numbered group
        bool numbered = false;  // the key is group + a decimal index
        std::function<void(const QString &key, const QJsonObject &values)> fill;
        bool beforeWidgets = false; // runs before the bound widgets are set (entries made first)
    };

    ConfigForm(QWidget *root, ConfigDocument &document, BindingTable &table = BindingTable::form(),
               QObject *parent = nullptr);

    FormBinding &binding() { return m_binding; }
    ConfigDocument &document() { return m_document; }

    void setTracking(bool on) { m_binding.setTracking(on); }
    bool tracking() const { return m_binding.tracking(); }

    void setChangeHooks(int number, ChangeHooks hooks) { m_changeHooks.insert(number, std::move(hooks)); }
    // The same for a group that no number names (a table row bound at run time).
    void setGroupHooks(const QString &group, ChangeHooks hooks) { m_groupHooks.insert(group, std::move(hooks)); }
    void addFillHook(FillHook hook) { m_fillHooks.append(std::move(hook)); }
    // The bound widgets of `group` are filled only while `allowed` says so
    // (its fill hooks run either way).
    void setFillCondition(const QString &group, std::function<bool()> allowed)
    {
        m_fillConditions.insert(group, std::move(allowed));
    }
    // Runs once after every fill, when all groups are shown.
    void addFillEndHook(std::function<void()> hook) { m_fillEndHooks.append(std::move(hook)); }

    // The number of inputs of the model: thresholds of the others are not checked.
    void setInputsCount(int count) { m_inputsCount = count; }

    // Every page set from `document`, in ascending key order; change tracking
    // is switched on at the end.
    void fill(const QJsonObject &document);

    // Bound widgets emptied and unmarked (tracking is switched off first).
    void reset();

    // A group rebuilt by a page's own rules: stored as rebuildGroup() stores.
    void storeGroup(const QString &group, const QStringList &keyValues, bool changed);

    // Rebuilds, marks and stores one group that no number names (the rows
    // of a table whose cells are bound at run time).
    void changeGroup(const QString &group);

public slots:
    // Rebuilds, marks and stores the groups of `number`.
    void changeConfig(int number);
    // Checks the fields of `number` the user has left, then refreshes its groups.
    void editConfig(int number);
    // Every correction that waits for the user to leave a field, made now
    // (before a write, whatever field still has the focus).
    void finishEditing();

signals:
    // A group was stored (the write button may now be enabled).
    void groupStored(const QString &group);
    // Something was tracked: the configuration can be saved to a file.
    void saveEnabled();

private:
    void rebuildGroups(int number);
    void rebuildGroup(const QString &group, const ChangeHooks &hooks);
    QString messageText(EditRules::Message message) const;
    void rememberAccepted(int number);

    QWidget *m_root;
    ConfigDocument &m_document;
    BindingTable &m_table;
    FormBinding m_binding;
    QHash<int, ChangeHooks> m_changeHooks;
    QHash<QString, ChangeHooks> m_groupHooks;
    QList<FillHook> m_fillHooks;
    QHash<QString, std::function<bool()>> m_fillConditions;
    QList<std::function<void()>> m_fillEndHooks;
    int m_inputsCount = 6;
    // The texts the checked line edits held when last filled or left: a
    // refused value gives way to them.
    QHash<QString, QString> m_accepted;
};
