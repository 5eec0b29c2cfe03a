// The language switched on every page of the window read from the simulated
// tracker of tools/trksim: every text the user reads (captions, button texts,
// titles, tool tips, list entries, table headers and cells, line edits) is the
// same after a switch to English and back as before it. A text a feature set
// at run time that the form's retranslation puts back to its build-time text,
// and that the feature does not set again, shows up here. Some texts depend
// on what the user did: those states are set up first (a table of cases).
#include "app/programwindow.h"
#include "commands/deviceinterface.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "monitor/statuspollcontroller.h"
#include "shell/aboutcontroller.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "trackerwindow.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Texts = QMap<QString, QString>;

bool isPollOrNone(LinkActions::Exchange exchange)
{
    return exchange == LinkActions::Exchange::None || exchange == LinkActions::Exchange::StatusPoll;
}

// The texts of one widget the user reads, under "object.what".
void addTexts(QWidget *widget, const QString &key, Texts &texts)
{
    const auto put = [&](const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(key + QLatin1Char('.') + what, text);
    };
    put(QStringLiteral("toolTip"), widget->toolTip());
    if (auto *label = qobject_cast<QLabel *>(widget))
        put(QStringLiteral("text"), label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        put(QStringLiteral("text"), button->text());
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        put(QStringLiteral("title"), group->title());
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        put(QStringLiteral("text"), edit->text());
        put(QStringLiteral("placeholder"), edit->placeholderText());
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            put(QStringLiteral("item%1").arg(i), combo->itemText(i));
        put(QStringLiteral("current"), combo->currentText());
    }
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            put(QStringLiteral("item%1").arg(i), list->item(i)->text());
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            put(QStringLiteral("tab%1").arg(i), tabs->tabText(i));
    }
    if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QTableWidgetItem *header = table->horizontalHeaderItem(column))
                put(QStringLiteral("column%1").arg(column), header->text());
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *header = table->verticalHeaderItem(row))
                put(QStringLiteral("row%1").arg(row), header->text());
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem *cell = table->item(row, column))
                    put(QStringLiteral("cell%1,%2").arg(row).arg(column), cell->text());
            }
        }
    }
}

// Every named widget of the window itself (no dialog), by its name; a name
// used twice is told apart by its parent's.
Texts windowTexts(MainWindow &window)
{
    Texts texts;
    QSet<QString> seen;
    const auto widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->objectName().isEmpty() || widget->window() != &window)
            continue;
        QString key = widget->objectName();
        if (seen.contains(key) && widget->parentWidget())
            key = widget->parentWidget()->objectName() + QLatin1Char('/') + key;
        seen.insert(key);
        addTexts(widget, key, texts);
    }
    return texts;
}

QStringList differences(const Texts &before, const Texts &after)
{
    QStringList lines;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    for (const QString &key : qAsConst(keys)) {
        if (before.value(key) != after.value(key))
            lines << QStringLiteral("%1: \"%2\" became \"%3\"").arg(key, before.value(key), after.value(key));
    }
    return lines;
}

// What the user did on a page before the language changes.
struct PageState
{
    const char *name;
    int page;
    std::function<void(MainWindow &)> setUp;
};

} // namespace

Q_DECLARE_METATYPE(PageState)

class TestLanguagePass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPageKeepsItsTexts_data();
    void everyPageKeepsItsTexts();
    void statesKeepTheirTexts_data();
    void statesKeepTheirTexts();
    void runTimeTextsFollowTheLanguage_data();
    void runTimeTextsFollowTheLanguage();

private:
    // The page shown as the user reaches it; a page the tracker's model
    // hides is shown all the same (its texts are switched too).
    void show(int page);
    QStringList switchedThereAndBack();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PtyTracker> tracker;
    std::unique_ptr<PromptScript> prompts;
    std::unique_ptr<MainWindow> window;
};

void TestLanguagePass::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    dir = std::make_unique<QTemporaryDir>();
    // A script runs on the tracker: the script page's button reads "Остановить".
    QFile fixture(dir->filePath(QStringLiteral("tracker.fixture")));
    QVERIFY(fixture.open(QIODevice::WriteOnly));
    fixture.write("RUN => RUN=0,/eeprom/run.amx\n");
    fixture.close();
    tracker = std::make_unique<PtyTracker>(
        dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
        QStringList{"--model", "Orvik710", "--options", "CAN RS485 RS232 1-Wire BLE SDCARD WIFI", "--answers",
                    "plain", "--fs-serial-code", "--black-box", "3000,40", "--fls",
                    "number=0,address=1,serial=12345,level=1500,min=10,max=4000", "--fixture", fixture.fileName()});
    QVERIFY(tracker->plug());
    ExtraPorts::offer({tracker->portEntry()});
    prompts = std::make_unique<PromptScript>();
    window = std::make_unique<ProgramWindow>();
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(window->state(), DEV_READY, 60000);
}

void TestLanguagePass::cleanupTestCase()
{
    window.reset();
    prompts.reset();
    tracker.reset();
    ExtraPorts::withdraw();
}

void TestLanguagePass::show(int page)
{
    QSignalSpy states(window->link(), &DeviceInterface::changeDeviceStatus);
    window->changePage(page);
    if (window->currentPage() != page)
        window->form()->stackedWidget->setCurrentIndex(page);
    QCOMPARE(window->currentPage(), page);
    // What the page's status poll shows is on it: a status read has ended
    // (a page that polls nothing waits in vain, briefly).
    const bool polled = QTest::qWaitFor([&states] {
        bool reading = false;
        for (const QList<QVariant> &state : qAsConst(states)) {
            const auto value = state.value(0).value<DevStates>();
            if (value == DEV_READ_STATUS)
                reading = true;
            else if (reading && value == DEV_READY)
                return true;
        }
        return false;
    }, 3000);
    Q_UNUSED(polled)
    // With ORVIK7XX_SHOTS set to a folder, each page read from the tracker is
    // kept there as a picture of the window.
    const QString shots = qEnvironmentVariable("ORVIK7XX_SHOTS");
    if (!shots.isEmpty() && QDir().mkpath(shots)) {
        const QString name = QStringLiteral("tracker-%1.png").arg(window->form()->stackedWidget->currentWidget()->objectName());
        QVERIFY(window->grab().save(QDir(shots).filePath(name)));
    }
}

// Switched to English and back with the polling held, as the about box does.
QStringList TestLanguagePass::switchedThereAndBack()
{
    auto *poll = window->controller<StatusPollController>();
    poll->setSurvey(false);
    const bool idle = QTest::qWaitFor([this] { return !window->link()->getDeviceWaitAnswerState(); }, 10000);
    if (!idle)
        return {QStringLiteral("the link never fell idle")};
    QCoreApplication::processEvents();
    const Texts before = windowTexts(*window);
    auto *about = window->controller<AboutController>();
    about->changeLanguage(QStringLiteral("en"));
    QCoreApplication::processEvents(); // the widgets' own language events
    about->changeLanguage(QStringLiteral("ru"));
    QCoreApplication::processEvents();
    const QStringList changed = differences(before, windowTexts(*window));
    poll->setSurvey(true);
    return changed;
}

void TestLanguagePass::everyPageKeepsItsTexts_data()
{
    QTest::addColumn<int>("page");
    for (int page = 0; page < 51; ++page)
        QTest::newRow(qPrintable(QString::number(page))) << page;
}

void TestLanguagePass::everyPageKeepsItsTexts()
{
    QFETCH(int, page);
    show(page);
    const QStringList changed = switchedThereAndBack();
    for (const QString &line : changed)
        qWarning().noquote() << "changed:" << line;
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 texts changed, listed above").arg(changed.size())));
}

void TestLanguagePass::statesKeepTheirTexts_data()
{
    QTest::addColumn<PageState>("state");
    const PageState states[] = {
        {"spill straight into the spill", CHECK_CALIBRATION_FLS_PAGE,
         [](MainWindow &window) { UserInput::click(window.form()->setFlsLevelsBeforeSpillCheckBox); }},
    };
    for (const PageState &state : states)
        QTest::newRow(state.name) << state;
}

void TestLanguagePass::statesKeepTheirTexts()
{
    QFETCH(PageState, state);
    show(state.page);
    state.setUp(*window);
    const QStringList changed = switchedThereAndBack();
    for (const QString &line : changed)
        qWarning().noquote() << "changed:" << line;
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 texts changed, listed above").arg(changed.size())));
}

// Texts the program composes at run time follow a change of language like
// the form's own: once the switch to English has been made (and the poll
// has shown its values again) no Russian text is left anywhere in the
// window. Some texts need what the user did first (the sensor report, the
// system information).
void TestLanguagePass::runTimeTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button"); // pressed before the switch, "" for none
    QTest::newRow("status page") << int(STATUS_PAGE) << QString();
    QTest::newRow("sensor report") << int(RS485_PAGE) << QStringLiteral("getLlsReportPushButton");
    QTest::newRow("system information") << int(SYSTEM_INFO_PAGE) << QStringLiteral("systemInfoPushButton");
}

void TestLanguagePass::runTimeTextsFollowTheLanguage()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    show(page);
    if (!button.isEmpty()) {
        auto *pressed = window->findChild<QAbstractButton *>(button);
        QVERIFY(pressed);
        // The button's exchange seen running (the poll's cycle aside), then
        // its answers shown: it has ended and the tracker is the user's again.
        bool ran = false;
        const auto seen = connect(window->link(), &DeviceInterface::changeDeviceStatus, this, [&ran, this] {
            ran = ran || !isPollOrNone(window->runningExchange());
        });
        QTest::mouseClick(pressed, Qt::LeftButton);
        ran = ran || !isPollOrNone(window->runningExchange());
        QTRY_VERIFY_WITH_TIMEOUT(ran && trackerReadAndFree(*window), 20000);
        disconnect(seen);
    }
    auto *about = window->controller<AboutController>();
    about->changeLanguage(QStringLiteral("en"));
    // The page's live values come again with the next status read.
    show(page);
    const Texts english = windowTexts(*window);
    about->changeLanguage(QStringLiteral("ru"));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    // Shown alike in every language: the window's title (the form's
    // build-time text), the satellite systems of the status box and the
    // network name's caption of the system information.
    const auto sameInEveryLanguage = [](const QString &key, const QString &text) {
        return key.startsWith(QLatin1String("mainTitleWindow")) || key == QLatin1String("sat_lbl.toolTip")
               || (key.startsWith(QLatin1String("sysInfoTableWidget.cell"))
                   && !QString(text).remove(QStringLiteral("Имя сети: ")).contains(cyrillic));
    };
    QStringList russian;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (it.value().contains(cyrillic) && !sameInEveryLanguage(it.key(), it.value()))
            russian << it.key() + QStringLiteral(": ") + it.value();
    }
    for (const QString &line : qAsConst(russian))
        qWarning().noquote() << "left in Russian:" << line;
    QVERIFY2(russian.isEmpty(), qPrintable(QStringLiteral("%1 texts left in Russian, listed above").arg(russian.size())));
}

int main(int argc, char *argv[])
{
    // Under Xvfb: the geofence page's map needs OpenGL, which the offscreen platform lacks.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestLanguagePass test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagepass.moc"
