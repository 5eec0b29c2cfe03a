// The live status displays in a real window: the status answer on the device
// status box, the status bar's icons, the fuel table and its samples, the
// status calculator and the live viewers with their masks.
#include "app/programwindow.h"
#include "commands/records.h"
#include "config/configcontroller.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "services/fuelsamples.h"
#include "monitor/livestatuscontroller.h"
#include "monitor/statuscalc.h"
#include "monitor/statuscalculatorcontroller.h"
#include "monitor/statuspollcontroller.h"
#include "monitor/statusviewform.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "readywindow.h"
#include "simtracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Where the samples of a calibration step would go.
class RecordingSink : public FuelSampleSink
{
public:
    // The test sets this answer through `waiting`, so one sink stands for both a closed
    // calibration dialog and one that expects a level.
    bool waitingForSample() const override { return waiting; }
    // The three sample calls are folded into one list, so a test can check which was made, in what
    // order and how often. An empty level is recorded as it came and not turned into 0.
    void tank1Sample(std::optional<quint16> level) override { samples.append({1, level, std::nullopt}); }
    void tank2Sample(std::optional<quint16> level) override { samples.append({2, level, std::nullopt}); }
    void bothSample(std::optional<quint16> a, std::optional<quint16> b) override { samples.append({3, a, b}); }

    // tank is 1 or 2 for the single-tank calls and 3 for the call that carries both. A tank 2
    // sample alone has its level in first; second is filled by bothSample.
    struct Sample
    {
        int tank;
        std::optional<quint16> first;
        std::optional<quint16> second;
    };
    bool waiting = false;
    QList<Sample> samples;
};

// Builds the program's window and quiets it: with the search timer stopped and the survey off, the
// displays change through the signals a test emits and not through a poll running beside it. A
// test that wants real polling has to turn the survey on again. The caller owns the window, so
// pointers to its form, link and controllers are good while the returned pointer lives.
std::unique_ptr<MainWindow> makeWindow()
{
    auto window = std::make_unique<ProgramWindow>();
    window->controller<UsbDiscoveryController>()->searchTimer()->stop();
    window->controller<StatusPollController>()->setSurvey(false);
    return window;
}

// The Orvik715 of the catalogue: every status bit, key support for the tamper icon.
void identify(MainWindow &window, const char *options = "CAN KEY WIFI")
{
    // The options string decides which icons the window makes: with KEY in it the tamper icon
    // exists, with "CAN" alone it does not.
    const QString params[6] = {"3.2.9", QLatin1String(options), "715", "Orvik715", "", ""};
    window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(params));
    // The model is set before the state turns to DEV_READY, so whatever reacts to the state
    // already finds the tracker identified.
    window.setGlobalState(DEV_READY);
}

// Only the status word differs between callers; the other fields are fixed because the tests
// compare the labels with them, such as "12+8+3" shown as "12/8/3" and "+3" as "UTC+3". The net
// field is left unset, and the network caption then reads "Сеть GSM:".
DEVICE_STATUS statusWith(const QString &stat)
{
    DEVICE_STATUS status;
    status.gps = QStringLiteral("120/4");
    status.stat = stat;
    status.satCnt = QStringLiteral("12+8+3");
    status.tz = QStringLiteral("+3");
    status.rssi = QStringLiteral("-71");
    status.lat = QStringLiteral("55.75");
    status.lon = QStringLiteral("37.61");
    status.nav = QStringLiteral("1");
    return status;
}

// Renders a resource the way an expected picture is needed for comparison. A path that does not
// exist raises no error here, it just gives a null pixmap.
QPixmap iconPixmap(const QString &path, int size)
{
    return QIcon(path).pixmap(size, size);
}

// Finds a widget by its object name at any depth below the dialog. The name and the type must both
// match, otherwise the result is null, so renaming a widget in a form means changing the string
// here too.
template<class T>
T *part(QObject *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Compares pixel by pixel, so the size must be the one the label was painted with: 24 for the
// status bar icons, 16 for the signal picture and the fuel bubbles. A null label counts as not
// showing the picture.
bool shows(const QLabel *label, const QString &path, int size = 24)
{
    return label && label->pixmap(Qt::ReturnByValue).toImage() == iconPixmap(path, size).toImage();
}

} // namespace

// Tests that need a window make their own, so no voltage, mask or open dialog carries over from
// one slot to the next. Most of them play the tracker by emitting the link's signals and check the
// labels on the following line, which holds as long as the receivers are connected directly and
// have run when emit returns. unreportedVoltageIsUnknown goes the whole way instead, with a
// simulated tracker answering the poll, and therefore waits with the QTRY macros.
class TestLiveStatusWindow : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue's texts and the program's own in Russian.
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // Written before the first window is built, since the expected captions below are the
        // Russian ones.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void statusAnswerFillsTheBox()
    {
        auto window = makeWindow();
        identify(*window);
        auto *live = window->controller<LiveStatusController>();
        QSignalSpy changed(live, &LiveStatusController::updateTerminalStatusCode);
        QSignalSpy coords(live, &LiveStatusController::qmlUpdateCoords);
        // 0x00020000 is bit 17 alone, the bit that makes output 0 read "Замкнут" further down.
        DEVICE_STATUS status = statusWith(QStringLiteral("00020000"));
        // The signal carries the address of a local object. The same object is altered and sent
        // again below, so each emit delivers the fields as they are at that moment.
        emit window->link()->statusReaded(&status);
        emit window->link()->statusReaded(&status);
        MainWindowForm *ui = window->form();
        QCOMPARE(ui->time_NameLbl->text(), QStringLiteral("Время UTC+3:"));
        QCOMPARE(ui->date_NameLbl->text(), QStringLiteral("Дата UTC+3:"));
        QCOMPARE(ui->sat_lbl->text(), QStringLiteral("12/8/3"));
        QCOMPARE(ui->sat_lbl->toolTip(), QStringLiteral("GPS/ГЛОНАСС/GALILLEO/BeiDou"));
        QCOMPARE(ui->netTypeLabel->text(), QStringLiteral("Сеть GSM:"));
        QCOMPARE(changed.count(), 1); // the same word twice is one change
        QCOMPARE(ui->output0State->text(), QStringLiteral("Замкнут"));
        QCOMPARE(ui->sigLevelText->text(), QStringLiteral("-71 dBm"));
        QVERIFY(shows(ui->sigLevelDbm, QStringLiteral(":pict/svg/network.svg"), 16));
        // Coordinates are passed on with every answer, unlike the status word, which is announced
        // when it changes: two equal answers give two coordinate signals and one code signal.
        QCOMPARE(coords.count(), 2);
        QCOMPARE(coords.last().at(2).toBool(), true);

        // Another zone without a sign keeps the captions.
        status.tz = QStringLiteral("3");
        emit window->link()->statusReaded(&status);
        QCOMPARE(ui->time_NameLbl->text(), QStringLiteral("Время UTC+3:"));

        // The captions follow the connection: the tracker gone, they are the
        // form's again (the network one used to keep "Сеть 1:").
        status.net = QStringLiteral("1");
        // With net set the caption names the network, "Сеть 1:", in place of the "Сеть GSM:" seen
        // above. This puts a non-default text in the label, so the disconnect below has something
        // to restore.
        emit window->link()->statusReaded(&status);
        QCOMPARE(ui->netTypeLabel->text(), QStringLiteral("Сеть 1:"));
        window->setGlobalState(DEV_DISCONNECTED);
        QCOMPARE(ui->netTypeLabel->text(), QStringLiteral("Сигнал GSM:"));
        QCOMPARE(ui->time_NameLbl->text(), QStringLiteral("Время UTC:"));
        QCOMPARE(ui->gps_lbl->text(), QString());
        // The history count says what it counts.
        for (QLabel *label : {ui->label_13, ui->gps_lbl})
            QCOMPARE(label->toolTip(),
                     QStringLiteral("Чёрный ящик терминала: сколько точек (записей) он хранит и какой объём они занимают"));
    }

    // Without a tracker, and with one that has not told its level yet, the
    // box shows no level: no "-113 dBm" and no red signal picture.
    void noTrackerShowsNoSignalLevel()
    {
        auto window = makeWindow();
        MainWindowForm *ui = window->form();
        // No level means three things at once: no text, no picture and no tooltip. Checking the
        // text alone would miss a picture left standing.
        const auto noLevel = [ui] {
            return ui->sigLevelText->text().isEmpty() && ui->sigLevelDbm->pixmap(Qt::ReturnByValue).isNull()
                   && ui->sigLevelDbm->toolTip().isEmpty();
        };
        QVERIFY2(noLevel(), qPrintable(ui->sigLevelText->text()));
        identify(*window);
        DEVICE_STATUS status = statusWith(QStringLiteral("00000000"));
        emit window->link()->statusReaded(&status);
        // A level has to be on show first; otherwise the check after the disconnect would pass
        // without anything having been cleared.
        QCOMPARE(ui->sigLevelText->text(), QStringLiteral("-71 dBm"));
        window->setGlobalState(DEV_DISCONNECTED);
        QVERIFY2(noLevel(), qPrintable(ui->sigLevelText->text()));
    }

    // The window is never identified here, so no firmware is known. The same word that gives
    // "Замкнут" in statusAnswerFillsTheBox must then leave the label alone. The marker text tells
    // an untouched label from one that was emptied or rewritten.
    void outputZeroNeedsASupportedFirmware()
    {
        auto window = makeWindow();
        window->form()->output0State->setText(QStringLiteral("unchanged"));
        DEVICE_STATUS status = statusWith(QStringLiteral("00020000"));
        emit window->link()->statusReaded(&status);
        QCOMPARE(window->form()->output0State->text(), QStringLiteral("unchanged"));
    }

    // Tracker texts never become markup: the link and plain labels show them literally.
    void trackerTextsStayText()
    {
        auto window = makeWindow();
        DEVICE_STATUS status = statusWith(QStringLiteral("<b>1</b>"));
        status.gps = QStringLiteral("<i>x</i>");
        emit window->link()->statusReaded(&status);
        MainWindowForm *ui = window->form();
        // This label is rich text holding a link, and the word stands in it twice, as the target
        // and as the visible text, so both places need escaping.
        QCOMPARE(ui->status_lbl->text(), QStringLiteral("<A HREF='&lt;b&gt;1&lt;/b&gt;'>&lt;b&gt;1&lt;/b&gt;</A>"));
        // In a plain text label the raw string is right: escaping it as well would show the
        // entities to the user.
        QCOMPARE(ui->gps_lbl->textFormat(), Qt::PlainText);
        QCOMPARE(ui->gps_lbl->text(), QStringLiteral("<i>x</i>"));
        QSignalSpy opened(ui->status_lbl, &QLabel::linkActivated);
        emit window->link()->updateInternalTemp(QStringLiteral("<b>9</b>"));
        // The degree sign is written as an entity, which makes this label rich text too, so the
        // tracker's part is escaped and the unit is not.
        QCOMPARE(ui->internalTemp->text(), QStringLiteral("&lt;b&gt;9&lt;/b&gt; C&#176;"));
    }

    // The battery picture has two sources, the status bit and the reported voltage. The test sends
    // one unchanged word throughout and shows that a known voltage outweighs the bit.
    void iconsFollowTheStatusWord()
    {
        auto window = makeWindow();
        identify(*window);
        auto *live = window->controller<LiveStatusController>();
        QLabel *battery = live->iconLabel(StatusIcons::Battery);
        QLabel *power = live->iconLabel(StatusIcons::Power);
        QVERIFY(battery && power && live->iconLabel(StatusIcons::Tamper));
        QCOMPARE(power->x(), 8);
        QCOMPARE(battery->parentWidget(), window->form()->horizontalWidget);

        DEVICE_STATUS status = statusWith(QStringLiteral("00000010")); // bit 4: battery low
        emit window->link()->statusReaded(&status);
        QVERIFY(shows(battery, QStringLiteral(":/pict/svg/battery_low.svg")));
        // The second value is the battery's, as the tooltip below shows with 4.2 В. The status
        // answer is sent again afterwards because that answer repaints the icons.
        emit window->link()->updatePowerParams(POWER_PARAMS{QStringLiteral("12.6"), QStringLiteral("4.2")});
        emit window->link()->statusReaded(&status);
        QVERIFY(shows(battery, QStringLiteral(":/pict/svg/battery_full.svg")));
        QCOMPARE(battery->toolTip(), QStringLiteral("АКБ: АКБ заряжен (4.2 В)"));

        // A new tracker starts without the old one's voltage.
        window->clearLabels();
        // Clearing takes the icon labels away, so the label is asked for again below and the
        // pointers fetched at the top are no longer used.
        QVERIFY(!live->iconLabel(StatusIcons::Battery));
        identify(*window);
        emit window->link()->statusReaded(&status);
        // The word still has bit 4 set. Had the 4.2 V survived the change of tracker, the full
        // battery would show here.
        QVERIFY(shows(live->iconLabel(StatusIcons::Battery), QStringLiteral(":/pict/svg/battery_low.svg")));
    }

    // A tracker that answers POWER with "Not supported!" gives no voltage:
    // the polled box shows both as unknown, and the battery icon goes by its
    // status bit (clear: charged), never "discharged" from a 0 V it never gave.
    void unreportedVoltageIsUnknown()
    {
        // Declared before the window, so it is destroyed after it and the attached tracker
        // outlives everything that may still talk to it.
        SimTracker tracker;
        QVERIFY(tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/monitor/status.txt")));
        // Set after the fixture is loaded, so that these two answers stand whatever the fixture
        // says for the same commands.
        tracker.setAnswer(QStringLiteral("POWER"), QStringLiteral("Not supported!"));
        tracker.setAnswer(QStringLiteral("VIB"), QStringLiteral("Not supported!"));
        auto window = makeWindow();
        attachFakeTracker(*window, &tracker);
        window->link()->setDeviceConnected(true);
        // makeWindow turned the survey off; here the poll itself has to ask the questions.
        window->controller<StatusPollController>()->setSurvey(true);
        identify(*window);
        // Asked alone, as such firmware is: a batch drops what it does not know.
        ModelPlan single = window->controller<ModelSetupController>()->model();
        // The change is made to a copy of the model and takes effect by being announced through
        // modelSetUp, just as a newly identified model would be. It must come after identify,
        // which sets the model up.
        single.multiCommands = false;
        emit window->controller<ModelSetupController>()->modelSetUp(single);
        MainWindowForm *ui = window->form();
        // First wait until POWER was asked at all, then for the label. If the test fails, this
        // tells a question never sent from an answer wrongly shown.
        QTRY_VERIFY_WITH_TIMEOUT(tracker.received.contains(QStringLiteral("POWER")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(ui->akbVoltageLabel->text(), QStringLiteral("неизвестно"), 10000);
        QCOMPARE(ui->powerVoltageLabel->text(), QStringLiteral("неизвестно"));
        // Any other value the tracker does not support says so in the window's language.
        QTRY_COMPARE(ui->accVibValueLabel->text(), QStringLiteral("Не поддерживается"));
        auto *live = window->controller<LiveStatusController>();
        // The icons are painted by the status answer of the next cycle.
        const int cycles = tracker.received.count(QStringLiteral("STATUS"));
        // The count is of questions received, and the newest may not be answered yet, hence two
        // more and not one. With 3 counted, the wait ends at 5, when the fourth has had its turn
        // to be answered and painted.
        QTRY_VERIFY_WITH_TIMEOUT(tracker.received.count(QStringLiteral("STATUS")) > cycles + 1, 10000);
        QLabel *battery = live->iconLabel(StatusIcons::Battery);
        QVERIFY(shows(battery, QStringLiteral(":/pict/svg/battery_full.svg")));
        QVERIFY2(battery->toolTip().endsWith(QStringLiteral(" (неизвестно)")), qPrintable(battery->toolTip()));
        QVERIFY2(live->iconLabel(StatusIcons::Power)->toolTip().endsWith(QStringLiteral(" (неизвестно)")),
                 qPrintable(live->iconLabel(StatusIcons::Power)->toolTip()));
    }

    // Leaves KEY out of the options that identify gives by default. The Sim check shows that the
    // icons were made, so the missing tamper icon is not just an empty bar.
    void tamperIconNeedsKeySupport()
    {
        auto window = makeWindow();
        identify(*window, "CAN");
        QVERIFY(!window->controller<LiveStatusController>()->iconLabel(StatusIcons::Tamper));
        QVERIFY(window->controller<LiveStatusController>()->iconLabel(StatusIcons::Sim));
    }

    void everyNamedPictureRenders()
    {
        // The names are the file names without folder and suffix, blanks included, as in "route no
        // valid". A picture newly used by the displays has to be added here to be covered.
        QStringList names = {"power_norma", "power_low", "power_high", "battery_low", "battery_full",
                             "battery_empty", "battery_weak", "battery_normal", "sim0", "sim1",
                             "network_guest", "network_home", "server_update", "server_update_noactive",
                             "jam_sat_on", "jam_sat_off", "tamper_on", "tamper_off", "server_config_active",
                             "server_config", "server_config_noactive", "route no valid", "route static",
                             "route valid", "network_dead", "network_0", "network_1", "network_2", "network_3",
                             "network", "red_booble", "green_booble", "close", "chekbox_light",
                             "chekbox_light_check", "chekbox_light_edit", "chekbox_light_check_edit",
                             "gray", "green", "yellow", "red"};
        // The server pictures follow one pattern, so they are put together: three servers times
        // five kinds gives fifteen names such as server_main_error.
        for (const char *server : {"main", "alt", "third"}) {
            for (const char *kind : {"error", "noactive", "green", "yellow", "blue"})
                names << QStringLiteral("server_%1_%2").arg(QLatin1String(server), QLatin1String(kind));
        }
        for (const QString &name : names) {
            const QString path = QStringLiteral(":/pict/svg/") + name + QStringLiteral(".svg");
            // Checked apart from the rendering, so the message separates a file missing from the
            // resources from one that Qt cannot draw.
            QVERIFY2(QFile::exists(path), qPrintable(path));
            const QImage image = iconPixmap(path, 24).toImage();
            QVERIFY2(!image.isNull(), qPrintable(path));
            // A picture that loads but paints nothing gives a valid, fully transparent image. One
            // pixel with some alpha is enough, and both loops stop at it.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y) {
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            }
            QVERIFY2(drawn, qPrintable(path + QStringLiteral(" is empty")));
        }
    }

    // The five arguments of fuelParams are five kinds of source, and each fills its own labels:
    // the wired list, then those found under dutBle, dutIn and dutFmsCan, and last the single base
    // value. A "?" in the level is a source that gives no reading.
    void fuelTableShowsEverySource()
    {
        auto window = makeWindow();
        auto *live = window->controller<LiveStatusController>();
        const QList<FUEL_PARAMS> wired = {{"0", "512", "21"}, {"1", "?", "?"}};
        emit window->link()->fuelParams(wired, {{"9", "300", "18", "3.1", "-60"}}, {{"17", "44"}},
                                        {{"21", "77"}}, {"23", "900"});
        // The "?" is shown as it came while the bubble turns red; source 0 with its level of 512
        // stays green.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dut1_level"))->text(), QStringLiteral("?"));
        QVERIFY(shows(window->findChild<QLabel *>(QStringLiteral("dut1_signal")),
                      QStringLiteral(":/pict/svg/red_booble.svg"), 16));
        QVERIFY(shows(window->findChild<QLabel *>(QStringLiteral("dut0_signal")),
                      QStringLiteral(":/pict/svg/green_booble.svg"), 16));
        // The map holds the wired sources alone, by number, with true for a usable level. Sources
        // 9, 17, 21 and 23 from the other arguments do not enter it.
        QCOMPARE(live->flsSources(), (QMap<int, bool>{{0, true}, {1, false}}));
        // The digit in these object names is not the source number: source 9 is found under
        // dutBle2, 17 under dutIn2 with the caption DIN0, and 21 under dutFmsCan2. For the wired
        // rows dut0 and dut1 the two agree.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dutBle2_level"))->text(), QStringLiteral("300"));
        QVERIFY(!window->findChild<QLabel *>(QStringLiteral("dutBleN2_lbl"))->isHidden());
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dutIn2_level"))->text(), QStringLiteral("44"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dutInN2_lbl"))->text(), QStringLiteral("DIN0"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dutFmsCan2_level"))->text(), QStringLiteral("77"));
        QCOMPARE(window->form()->dutBase_level->text(), QStringLiteral("900"));

        // The sensor answers again: green.
        emit window->link()->fuelParams({{"1", "30", "20"}}, {}, {}, {}, {});
        // value() gives false for a key that is absent, so true means the source is both present
        // and answering.
        QCOMPARE(live->flsSources().value(1), true);
    }

    // A calibration step waiting on the tank-2 tab: the sample of the second
    // source goes to tank 2 and nothing is shown.
    void waitingCalibrationTakesTheSample()
    {
        auto window = makeWindow();
        auto *live = window->controller<LiveStatusController>();
        RecordingSink sink;
        // The controller is given a bare pointer, so the sink stays the test's own and must exist
        // whenever fuel answers are emitted.
        live->setFuelSampleSink(&sink);
        window->controller<StatusPollController>()->setActivity(StatusPollController::Activity::TankCalibration, true);
        MainWindowForm *ui = window->form();
        // The item's data is the wired source number, the text is only for show.
        ui->fls1Source->addItem(QStringLiteral("LLS0"), 0);
        ui->fls2Source->addItem(QStringLiteral("LLS1"), 1);
        // The last item is taken by count because the box may already hold entries of its own; it
        // is source 1, added just above.
        ui->fls2Source->setCurrentIndex(ui->fls2Source->count() - 1);
        // Index 1 is the tank 2 tab. Together with the source chosen there it decides which level
        // is sampled and which tank gets it.
        ui->tabWidget->setCurrentIndex(1);
        const QList<FUEL_PARAMS> wired = {{"0", "512", "21"}, {"1", "640", "20"}};

        sink.waiting = false; // dialog closed: shown as usual
        emit window->link()->fuelParams(wired, {}, {}, {}, {});
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dut1_level"))->text(), QStringLiteral("640"));
        QVERIFY(sink.samples.isEmpty());

        sink.waiting = true;
        // Source 0 sends a level of 1 and source 1 sends "?". A sample taken from the wrong source
        // would thus arrive as 1 and not as empty.
        emit window->link()->fuelParams({{"0", "1", "21"}, {"1", "?", "20"}}, {}, {}, {}, {});
        // Exactly one sample: neither tank 1 nor the call for both tanks was used.
        QCOMPARE(sink.samples.size(), 1);
        QCOMPARE(sink.samples.first().tank, 2);
        QVERIFY(!sink.samples.first().first); // "?" is no level, never 0
        // Still the 640 of the answer before: while a step waits, the new "?" does not reach the
        // table.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("dut1_level"))->text(), QStringLiteral("640"));
    }

    void calculatorDecodes()
    {
        auto window = makeWindow();
        auto *calc = window->controller<StatusCalculatorController>();
        calc->runStatusCalc();
        StatusCalc *open = calc->calculator();
        QVERIFY(open);
        // Asks for another code and another mode while a calculator is open; both are ignored and
        // the open one is kept.
        calc->runStatusCalc(QStringLiteral("0x00000004"), StatusCalcDef::MODEM_STATUS_MODE);
        QCOMPARE(calc->calculator(), open); // one at a time, the open one unchanged
        QTableWidget *table = part<QTableWidget>(open, "tableWidget");
        auto *code = part<QLineEdit>(open, "statusCode");
        auto *decrypt = part<QPushButton>(open, "decryptButton");
        auto *dec = part<QRadioButton>(open, "decRadioButton");
        auto *hex = part<QRadioButton>(open, "hexRadioButton");
        // No tracker: the catalogue's largest mask, every server taken as set.
        QCOMPARE(table->rowCount(), 32);

        code->setText(QStringLiteral("0x00000004"));
        UserInput::click(decrypt);
        // 0x00000004 is bit 2, and the rows follow the bits from 0, so row 2 is the one to look
        // at.
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("Не установлено"));
        QVERIFY(table->item(2, 1)->font().bold());

        dec->setChecked(true);
        code->setText(QStringLiteral("0xFFFFFFFF"));
        // The button is already checked, so this emits no toggle: the hexadecimal text typed in
        // decimal mode is not turned into decimal by a change of mode here.
        dec->setChecked(true);
        UserInput::click(decrypt);
        // 0xFFFFFFFF is 4294967295, the largest 32-bit word. Rows 0 and 31 below are its first and
        // last bits.
        QCOMPARE(code->text(), QStringLiteral("4294967295"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Да"));
        QCOMPARE(table->item(31, 1)->text(), QStringLiteral("Включено"));

        code->setText(QStringLiteral("1FFFFFFFFF"));
        hex->setChecked(true);
        UserInput::click(decrypt);
        // The number typed needs more than 32 bits. It counts as 0 and is not cut to its low 32
        // bits, which are all ones and would give "Да" in this row.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Нет"));

        // The update button asks the window for the last code: none yet.
        UserInput::click(part<QPushButton>(open, "updStatPushButton"));
        QCOMPARE(code->text(), QStringLiteral("0x00000000"));

        part<QRadioButton>(open, "modemStatusRadioButton")->setChecked(true);
        QCOMPARE(part<QStackedWidget>(open, "stackedWidget")->currentIndex(), 1);
        QCOMPARE(code->text(), QStringLiteral("0x00000000"));
        code->setText(QStringLiteral("0x00000009"));
        UserInput::click(decrypt);
        // 0x9 is bits 0 and 3, so two rows: the modem table lists the bits that are set, while the
        // status table keeps its 32 rows whatever the code.
        QCOMPARE(part<QTableWidget>(open, "modemTableWidget")->rowCount(), 2);
        QCOMPARE(part<QTableWidget>(open, "modemTableWidget")->item(0, 0)->text(), QStringLiteral("Модем включен"));

        open->close();
        // The closed calculator may go only when the event loop runs, hence the wait. After this
        // `open` and the widgets found in it must not be used; the next call makes a new
        // calculator.
        QTRY_VERIFY(!calc->calculator());
        calc->runStatusCalc();
        QVERIFY(calc->calculator());
        calc->calculator()->close();
    }

    // A priority click sends the event mask first and the priority mask second;
    // a mask back at the tracker's value leaves the changed set.
    void viewerMasksReachTheConfiguration()
    {
        auto window = makeWindow();
        identify(*window);
        // Stores what the tracker itself holds. Later masks are compared with this value to tell
        // whether "param" is changed.
        window->controller<ConfigController>()->setReadValue(QStringLiteral("statusMask"), QStringLiteral("param"),
                                                             QStringLiteral("0x00000001"));
        auto *calc = window->controller<StatusCalculatorController>();
        // The event mask comes first, the priority mask second: bit 0 is watched and nothing has
        // priority.
        calc->setWorkingMasks(1, 0);
        StatusViewForm *viewer = calc->runStatusCalcTerminal(QStringLiteral("00000004"));
        QVERIFY(viewer);
        QCOMPARE(part<QLabel>(viewer, "statusCodeLabel")->text(), QStringLiteral("00000004"));
        // The boxes come from the masks and not from the code: the code has bit 2 set, yet it is
        // box 0 that is checked.
        QVERIFY(viewer->eventBox(0)->isChecked());
        QVERIFY(!viewer->eventBox(3)->isChecked());

        QSignalSpy events(viewer, &StatusViewForm::updateStatusMask);
        QSignalSpy priorities(viewer, &StatusViewForm::updatePriorityMask);
        QSignalSpy group(calc, &StatusCalculatorController::statusMaskGroupChanged);
        // A priority needs its event, so this one click sets bit 3 in both masks: events go from
        // 0x1 to 0x1 + 0x8 = 0x9, priorities from 0 to 0x8.
        UserInput::click(viewer->priorityBox(3));
        QCOMPARE(events.count(), 1);
        QCOMPARE(priorities.count(), 1);
        QCOMPARE(events.first().first().toUInt(), 0x9u);
        QCOMPARE(priorities.first().first().toUInt(), 0x8u);
        // One group signal for each mask sent. The last one carries both, so a receiver that keeps
        // the latest has the full state.
        QCOMPARE(group.count(), 2);
        QCOMPARE(group.last().at(0).toStringList(),
                 (QStringList{"param", "0x00000009", "priority", "0x00000008"}));
        // The second argument says whether the group differs from the tracker: 0x00000009 against
        // the 0x00000001 read before.
        QVERIFY(group.last().at(1).toBool());
        QVERIFY(viewer->eventBox(3)->styleSheet().contains(QLatin1String("chekbox_light_check_edit")));

        // Back to the tracker's value: priority 0 leaves "param" alone, unchanged.
        UserInput::click(viewer->priorityBox(3));
        // Taking the priority away leaves the event set, so bit 3 needs this second click to bring
        // the mask from 0x9 back to 0x1.
        UserInput::click(viewer->eventBox(3));
        QCOMPARE(group.last().at(0).toStringList(), (QStringList{"param", "0x00000001"}));
        QVERIFY(!group.last().at(1).toBool());

        // A refill of the configuration resets the boxes.
        calc->setWorkingMasks(0, 0);
        // Box 0 was checked from the start, so finding it clear shows that an open viewer takes
        // over masks set later.
        QVERIFY(!viewer->eventBox(0)->isChecked());
        viewer->close();
    }

    // Unlike the calculator, viewers are not limited to one: the same code asked for twice opens
    // two. Both must follow a single new modem status, so neither may depend on being the latest
    // one opened.
    void viewersFollowNewCodes()
    {
        auto window = makeWindow();
        identify(*window);
        auto *calc = window->controller<StatusCalculatorController>();
        StatusViewForm *first = calc->runStatusCalcModem(QStringLiteral("00000001"));
        StatusViewForm *second = calc->runStatusCalcModem(QStringLiteral("00000001"));
        QVERIFY(first != second);
        QCOMPARE(part<QStackedWidget>(first, "stackedWidget")->currentIndex(), 1);
        emit window->link()->updateModemStatus(MODEM_STATUS{0, QStringLiteral("00000003"), {}, {}});
        // 00000003 has bits 0 and 1 set, so two rows, where the code the viewers were opened with
        // has one bit.
        QCOMPARE(part<QTableWidget>(first, "modemTableWidget")->rowCount(), 2);
        QCOMPARE(part<QTableWidget>(second, "modemTableWidget")->rowCount(), 2);
        QCOMPARE(part<QLabel>(second, "statusCodeLabel")->text(), QStringLiteral("00000003"));
        first->close();
        second->close();
    }
};

QTEST_MAIN(TestLiveStatusWindow)
#include "tst_livestatuswindow.moc"
