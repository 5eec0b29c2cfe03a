/*
 * Searches and replaces text in a QScintilla editor through the editor's own find state and
 * selection. A replacement runs in two phases: collectMatches() steps through the hits and notes
 * each selection as a pair of document positions, then replaceAll() edits those positions. Both
 * phases move the selection.
 */
#include "scripts/scriptsearch.h"

#include <Qsci/qsciscintilla.h>

#include <QVector>

#include <algorithm>

#include <utility>

namespace ScriptSearch {

namespace {

// Positions count from the start of the document, so two spans compare directly by number.
struct Span
{
    int start;
    int end;
};

Span selectionSpan(QsciScintilla *editor)
{
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    return {editor->positionFromLineIndex(lineFrom, indexFrom), editor->positionFromLineIndex(lineTo, indexTo)};
}

// Wrapping is off here whatever params.wrap says: the caller starts at 0 instead, and a wrapped
// search would come back to matches already collected.
bool findFrom(QsciScintilla *editor, const FIND_PARAMS &params, int position, bool forward)
{
    int line = 0, index = 0;
    editor->lineIndexFromPosition(position, &line, &index);
    return editor->findFirst(params.text, params.regExp, params.caseSensitive, params.wholeWord,
                             false, forward, line, index, false);
}

// Every match from the start position onwards, each once.
QVector<Span> collectMatches(QsciScintilla *editor, const FIND_PARAMS &params)
{
    int start = 0;
    bool forward = true;
    if (!params.wrap) {
        forward = params.forward;
        const Span selected = selectionSpan(editor);
        const bool onMatch = editor->hasSelectedText() && editor->selectedText() == params.text;
        int line = 0, index = 0;
        editor->getCursorPosition(&line, &index);
        const int cursor = editor->positionFromLineIndex(line, index);
        // A selected match must count too, so the search starts at its near edge: with a match
        // selected from 10 to 14 and the cursor at 14, a forward search from the cursor would miss
        // it.
        start = onMatch ? (forward ? selected.start : selected.end) : cursor;
    }
    QVector<Span> matches;
    bool found = findFrom(editor, params, start, forward);
    while (found) {
        const Span match = selectionSpan(editor);
        // A search that stands still (an empty match) or turns back ends here.
        if (!matches.isEmpty() && (forward ? match.start <= matches.last().start
                                           : match.start >= matches.last().start))
            break;
        matches << match;
        found = editor->findNext();
    }
    return matches;
}

} // namespace

bool findFirst(QsciScintilla *editor, const FIND_PARAMS &params)
{
    // A line and index of -1 stand for the current cursor position.
    return editor->findFirst(params.text, params.regExp, params.caseSensitive, params.wholeWord, params.wrap,
                             params.forward, -1, -1, true);
}

int replaceAll(QsciScintilla *editor, const FIND_PARAMS &params, const QString &replacement)
{
    QVector<Span> matches = collectMatches(editor, params);
    // Working from the highest position down keeps the remaining spans valid: with matches at 2
    // and 8, a longer text put in at 8 does not move the one at 2.
    std::sort(matches.begin(), matches.end(), [](const Span &a, const Span &b) { return a.start > b.start; });
    editor->beginUndoAction();
    for (const Span &match : std::as_const(matches)) {
        int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
        editor->lineIndexFromPosition(match.start, &lineFrom, &indexFrom);
        editor->lineIndexFromPosition(match.end, &lineTo, &indexTo);
        editor->setSelection(lineFrom, indexFrom, lineTo, indexTo);
        editor->replaceSelectedText(replacement);
    }
    editor->endUndoAction();
    return matches.size();
}

} // namespace ScriptSearch
