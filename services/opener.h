#pragma once

#include <QUrl>

#include <functional>

// Opens a file or a web page with the desktop's handler. Every feature goes
// through here, so tests replace the handler and never launch a viewer or a
// browser.
namespace Opener {

// False when the desktop could not open it (the caller tells the user).
bool open(const QUrl &url);
bool openFile(const QString &path);

// For tests: replaces the handler; an empty function restores the desktop's.
void setHandler(std::function<bool(const QUrl &)> handler);

} // namespace Opener
