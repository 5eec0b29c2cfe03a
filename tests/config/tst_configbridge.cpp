/*
 * Calls the bridge object that QML pages use to read and change the configuration, partly through
 * QML expressions and partly directly from C++. Most tests share one plain window, document, form
 * and bridge, built once, with small lambdas in place of the application's services; init()
 * reloads the document and form before each test. The last test opens the real window on a
 * simulated tracker instead and asks that window's own bridge, so it covers the wiring that the
 * lambdas replace.
 */
#include "../fuel/fuelrig.h"
#include "config/configbridge.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "shell/trackersceneview.h"
#include "testenvironment.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>

#include <Qt3DCore/QTransform>

namespace {

// A Qt message handler is a plain function and cannot capture anything, so the lines it keeps have
// to live outside the test class.
QStringList logged;

// While this handler is installed, messages are only stored and not printed.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logged << message;
}

} // namespace

// The bridge as the QML pages reach it, under "MainWindowUi".
class TestConfigBridge : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm ui;
    ConfigDocument document;
    // Members are destroyed in reverse order of declaration: first the engine whose context points
    // at the bridge, then the bridge, then the form and the document they were built on. Keep that
    // order when adding members.
    std::unique_ptr<ConfigForm> form;
    std::unique_ptr<ConfigBridge> bridge;
    QQmlEngine engine;
    // Counts over the whole run, since init() does not reset it. A test that compares an exact
    // number therefore depends on which slots ran before it.
    int writeEnabled = 0;

    // A failing expression yields an invalid QVariant, and its toBool() is false just like a real
    // "false" answer; the warning is what tells the two apart.
    QVariant qml(const QString &expression)
    {
        QQmlExpression run(engine.rootContext(), nullptr, expression);
        const QVariant result = run.evaluate();
        if (run.hasError())
            qWarning() << run.error().toString();
        return result;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // The widgets are built first because the form and the bridge both receive this window,
        // and the tests find widgets in it by object name.
        ui.buildForm(&window);
        form = std::make_unique<ConfigForm>(&window, document);
        ConfigBridge::Services services;
        services.deviceReady = [] { return true; };
        services.enableWrite = [this] { ++writeEnabled; };
        services.operatorPresets = [] {
            return QList<GPRS_CONFIG>{{"A", "apn.a", "ua", "pa", ":/p/a.svg"}, {"B", "apn.b", "ub", "pb", "b.png"}};
        };
        // Only "twoSim" gets an answer; another name gets an empty list, which checkFormElement()
        // must take as false.
        services.formElements = [](const QString &element) {
            return element == QLatin1String("twoSim") ? QStringList{"true"} : QStringList{};
        };
        bridge = std::make_unique<ConfigBridge>(&window, document, *form, services);
        // The context stores only a pointer; the unique_ptr remains the owner.
        engine.rootContext()->setContextProperty(QStringLiteral("MainWindowUi"), bridge.get());
    }

    void init()
    {
        // Brings back the same state for each test: the read copy is filled, takeOverRead() makes
        // the working copy equal to it with no changes pending, and the form is filled from it.
        // The mask "zz" and the empty server address are inputs that later tests rely on.
        document.clear();
        *document.readCopyObject() = QJsonDocument::fromJson(R"({"g":{"a":"1","b":"2"},"m":{"mask":"zz"},
            "server_params":{"ip":"","port":""}})").object();
        document.takeOverRead();
        form->fill(document.readCopy());
    }

    void editThenRevertTwice()
    {
        // The result tells whether the value now differs from the read copy. After "5",
        // getConfigParam gives the edited "5" while getCurConfigParam still gives the "1" that was
        // read.
        QCOMPARE(qml("MainWindowUi.setConfigParam('g', 'a', '5')").toBool(), true);
        QVERIFY(qml("MainWindowUi.paramConfigIsModify('g', 'a', '5')").toBool());
        QCOMPARE(qml("MainWindowUi.getConfigParam('g', 'a')").toString(), QStringLiteral("5"));
        QCOMPARE(qml("MainWindowUi.getCurConfigParam('g', 'a')").toString(), QStringLiteral("1"));
        QVERIFY(document.changed().contains("g"));

        QCOMPARE(qml("MainWindowUi.setConfigParam('g', 'a', '1')").toBool(), false);
        QVERIFY(!document.hasChanges());
        QCOMPARE(qml("MainWindowUi.setConfigParam('g', 'a', '1')").toBool(), false);
        QVERIFY(!document.hasChanges());
        // The service is called for each of the three sets, including the two that changed nothing
        // against the read copy.
        QCOMPARE(writeEnabled, 3);
    }

    void maskBitOfTextThatIsNotHexadecimal()
    {
        // The call answers whether the given state differs from the bit in the mask. Text that is
        // not hexadecimal counts as a clear bit, so '0' is no change and '1' is one.
        QCOMPARE(qml("MainWindowUi.getCheckMaskParam('m', 'mask', '0', 3)").toBool(), false);
        QCOMPARE(qml("MainWindowUi.getCheckMaskParam('m', 'mask', '1', 3)").toBool(), true);
        // 0x8 has bit 3 set, and 35 is 3 modulo 32; the question about bit 35 must answer false.
        document.readCopyObject()->insert("m", QJsonObject{{"mask", "0x8"}});
        QCOMPARE(qml("MainWindowUi.getCheckMaskParam('m', 'mask', '1', 35)").toBool(), false);
        QCOMPARE(qml("MainWindowUi.getAttributeCount('g')").toInt(), 2);
    }

    void secretValuesAreNotLogged()
    {
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        bridge->setConfigParam("gprs_settings_0", "pass", "s3cret");
        bridge->setConfigParam("wifi_sta_1", "pass", "w1fipass");
        bridge->setConfigParam("gprs_settings_0", "apn", "internet");
        // The old handler is put back before the checks, so that their own output is not
        // swallowed.
        qInstallMessageHandler(previous);
        const QString all = logged.join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QLatin1String("s3cret")));
        QVERIFY(!all.contains(QLatin1String("w1fipass")));
        // Shows that values are logged at all; without it the two checks above would also pass on
        // an empty log.
        QVERIFY(all.contains(QLatin1String("value:internet")));
    }

    void widgetQueries()
    {
        auto *menu = window.findChild<QListWidget *>("terminalMenu");
        // The count is checked first because item(3) is null in a shorter list.
        QVERIFY(menu && menu->count() > 3);
        const QString first = menu->item(3)->text();
        menu->item(3)->setHidden(false);
        // The title is passed in upper case to show that pages are matched without regard to case.
        QVERIFY(bridge->isPageVisible(first.toUpper()));
        menu->item(3)->setHidden(true);
        QVERIFY(!bridge->isPageVisible(first));
        QVERIFY(!bridge->isPageVisible(QStringLiteral("no such page")));

        QCOMPARE(bridge->getTimeParams("idleTimeEdit", "week"), 0);
        // For a widget that does not exist, the count is -1 and the box is reported as hidden.
        QCOMPARE(bridge->getCountListElements("noSuchCombo"), -1);
        QVERIFY(bridge->isComboBoxHidden("noSuchCombo"));
        QVERIFY(bridge->checkFormElement("twoSim"));
        QVERIFY(!bridge->checkFormElement("longNetList"));
        // Only the file name of a preset's icon is kept: ":/p/a.svg" becomes "qrc:/images/a.svg".
        QCOMPARE(bridge->getListIcons("gprs"), (QStringList{"qrc:/images/a.svg", "qrc:/images/b.png"}));
        QVERIFY(bridge->getListIcons("other").isEmpty());
        // 1 * 3600 + 2 * 60 + 3 = 3723.
        QCOMPARE(bridge->timeToSec(QTime(1, 2, 3)), 3723);
    }

    void presets()
    {
        PromptScript prompts;
        auto *operators = window.findChild<QComboBox *>("provider1Box");
        // The items stand in the order of the operatorPresets service, so index 1 must bring the
        // data of "B" into the line edits.
        operators->addItems({"A", "B"});
        bridge->setCurrentComboBoxIndex("provider1Box", 1);
        QCOMPARE(window.findChild<QLineEdit *>("gprs1_apn_line")->text(), QStringLiteral("apn.b"));
        QCOMPARE(window.findChild<QLineEdit *>("gprs1_pass_line")->text(), QStringLiteral("pb"));

        auto *servers = window.findChild<QComboBox *>("altGpsServicecomboBox");
        // The item carries the whole preset as its data. Choosing it writes the host to "dn" and
        // the port to "dn_port", and because init() left the main server's "ip" empty, the user is
        // also told to set that one first.
        servers->addItem("S", QVariant::fromValue(GPS_CONFIG{"S", "srv.x", "21000", ""}));
        bridge->setCurrentComboBoxIndex("altGpsServicecomboBox", 0);
        QCOMPARE(document.working().value("server_params").toObject().value("dn").toString(),
                 QStringLiteral("srv.x"));
        QCOMPARE(document.changed().value("server_params").toObject().value("dn_port").toString(),
                 QStringLiteral("21000"));
        QCOMPARE(prompts.asked.value(0).text, QStringLiteral("Необходимо задать настройки основного сервера, "
                                                             "иначе настройки остальных записаны не будут!"));
    }

    // The bridge of the real window, with the services app/ hands it: the
    // 3D view's model, the trackers the Bluetooth search found, and the
    // sensor page's smoothing. (It once answered a fixed scale of 1, an
    // empty source and an empty list, and the smoothing did nothing.)
    void bridgeAsTheWindowWiresIt()
    {
        PromptScript prompts;
        FuelRig rig; // the real window on a link to the simulated tracker
        // Declared after the rig so that it is destroyed before the window whose bridge its
        // context points at.
        QQmlEngine windowEngine;
        windowEngine.rootContext()->setContextProperty(QStringLiteral("MainWindowUi"),
                                                       &rig.window->controller<ConfigController>()->qmlBridge());
        const auto ask = [&windowEngine](const char *expression) {
            QQmlExpression run(windowEngine.rootContext(), nullptr, QLatin1String(expression));
            const QVariant result = run.evaluate();
            if (run.hasError())
                qWarning() << run.error().toString();
            return result;
        };

        TrackerSceneView *scene = rig.window->trackerScene();
        QVERIFY(scene->transform());
        // 0.25 has an exact binary form, so it comes back from QML unchanged, and it differs from
        // an unscaled model's 1.
        scene->transform()->setScale(0.25f);
        QCOMPARE(ask("MainWindowUi.getTerminalPosScale()").toFloat(), 0.25f);
        QVERIFY(!scene->source().isEmpty());
        QCOMPARE(ask("MainWindowUi.getTerminalPosSource()").toUrl(), scene->source());

        // The list starts empty, so the two names below can only come from the link's signal; they
        // are expected in the order they were found.
        QVERIFY(ask("MainWindowUi.getBtDevsList()").toStringList().isEmpty());
        emit rig.link()->appendDeviceToBtList(QStringLiteral("Orvik710, SN: 40217"));
        emit rig.link()->appendDeviceToBtList(QStringLiteral("Orvik704, SN: 1"));
        QCOMPARE(ask("MainWindowUi.getBtDevsList()").toStringList(),
                 (QStringList{"Orvik710, SN: 40217", "Orvik704, SN: 1"}));

        // The smoothing of the sensor page, as its button sets it.
        QVERIFY(rig.tracker.flsBus.addSensor("address=5"));
        // The simulated sensor, the page state and the configuration all have to name the same
        // address, here 5.
        rig.sensors()->state().flsInfo.adr = 5;
        rig.configure({"5"});
        rig.ui()->flsComboBox->setCurrentIndex(1); // the page's smoothing waits for a chosen sensor
        // Typed as key presses, because setText() would not emit textEdited() as a user's input
        // does.
        QTest::keyClicks(rig.ui()->flsSmoothLevelLineEdit, QStringLiteral("9"));
        ask("MainWindowUi.setQmlFlsSmoothParams()");
        // The confirmation arrives through the event loop, so the test waits for it. A failed wait
        // leaves the function here, which keeps last() from running on an empty list.
        QTRY_VERIFY(!prompts.asked.isEmpty());
        QCOMPARE(prompts.asked.last().text, QStringLiteral("Параметры ДУТ успешно установлены"));
        // One command in total is expected, which also makes first() valid on the next line.
        QCOMPARE(rig.tracker.received.size(), 1);
        QVERIFY(rig.tracker.received.first().startsWith(QStringLiteral("S485")));
    }
};

QTEST_MAIN(TestConfigBridge)
#include "tst_configbridge.moc"
