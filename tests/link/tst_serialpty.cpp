#include <QtTest>

class TestSerialPty : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_MAIN(TestSerialPty)
#include "tst_serialpty.moc"
