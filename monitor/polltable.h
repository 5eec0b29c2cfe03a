#pragma once

#include <QList>
#include <QString>
#include <QVector>

// What decides, at one step of a poll cycle, whether a status command is due:
// the page shown and the activities that run.
struct PollConditions
{
    QString page; // object name of the page shown
    bool fwSupported = false;
    bool tankCalibration = false;
    bool controlSpill = false;
    bool bleScan = false;
    bool canScan = false;
    bool canAutodetect = false;
    bool canBaseTableOpen = false; // the CAN base table has its own window
    bool useFls2 = false;          // the calibration reads a second sensor
    bool useFls2Spill = false;     // the control spill reads a second sensor
};

// One status command of the poll: its id, when it is due, and whether it is
// asked alone (the link's request(id)); the others only inside a batch.
struct PollRow
{
    using Due = bool (*)(const PollConditions &);

    int id;
    Due due;
    bool askedAlone;
};

// The status commands the poll knows, one row each.
const QVector<PollRow> &pollTable();
const PollRow *pollRow(int id);

// The walk through the firmware's status commands, from the last to the
// first. It starts again at every cycle, so a cycle abandoned half-way never
// makes the next one skip commands.
class StatusWalk
{
public:
    void setCommands(const QList<int> &ids);
    const QList<int> &commands() const { return ids; }
    void restart() { position = ids.size(); }

    // The next command due in a cycle of single requests; null when the
    // cycle has visited every command. Commands asked only in batches and
    // unknown ones are passed over.
    const PollRow *nextSingle(const PollConditions &conditions);
    // The whole cycle as one batch: "STATUS" first, then every command due,
    // in reverse catalogue order.
    QList<int> batch(const PollConditions &conditions);

private:
    QList<int> ids;
    int position = 0;
};
