// The CAN bus log capture on the window: the file it proposes and writes,
// Stop (also by Escape), the guard of the first CAN line, and a file that
// cannot be written.
#include "canwindowrig.h"
#include "capturefile.h"
#include "testenvironment.h"
#include "userinput.h"

#include "can/canlogcapturecontroller.h"
#include "can/waitcanbuslogsform.h"
#include "core/clock.h"
#include "core/settings.h"
#include "form/mainwindowform.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString errorText =
    QStringLiteral("Ошибка чтения данных с CAN шины. Проверьте настройки CAN на странице \"Интерфейсы\"");

} // namespace

class TestCanLogCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void cleanup()
    {
        Clock::setScale(1);
        Clock::setNowSource({});
    }

    // Stop (the button or Escape) ends the capture: the file holds the start
    // line first and the stop line last, the count has risen, and the guard
    // of the first CAN line is gone with it.
    void stopEndsTheCapture_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Stop") << false;
        QTest::newRow("Escape") << true;
    }

    void stopEndsTheCapture()
    {
        QFETCH(bool, escape);
        Clock::setScale(0.05);
        Clock::setNowSource([] { return QDateTime(QDate(2026, 12, 16), QTime(8, 5)); });
        QTemporaryDir dir;
        CanWindowRig rig;
        rig.tracker.canLogPeriodMs = 20;
        rig.read({});
        rig.showPage(CAN_SCANER_PAGE);
        const QString path = dir.filePath(QStringLiteral("can.log"));
        QString proposed;
        answerFileDialog(path, &proposed);
        UserInput::click(rig.window.form()->canBusLogsPushButton);
        auto *capture = rig.window.controller<CanLogCaptureController>();
        QTRY_VERIFY(capture->waitForm());
        QCOMPARE(proposed, QStringLiteral("can_log_16.12.2026_08-05.log"));
        QPointer<WaitCanBusLogsForm> form = capture->waitForm();
        auto *count = form->countLabel();
        QTRY_VERIFY(count->text().toInt() >= 2);

        if (escape)
            QTest::keyClick(form.data(), Qt::Key_Escape);
        else
            UserInput::click(form->stopButton());
        QTRY_VERIFY(!form);
        QCOMPARE(rig.window.state(), DEV_READY);
        QVERIFY(framedAsCapture(path));
        QTest::qWait(Clock::ms(10000) * 2);
        QVERIFY(rig.texts().isEmpty()); // no late error from the guard
        QCOMPARE(readSetting(QStringLiteral("App"), QStringLiteral("LogDirPath")).toString(),
                 QFileInfo(path).absolutePath());
    }

    // No CAN line within the guard: the error, the file closed, ready; a
    // Stop before the first CAN line leaves no error behind.
    void firstCanLineGuard_data()
    {
        QTest::addColumn<bool>("stopEarly");
        QTest::newRow("no CAN line") << false;
        QTest::newRow("stopped before the first") << true;
    }

    void firstCanLineGuard()
    {
        QFETCH(bool, stopEarly);
        Clock::setScale(0.02);
        QTemporaryDir dir;
        CanWindowRig rig;
        rig.tracker.canLogLines = QStringList{QStringLiteral("I12:00:01 MODEM: State=registered")};
        rig.tracker.canLogPeriodMs = 20;
        rig.read({});
        const QString path = dir.filePath(QStringLiteral("can.log"));
        answerFileDialog(path);
        rig.window.controller<CanLogCaptureController>()->start();
        auto *capture = rig.window.controller<CanLogCaptureController>();
        QTRY_VERIFY(capture->waitForm());
        if (stopEarly)
            UserInput::click(capture->waitForm()->stopButton());
        QTest::qWait(Clock::ms(10000) * 3);
        QTRY_VERIFY(!capture->waitForm());
        QCOMPARE(rig.texts(), stopEarly ? QStringList() : QStringList{errorText});
        QCOMPARE(rig.window.state(), DEV_READY);
        QVERIFY(framedAsCapture(path));
        QCOMPARE(rig.tracker.received.count(QStringLiteral("SYSLOG LEVEL=ALL,F")), 1);
    }

    // While another exchange runs the capture is refused before a file is
    // asked for; once the link is free it starts as usual.
    void busyTrackerIsRefusedFirst()
    {
        QTemporaryDir dir;
        CanWindowRig rig;
        rig.read({});
        rig.showPage(CAN_SCANER_PAGE);
        rig.clearWire();
        rig.window.storeState(DEV_HISTORY_READ);
        UserInput::click(rig.window.form()->canBusLogsPushButton);
        QCOMPARE(rig.texts(), QStringList{"Идёт обмен с терминалом. Повторите действие, когда он закончится."});
        QCoreApplication::processEvents(); // a file dialog opened later would show now
        QCOMPARE(rig.window.findChildren<QFileDialog *>().size(), 0);
        QCOMPARE(rig.wire(), QStringList());

        rig.window.storeState(DEV_READY);
        const QString path = dir.filePath(QStringLiteral("can.log"));
        answerFileDialog(path);
        UserInput::click(rig.window.form()->canBusLogsPushButton);
        auto *capture = rig.window.controller<CanLogCaptureController>();
        QTRY_VERIFY(capture->waitForm());
        QCOMPARE(rig.wire().value(0), captureStartLine);
        UserInput::click(capture->waitForm()->stopButton());
        QTRY_VERIFY(!capture->waitForm());
        QVERIFY(framedAsCapture(path));
    }

    // A file that cannot be written ends the capture before anything is sent.
    void unwritableFileSendsNothing()
    {
        CanWindowRig rig;
        rig.read({});
        rig.tracker.received.clear();
        answerFileDialog(QStringLiteral("/proc/can_log_capture_test.log")); // no file can be made there
        rig.window.controller<CanLogCaptureController>()->start();
        QTRY_COMPARE(rig.prompts.asked.size(), 1);
        QVERIFY(rig.tracker.received.isEmpty());
        QVERIFY(!rig.window.controller<CanLogCaptureController>()->waitForm());
    }
};

QTEST_MAIN(TestCanLogCapture)
#include "tst_canlogcapture.moc"
