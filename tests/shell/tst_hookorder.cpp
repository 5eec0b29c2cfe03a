/*
 * Checks that gates, reactions and close guards run in an order set by their HookOrder, then by
 * the owner's object name, then by the order one owner added them. The first tests use small hook
 * sets built on the spot. The window tests read the hooks of one real ProgramWindow, made in
 * initTestCase and released in cleanupTestCase, and compare lists of owner names taken in run
 * order. They only read the window's hooks and do not run them.
 */
#include "app/programwindow.h"
#include "shell/closeguards.h"
#include "shell/linkstatereactions.h"
#include "testenvironment.h"

#include <QMetaEnum>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <memory>
#include <vector>

namespace {

// One hook to add in a data row: the object name its owner gets and the stage it asks for.
struct Registration
{
    QString owner;
    HookOrder order;
};

// Reduces hooks to their owners' names, in run order. An owner with several hooks appears once for
// each of them.
template<class Function>
QStringList ownerNames(const OrderedHooks<Function> &hooks)
{
    QStringList names;
    for (const auto &hook : hooks.inRunOrder())
        names << hook.ownerName;
    return names;
}

// The same hooks added newest first.
template<class Function>
OrderedHooks<Function> addedReversed(const OrderedHooks<Function> &hooks)
{
    OrderedHooks<Function> reversed;
    const auto &inOrder = hooks.inRunOrder();
    // Walking the run order backwards hands add() the hooks in the opposite order, so only the
    // declared order and the names can bring the original sequence back.
    for (auto hook = inOrder.crbegin(); hook != inOrder.crend(); ++hook)
        reversed.add(hook->order, hook->owner, hook->function);
    return reversed;
}

enum class Kind { Gate, Reaction, CloseGuard };

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Gate:
        return "gates";
    case Kind::Reaction:
        return "reactions";
    case Kind::CloseGuard:
        return "close guards";
    }
    // Reached only by a Kind outside the enum, which a cast from int could produce.
    return "";
}

// Gives the owners in run order for one kind of hook; state is ignored for close guards, which
// belong to no link state.
QStringList runOrder(const MainWindow &window, Kind kind, DevStates state)
{
    switch (kind) {
    case Kind::Gate:
        return ownerNames(window.linkStateHooks().gatesOf(state));
    case Kind::Reaction:
        return ownerNames(window.linkStateHooks().reactionsOf(state));
    case Kind::CloseGuard:
        return ownerNames(window.closeGuardHooks().hooks());
    }
    return {};
}

} // namespace

// Lets QTest store the vector in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(QVector<Registration>)

// Gates, reactions and close guards run in the order their registrations
// declare, whatever the order the controllers add them in.
class TestHookOrder : public QObject
{
    Q_OBJECT

private slots:
    void hooksRunInTheirDeclaredOrder_data()
    {
        QTest::addColumn<QVector<Registration>>("registrations");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("stages before Any, Any before the late ones")
            << QVector<Registration>{{"extCanBase", HookOrder::CanBaseUploadEnd},
                                     {"canBase", HookOrder::Any},
                                     {"config", HookOrder::ConfigEditTracking},
                                     {"bleScan", HookOrder::BleScanRecord}}
            << QStringList{"config", "bleScan", "canBase", "extCanBase"};
        // With the same stage everywhere, the names decide: statusPoll is added first in the list
        // but runs last.
        QTest::newRow("a tie goes by the owner's name")
            << QVector<Registration>{{"statusPoll", HookOrder::Any},
                                     {"canFilter", HookOrder::Any},
                                     {"fsBrowser", HookOrder::Any},
                                     {"canBase", HookOrder::Any}}
            << QStringList{"canBase", "canFilter", "fsBrowser", "statusPoll"};
        QTest::newRow("the close guards' stages")
            << QVector<Registration>{{"config", HookOrder::UnwrittenChanges},
                                     {"tankCalibration", HookOrder::CalibrationReport},
                                     {"scripts", HookOrder::ScriptEditor}}
            << QStringList{"tankCalibration", "scripts", "config"};
    }

    // Every order of adding, for each kind of hook.
    void hooksRunInTheirDeclaredOrder()
    {
        QFETCH(QVector<Registration>, registrations);
        QFETCH(QStringList, ran);
        // The owners are made once and outlive the hook sets of every round below.
        std::vector<std::unique_ptr<QObject>> owners;
        for (const Registration &registration : registrations) {
            owners.push_back(std::make_unique<QObject>());
            owners.back()->setObjectName(registration.owner);
        }
        std::vector<int> addOrder(registrations.size());
        // next_permutation stops after the last sorted order, so starting from 0, 1, 2... is what
        // makes the loop visit them all: 24 rounds for four registrations, 6 for three.
        std::iota(addOrder.begin(), addOrder.end(), 0);
        do {
            QStringList gatesRan, reactionsRan, guardsAsked;
            // Fresh hook sets each round, so that registrations of earlier rounds do not pile up.
            // The lists are declared before them because the hooks write into those lists by
            // reference.
            LinkStateReactions reactions;
            CloseGuards guards;
            for (int i : addOrder) {
                const QString name = registrations.at(i).owner;
                const HookOrder order = registrations.at(i).order;
                QObject *owner = owners.at(i).get();
                reactions.addGate({DEV_READY}, order, owner, [&gatesRan, name](DevStates) {
                    gatesRan << name;
                    // Each gate answers false and each guard true, so that none of them cuts the
                    // run short and the lists show the full order.
                    return false;
                });
                reactions.addReaction({DEV_READY}, order, owner, [&reactionsRan, name](DevStates) {
                    reactionsRan << name;
                });
                guards.add(order, owner, [&guardsAsked, name] {
                    guardsAsked << name;
                    return true;
                });
            }
            QVERIFY(!reactions.runGates(DEV_READY));
            reactions.runReactions(DEV_READY);
            QVERIFY(guards.allow());
            QCOMPARE(gatesRan, ran);
            QCOMPARE(reactionsRan, ran);
            QCOMPARE(guardsAsked, ran);
        } while (std::next_permutation(addOrder.begin(), addOrder.end()));
    }

    // What one owner adds for a state runs as it added it.
    void oneOwnersHooksKeepTheirOrder()
    {
        QObject owner;
        owner.setObjectName(QStringLiteral("config"));
        QObject other;
        other.setObjectName(QStringLiteral("canBase"));
        QStringList ran;
        LinkStateReactions reactions;
        // The name is captured by value because the string passed in is a temporary, gone before
        // the reaction runs.
        auto reaction = [&ran](const QString &name) { return [&ran, name](DevStates) { ran << name; }; };
        reactions.addReaction({DEV_DISCONNECTED}, &owner, reaction(QStringLiteral("link lost")));
        reactions.addReaction({DEV_DISCONNECTED}, &other, reaction(QStringLiteral("other")));
        reactions.addReaction({DEV_DISCONNECTED}, &owner, reaction(QStringLiteral("offer dropped")));
        reactions.runReactions(DEV_DISCONNECTED);
        // canBase sorts before config, so "other" goes first although it was added second; the two
        // hooks of config keep their own order.
        QCOMPARE(ran, (QStringList{"other", "link lost", "offer dropped"}));
    }

    // Runs once before the other tests; if a check fails here, QTest skips them, so they can use
    // the window without testing the pointer.
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        window = std::make_unique<ProgramWindow>();
        QVERIFY(window->isUsable());
    }

    // The window's own hooks: added newest first, they run as they do, so no
    // run order rests on the order the controllers are made in.
    void windowHooksDoNotFollowCreationOrder()
    {
        const LinkStateReactions &hooks = window->linkStateHooks();
        const QMetaEnum states = QMetaEnum::fromType<DevStates>();
        // Going through the meta enum covers each declared state, including ones added to
        // DevStates later.
        for (int i = 0; i < states.keyCount(); ++i) {
            const auto state = DevStates(states.value(i));
            // Only owner names are compared. Two hooks of one owner do change places when added in
            // reverse, since they run as added, and that leaves the list of names the same.
            QVERIFY2(ownerNames(addedReversed(hooks.gatesOf(state))) == ownerNames(hooks.gatesOf(state)),
                     states.key(i));
            QVERIFY2(ownerNames(addedReversed(hooks.reactionsOf(state))) == ownerNames(hooks.reactionsOf(state)),
                     states.key(i));
        }
        const auto &guards = window->closeGuardHooks().hooks();
        QCOMPARE(ownerNames(addedReversed(guards)), ownerNames(guards));
    }

    // What the features rely on, in the real window: `first` runs before
    // each of `then`.
    void windowHooksRunWhereTheFeaturesNeedThem_data()
    {
        // Kind and state travel as plain ints, which need no metatype of their own, and the test
        // casts them back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("then");
        struct Need
        {
            const char *why;
            Kind kind;
            DevStates state; // none for the close guards
            QString first;
            QStringList then;
        };
        const QStringList canPages{"canInterfaces", "canBase", "canFilter", "canPusher"};
        const Need needs[] = {
            {"edits untracked before the CAN pages reset", Kind::Gate, DEV_READ_CONFIG, "config", canPages},
            {"edits untracked before the CAN pages reset", Kind::Gate, DEV_DISCONNECTED, "config", canPages},
            {"a BLE scan record before a CAN scan block", Kind::Gate, DEV_READY, "bleScan", {"canScan"}},
            {"the write abandoned before the CAN base upload ends", Kind::Reaction, DEV_DISCONNECTED, "config",
             {"extCanBase"}},
            {"the write abandoned before the CAN base upload ends", Kind::Reaction, DEV_NOT_RESPOND, "config",
             {"extCanBase"}},
            {"the poll stopped before the CAN base upload's box", Kind::Reaction, DEV_DISCONNECTED, "statusPoll",
             {"extCanBase"}},
            {"the file system's box before the CAN base upload's", Kind::Reaction, DEV_FILE_WRITE_ERROR, "fsBrowser",
             {"extCanBase"}},
            {"the transfer shown before the firmware update takes the window", Kind::Reaction, DEV_FILE_WRITE,
             "fsBrowser", {"firmwareUpdate"}},
            {"a report being written before the others", Kind::CloseGuard, DEV_DISCONNECTED, "tankCalibration",
             {"scripts", "config"}},
            {"the script editor before the changes not written", Kind::CloseGuard, DEV_DISCONNECTED, "scripts",
             {"config"}},
        };
        for (const Need &need : needs) {
            // The state in a close guard row is only a filler, so the row's name says "closing"
            // instead.
            const char *state = need.kind == Kind::CloseGuard
                                    ? "closing"
                                    : QMetaEnum::fromType<DevStates>().valueToKey(need.state);
            // The state is part of the name because one reason can stand for two states, as with
            // DEV_READ_CONFIG and DEV_DISCONNECTED in the first two needs.
            QTest::addRow("%s: %s of %s", need.why, kindName(need.kind), state)
                << int(need.kind) << int(need.state) << need.first << need.then;
        }
    }

    void windowHooksRunWhereTheFeaturesNeedThem()
    {
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(QString, first);
        QFETCH(QStringList, then);
        const QStringList ran = runOrder(*window, Kind(kind), DevStates(state));
        const int firstAt = ran.indexOf(first);
        // A missing first owner gives -1, and every owner found would then seem to come after it,
        // so its presence is checked before the loop.
        QVERIFY2(firstAt >= 0, qPrintable(ran.join(' ')));
        for (const QString &owner : then) {
            const int at = ran.indexOf(owner);
            // This also catches a missing owner: its -1 is never above firstAt, which is at least
            // 0 here. The message shows the whole run order.
            QVERIFY2(at > firstAt, qPrintable(owner + " in " + ran.join(' ')));
        }
    }

    void cleanupTestCase() { window.reset(); }

private:
    std::unique_ptr<MainWindow> window;
};

// Making a window needs a QApplication, hence not the guiless main.
QTEST_MAIN(TestHookOrder)
#include "tst_hookorder.moc"
