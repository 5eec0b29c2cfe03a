// A configuration file's autorun script over a connected tracker, in the real
// window on the fake USB link: the file's path is what the write sends,
// whether or not the switch changes, and the script it carries goes up first;
// nothing warns about a missing script.
#include "config/configcontroller.h"
#include "form/pagewidgets/scriptpage.h"
#include "scripts/scriptcontroller.h"
#include "shell/mainwindow.h"

#include "fileopen.h"
#include "promptscript.h"
#include "readwindow.h"
#include "trackerlog.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

class TestFileScript : public ReadWindowTest
{
    Q_OBJECT

    QTemporaryDir folder;

    QString configFile(const QJsonObject &autorun, const QByteArray &script)
    {
        const QString path = folder.filePath(QStringLiteral("autorun.json"));
        QJsonObject file{{"OrvikConfiguration", "3.9.6"},
                         {"dev_info", rig.config->readCopy().value("dev_info")},
                         {"script_autorun", autorun},
                         {"script_file", QJsonObject{{"name", autorun.value("path").toString().section('/', -1)},
                                                     {"body", QString::fromLatin1(script.toBase64())}}}};
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(file).toJson()) < 0)
            return QString();
        return path;
    }

private slots:
    void filesScriptIsWritten_data()
    {
        QTest::addColumn<QString>("trackerAnswer");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("fileMode");
        // The switch stays as the tracker has it: only the script differs.
        QTest::newRow("another script") << "AUTORUN=1,/eeprom/main.amx," << "/eeprom/other.amx" << "1";
        QTest::newRow("the same name in another folder") << "AUTORUN=1,/eeprom/main.amx," << "/flash/main.amx" << "1";
        // The file switches autorun on; the tracker names no script.
        QTest::newRow("switched on, no script before") << "AUTORUN=0" << "/eeprom/other.amx" << "1";
        QTest::newRow("switched on") << "AUTORUN=0,/eeprom/main.amx," << "/eeprom/other.amx" << "1";
    }

    void filesScriptIsWritten()
    {
        QFETCH(QString, trackerAnswer);
        QFETCH(QString, filePath);
        QFETCH(QString, fileMode);
        PromptScript prompts; // the write is answered Yes
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(QStringLiteral("AUTORUN"), trackerAnswer);
        QVERIFY(rig.read());

        const QJsonObject autorun{{"mode", fileMode}, {"path", filePath}, {"arg", ""}};
        QVERIFY(openConfigFile(rig.config, configFile(autorun, "AMX\\script of the file")));
        QCOMPARE(ScriptPageWidgets::of(*rig.window->form()).scriptNameLabel->text(), filePath.section('/', -1));
        QCOMPARE(rig.config->changes().value("script_autorun").toObject(), autorun);
        QVERIFY(rig.config->changes().contains("script_file"));

        const int before = rig.tracker->received.size();
        QVERIFY(rig.config->writeConfig());
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")), 15000);
        QCOMPARE(TrackerLog::setLines(rig.tracker->received.mid(before)).filter(QStringLiteral("AUTORUN")),
                 QStringList{QStringLiteral("AUTORUN 1,") + filePath + QLatin1Char(',')});
        const QString uploaded = rig.window->controller<ScriptController>()->scriptDirectory() + filePath.section('/', -1);
        QCOMPARE(rig.tracker->file(uploaded), QByteArray("AMX\\script of the file"));
        QStringList boxes;
        for (const Prompt::Request &box : qAsConst(prompts.asked))
            boxes << box.title + QStringLiteral(": ") + box.text;
        QVERIFY2(!boxes.join('\n').contains(QStringLiteral("Не выбран скрипт для автозапуска!")),
                 qPrintable(boxes.join('\n')));
    }
};

QTEST_MAIN(TestFileScript)
#include "tst_filescript.moc"
