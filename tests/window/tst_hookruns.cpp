// The gates, reactions and close guards that declare no stage (HookOrder::Any)
// run in an order that must not matter: the real window against the
// simulated tracker goes through a session of user steps with those hooks of
// every list in the program's order, reversed and shuffled, and looks the
// same to the user and to the tracker after every step.
#include "commands/deviceinterface.h"
#include "config/passwordprompt.h"
#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "monitor/geofencecontroller.h"
#include "shell/closeguards.h"
#include "shell/hookorder.h"
#include "shell/inputformdialog.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"

#include "filedialoganswer.h"
#include "promptscript.h"
#include "readwindow.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

// The orders the hooks that declare no stage are run in, list by list.
enum class Order { Program, Reversed, Shuffled, ShuffledAgain };

const char *orderName(Order order)
{
    switch (order) {
    case Order::Program:
        return "the program's order";
    case Order::Reversed:
        return "reversed";
    case Order::Shuffled:
        return "shuffled";
    case Order::ShuffledAgain:
        return "shuffled another way";
    }
    return "";
}

// For each place of a list, the hook that runs there. A shuffled list is
// shuffled the same way in every run, so that a failure repeats.
QVector<int> places(Order order, const QStringList &owners)
{
    QVector<int> at(owners.size());
    std::iota(at.begin(), at.end(), 0);
    if (order == Order::Reversed) {
        std::reverse(at.begin(), at.end());
    } else if (order == Order::Shuffled || order == Order::ShuffledAgain) {
        // FNV-1a of the owners' names, from one of two offsets.
        quint32 seed = order == Order::Shuffled ? 2166136261u : 2654435769u;
        for (const QChar c : owners.join(QLatin1Char(' ')))
            seed = (seed ^ c.unicode()) * 16777619u;
        std::mt19937 random(seed);
        std::shuffle(at.begin(), at.end(), random);
    }
    return at;
}

QString stateName(DevStates state)
{
    return QString::fromLatin1(QMetaEnum::fromType<DevStates>().valueToKey(state));
}

// A list by its place and its owners, in whatever order they run.
QString listKey(const QString &place, QStringList owners)
{
    owners.sort();
    return place + QStringLiteral(": ") + owners.join(QLatin1Char(' '));
}

// The owners of the hooks of a list that declare no stage.
template<class Function>
QStringList undeclaredOwners(const OrderedHooks<Function> &hooks)
{
    QStringList owners;
    for (const auto &hook : hooks.inRunOrder()) {
        if (hook.order == HookOrder::Any)
            owners << hook.ownerName;
    }
    return owners;
}

// Every list of the window in which more than one hook declares no stage:
// the gates and reactions by their state, the close guards as "closing".
QStringList sharedUndeclaredLists(const MainWindow &window)
{
    QStringList lists;
    const auto add = [&lists](const QString &place, const QStringList &owners) {
        if (owners.size() > 1)
            lists << listKey(place, owners);
    };
    const QMetaEnum states = QMetaEnum::fromType<DevStates>();
    for (int i = 0; i < states.keyCount(); ++i) {
        const auto state = DevStates(states.value(i));
        add(stateName(state), undeclaredOwners(window.linkStateHooks().gatesOf(state)));
        add(stateName(state), undeclaredOwners(window.linkStateHooks().reactionsOf(state)));
    }
    add(QStringLiteral("closing"), undeclaredOwners(window.closeGuardHooks().hooks()));
    lists.removeDuplicates();
    return lists;
}

// What a widget shows, as one line.
QString shownValue(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text() + (button->isCheckable() ? (button->isChecked() ? " [x]" : " [ ]") : "");
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("%1 of %2: %3").arg(combo->currentIndex()).arg(combo->count()).arg(combo->currentText());
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return spin->text();
    if (auto *progress = qobject_cast<const QProgressBar *>(widget))
        return QStringLiteral("%1 in %2..%3").arg(progress->value()).arg(progress->minimum()).arg(progress->maximum());
    if (auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return text->toPlainText();
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return text->toPlainText();
    if (auto *tabs = qobject_cast<const QTabWidget *>(widget))
        return QString::number(tabs->currentIndex());
    if (auto *stack = qobject_cast<const QStackedWidget *>(widget))
        return QString::number(stack->currentIndex());
    if (auto *list = qobject_cast<const QListWidget *>(widget)) {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items.join(QLatin1Char('|'));
    }
    if (auto *table = qobject_cast<const QTableWidget *>(widget)) {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                cells << (item ? item->text() : QString());
            }
        }
        return QStringLiteral("%1x%2 ").arg(table->rowCount()).arg(table->columnCount()) + cells.join(QLatin1Char('|'));
    }
    return QString();
}

// Every named widget of a window: what it shows, whether it is shown and
// enabled, its look and its tool tip.
QStringList widgetPicture(const QWidget *top)
{
    QStringList lines;
    const auto widgets = top->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        lines << QStringLiteral("%1 %2%3 %4 | %5 | %6")
                     .arg(name, widget->isVisibleTo(top) ? "shown" : "hidden", widget->isEnabled() ? "" : " off",
                          shownValue(widget), widget->styleSheet(), widget->toolTip());
    }
    return lines;
}

// The hook test's session: the real window on a simulated tracker taken
// through the steps of a user, and a picture of what it shows after each.
class HookSession
{
public:
    explicit HookSession(const QString &kmlFile) : kmlFile(kmlFile) {}
    ~HookSession()
    {
        PasswordPrompt::setAnswerer({});
        Clock::setScale(1);
    }

    // What the user saw and the tracker received in each step.
    QList<QStringList> pictures;

    // The window made, on a tracker not yet read.
    const MainWindow &open()
    {
        QFile::remove(AppPaths::settingsFile()); // nothing remembered from an earlier run
        // The map asks no tile of a public host.
        writeSetting(QStringLiteral("Map"), QStringLiteral("TileHost"), QStringLiteral("http://127.0.0.1:9/"));
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.open();
        rig.window->setFilesPageVisible(true); // as started with the file-system page
        rig.window->show();
        ui = rig.window->form();
        return *rig.window;
    }

    // The steps, each ended once the window has settled.
    bool run()
    {
        const std::pair<const char *, std::function<bool()>> steps[] = {
            {"plugged in and read", [this] { return read(); }},
            {"password changed", [this] { return changePassword(); }},
            {"snapshot not on the tracker", [this] { return fetchMissingSnapshot(); }},
            {"geofence file unreadable", [this] { return readUnreadableGeofence(); }},
            {"geofence upload refused", [this] { return uploadRefusedGeofence(); }},
            {"file-system code refused", [this] { return refuseFileSystemCode(); }},
            {"tracker unplugged over an edit and a question", [this] { return unplugOverAnEdit(); }},
            {"login abandoned", [this] { return abandonLogin(); }},
            {"tracker silent", [this] { return silentTracker(); }},
            {"window closed", [this] { return closeWindow(); }},
        };
        for (const auto &step : steps) {
            if (!step.second()) {
                failedStep = QString::fromLatin1(step.first);
                return false;
            }
            takePicture(QString::fromLatin1(step.first));
        }
        return true;
    }

    MainWindow *window() const { return rig.window.get(); }
    QString failedStep;
    bool closing = false; // the close guards are asked

private:
    // What the user started has ended and nothing waits for the link.
    bool settled(int timeoutMs = 30000)
    {
        const bool done = QTest::qWaitFor(
            [this] {
                const auto exchange = rig.window->runningExchange();
                return (exchange == LinkActions::Exchange::None || exchange == LinkActions::Exchange::NoTracker)
                       && !rig.window->linkClaims().isWaiting();
            },
            timeoutMs);
        QCoreApplication::processEvents();
        return done;
    }

    // The tracker has received a line that starts with `start`.
    bool sent(const QString &start, int timeoutMs = 30000)
    {
        return QTest::qWaitFor(
            [this, start] {
                return std::any_of(rig.tracker->received.cbegin(), rig.tracker->received.cend(),
                                   [&start](const QString &line) { return line.startsWith(start); });
            },
            timeoutMs);
    }

    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Plugged in: the window reads the tracker as its search would.
    bool read()
    {
        rig.window->link()->readConfiguration();
        return QTest::qWaitFor([this] { return rig.ready(); }, 60000) && settled();
    }

    bool changePassword()
    {
        rig.window->changePage(SYSTEM_PAGE);
        QTest::keyClicks(ui->passLine, QStringLiteral("4321"));
        click(ui->changePasspushButton);
        return QTest::qWaitFor([this] { return rig.tracker->password == QLatin1String("4321"); }, 30000)
               && settled();
    }

    // The tracker names a picture it does not hold.
    bool fetchMissingSnapshot()
    {
        bool number = false;
        const int channel = ui->camChanelComboBox->currentData().toInt(&number);
        rig.tracker->setAnswer(QStringLiteral("CAMSNAPSHOT -1,%1").arg(number ? channel : 0),
                               QStringLiteral("CAMSNAPSHOT=1,/flash/camera/gone.jpg"));
        rig.window->changePage(FOTOCAM_PAGE);
        click(ui->getSnapShotPushButton);
        return sent(QStringLiteral("RdDir /flash/camera/gone.jpg")) && settled();
    }

    // The tracker lists the geofence file but cannot read it.
    bool readUnreadableGeofence()
    {
        geofencePath = ui->kmlStorgeComboBox->currentData().toString() + QStringLiteral("geofence.kml");
        rig.tracker->setAnswer(QStringLiteral("RdDir ") + geofencePath,
                               QStringLiteral("RDDIR=0;geofence.kml,-rw-rw-rw-,120"));
        rig.window->changePage(GEOFENCE_PAGE);
        click(ui->readKmlPushButton);
        return sent(QStringLiteral("RdFile ") + geofencePath) && settled();
    }

    // A KML file from the PC, whose blocks the tracker refuses.
    bool uploadRefusedGeofence()
    {
        rig.tracker->setAnswer(QStringLiteral("RdDir ") + geofencePath, QStringLiteral("RDDIR=1"));
        QSignalSpy opened(rig.window->controller<GeofenceController>(), &GeofenceController::kmlFileOpened);
        answerFileDialog(kmlFile);
        click(ui->openKmlFilePushButton);
        if (!opened.wait(60000))
            return false;
        rig.tracker->failNextWrites = 1000;
        click(ui->writeKmlPushButton);
        return sent(QStringLiteral("WrFile ")) && settled();
    }

    // The file-system page: the tracker takes no code derived from its
    // serial number, and the browser asks for one.
    bool refuseFileSystemCode()
    {
        rig.tracker->failNextWrites = 0;
        rig.tracker->fsLoginCode = QStringLiteral("not derived");
        rig.tracker->fsLoggedIn = false; // its file system closed since the last transfer
        rig.window->changePage(FS_PAGE);
        return QTest::qWaitFor([this] { return openDialog<InputFormDialog>(); }, 30000) && settled();
    }

    template<class Dialog>
    Dialog *openDialog() const
    {
        for (Dialog *dialog : rig.window->findChildren<Dialog *>()) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // An edit not written, the code still asked for, and the tracker pulled out.
    bool unplugOverAnEdit()
    {
        rig.window->changePage(GPS_PAGE);
        ui->periodMinLine->selectAll();
        QTest::keyClicks(ui->periodMinLine, QStringLiteral("25"));
        QTest::keyClick(ui->periodMinLine, Qt::Key_Tab);
        rig.usb->raiseError(QSerialPort::ResourceError);
        return rig.window->state() == DEV_DISCONNECTED && settled();
    }

    // Plugged in again: the tracker refuses the password and the user lets
    // the login go.
    bool abandonLogin()
    {
        rig.tracker->password = QStringLiteral("9999");
        PasswordPrompt::setAnswerer([](int, const PasswordPrompt::Reply &reply) {
            QTimer::singleShot(0, [reply] { reply(std::nullopt); });
        });
        rig.usb->setPortName(QStringLiteral("ttyACM-read"));
        rig.window->link()->readConfiguration();
        return QTest::qWaitFor([this] { return rig.window->state() == DEV_AUTH_ERROR; }, 30000) && settled();
    }

    // Plugged in again: the tracker never answers its identity.
    bool silentTracker()
    {
        PasswordPrompt::setAnswerer({});
        rig.tracker->setAnswer(QStringLiteral("WHO"), QString());
        Clock::setScale(0.01);
        rig.usb->setPortName(QStringLiteral("ttyACM-read"));
        rig.window->link()->readConfiguration();
        const bool ended =
            QTest::qWaitFor([this] { return rig.window->state() == DEV_NOT_RESPOND; }, 30000) && settled();
        Clock::setScale(1);
        return ended;
    }

    // Closed by the window manager; the edit is not kept.
    bool closeWindow()
    {
        prompts.answers = {Prompt::No};
        closing = true;
        rig.window->close();
        closing = false;
        return settled();
    }

    void takePicture(const QString &step)
    {
        QStringList picture{QStringLiteral("after: ") + step, QStringLiteral("state ") + stateName(rig.window->state())};
        for (const Prompt::Request &box : prompts.asked.mid(boxesSeen))
            picture << QStringLiteral("box ") + box.title + QStringLiteral(" | ") + box.text;
        boxesSeen = prompts.asked.size();
        for (const QString &line : rig.tracker->received.mid(linesSeen))
            picture << QStringLiteral("tracker got ") + line;
        linesSeen = rig.tracker->received.size();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != rig.window.get() && top->isVisible())
                picture << QStringLiteral("open %1 %2 %3").arg(top->metaObject()->className(), top->objectName(),
                                                                top->windowTitle())
                        << widgetPicture(top);
        }
        picture << widgetPicture(rig.window.get());
        pictures << picture;
    }

    PromptScript prompts;
    ReadWindow rig;
    MainWindowForm *ui = nullptr;
    const QString kmlFile;
    QString geofencePath;
    int boxesSeen = 0;
    int linesSeen = 0;
};

// The first line in which two pictures differ, for the failure message.
QString firstDifference(const QStringList &expected, const QStringList &actual)
{
    for (int i = 0; i < qMax(expected.size(), actual.size()); ++i) {
        if (expected.value(i) != actual.value(i))
            return QStringLiteral("%1\n  expected: %2\n  actual:   %3").arg(expected.value(0), expected.value(i).left(300),
                                                                        actual.value(i).left(300));
    }
    return QString();
}

} // namespace

class TestHookRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }

    // The hooks of a list that declare no stage run in any order with the
    // same result: a session of the real window against the simulated
    // tracker (a read, the password changed, file-system reads and an upload
    // that fail, the tracker pulled out over an edit, a login let go, a
    // tracker that stays silent, the window closed) looks the same to the
    // user and to the tracker after every step, with those hooks of every
    // list in the program's order, reversed and shuffled. Every list in which
    // more than one hook declares no stage runs in each order.
    void undeclaredHooksRunInAnyOrder()
    {
        QTemporaryDir dir;
        const QString kmlFile = dir.filePath(QStringLiteral("square.kml"));
        QVERIFY(QFile::copy(QStringLiteral(TEST_FIXTURES_DIR "/maps/square.kml"), kmlFile));
        QList<QStringList> programPictures;
        for (const Order order : {Order::Program, Order::Reversed, Order::Shuffled, Order::ShuffledAgain}) {
            HookSession session(kmlFile);
            const QStringList shared = sharedUndeclaredLists(session.open());
            QSet<QString> ran;
            HookOrderPolicy::setUndeclared([&session, &ran, order](const QStringList &owners) {
                if (MainWindow *window = session.window()) {
                    ran.insert(listKey(stateName(window->state()), owners));
                    if (session.closing)
                        ran.insert(listKey(QStringLiteral("closing"), owners));
                }
                return places(order, owners);
            });
            const bool done = session.run();
            HookOrderPolicy::setUndeclared({});
            QVERIFY2(done, qPrintable(QStringLiteral("%1: the step \"%2\" did not end")
                                          .arg(orderName(order), session.failedStep)));
            for (const QString &list : shared)
                QVERIFY2(ran.contains(list), qPrintable(QStringLiteral("%1: not run: %2").arg(orderName(order), list)));
            if (order == Order::Program) {
                programPictures = session.pictures;
                continue;
            }
            QCOMPARE(session.pictures.size(), programPictures.size());
            for (int step = 0; step < programPictures.size(); ++step)
                QVERIFY2(session.pictures.at(step) == programPictures.at(step),
                         qPrintable(QStringLiteral("%1, ").arg(orderName(order))
                                    + firstDifference(programPictures.at(step), session.pictures.at(step))));
        }
    }
};

int main(int argc, char *argv[])
{
    // Under Xvfb: the geofence page's map needs OpenGL, which the offscreen
    // platform lacks.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestHookRuns test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hookruns.moc"
