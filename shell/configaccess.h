#pragma once

#include "shell/featurecontroller.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class CanInterfaceEdits;
class QCheckBox;
class QTableWidget;
class QWidget;

// What features read from and store into the tracker's configuration, and
// when a read or a file changes it. The configuration controller implements
// it; features get it from the window's wiring and never see the
// configuration's pages, document or hooks. A controller, so that features
// connect to its signals typed.
class ConfigAccess : public FeatureController
{
    Q_OBJECT

public:
    // The parameter number of the BLE fuel sensor group "llsble_0"; slot k has this plus k.
    static constexpr int FirstBleSensorNumber = 57;

    using FeatureController::FeatureController;

    // The read copy (what the tracker or a file holds) and the working copy (what the pages show).
    virtual const QJsonObject &readCopy() const = 0;
    virtual const QJsonObject &workingCopy() const = 0;
    // Edits not written yet.
    virtual bool hasChanges() const = 0;
    // A tracker's configuration has been read and is on the pages (false
    // while the next read runs and after the tracker has gone).
    virtual bool trackerShown() const = 0;
    // A field of the read copy as text; empty when the group or field is missing.
    virtual QString getCurConfigParam(const QString &confName, const QString &paramName) const = 0;
    // The tracker holds this value now: the read copy says so.
    virtual void setReadValue(const QString &group, const QString &field, const QString &value) = 0;
    // A group rebuilt by a page's own rules: stored as the form stores its groups.
    virtual void storeGroup(const QString &group, const QStringList &keyValues, bool changed) = 0;
    // The "statusMask" group edited in a status viewer.
    virtual void storeStatusMaskGroup(const QStringList &keyValues, bool changed) = 0;
    // Edits are tracked (marked, put in the changed set) only while this is on.
    virtual void setTracking(bool on) = 0;

    // Bound widgets other pages make: box i as bit i of `field` in `group`
    // under parameter `number` (its text kept while every box shows the last
    // fill), the cells of the BLE fuel sensor table and of the beacon
    // receiver table. What they show stays as filled until the user changes it.
    virtual void bindMaskBoxes(int number, const QString &group, const QString &field,
                               const QVector<QCheckBox *> &boxes) = 0;
    virtual void bindBleSensorCells(QTableWidget *table) = 0;
    virtual void bindListenerCells(QTableWidget *table) = 0;
    // The group of parameter `number` rebuilt from its widgets.
    virtual void rebuildGroup(int number) = 0;
    // For pages that store a bound widget's group by their own rules: the
    // text its field keeps while the widget still shows what the last fill
    // gave it (nothing once the user changed it), and the widget drawn as
    // holding no edit (as held where it holds a value it cannot show).
    virtual std::optional<QString> keptText(const QWidget *widget) const = 0;
    virtual void showUnedited(QWidget *widget) = 0;
    // Bound cells emptied and unmarked without an edit: nothing reaches the
    // working copy or the changed set.
    virtual void emptyCells(const QList<QWidget *> &cells) = 0;
    // RS-485 sensor position -> it delivers a reading (the live status sets the values).
    virtual QMap<int, bool> &flsSourceMap() = 0;
    // The edit states of CAN0 and CAN1 and the values they run.
    virtual CanInterfaceEdits &canInterfaces() = 0;

    // The external CAN base program that a write sent first has gone up (or failed).
    virtual void extCanBaseUploadEnded() = 0;

signals:
    // A configuration read has started: the CAN pages' edit states go back to idle.
    void readStarted();
    // A whole configuration read from the tracker is on the pages, as
    // they show what the tracker runs.
    void configurationRead();
    // A read of a few values a page asked has ended; the pages keep their
    // values, and the CAN pages show what the tracker runs.
    void valuesRead();
    // A configuration file is on the pages, and the tables of other pages
    // take their groups from it: with a tracker (`withTracker`) what differs
    // from it enters the changed set; with none the file is the working copy
    // already, and what is typed from then on is recorded.
    void fileShown(const QJsonObject &file, bool withTracker);
    // The masks of a shown "statusMask" group, for the status viewers.
    void curStatusMaskChanged(uint eventMask, uint priorityMask);
};
