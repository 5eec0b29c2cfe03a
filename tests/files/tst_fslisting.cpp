// The files page fills its tracker table from listings of every size, on the
// real window over the in-process simulated tracker: every entry the link
// took, in its order, with its kind's icon, attributes and size text. How
// long a large listing keeps the window and what it costs is measured by
// tools/bench-fslisting.
#include "commands/deviceinterface.h"
#include "files/fsentries.h"
#include "form/mainwindowform.h"
#include "shell/pageenums.h"

#include "readywindow.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

int rowOf(QTableWidget *table, const QString &name)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

// The files page of a ready window, its tracker folder /sdcard/camera listed.
struct ListingRig : ReadyWindow
{
    QTableWidget *table = nullptr;

    bool listCamera(QList<QStringList> *entries)
    {
        tracker.fsNeedsLogin = false;
        window.show();
        window.setFilesPageVisible(true);
        window.changePage(FS_PAGE);
        table = ui->deviceFs;
        QSignalSpy listings(link, &DeviceInterface::setRootDirectories);
        for (const QString &name : {QStringLiteral("sdcard"), QStringLiteral("camera")}) {
            if (!QTest::qWaitFor([&] { return rowOf(table, name) > 0 && idle(); }, 30000))
                return false;
            listings.clear();
            UserInput::activateItem(table, table->model()->index(rowOf(table, name), 0));
        }
        if (!QTest::qWaitFor([&] { return !listings.isEmpty() && idle(); }, 60000))
            return false;
        *entries = listings.last().at(0).value<QList<QStringList>>();
        return true;
    }
};

} // namespace

class TestFsListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }

    void everyEntryFillsItsRow_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("cut"); // the listing line ran past the link's bound
        QTest::newRow("empty folder") << 0 << false;
        QTest::newRow("one file") << 1 << false;
        QTest::newRow("5,000 names") << 5000 << false;
        QTest::newRow("60,000 names, as far as 1 MiB") << 60000 << true;
    }

    void everyEntryFillsItsRow()
    {
        QFETCH(int, names);
        QFETCH(bool, cut);
        ListingRig rig;
        rig.tracker.addGeneratedFiles(QStringLiteral("/sdcard/camera"), names);
        if (names == 0)
            rig.tracker.addGeneratedFiles(QStringLiteral("/sdcard/camera/empty"), 0);
        QList<QStringList> entries;
        QVERIFY(rig.listCamera(&entries));
        QCOMPARE(entries.size() < names, cut);

        QTableWidget *table = rig.table;
        QCOMPARE(table->rowCount(), entries.size() + 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("[..]"));
        for (int row = 1; row <= entries.size(); ++row) {
            const QStringList &entry = entries.at(row - 1);
            QCOMPARE(table->item(row, 0)->text(), entry.value(0));
            QCOMPARE(table->item(row, 1)->text(), entry.value(1));
            QCOMPARE(table->item(row, 2)->text(), FsEntries::sizeText(entry.value(2)));
        }
        QVERIFY(table->isEnabled());
        QCOMPARE(table->currentRow(), 0);
    }

    // Each kind has one icon, made once for every row of it.
    void rowsOfAKindShareTheirIcon()
    {
        ListingRig rig;
        rig.tracker.addGeneratedFiles(QStringLiteral("/sdcard/camera"), 3);
        rig.tracker.addGeneratedFiles(QStringLiteral("/sdcard/camera/day1"), 0);
        rig.tracker.addGeneratedFiles(QStringLiteral("/sdcard/camera/day2"), 0);
        QList<QStringList> entries;
        QVERIFY(rig.listCamera(&entries));
        QTableWidget *table = rig.table;
        const auto iconOf = [table](const QString &name) { return table->item(rowOf(table, name), 0)->icon(); };
        QVERIFY(!iconOf("day1").isNull());
        QVERIFY(!iconOf("p00001.jpg").isNull());
        QCOMPARE(iconOf("day2").cacheKey(), iconOf("day1").cacheKey());
        QCOMPARE(iconOf("p00002.jpg").cacheKey(), iconOf("p00001.jpg").cacheKey());
        QCOMPARE(iconOf("p00003.jpg").cacheKey(), iconOf("p00001.jpg").cacheKey());
        QVERIFY(iconOf("day1").cacheKey() != iconOf("p00001.jpg").cacheKey());
    }
};

QTEST_MAIN(TestFsListing)
#include "tst_fslisting.moc"
