#pragma once

#include <QString>
#include <QVector>

// Compares the tracker's echo of a set command with the line that was sent.
// Pure: the configuration writer asks the user only when `askUser` is set.
struct EchoComparison
{
    struct Row
    {
        QString sent;
        QString echoed;
        bool equal = false;
    };

    QString keyword;     // the sent keyword, shown in the question
    bool askUser = false;
    QVector<Row> rows;   // one per sent field, for the mismatch table
};

// lastCommand: the line as sent; writeAnswer: the echo without CR and LF.
EchoComparison compareEcho(const QString &lastCommand, const QString &writeAnswer);

// The rich text of the mismatch question; every value is HTML-escaped.
// The three captions come translated from the caller.
QString mismatchQuestionHtml(const EchoComparison &comparison, const QString &settingCaption,
                             const QString &tableHeader, const QString &continueQuestion);
