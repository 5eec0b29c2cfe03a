/*
 * Checks how the link handles camera setting answers and the result of a snapshot command.
 * Settings go through the shared injected-answer check, which compares the read copy and the next
 * step. Snapshot answers are put on the port by hand under a pending snapshot command, and the
 * path and state signals are collected in one list so that their order is tested as well.
 */
#include "answertables.h"

// Camera settings and the snapshot answer.
class TestCameraAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configurationAnswers_data();
    void configurationAnswers() { checkInjectedAnswer(); }
    void snapshot_data();
    void snapshot();
};

void TestCameraAnswers::configurationAnswers_data()
{
    addInjectedAnswerColumns();
    const bool read = false;
    const bool write = true;

    QTest::newRow("camconfig lower case") << int(CMD_CAMCONFIG_READ) << read << "camconfig=1,640x480,5" << ""
                                          << R"({"cam_config":{"address":"1","resolution":"640x480","compression":"5"}})"
                                          << "next";
    // An unrelated line stores nothing and makes the link ask for the same setting again.
    QTest::newRow("camconfig unrelated") << int(CMD_CAMCONFIG_READ) << read << "ERROR" << "" << "{}"
                                         << "again:CAMCONFIG";
    QTest::newRow("setcam") << int(CMD_SETCAM_WRITE) << write << "SETCAM=1" << ""
                            << R"({"sanpshot_send_last_time":{"enabled":"1"}})" << "next";
    QTest::newRow("camanalog0") << int(CMD_CAMANALOG0_READ) << read << "CAMANALOG0=3" << ""
                                << R"({"analog_cam0_param":{"ratio":"3"}})" << "next";
    // The ratio is everything after the equals sign, so commas stay in the value instead of
    // splitting it as they do for the overlay answers.
    QTest::newRow("camanalog1 keeps commas") << int(CMD_CAMANALOG1_READ) << read << "CAMANALOG1=3,4,5" << ""
                                             << R"({"analog_cam1_param":{"ratio":"3,4,5"}})" << "next";
    // An absent part is stored as an empty string; its key is present all the same.
    QTest::newRow("camoverlay0 one part") << int(CMD_CAMOVERLAY0_READ) << read << "CAMOVERLAY0=1" << ""
                                          << R"({"cam0_overlay":{"time_overlay":"1","coord_overlay":""}})" << "next";
    QTest::newRow("camoverlay1") << int(CMD_CAMOVERLAY1_WRITE) << write << "CAMOVERLAY1=0,1" << ""
                                 << R"({"cam1_overlay":{"time_overlay":"0","coord_overlay":"1"}})" << "next";
    QTest::newRow("campwrconfig") << int(CMD_CAMPWRCONFIG_READ) << read << "CAMPWRCONFIG=0,5,10" << ""
                                  << R"({"power_cam_config":{"always_on":"0","on_delay":"5","off_delay":"10"}})"
                                  << "next";

    // Every camera setting waits for another line when its echo is missing.
    const QList<QPair<const char *, int>> writes = {
        {"camconfig", CMD_CAMCONFIG_WRITE},     {"setcam", CMD_SETCAM_WRITE},
        {"camanalog0", CMD_CAMANALOG0_WRITE},   {"camanalog1", CMD_CAMANALOG1_WRITE},
        {"camoverlay0", CMD_CAMOVERLAY0_WRITE}, {"camoverlay1", CMD_CAMOVERLAY1_WRITE},
        {"campwrconfig", CMD_CAMPWRCONFIG_WRITE},
    };
    // Adds one row per write command, named for example "setcam echo missing". A row name is built
    // with addRow() since newRow() takes no format.
    for (const auto &w : writes)
        QTest::addRow("%s echo missing", w.first) << w.second << write << "OK" << "" << "{}" << "wait";
}

void TestCameraAnswers::snapshot_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("emitted");

    // The same text as the state handler in snapshot() writes; the two formats have to change
    // together.
    const QString ok = QStringLiteral("state %1").arg(int(DEV_SNAPSHOT_OK));
    const QString error = QStringLiteral("state %1").arg(int(DEV_SNAPSHOT_ERROR));
    // The path is expected before the state, so a receiver of the OK state already has the path.
    QTest::newRow("with path") << "CAMSNAPSHOT=1,/sdcard/cam/0001.jpg"
                               << QStringList{"path /sdcard/cam/0001.jpg", ok};
    // The leading 1 alone makes the snapshot a success. With the path absent, or empty as in the
    // next row, no path signal is sent.
    QTest::newRow("without path") << "CAMSNAPSHOT=1" << QStringList{ok};
    QTest::newRow("empty path") << "CAMSNAPSHOT=1," << QStringList{ok};
    // A result of 0 gives the error state, and the path that came with it is not passed on.
    QTest::newRow("failed") << "CAMSNAPSHOT=0,/sdcard/cam/0001.jpg" << QStringList{error};
    QTest::newRow("empty rest") << "CAMSNAPSHOT=" << QStringList{error};
    // Here the case of the prefix matters, unlike for camconfig above: the line is not dropped as
    // ERROR is, but it ends in the error state despite its 1.
    QTest::newRow("lower case prefix stays") << "camsnapshot=1,/a.jpg" << QStringList{error};
    QTest::newRow("unrelated dropped") << "ERROR" << QStringList{};
}

void TestCameraAnswers::snapshot()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, emitted);

    AnswerRig rig(AnswerRig::Mode::Injected);
    QStringList seen;
    QObject::connect(&rig.link, &DeviceInterface::setSnapshotFilePath, &rig.link,
                     [&seen](const QString &path) { seen.append(QStringLiteral("path ") + path); });
    QObject::connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link,
                     [&seen](DevStates state) { seen.append(QStringLiteral("state %1").arg(int(state))); });
    // The pending id tells the link which command the next line answers, so it has to be set
    // before the line is injected.
    rig.link.setPendingCommand(CMD_CAMSNAPSHOT_EXEC);
    rig.usb->inject(answer.toUtf8() + "\r\n");
    // The whole list is compared, so a missing, surplus or reordered signal fails the row. The
    // check after it makes sure that the answer caused no further command.
    QCOMPARE(seen, emitted);
    QVERIFY(rig.wire().isEmpty());
}

QTEST_MAIN(TestCameraAnswers)
#include "tst_answers_camera.moc"
