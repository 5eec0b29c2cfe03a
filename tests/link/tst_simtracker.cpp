#include "simtracker.h"

#include <QtTest>

class TestSimTracker : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(TestSimTracker)
#include "tst_simtracker.moc"
