/*
 * Checks how a group's key and value list is rebuilt from its widgets, and how a group read from
 * the tracker fills them, on a small binding table with no real widgets. widgets() makes the bound
 * widgets of a group from short "name=value" texts, and GroupBinding::rebuild() compares them with
 * the document's read copy, giving the keys, a changed flag and a mark per widget. Some tests pass
 * the widgets as they are, so the fields follow from what is shown. Others send them through
 * afterFill() first, and then an unedited widget keeps the field's original text.
 */
#include "config/groupbinding.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

using C = BindingRow::WidgetClass;

// Shortens the table below. The mask rows pass 0 digits, which makes their field decimal; the
// other rows take the default.
BindingRow row(const char *widget, C cls, const char *group, const char *field, FieldKind kind, int arg = 0,
               int digits = 8)
{
    BindingRow r;
    r.widget = QString::fromLatin1(widget);
    r.widgetClass = cls;
    r.number = 1;
    r.group = QString::fromLatin1(group);
    r.field = QString::fromLatin1(field);
    r.kind = kind;
    r.arg = arg;
    r.digits = digits;
    return r;
}

// A small form: a period, an address list, a mask of three check boxes, a
// voice group with a slider, and a group with an unbound widget.
const BindingTable &table()
{
    // Static, because the bound widgets hold pointers to its rows and must find them alive after
    // the call.
    static const BindingTable t({
        row("periodMinLine", C::LineEdit, "period", "min", FieldKind::Text),
        row("periodMaxLine", C::LineEdit, "period", "max", FieldKind::Text),
        row("lls_adr0", C::LineEdit, "lls_adreses", "lls_adr0", FieldKind::Text),
        row("lls_adr1", C::LineEdit, "lls_adreses", "lls_adr1", FieldKind::Text),
        row("lls_adr2", C::LineEdit, "lls_adreses", "lls_adr2", FieldKind::Text),
        row("enableBox", C::CheckBox, "sim0_perm", "enable", FieldKind::Check),
        row("main", C::CheckBox, "sim0_perm", "home_net", FieldKind::MaskBit, 0, 0),
        row("alt", C::CheckBox, "sim0_perm", "home_net", FieldKind::MaskBit, 1, 0),
        row("third", C::CheckBox, "sim0_perm", "home_net", FieldKind::MaskBit, 2, 0),
        row("speaker", C::Slider, "voice_param", "loudness", FieldKind::Slider),
        row("gain", C::Slider, "voice_param", "mic_gain", FieldKind::Slider),
        row("unbound", C::LineEdit, "voice_param", "", FieldKind::None),
        row("switch", C::CheckBox, "charge_settings", "enabled", FieldKind::CheckKeep),
        row("capacity", C::LineEdit, "charge_settings", "capasity", FieldKind::Text),
        row("standby", C::LineEdit, "powersave_settings", "standbyTime", FieldKind::Text),
        row("idle", C::TimeEdit, "powersave_settings", "idleTime", FieldKind::Seconds),
    });
    return t;
}

// The group's widgets with the values written as "name=value" (a text, or
// "+" / "-" for a check box, or a number), "name" alone when missing.
QVector<BoundWidget> widgets(const QString &group, const QStringList &values)
{
    // The result follows the order of the table, not of the values, so expected keys and marks are
    // written in table order. The fill state is left at its default; afterFill() sets it.
    QVector<BoundWidget> out;
    for (const BindingRow *r : table().fieldRows(group)) {
        BoundWidget w;
        w.row = r;
        // A widget that no value names stays missing as well.
        w.present = false;
        for (const QString &v : values) {
            if (v.section(QLatin1Char('='), 0, 0) != r->widget)
                continue;
            // The equals sign decides: "periodMinLine" alone is a missing widget, while
            // "periodMinLine=" is a present one showing an empty text.
            w.present = v.contains(QLatin1Char('='));
            const QString text = v.section(QLatin1Char('='), 1);
            // One text sets all three members and the row's kind picks the one it uses. "70" gives
            // number 70 and an unchecked box; "+" gives a checked box and number 0.
            w.value.text = text;
            w.value.checked = text == QLatin1String("+");
            w.value.number = text.toInt();
        }
        out.append(w);
    }
    return out;
}

// The widgets as a fill of `filled` left them: each remembers its field's
// text, and still shows what the fill gave it unless it is named in `edited`.
QVector<BoundWidget> afterFill(QVector<BoundWidget> widgets, const QJsonObject &filled, const QStringList &edited)
{
    for (BoundWidget &w : widgets) {
        // A field absent from the group read is remembered as an empty text.
        w.filled = filled.value(w.row->field).toString();
        // Only the names in the list count as edited. A value that differs from the field's text
        // is not an edit by itself, since a widget may be unable to show that text.
        w.showsFilled = !edited.contains(w.row->widget);
    }
    return widgets;
}

// The group rebuilt from widgets filled from `read` (a JSON object), showing
// `values`, the ones named in `edited` edited by the user.
GroupRebuild rebuiltAfterFill(const QString &group, const QString &read, const QStringList &values,
                              const QStringList &edited)
{
    // Holds the fields of one group only, unlike kRead, which has the groups by name.
    const QJsonObject readGroup = QJsonDocument::fromJson(read.toUtf8()).object();
    ConfigDocument document;
    // The read copy and the remembered texts come from the same object, as rebuild() looks at
    // both.
    document.readCopyObject()->insert(group, readGroup);
    return GroupBinding::rebuild(group, afterFill(widgets(group, values), readGroup, edited), document);
}

// One letter per widget in table order, so a whole row of marks compares as one string.
QString marks(const GroupRebuild &rebuild)
{
    QString out;
    for (WidgetMark m : rebuild.marks)
        out += m == WidgetMark::Edited ? QLatin1Char('E') : m == WidgetMark::Normal ? QLatin1Char('n') : QLatin1Char('.');
    return out;
}

// The mask 13 is 8 + 4 + 1, though the table has boxes for bits 0 to 2 only. The address list is
// empty, written as a single dash with no keys for the other addresses.
const char *kRead = R"({"period":{"min":"10","max":"60"},"lls_adreses":{"lls_adr0":"-"},
                        "sim0_perm":{"enable":"1","home_net":"13"},"voice_param":{"loudness":"50","mic_gain":"5"}})";

} // namespace

// Goes from plain rebuilding to rebuilding after a fill, then to the fill itself. Each row gets a
// document of its own, so no row depends on another.
class TestGroupBinding : public QObject
{
    Q_OBJECT

private slots:
    void rebuild_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("values");
        // Keys and values take turns in one flat list, in the order they are to be written.
        QTest::addColumn<QStringList>("keyValues");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("marks"); // per widget: E edited, n normal, . kept

        QTest::newRow("unchanged") << "period" << QStringList{"periodMinLine=10", "periodMaxLine=60"}
                                   << QStringList{"min", "10", "max", "60"} << false << "nn";
        QTest::newRow("one field edited") << "period" << QStringList{"periodMinLine=20", "periodMaxLine=60"}
                                          << QStringList{"min", "20", "max", "60"} << true << "En";
        // The missing widget drops its key from the list, is not compared with the read 10 and
        // keeps its mark, so the group counts as unchanged.
        QTest::newRow("missing widget left out") << "period" << QStringList{"periodMinLine", "periodMaxLine=60"}
                                                 << QStringList{"max", "60"} << false << ".n";

        // Three empty addresses shrink to the one key with the dash, which equals what was read.
        // The other two widgets have no key left and their marks are kept.
        QTest::newRow("empty list is the dash, unchanged")
            << "lls_adreses" << QStringList{"lls_adr0=", "lls_adr1=", "lls_adr2="}
            << QStringList{"lls_adr0", "-"} << false << "n..";
        // With one address set, all keys are written and the dash gives way to an empty text. The
        // first field differs from "-" and the second from nothing, so both are marked; the third
        // is empty on both sides.
        QTest::newRow("an address") << "lls_adreses" << QStringList{"lls_adr0=", "lls_adr1=5", "lls_adr2="}
                                    << QStringList{"lls_adr0", "", "lls_adr1", "5", "lls_adr2", ""} << true << "EEn";

        // The read mask 13 has bit 3 set, which no box shows: it is dropped
        // and does not make the group changed.
        QTest::newRow("mask as read") << "sim0_perm" << QStringList{"enableBox=+", "main=+", "alt=-", "third=+"}
                                      << QStringList{"enable", "1", "home_net", "5"} << false << "nnnn";
        // Only bit 2 is left, which gives 4. Against the read 13 just bit 0 differs among the
        // boxes, so only "main" is marked, although all three share the field.
        QTest::newRow("mask bit cleared") << "sim0_perm" << QStringList{"enableBox=+", "main=-", "alt=-", "third=+"}
                                          << QStringList{"enable", "1", "home_net", "4"} << true << "nEnn";

        // Loudness goes from 50 to 70 and changes the group, yet a slider's mark is left alone.
        // The row without a field adds neither a key nor a mark.
        QTest::newRow("sliders never marked") << "voice_param" << QStringList{"speaker=70", "gain=5"}
                                              << QStringList{"loudness", "70", "mic_gain", "5"} << true << "..";
    }

    void rebuild()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, values);
        QFETCH(QStringList, keyValues);
        QFETCH(bool, changed);
        QFETCH(QString, marks);

        ConfigDocument document;
        *document.readCopyObject() = QJsonDocument::fromJson(kRead).object();
        const GroupRebuild result = GroupBinding::rebuild(group, widgets(group, values), document);
        QCOMPARE(result.keyValues, keyValues);
        QCOMPARE(result.changed, changed);
        // The fetched column hides the function of the same name, hence the leading colons.
        QCOMPARE(::marks(result), marks);
    }

    // While the widgets show what the fill gave them, their fields keep the
    // text filled, whatever the widgets make of it; an edited one is what it shows.
    void keptAsFilled_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QStringList>("keyValues");
        QTest::addColumn<bool>("changed");

        // The widget shows only "PE" of "PERI". Nobody edited it, so the full text stays and the
        // group is unchanged.
        QTest::newRow("text no widget holds") << "period" << R"({"min":"PERI","max":"180"})"
                                              << QStringList{"periodMinLine=PE", "periodMaxLine=180"} << QStringList()
                                              << QStringList{"min", "PERI", "max", "180"} << false;
        // Editing the maximum changes the group but must not cut the minimum down to "PE".
        QTest::newRow("the other field edited") << "period" << R"({"min":"PERI","max":"180"})"
                                                << QStringList{"periodMinLine=PE", "periodMaxLine=200"}
                                                << QStringList{"periodMaxLine"}
                                                << QStringList{"min", "PERI", "max", "200"} << true;
        // The list of edited widgets is empty because a widget that again shows what the fill gave
        // it counts as unedited.
        QTest::newRow("edited back to what it showed") << "period" << R"({"min":"","max":"180"})"
                                                       << QStringList{"periodMinLine=", "periodMaxLine=180"}
                                                       << QStringList() << QStringList{"min", "", "max", "180"}
                                                       << false;
        // Rebuilt from the box alone the field would become "0"; the remembered "2" is kept
        // instead.
        QTest::newRow("a check box shows 2 as unchecked")
            << "sim0_perm" << R"({"enable":"2","home_net":"5"})"
            << QStringList{"enableBox=-", "main=+", "alt=-", "third=+"} << QStringList()
            << QStringList{"enable", "2", "home_net", "5"} << false;
        // Clearing bit 0 of 13 gives 12. Bit 3 comes from the remembered text; from the boxes
        // alone the result would be 4.
        QTest::newRow("a mask keeps the bits no box shows")
            << "sim0_perm" << R"({"enable":"1","home_net":"13"})"
            << QStringList{"enableBox=+", "main=-", "alt=-", "third=+"} << QStringList{"main"}
            << QStringList{"enable", "1", "home_net", "12"} << true;
        // An untouched list is not shrunk to the dash alone: each field gives its remembered text,
        // empty for the two that were not read, and this still counts as unchanged.
        QTest::newRow("the empty list as read") << "lls_adreses" << R"({"lls_adr0":"-"})"
                                                << QStringList{"lls_adr0=", "lls_adr1=", "lls_adr2="} << QStringList()
                                                << QStringList{"lls_adr0", "-", "lls_adr1", "", "lls_adr2", ""} << false;
        QTest::newRow("an empty list written without its dash")
            << "lls_adreses" << R"({"lls_adr0":""})" << QStringList{"lls_adr0=", "lls_adr1=", "lls_adr2="}
            << QStringList() << QStringList{"lls_adr0", "", "lls_adr1", "", "lls_adr2", ""} << false;
        // The dash stands for an empty list and cannot stay beside a real address, so the first
        // field becomes empty although its widget was not edited.
        QTest::newRow("an address added to the empty list")
            << "lls_adreses" << R"({"lls_adr0":"-"})" << QStringList{"lls_adr0=", "lls_adr1=7", "lls_adr2="}
            << QStringList{"lls_adr1"} << QStringList{"lls_adr0", "", "lls_adr1", "7", "lls_adr2", ""} << true;
    }

    void keptAsFilled()
    {
        QFETCH(QString, group);
        QFETCH(QString, read);
        QFETCH(QStringList, values);
        QFETCH(QStringList, edited);
        QFETCH(QStringList, keyValues);
        QFETCH(bool, changed);

        const GroupRebuild result = rebuiltAfterFill(group, read, values, edited);
        QCOMPARE(result.keyValues, keyValues);
        QCOMPARE(result.changed, changed);
    }

    // A widget showing another value in place of a text it cannot show, or
    // none of it: the text is kept while the group stands as read, and when
    // something else in the group is to be written too (a field the user did
    // not edit goes back as the tracker gave it); the widget is not marked.
    void keptOnceWritten_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QStringList>("keyValues");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("marks");

        const QStringList charge{"switch=-", "capacity=2000"};
        // Same switch, other capacity: the pair lets the rows compare a group left as read with
        // one that has to be written.
        const QStringList chargeEdited{"switch=-", "capacity=1000"};
        QTest::newRow("a switch 2, as read") << "charge_settings" << R"({"enabled":"2","capasity":"2000"})" << charge
                                             << QStringList() << QStringList{"enabled", "2", "capasity", "2000"}
                                             << false << "nn";
        // The capacity alone is edited and marked. The switch shows unchecked but goes out as the
        // "2" that was read, not as "0".
        QTest::newRow("a switch 2, written") << "charge_settings" << R"({"enabled":"2","capasity":"2000"})"
                                             << chargeEdited << QStringList{"capacity"}
                                             << QStringList{"enabled", "2", "capasity", "1000"} << true << "nE";
        QTest::newRow("a switch not supported, written")
            << "charge_settings" << R"({"enabled":"Not supported.","capasity":"2000"})" << chargeEdited
            << QStringList{"capacity"} << QStringList{"enabled", "Not supported.", "capasity", "1000"} << true << "nE";
        // The field was not in the group read, so its remembered text is empty, and that is
        // written rather than a "0" made from the unchecked box.
        QTest::newRow("a switch left out, written") << "charge_settings" << R"({"capasity":"2000"})" << chargeEdited
                                                    << QStringList{"capacity"}
                                                    << QStringList{"enabled", "", "capasity", "1000"} << true << "nE";
        // The capacity is back at 2000 and counts as unedited, so nothing is left to write.
        QTest::newRow("a switch 2, the edit put back")
            << "charge_settings" << R"({"enabled":"2","capasity":"2000"})" << charge << QStringList()
            << QStringList{"enabled", "2", "capasity", "2000"} << false << "nn";
        // A time of day cannot show -1 and wraps to 86400 - 1 = 86399. The field keeps "-1".
        QTest::newRow("a time below zero, as read") << "powersave_settings" << R"({"standbyTime":"5","idleTime":"-1"})"
                                                    << QStringList{"standby=5", "idle=86399"} << QStringList()
                                                    << QStringList{"standbyTime", "5", "idleTime", "-1"} << false
                                                    << "nn";
        QTest::newRow("a time below zero, written")
            << "powersave_settings" << R"({"standbyTime":"5","idleTime":"-1"})"
            << QStringList{"standby=6", "idle=86399"} << QStringList{"standby"}
            << QStringList{"standbyTime", "6", "idleTime", "-1"} << true << "En";
        // 90000 shows as 3600, one day less; writing what is shown would lose that day.
        QTest::newRow("a time past a day, written")
            << "powersave_settings" << R"({"standbyTime":"5","idleTime":"90000"})"
            << QStringList{"standby=6", "idle=3600"} << QStringList{"standby"}
            << QStringList{"standbyTime", "6", "idleTime", "90000"} << true << "En";
        QTest::newRow("a text no time shows, written as read")
            << "powersave_settings" << R"({"standbyTime":"5","idleTime":"abc"})"
            << QStringList{"standby=6", "idle=0"} << QStringList{"standby"}
            << QStringList{"standbyTime", "6", "idleTime", "abc"} << true << "En";
    }

    void keptOnceWritten()
    {
        QFETCH(QString, group);
        QFETCH(QString, read);
        QFETCH(QStringList, values);
        QFETCH(QStringList, edited);
        QFETCH(QStringList, keyValues);
        QFETCH(bool, changed);
        QFETCH(QString, marks);

        const GroupRebuild result = rebuiltAfterFill(group, read, values, edited);
        QCOMPARE(result.keyValues, keyValues);
        QCOMPARE(result.changed, changed);
        QCOMPARE(::marks(result), marks);
    }

    // The counterpart of the unchanged empty list: the same three empty widgets against a read
    // address 5. The dash now differs from the read copy, so the group is changed and the first
    // widget, which holds the only key, is marked.
    void emptiedListAgainstARealList()
    {
        ConfigDocument document;
        *document.readCopyObject() = QJsonDocument::fromJson(R"({"lls_adreses":{"lls_adr0":"5"}})").object();
        const GroupRebuild result =
            GroupBinding::rebuild("lls_adreses", widgets("lls_adreses", {"lls_adr0=", "lls_adr1=", "lls_adr2="}),
                                  document);
        QCOMPARE(result.keyValues, (QStringList{"lls_adr0", "-"}));
        QVERIFY(result.changed);
        QCOMPARE(::marks(result), QStringLiteral("E.."));
    }

    void fill()
    {
        const QJsonObject read = QJsonDocument::fromJson(kRead).object();

        // Starts from texts that are not in the group read, so a value left over from before would
        // fail the comparison.
        QVector<BoundWidget> period = widgets("period", {"periodMinLine=x", "periodMaxLine=x"});
        // The values come back in the order of the widgets passed in, which is what the indexes
        // below rely on.
        const QVector<WidgetValue> shown = GroupBinding::fill("period", read.value("period").toObject(), period);
        QCOMPARE(shown.at(0).text, QStringLiteral("10"));
        QCOMPARE(shown.at(1).text, QStringLiteral("60"));

        // The dash shows as empty fields.
        QVector<BoundWidget> list = widgets("lls_adreses", {"lls_adr0=9", "lls_adr1=9", "lls_adr2=9"});
        // Holds for all three fields: the first turns its dash into an empty text, the others have
        // no key in the group read.
        for (const WidgetValue &v : GroupBinding::fill("lls_adreses", read.value("lls_adreses").toObject(), list))
            QCOMPARE(v.text, QString());

        // Each box starts opposite to its expected state, so every one has to be set by the fill.
        QVector<BoundWidget> perm = widgets("sim0_perm", {"enableBox=-", "main=-", "alt=+", "third=-"});
        QString boxes;
        for (const WidgetValue &v : GroupBinding::fill("sim0_perm", read.value("sim0_perm").toObject(), perm))
            boxes += v.checked ? QLatin1Char('+') : QLatin1Char('-');
        // The first sign is the enable box. The other three are bits 0 to 2 of 13: set, clear,
        // set.
        QCOMPARE(boxes, QStringLiteral("++-+"));
    }
};

// BoundWidget and WidgetValue stand in for the widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestGroupBinding)
#include "tst_groupbinding.moc"
