// The read copy, the pages and the changed set agree, whatever form of
// answer the tracker gives: the real window reads the simulated tracker,
// which answers every configuration read in one form (plain, empty fields,
// labelled, missing parts, numbers no list entry carries, texts that are no
// number). After the read nothing is marked and nothing is to be written;
// after every group of the binding table is rebuilt from its widgets without
// an edit (as an edit of a neighbouring field does) and every correction
// that waits for the typing to end has run (as a write does), the changed set
// holds at most the listed silent corrections; and a file holding what the
// tracker holds, shown over it, changes nothing either.
#include "config/bindingtable.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"
#include "monitor/statuspollcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "faketransport.h"
#include "promptscript.h"
#include "simtracker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>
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

    std::unique_ptr<SimTracker> tracker;
    std::unique_ptr<MainWindow> window;
    ConfigController *config = nullptr;

    // The window reads the tracker through the fake USB link, as after a search.
    bool readTracker()
    {
        window = std::make_unique<MainWindow>();
        window->controller<UsbDiscoveryController>()->searchTimer()->stop();
        window->controller<StatusPollController>()->setSurvey(false);
        DeviceInterface *link = window->link();
        auto *usb = new FakeTransport(TrackerTransport::Kind::Usb, tracker.get());
        link->setTransport(usb);
        usb->setPortName(QStringLiteral("ttyACM-forms"));
        usb->open();
        link->setDeviceConnected(true);
        QObject::connect(usb, &TrackerTransport::readyRead, link, &DeviceInterface::readComPortData,
                         Qt::UniqueConnection);
        config = window->controller<ConfigController>();
        config->readConfig();
        return QTest::qWaitFor([this] { return window->state() == DEV_READY && window->isDeviceReady(); }, 60000);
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
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void cleanup()
    {
        window.reset();
        tracker.reset();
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
        tracker = std::make_unique<SimTracker>();
        tracker->configForm = form;
        QVERIFY(readTracker());
        const QJsonObject read = config->readCopy();

        // Every group of the binding table was read, but for the numbered ones
        // of inputs and sensors the tracker does not have.
        if (form == SimConfiguration::Form::Plain || form == SimConfiguration::Form::Labelled) {
            static const QRegularExpression numbered(
                QStringLiteral("^(input_limits_|bounce_in|iofuellim|llsFilters_|llsDetector_)\\d+$"));
            QStringList unread;
            for (const BindingRow &row : BindingTable::form().rows()) {
                if (row.bindsField() && !read.contains(row.group) && !unread.contains(row.group)
                    && !numbered.match(row.group).hasMatch())
                    unread << row.group;
            }
            QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char(' '))));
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
};

QTEST_MAIN(TestAnswerForms)
#include "tst_answerforms.moc"
