#pragma once

#include "scripts/findparams.h"

class QsciScintilla;

// Find and replace on one editor, with the editor's own search.
namespace ScriptSearch {

// Starts a new search from the cursor; true when a match is selected.
bool findFirst(QsciScintilla *editor, const FIND_PARAMS &params);

// Replaces every match at once and returns how many were replaced. All
// matches are found first, each once (with wrap on: the whole text; without:
// from the cursor in the search direction), then replaced from the last to
// the first, as one undo step; so a replacement that contains the search
// text can never be found again.
int replaceAll(QsciScintilla *editor, const FIND_PARAMS &params, const QString &replacement);

} // namespace ScriptSearch
