// The read copy, the pages and the changed set agree, whatever form of
// answer the tracker gives: the real window reads the simulated tracker,
// which answers every configuration read in one form (plain, empty fields,
// labelled, missing parts, numbers no list entry carries, texts that are no
// number). After the read nothing is marked and nothing is to be written;
// after every group of the binding table that the tracker reported is
// rebuilt from its widgets without an edit (as an edit of a neighbouring
// field does) and every correction that waits for the typing to end has run
// (as a write does), the changed set holds the listed silent corrections
// only; and a file holding what the pages show, shown over the tracker's
// configuration, changes nothing either. Then the writes that follow: one
// edit writes its group alone, and a value a field would refuse stops the
// write.
#include "config/bindingtable.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"

#include "promptscript.h"
#include "readwindow.h"
#include "trackerlog.h"
#include "testenvironment.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

Q_DECLARE_METATYPE(SimConfiguration::Form)

namespace {

// The silent corrections the pages make without an edit: the field, and
// what it becomes for the value read (nothing when the value is left).
struct Correction
{
    const char *group;
    const char *field;
    std::function<std::optional<QString>(const QString &read)> corrected;
};

const Correction kCorrections[] = {
    // The switching interval is raised to ten minutes whenever its group is rebuilt.
    {"sim_mode", "switch_time",
     [](const QString &read) -> std::optional<QString> {
         return read.toInt() % 86400 < 600 ? std::optional<QString>(QStringLiteral("600")) : std::nullopt;
     }},
    // The registration pause is kept in 60..86400 once the typing is over (a write makes it so).
    {"net_reg_pause", "time",
     [](const QString &read) -> std::optional<QString> {
         const qlonglong seconds = read.toLongLong();
         if (seconds < 60)
             return QStringLiteral("60");
         if (seconds > 86400)
             return QStringLiteral("86400");
         return std::nullopt;
     }},
};

// The changed set the corrections give for a read copy.
QJsonObject correctionsOf(const QJsonObject &read)
{
    QJsonObject expected;
    for (const Correction &correction : kCorrections) {
        const QString group = QLatin1String(correction.group);
        if (!read.contains(group))
            continue;
        QJsonObject fields = read.value(group).toObject();
        const auto value = correction.corrected(fields.value(QLatin1String(correction.field)).toString());
        if (!value)
            continue;
        fields.insert(QLatin1String(correction.field), *value);
        expected.insert(group, fields);
    }
    return expected;
}

bool marked(const QWidget *widget)
{
    const QString style = widget->styleSheet();
    for (const char *edited : {FormStyles::editError, FormStyles::cellChanged, FormStyles::checkBoxChecked,
                               FormStyles::checkBoxUncheckedEdit, FormStyles::comboBoxChanged,
                               FormStyles::comboBoxCellChanged}) {
        if (style == QLatin1String(edited))
            return true;
    }
    return false;
}

QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class TestAnswerForms : public QObject
{
    Q_OBJECT

    ReadWindow rig;
    ConfigController *config = nullptr;
    MainWindow *window = nullptr;

    bool readTracker()
    {
        const bool ready = rig.read();
        config = rig.config;
        window = rig.window.get();
        return ready;
    }

    // Every group the tracker reported rebuilt from its widgets as they
    // stand (through its parameter number, as an edit of any of its widgets
    // does), then the corrections that wait for the end of the typing.
    void touchEveryGroup()
    {
        ConfigForm &form = config->pages();
        const QJsonObject read = config->readCopy();
        for (int number = 1; number <= 157; ++number) {
            const QStringList groups = BindingTable::form().groupsOf(number);
            if (std::any_of(groups.cbegin(), groups.cend(),
                            [&read](const QString &group) { return read.contains(group); }))
                form.changeConfig(number);
        }
        QSet<QString> ownGroups;
        for (const BindingRow &row : BindingTable::form().rows()) {
            if (row.ownGroup && read.contains(row.group))
                ownGroups.insert(row.group);
        }
        for (const QString &group : qAsConst(ownGroups))
            form.changeGroup(group);
        form.finishEditing();
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void cleanup()
    {
        rig.window.reset(); // before its tracker
        rig = ReadWindow();
    }

    void readFillNoEditChangesNothing_data()
    {
        QTest::addColumn<SimConfiguration::Form>("form");
        using F = SimConfiguration::Form;
        for (F form : {F::Plain, F::Empty, F::Labelled, F::Short, F::Unlisted, F::Text})
            QTest::newRow(qPrintable(SimConfiguration::formName(form))) << form;
    }

    void readFillNoEditChangesNothing()
    {
        QFETCH(SimConfiguration::Form, form);
        PromptScript prompts; // a box a page shows (the CAN active-mode warning) is answered
        rig.tracker->configForm = form;
        QVERIFY(readTracker());
        const QJsonObject read = config->readCopy();

        // Every group of the binding table was read, but for the numbered ones
        // of inputs and sensors the tracker does not have (it reports two BLE
        // fuel sensors).
        if (form == SimConfiguration::Form::Plain || form == SimConfiguration::Form::Labelled) {
            static const QRegularExpression numbered(
                QStringLiteral("^(input_limits_|bounce_in|iofuellim|llsFilters_|llsDetector_|llsble_)\\d+$"));
            QStringList unread;
            for (const BindingRow &row : BindingTable::form().rows()) {
                if (row.bindsField() && !read.contains(row.group) && !unread.contains(row.group)
                    && !numbered.match(row.group).hasMatch())
                    unread << row.group;
            }
            QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char(' '))));
        }
        // The cells of the BLE tables are rows of the binding table too.
        for (const char *group : {"llsble_0", "llsble_1", "ble_id_listen_0", "ble_id_listen_3"}) {
            QVERIFY2(read.contains(QLatin1String(group)), group);
            QVERIFY2(!BindingTable::form().fieldRows(QLatin1String(group)).isEmpty(), group);
        }

        // Read and shown: nothing marked, nothing to write.
        QVERIFY2(config->changes().isEmpty(), qPrintable(text(config->changes())));
        QStringList markedWidgets;
        for (const BindingRow &row : BindingTable::form().rows()) {
            QWidget *widget = config->pages().binding().widget(row.widget);
            if (widget && marked(widget))
                markedWidgets << row.widget;
        }
        QVERIFY2(markedWidgets.isEmpty(), qPrintable(markedWidgets.join(QLatin1Char(' '))));

        // Rebuilt without an edit: only the listed corrections.
        touchEveryGroup();
        QCOMPARE(text(config->changes()), text(correctionsOf(read)));

        // A file holding what the pages now show, shown over the tracker's
        // configuration with tracking on, adds nothing to the bound groups.
        const QJsonObject before = config->changes();
        config->pages().fill(config->workingCopy());
        QJsonObject bound;
        for (auto it = config->changes().constBegin(); it != config->changes().constEnd(); ++it) {
            if (!BindingTable::form().fieldRows(it.key()).isEmpty())
                bound.insert(it.key(), it.value());
        }
        QCOMPARE(text(bound), text(before));
    }

    // The tracker's configuration saved by the program and opened again while
    // the tracker is connected, in every answer form: nothing is to be written.
    void ownFileOverTheTrackerChangesNothing_data() { readFillNoEditChangesNothing_data(); }

    void ownFileOverTheTrackerChangesNothing()
    {
        QFETCH(SimConfiguration::Form, form);
        PromptScript prompts;
        rig.tracker->configForm = form;
        QVERIFY(readTracker());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("own.json"));
        QVERIFY(config->saveConfFile(path));
        QVERIFY(config->openConfFile(path));
        QCOMPARE(text(config->changes()), QStringLiteral("{}"));
        QCOMPARE(prompts.asked.size(), 0);
    }

    // The tracker's Modbus table is empty (its answer "MDBPARAMS=" and 159
    // commas): an edit of the main server writes that group and the restart,
    // no Modbus row.
    void oneEditWritesItsGroupOnly()
    {
        PromptScript prompts; // the question is answered Yes
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(QStringLiteral("MDBPARAMS"), QStringLiteral("MDBPARAMS=") + QString(159, QLatin1Char(',')));
        QVERIFY(readTracker());
        QCOMPARE(config->readCopy().value("mdb_param_7").toObject(),
                 QJsonDocument::fromJson(R"({"devAddr":"","type":"","regAddr":"","formula":"","description":""})")
                     .object());

        QLineEdit *host = window->form()->host0_ip_line;
        host->selectAll();
        QTest::keyClicks(host, QStringLiteral("gps.new.test"));
        emit host->editingFinished();
        QCOMPARE(config->changes().keys(), QStringList{"server_params"});

        const int before = rig.tracker->received.size();
        emit window->form()->writeConfigButton->pressed();
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")), 15000);
        QCOMPARE(TrackerLog::setLines(rig.tracker->received.mid(before)),
                 (QStringList{"SETSERV gps.new.test:20100,alt.sim.test:20200", "RELOAD"}));
    }

    // A value the field would refuse, kept as the tracker sent it, is named
    // and nothing is sent.
    void refusedValueIsNamedAndNothingSent()
    {
        PromptScript prompts;
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(QStringLiteral("PERIOD"), QStringLiteral("PERIOD min=PERI,max=180"));
        QVERIFY(readTracker());
        QCOMPARE(window->form()->periodMinLine->text(), QStringLiteral("PERI"));

        QLineEdit *max = window->form()->periodMaxLine;
        max->selectAll();
        QTest::keyClicks(max, QStringLiteral("200"));
        QCOMPARE(text(config->changes()), QStringLiteral(R"({"period":{"max":"200","min":"PERI"}})"));

        const int before = rig.tracker->received.size();
        emit window->form()->writeConfigButton->pressed();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка записи конфигурации"));
        QVERIFY(prompts.asked.first().text.contains(QStringLiteral("<strong>period</strong>, поле <strong>min</strong>")));
        // The refusal comes before anything is sent (the fake link hands lines over as they are written).
        QCOMPARE(rig.tracker->received.mid(before), QStringList());
        QCOMPARE(config->changes().keys(), QStringList{"period"});
    }
};

QTEST_MAIN(TestAnswerForms)
#include "tst_answerforms.moc"
