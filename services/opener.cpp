/*
 * Sends a URL to the replacement function when one is set, otherwise to the desktop, and logs a
 * failure.
 */
#include "services/opener.h"

#include <QDebug>
#include <QDesktopServices>

namespace Opener {

namespace {

std::function<bool(const QUrl &)> &handler()
{
    // Empty until setHandler() fills it; an empty function makes open() fall back to
    // QDesktopServices.
    static std::function<bool(const QUrl &)> replacement;
    return replacement;
}

} // namespace

bool open(const QUrl &url)
{
    const bool opened = handler() ? handler()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        qWarning().noquote() << "Could not open" << url.toDisplayString(QUrl::RemoveUserInfo);
    return opened;
}

bool openFile(const QString &path)
{
    return open(QUrl::fromLocalFile(path));
}

void setHandler(std::function<bool(const QUrl &)> replacement)
{
    handler() = std::move(replacement);
}

} // namespace Opener
