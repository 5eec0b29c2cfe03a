#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The secret values of one set command (an APN or Wi-Fi password, a
// tachograph key, a positioning token, the tracker password of the phone
// list). The writer keeps one for the line in flight so that the tracker's
// echo of it, and the mismatch question about it, never show them in clear.
// Pure: no I/O.
class SecretMask
{
public:
    SecretMask() = default;
    SecretMask(QVector<int> positions, QStringList values);

    // The fields where `line` and its masked form `maskedLine` differ: their
    // positions among the parameters (the text after the first space, split
    // at ",") and the values they hold in `line`.
    static SecretMask between(const QString &line, const QString &maskedLine);

    bool isEmpty() const { return positions.isEmpty() && values.isEmpty(); }

    // One field of a parameter list (or of an echo split at ","), masked when
    // it sits at a secret position or holds a secret value.
    QString field(const QString &text, int position) const;
    // A whole answer, line by line, each line field by field.
    QString text(const QString &answer) const;

    // An answer to a read, for the console and the logs: the secret field of
    // the groups that carry one (APN password, Wi-Fi password, tachograph
    // key, positioning token) masked wherever it stands in the answer,
    // batch parts joined by "|" included.
    static QString readAnswer(const QString &answer);
    // A line sent to the tracker (typed in the console, kept in the command
    // history), masked by the same table: "SETGPRS0 apn,user,pw" shows as
    // "SETGPRS0 apn,user,***".
    static QString commandLine(const QString &line);

    // Whether a field of a configuration group goes to the tracker secret
    // (the writer masks it in the line it shows and logs).
    static bool isSecretField(const QString &groupKey, const QString &field);

private:
    QString withoutValues(const QString &text) const;

    QVector<int> positions;
    QStringList values;
};
