/*
 * Runs the program window against a simulated tracker. open() plugs the tracker and offers its
 * port before the window exists; start() then shows the window and waits until the tracker is read
 * and free.
 */
#include "trackerwindow.h"

#include "app/programwindow.h"

#include <QtTest>

namespace {

QStringList filesOptions(TrackerWindow::Files files, const QTemporaryDir &mirror)
{
    if (files == TrackerWindow::Files::Kept)
        return {};
    return {QStringLiteral("--fs-dir"), mirror.path()};
}

} // namespace

bool trackerReadAndFree(const MainWindow &window)
{
    const LinkActions::Exchange now = window.runningExchange();
    return window.isDeviceReady()
           && (now == LinkActions::Exchange::None || now == LinkActions::Exchange::StatusPoll);
}

TrackerWindow::TrackerWindow(const QStringList &trackerOptions, Files files, const QString &serial)
    : tracker(dir.filePath(QStringLiteral("tracker0")), serial, filesOptions(files, mirror) + trackerOptions)
{
}

TrackerWindow::~TrackerWindow()
{
    // Closed by hand: members are destroyed only after this body, so the port would otherwise be
    // withdrawn under a live window.
    window.reset();
    ExtraPorts::withdraw();
}

bool TrackerWindow::open()
{
    if (!tracker.plug())
        return false;
    ExtraPorts::offer({tracker.portEntry()});
    window = std::make_unique<ProgramWindow>();
    return true;
}

bool TrackerWindow::start(int timeoutMs)
{
    if (!open())
        return false;
    window->show();
    return QTest::qWaitFor([this] { return trackerReadAndFree(*window); }, timeoutMs);
}
