#!/usr/bin/python3
"""Plants exchanges in a small tree and sees check_exchanges.py find them."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_exchanges.py")

TABLE = """    static const QVector<Row> rows = {
        {LinkAction::ReadConfiguration, "read configuration", W::Disable, {"readConfigButton"}},
        {LinkAction::FileBrowser, "file browser", W::Refuse, {"sendFileToDevice"}},
        {LinkAction::StatusPoll, "status poll", W::Yield, {}},
    };
"""

CASES = [
    # (name, feature file, the check passes[, its folder])
    ("sent inside a claim", """
void Feature::read()
{
    window->claimLink(LinkAction::ReadConfiguration, this, [this] { link->readConfiguration(); });
}
""", True),
    ("sent in its notSent too", """
void Feature::list()
{
    window->claimLink(
        LinkAction::FileBrowser, this, [this] { files().readDirectory(path); },
        [this] { FileTransfer::of(*link).logout(); });
}
""", True),
    ("sent inside a feature's own claim that names the action", """
void Feature::apply()
{
    controls.request(CanCurrentState::SETCURRENT_W, LinkAction::ReadConfiguration, this,
                     [this, changes] { link->liveCan().writeCurrentCanFilter(changes); });
}
""", True),
    ("a marked step", """
// Step of "file browser": the listing after the login.
void Feature::loggedIn()
{
    FileTransfer::of(*link).readDirectory(path);
}
""", True),
    ("a step sends before the claim", """
void Feature::list()
{
    link->request(CMD_RDDIR_ROOT_READ);
    window->claimLink(LinkAction::FileBrowser, this, [this] { files().readDirectory(path); });
}
""", False),
    ("sent without a claim", """
void Feature::calibrate()
{
    if (asked)
        link->request(CMD_ECOZERO_EXEC);
}
""", False),
    ("a fuel sensor request without a claim", """
void Feature::levels()
{
    link->fuelSensors().getFlsInfo(address);
}
""", False),
    ("a step of a row the table lacks", """
// Step of "eco calibration": the second request.
void Feature::next()
{
    link->request(CMD_INCLINEZERO_EXEC);
}
""", False),
    ("the old wait", """
void Feature::stop()
{
    if (window->waitEndReadStatus())
        stopped = true;
}
""", False),
    ("the old claim that answered at once", """
void Feature::start()
{
    if (!window->claimLink(LinkAction::ReadConfiguration))
        return;
}
""", False),
    ("a send named in a comment or a text only", """
void Feature::explain()
{
    // link->request(CMD_ECOZERO_EXEC) is what the button does.
    log("link->request(CMD_ECOZERO_EXEC)");
}
""", True),
    ("the poll's cycle in its claim", """
void Poll::timeout()
{
    window->claimLink(LinkAction::StatusPoll, this, [this] { link->getStatus(); });
}
""", True),
    ("the poll's cycle without a claim", """
void Poll::timeout()
{
    if (window->state() == DEV_READY)
        link->getStatus();
}
""", False),
    ("the window sends on its own", """
void MainWindow::closeEvent(QCloseEvent *event)
{
    deviceInterface->sendTerminalCmd(QStringLiteral("SYSLOG LEVEL=ALL,F"));
}
""", False, "shell"),
    ("the window's step in a claim", """
void MainWindow::closeEvent(QCloseEvent *event)
{
    claims->claim(LinkAction::FileBrowser, this, [this] { deviceInterface->switchDebugOutputOff(); });
}
""", True, "shell"),
    ("ready declared by a feature", """
void Feature::done()
{
    window->setGlobalState(DEV_READY);
}
""", False),
    ("ready declared in a choice", """
void Feature::done()
{
    window->setGlobalState(link->isDeviceConnected() ? DEV_READY : DEV_DISCONNECTED);
}
""", False),
    ("the link told the exchange ended", """
void Feature::done()
{
    link->exchangeEnded();
    if (window->state() == DEV_READY)
        shown = true;
}
""", True),
    ("a wait for a signal", """
void Feature::save()
{
    waitForSignal(this, &Feature::scriptRead, 5000);
}
""", False),
    ("a dialog run to its end", """
void Feature::ask()
{
    auto *dialog = new SmoothingSetupForm(window);
    dialog->exec();
}
""", False),
    ("a dialog opened beside the window", """
void Feature::ask()
{
    auto *dialog = new SmoothingSetupForm(window);
    connect(dialog, &QDialog::finished, this, &Feature::asked);
    dialog->open();
}
""", True),
    ("a job run off the window's thread and waited for", """
void Feature::open()
{
    const Parsed parsed = runOffWindowThread([bytes] { return parse(bytes); });
}
""", False),
    ("a watcher member waited for", """
class Feature : public QObject
{
    QFutureWatcher<Outcome> unpacking;
};

void Feature::closing()
{
    if (unpacking.isRunning())
        unpacking.waitForFinished();
}
""", False),
    ("a future returned and waited for", """
void Feature::clean()
{
    QtConcurrent::run([folders] { remove(folders); }).waitForFinished();
}
""", False),
    ("a future named and waited for, outside the window's folders", """
void Store::load()
{
    auto loading = QtConcurrent::run([path] { return read(path); });
    loading.waitForFinished();
}
""", False, "core"),
    ("the thread pool waited for", """
void Feature::stop()
{
    QThreadPool::globalInstance()->waitForDone();
}
""", False),
    ("work that goes on from its watcher", """
void Feature::open()
{
    auto *reading = new QFutureWatcher<Parsed>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading] { apply(reading->result()); });
    reading->setFuture(QtConcurrent::run([bytes] { return parse(bytes); }));
}
""", True),
    ("a process waited for with its bound", """
void Feature::compile()
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(timeLimitMs);
}
""", True),
]


def run(feature, folder):
    with tempfile.TemporaryDirectory() as root:
        for made in {"shell", "monitor", folder}:
            os.makedirs(os.path.join(root, made), exist_ok=True)
        with open(os.path.join(root, "shell", "linkactions.cpp"), "w", encoding="utf-8") as table:
            table.write(TABLE)
        with open(os.path.join(root, folder, "feature.cpp"), "w", encoding="utf-8") as source:
            source.write(feature)
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def main():
    failed = 0
    for name, feature, passes, *folder in CASES:
        result = run(feature, folder[0] if folder else "monitor")
        if (result.returncode == 0) != passes:
            failed += 1
            print("FAIL: %s: exit %d\n%s" % (name, result.returncode, result.stdout))
        else:
            print("ok: %s" % name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
