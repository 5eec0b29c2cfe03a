/*
 * Exercises ShowInFolder::show against a private session bus, with and without a file manager on
 * it, and against a connection that was never made. The bus, the temporary file and the opener
 * handler are set up once and shared. The handler records each URL in a list instead of opening
 * it, so a test can tell which of the two routes was taken.
 */
#include "files/showinfolder.h"
#include "services/opener.h"

#include "privatebus.h"

#include <QDBusConnection>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file manager on the bus: it records what it was asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        shown += uris;
    }
};

} // namespace

// "Show in folder": the file manager on the session bus selects the file; with
// no file manager there, the folder is opened through the opener seam.
class TestShowInFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fileManagerSelectsTheFile();
    void noFileManagerOpensTheFolder();
    void noBusOpensTheFolder();

private:
    PrivateBus bus;
    QString address;
    QTemporaryDir dir;
    QString file;
    QList<QUrl> opened;
};

void TestShowInFolder::initTestCase()
{
    // A session bus of the test's own, gone with it.
    QVERIFY(bus.start());
    address = bus.address();
    file = dir.filePath(QStringLiteral("report 1.pdf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    Opener::setHandler([this](const QUrl &url) {
        opened.append(url);
        return true;
    });
}

void TestShowInFolder::init()
{
    // The list is shared by the tests, so a folder opened in one would otherwise count in the
    // next.
    opened.clear();
}

void TestShowInFolder::cleanupTestCase()
{
    // The handler captures this object, so it is taken out before the object goes away.
    Opener::setHandler({});
}

void TestShowInFolder::fileManagerSelectsTheFile()
{
    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
    FakeFileManager manager;
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
    // The name is claimed after the object is registered, so a client that sees the name also
    // finds the object behind it.
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    ShowInFolder::show(file, QDBusConnection::connectToBus(address, QStringLiteral("client")));
    QTRY_COMPARE(manager.shown, QStringList{QUrl::fromLocalFile(file).toString()});
    // Leaves the event loop running a little longer, so that a fallback arriving late would still
    // be caught below.
    QTest::qWait(50);
    QVERIFY(opened.isEmpty());

    // Qt keeps the named connection after the local variable is gone, so the name must be released
    // for the following tests to find no file manager.
    service.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

void TestShowInFolder::noFileManagerOpensTheFolder()
{
    ShowInFolder::show(file, QDBusConnection::connectToBus(address, QStringLiteral("client")));
    QTRY_COMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
}

void TestShowInFolder::noBusOpensTheFolder()
{
    // A connection name unknown to Qt gives a disconnected object. The result is compared without
    // waiting, so the folder has to be opened before show() returns.
    ShowInFolder::show(file, QDBusConnection(QStringLiteral("never connected")));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
}

QTEST_GUILESS_MAIN(TestShowInFolder)
#include "tst_showinfolder.moc"
