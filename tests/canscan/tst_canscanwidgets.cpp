#include <QtTest>
class TestCanScanWidgets : public QObject { Q_OBJECT };
QTEST_MAIN(TestCanScanWidgets)
#include "tst_canscanwidgets.moc"
