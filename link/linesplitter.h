#pragma once

#include <QByteArray>
#include <QList>

// Cuts the bytes a link receives into lines: the one receive path of every
// transport (USB, Bluetooth, BLE, the configuration server after deciphering).
//
// - CR, LF and CR LF each end a line; a CR LF cut between two reads is one
//   line end. Empty lines are left out.
// - A half line waits for the rest of its bytes.
// - Every byte is looked at once, however the bytes are cut into reads, so
//   the work grows with the bytes received and nothing else.
// - A line longer than the limit is dropped whole and counted once, as soon
//   as it passes the limit; its further bytes are skipped up to its line end.
//   With Overflow::KeepHead its first bytes up to the limit are handed on
//   instead, marked as cut. Either way the bytes kept never exceed the
//   limit, whatever the link sends.
class LineSplitter
{
public:
    enum class Overflow { Drop, KeepHead };

    explicit LineSplitter(int maxLineBytes, Overflow overflow = Overflow::Drop);
    // The limit of the lines from now on (the half line received so far
    // included).
    void setLimit(int maxLineBytes, Overflow overflow);

    struct Lines
    {
        QList<QByteArray> lines; // the complete lines, in order, without their line ends
        int dropped = 0;         // lines that passed the limit
        QList<int> cut;          // indices into lines of those kept only up to the limit
    };

    Lines feed(const QByteArray &bytes);
    // Forgets the half line (a lost link, the end of an exchange).
    void clear();

    int pendingBytes() const { return partial.size(); }
    int maxLineBytes() const { return limit; }

private:
    int limit;
    Overflow overflow;
    QByteArray partial;
    bool skipping = false;        // the line being received passed the limit
    bool headKept = false;        // ... and its head is kept (Overflow::KeepHead)
    bool afterCarriageReturn = false; // an LF right after a CR ends no line of its own
};
