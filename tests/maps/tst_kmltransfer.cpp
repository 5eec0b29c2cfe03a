// The geofence file between the PC and a simulated tracker served by
// tools/trksim on a pseudo-terminal: the memory's size limit, an upload read
// back and saved (compared with sha256sum), a missing file, an overwrite
// declined and accepted, and a file on the tracker that is no KML.
#include "fileopen.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "trackerwindow.h"

#include "core/settings.h"
#include "form/pagewidgets/geofencepage.h"
#include "commands/deviceinterface.h"
#include "monitor/geofencecontroller.h"
#include "monitor/geofencemapcontroller.h"
#include "monitor/statuspollcontroller.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A valid KML file of exactly `size` bytes: a point, padded with a comment.
QByteArray kmlOfSize(int size, const QByteArray &name)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<kml><Document><Placemark><name>" + name
                            + "</name><Point><coordinates>38.975313,45.03547</coordinates></Point>"
                              "</Placemark></Document></kml>\n<!--";
    const QByteArray tail = "-->\n";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

QString sha256(const QString &path)
{
    QProcess sum;
    sum.start(QStringLiteral("sha256sum"), {path});
    sum.waitForFinished(10000);
    return QString::fromLatin1(sum.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

QString lastText(const PromptScript &prompts)
{
    return prompts.asked.isEmpty() ? QString() : prompts.asked.last().text;
}

} // namespace

class TestKmlTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void throughTheTracker();
    void deepFileOnTheTracker();

private:
    QString write(const QString &name, const QByteArray &bytes);
    bool idle() const;

    QTemporaryDir dir;
    MainWindow *window = nullptr;
};

QString TestKmlTransfer::write(const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

bool TestKmlTransfer::idle() const
{
    return window->state() == DEV_READY && !window->controller<GeofenceController>()->isBusy()
        && !window->link()->getDeviceWaitAnswerState();
}

void TestKmlTransfer::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    QVERIFY(dir.isValid());
    // The texts compared below are the Russian source texts.
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
}

void TestKmlTransfer::throughTheTracker()
{
    // A tracker whose flash holds a geofence file that is no KML.
    const QString fixture = write(QStringLiteral("tracker.txt"), "@file /flash/geofence.kml <kml>broken\n");
    TrackerWindow rig({QStringLiteral("--fixture"), fixture}, TrackerWindow::Files::Kept, QStringLiteral("AVL0012345"));
    PromptScript prompts;
    QVERIFY(rig.open());
    window = rig.window.get();
    window->controller<StatusPollController>()->setSurvey(false);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 30000);

    auto *geofence = window->controller<GeofenceController>();
    auto *map = window->controller<GeofenceMapController>();
    QComboBox *memory = GeofencePageWidgets::of(*window->form()).kmlStorgeComboBox;
    QCOMPARE(memory->count(), 2);
    memory->setCurrentIndex(memory->findData(QStringLiteral("/eeprom/")));

    // One byte over the memory's limit: refused before anything is sent.
    const QByteArray fits = kmlOfSize(16384, "fits");
    const QString fitsPath = write(QStringLiteral("fits.kml"), fits);
    openKmlFile(geofence, write(QStringLiteral("over.kml"), kmlOfSize(16385, "over")));
    QCOMPARE(map->points().rowCount(), 1);
    prompts.asked.clear();
    geofence->writeToTracker();
    QCOMPARE(lastText(prompts), QStringLiteral("Файл слишком большой для выбранной памяти"));
    QVERIFY(!geofence->isBusy());

    // No file in that memory yet: its warning, and the tracker is ready again.
    prompts.asked.clear();
    geofence->readFromTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle() && !prompts.asked.isEmpty(), 20000);
    QCOMPARE(prompts.asked.last().title, QStringLiteral("Чтение KML файла"));
    QCOMPARE(lastText(prompts), QStringLiteral("В указанном месте хранения отсутсвует файл геозон"));
    QVERIFY(geofence->trackerFile().isEmpty());

    // 16384 bytes go to the EEPROM as a new file, and come back the same,
    // even when the PC file grows while the upload runs: what was checked is sent.
    openKmlFile(geofence, fitsPath);
    prompts.asked.clear();
    geofence->writeToTracker();
    QVERIFY(geofence->isBusy());
    QVERIFY(!write(QStringLiteral("fits.kml"), kmlOfSize(20000, "grown")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
    QVERIFY(!write(QStringLiteral("fits.kml"), fits).isEmpty());
    QVERIFY(prompts.asked.isEmpty());
    geofence->readFromTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle() && !geofence->trackerFile().isEmpty(), 20000);
    QCOMPARE(geofence->trackerFile(), fits);
    const QString saved = dir.filePath(QStringLiteral("saved.kml"));
    geofence->saveKmlFileAt(saved);
    QCOMPARE(sha256(saved), sha256(fitsPath));
    QVERIFY(!sha256(saved).isEmpty());

    // An overwrite declined leaves the tracker's file as it was.
    const QByteArray other = kmlOfSize(900, "other");
    openKmlFile(geofence, write(QStringLiteral("other.kml"), other));
    prompts.answers = {Prompt::No};
    prompts.asked.clear();
    geofence->writeToTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
    QCOMPARE(lastText(prompts), QStringLiteral("KML файл существует, перезаписать?"));
    geofence->readFromTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle() && !geofence->trackerFile().isEmpty(), 20000);
    QCOMPARE(geofence->trackerFile(), fits);

    // Accepted: the new file replaces it.
    prompts.answers = {Prompt::Yes};
    geofence->writeToTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
    geofence->readFromTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle() && !geofence->trackerFile().isEmpty(), 20000);
    QCOMPARE(geofence->trackerFile(), other);

    memory->setCurrentIndex(memory->findData(QStringLiteral("/flash/")));
    prompts.asked.clear();
    // The flash holds the broken file: it is read, refused, and the PC file stays.
    geofence->readFromTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle() && !prompts.asked.isEmpty(), 20000);
    QCOMPARE(lastText(prompts), QStringLiteral("Некорректный KML файл"));
    QCOMPARE(geofence->openedFile(), dir.filePath(QStringLiteral("other.kml")));
    QCOMPARE(map->points().rowCount(), 1);
    QCOMPARE(geofence->trackerFile(), QByteArray("<kml>broken"));
}

// A geofence file in the tracker's flash with elements opened 200,000 deep
// (a recursive parser runs out of stack on it long before it sees that they
// are never closed): read, refused with the limit named, kept for saving;
// the window goes on.
void TestKmlTransfer::deepFileOnTheTracker()
{
    const QByteArray deep = "<kml><Document>" + QByteArray("<a>").repeated(200000);
    const QString fixture = write(QStringLiteral("deep.txt"), "@file /flash/geofence.kml " + deep + "\n");
    TrackerWindow rig({QStringLiteral("--fixture"), fixture}, TrackerWindow::Files::Kept, QStringLiteral("AVL0012346"));
    PromptScript prompts;
    QVERIFY(rig.open());
    window = rig.window.get();
    window->controller<StatusPollController>()->setSurvey(false);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 30000);

    auto *geofence = window->controller<GeofenceController>();
    QComboBox *memory = GeofencePageWidgets::of(*window->form()).kmlStorgeComboBox;
    memory->setCurrentIndex(memory->findData(QStringLiteral("/flash/")));
    geofence->readFromTracker();
    QTRY_VERIFY_WITH_TIMEOUT(idle() && !prompts.asked.isEmpty(), 120000);
    QCOMPARE(prompts.asked.last().title, QStringLiteral("Ошибка"));
    QCOMPARE(lastText(prompts), QStringLiteral("Некорректный KML файл\nЭлементы вложены глубже 256 уровней."));
    QCOMPARE(geofence->trackerFile(), deep);
    QCOMPARE(window->controller<GeofenceMapController>()->points().rowCount(), 0);
}

QTEST_MAIN(TestKmlTransfer)
#include "tst_kmltransfer.moc"
