#include "config/simpinswitch.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "app/programwindow.h"

#include <QCheckBox>
#include <QtTest>

Q_DECLARE_METATYPE(DevStates)

// The tracker's answer to a SIM PIN operation: the message names the SIM of
// the operation, only that SIM's box is corrected, and the operation is over.
class TestSimPinSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The messages are checked in the program's own language.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void answerCorrectsOnlyItsSim_data()
    {
        QTest::addColumn<int>("sim");
        QTest::addColumn<DevStates>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("box0");
        QTest::addColumn<bool>("box1");
        // Both boxes start as the user left them: SIM0 ticked, SIM1 not.
        QTest::newRow("set, SIM1") << 1 << DEV_PIN_SET_OK << "PIN на SIM1 успешно установлен" << true << false;
        QTest::newRow("set refused, SIM0") << 0 << DEV_PIN_SET_ERROR << "PIN на SIM0 не установлен" << false << false;
        QTest::newRow("switched off, SIM1") << 1 << DEV_PIN_DISABLE_OK << "PIN на SIM1 успешно отключен" << true << false;
        QTest::newRow("switch-off refused, SIM1")
            << 1 << DEV_PIN_DISABLE_ERROR << "Ошибка отключения PIN на SIM1" << true << true;
        QTest::newRow("refused, no operation") << -1 << DEV_PIN_SET_ERROR << "PIN на SIM-1 не установлен" << true << false;
    }

    void answerCorrectsOnlyItsSim()
    {
        QFETCH(int, sim);
        QFETCH(DevStates, answer);
        QFETCH(QString, message);
        QFETCH(bool, box0);
        QFETCH(bool, box1);
        ProgramWindow window;
        MainWindowForm *ui = window.form();
        SimPinSwitch pins(&window, ui, window.link(), nullptr);
        ui->usePin0CheckBox->setChecked(true);
        ui->usePin1CheckBox->setChecked(false);
        PromptScript prompts;

        pins.setSim(sim);
        pins.onResult(answer);

        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, message);
        QCOMPARE(ui->usePin0CheckBox->isChecked(), box0);
        QCOMPARE(ui->usePin1CheckBox->isChecked(), box1);
        QCOMPARE(pins.sim(), -1);
    }
};

QTEST_MAIN(TestSimPinSwitch)
#include "tst_simpinswitch.moc"
