#pragma once

#include <QMetaType>
#include <QString>

// One search request of the script editor's find and replace.
struct FIND_PARAMS
{
    QString text;
    bool regExp = false;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool wrap = false;
    bool forward = true;
};

Q_DECLARE_METATYPE(FIND_PARAMS)
