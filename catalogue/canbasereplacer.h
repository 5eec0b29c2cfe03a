#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Puts a downloaded CAN base in place of the local one through
// FileWrite::saveChecked: the bytes are written beside the target and
// checked there (a readable SQLite file that passes its integrity check and
// names a version); only then do they take the target's name, in one step.
// A base that fails anywhere leaves the old file as it was.
class CanBaseReplacer
{
    Q_DECLARE_TR_FUNCTIONS(CanBaseReplacer)

public:
    struct Result
    {
        bool ok = false;
        QString version; // db_ver of the new base
        QString error;   // why the old base was kept
    };

    static Result replace(const QByteArray &bytes, const QString &target);

    // db_ver of the base in `path`, or an empty text with the reason when it
    // is no sound CAN base.
    static QString checkedVersion(const QString &path, QString *error);
};
