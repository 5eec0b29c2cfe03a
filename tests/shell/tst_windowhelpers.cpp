/*
 * Checks three window helpers without showing a window: dragging a frameless dialog, opening a
 * file through a replaceable handler, and looking up widgets by name. Mouse events are sent
 * straight to the dialog, the opener is given a recording handler, and the index is compared with
 * findChild() on a small widget tree.
 */
#include "shell/framelessdrag.h"
#include "services/opener.h"
#include "shell/widgetindex.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void dragFollowsPressInTheBand_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("buttonValue");
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QPoint>("shift");
        // The shift is the way from press to move: (40, 25) less (10, 5) is (30, 20). The press at
        // height 5 lies inside the band of 32.
        QTest::newRow("title band") << 32 << QPoint(10, 5) << int(Qt::LeftButton) << QPoint(40, 25) << QPoint(30, 20);
        // Height 40 is outside the band of 32, so the same move must leave the dialog in place.
        QTest::newRow("below the band") << 32 << QPoint(10, 40) << int(Qt::LeftButton) << QPoint(40, 25) << QPoint(0, 0);
        QTest::newRow("right button") << 32 << QPoint(10, 5) << int(Qt::RightButton) << QPoint(40, 25) << QPoint(0, 0);
        // A band of 0 makes the whole dialog a handle: the press at height 100 counts, and (15,
        // 90) less (10, 100) gives (5, -10).
        QTest::newRow("whole dialog") << 0 << QPoint(10, 100) << int(Qt::LeftButton) << QPoint(15, 90) << QPoint(5, -10);
    }

    void dragFollowsPressInTheBand()
    {
        QFETCH(int, band);
        QFETCH(QPoint, press);
        QFETCH(int, buttonValue);
        const auto button = Qt::MouseButton(buttonValue);
        QFETCH(QPoint, moveTo);
        QFETCH(QPoint, shift);

        QDialog dialog;
        dialog.setWindowFlag(Qt::FramelessWindowHint);
        dialog.setGeometry(100, 100, 300, 200);
        FramelessDrag::install(&dialog, band);
        const QPoint start = dialog.pos();

        // This constructor takes only a position inside the dialog and fills the global one from
        // the real cursor, so the expected shift can come only from the local positions.
        QMouseEvent pressEvent(QEvent::MouseButtonPress, press, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &pressEvent);
        // A move is not caused by a button, hence NoButton; the held one goes into the set of
        // pressed buttons.
        QMouseEvent moveEvent(QEvent::MouseMove, moveTo, Qt::NoButton, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &moveEvent);
        QCOMPARE(dialog.pos() - start, shift);
        QCOMPARE(dialog.size(), QSize(300, 200));
    }

    void openerGoesThroughTheReplacement()
    {
        QList<QUrl> opened;
        Opener::setHandler([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QVERIFY(Opener::openFile(QStringLiteral("/tmp/a b.pdf")));
        // Drops the lambda, which refers to the local list, before QCOMPARE, which leaves the
        // function when it fails.
        Opener::setHandler({});
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf"))});
    }

    // Both lookups answer as findChild() does for what the walk met; only
    // find() goes back to the tree for a widget made after the walk.
    void widgetIndexAnswersAsFindChild()
    {
        QWidget root;
        auto *page = new QWidget(&root);
        auto *unique = new QLabel(page);
        unique->setObjectName(QStringLiteral("uniqueLabel"));
        // A direct child of root, although page was added earlier and holds a label of the same
        // name. findChild() prefers the nearer one, while a plain depth-first walk would meet
        // secondShared first.
        auto *firstShared = new QLabel(&root);
        firstShared->setObjectName(QStringLiteral("sharedLabel"));
        auto *secondShared = new QLabel(page);
        secondShared->setObjectName(QStringLiteral("sharedLabel"));

        WidgetIndex &index = WidgetIndex::of(&root);
        index.rebuild();
        for (const QString &name : {QStringLiteral("uniqueLabel"), QStringLiteral("sharedLabel"),
                                    QStringLiteral("missingLabel"), QString()}) {
            // findChild() with a null name matches any label, so the expected answer is set by
            // hand: an empty name finds nothing.
            QLabel *expected = name.isEmpty() ? nullptr : root.findChild<QLabel *>(name);
            QCOMPARE(index.find<QLabel>(name), expected);
            QCOMPARE(index.findWalked<QLabel>(name), expected);
        }
        QCOMPARE(index.findWalked<QLabel>(QStringLiteral("sharedLabel")), firstShared);
        QCOMPARE(index.findWalked<QLabel>(QStringLiteral("uniqueLabel")), unique);

        auto *later = new QLabel(page);
        later->setObjectName(QStringLiteral("laterLabel"));
        QCOMPARE(index.findWalked<QLabel>(QStringLiteral("laterLabel")), static_cast<QLabel *>(nullptr));
        QCOMPARE(index.find<QLabel>(QStringLiteral("laterLabel")), later);
        index.rebuild();
        QCOMPARE(index.findWalked<QLabel>(QStringLiteral("laterLabel")), later);
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
