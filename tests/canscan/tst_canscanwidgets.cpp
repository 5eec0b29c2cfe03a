// The CAN scanner's widgets on their own: the byte widget and its click
// filter, the scanner table applying merges and byte selections (rows found
// by their identifier after any sort), the CAN log flags window and its
// pictograms.
#include "can/byteitem.h"
#include "can/canscantable.h"
#include "can/securityflagsform.h"
#include "scanrecord.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

// The style sheets are compared as whole strings, so even a changed space in the widget's text
// makes these tests fail.
const char kByteBlack[] = "font: 9pt \"Courier New\"; color: rgb(0, 0, 0);";
const char kByteRed[] = "font: 9pt \"Courier New\"; color: rgb(255, 0, 0);";

// A scanner table as the page has it: five columns, sortable.
struct TableRig
{
    TableRig() : scan(&table)
    {
        table.setColumnCount(5);
        // With sorting on, writing a cell of the sort column can move its row at once. A row
        // number is therefore good only until the next write, which is why the helpers below look
        // rows up by identifier.
        table.setSortingEnabled(true);
        // The number after the colon has to end up as the data of the box entry, since chooseType
        // searches for it there.
        scan.setTypeEntries({QStringLiteral("Беззнаковое целое:0"), QStringLiteral("Знаковое целое:1"),
                             QStringLiteral("Беззнаковое целое LE:2"), QStringLiteral("Знаковое целое LE:3"),
                             QStringLiteral("Число с плавающей точкой:4")});
    }

    // A missing row, a missing item and an empty cell all give an empty text, so a test that needs
    // the row to exist has to check that separately.
    QString cell(const QString &id, int column) const
    {
        const int row = scan.rowOf(id);
        const QTableWidgetItem *item = row < 0 ? nullptr : table.item(row, column);
        return item ? item->text() : QString();
    }
    QString value(const QString &id) const { return cell(id, CanScanTable::ValueColumn); }
    QString count(const QString &id) const { return cell(id, CanScanTable::CountColumn); }

    QStringList idsInRowOrder() const
    {
        QStringList ids;
        for (int row = 0; row < table.rowCount(); ++row)
            ids.append(table.item(row, CanScanTable::IdColumn)->text());
        return ids;
    }

    // The byte widget reacts to the press, so no release is sent. Label -1 is the byte itself, 0
    // to 7 are its bits. The byte index must be within the record, as at() does not accept any
    // other.
    void clickByte(const QString &id, int byte)
    {
        QTest::mousePress(scan.byteItems(id).at(byte)->label(-1), Qt::LeftButton);
    }

    void chooseType(const QString &id, int type)
    {
        QComboBox *box = scan.typeBox(scan.rowOf(id));
        // The entry is found by its data, as text, and not by its position. Setting an entry that
        // is already current emits no change signal, so a test has to pick a different type to
        // trigger a new value.
        box->setCurrentIndex(box->findData(QString::number(type)));
    }

    // The table must be declared before the scanner: members are built in this order and destroyed
    // in reverse, so the pointer handed to scan stays valid for its whole life.
    QTableWidget table;
    CanScanTable scan;
};

// Compares pixels, with both images brought to one format first. The null check matters because
// two null images are equal: a label without a picture would otherwise match a file that does not
// exist.
bool shows(const QLabel *label, const QString &picture)
{
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    return !shown.isNull() && shown == QImage(picture).convertToFormat(QImage::Format_ARGB32);
}

// For example can6_15 switched on gives :/pict/can_log_pict/can6_15_on.png.
QString picture(const QString &name, bool on)
{
    return QStringLiteral(":/pict/can_log_pict/%1_%2.png").arg(name, on ? QLatin1String("on") : QLatin1String("off"));
}

// The labels of a word's group box that show their on picture.
QStringList litLabels(const SecurityFlagsForm &form, SecurityFlags::Word word)
{
    QStringList lit;
    // The object name of a label is also the stem of its picture files, so renaming a label breaks
    // this search. Other labels in the box find no file and are skipped.
    for (const QLabel *label : form.groupBox(word)->findChildren<QLabel *>()) {
        if (shows(label, picture(label->objectName(), true)))
            lit.append(label->objectName());
    }
    // The order is by text, so expected lists with several names have to be written that way.
    lit.sort();
    return lit;
}

} // namespace

class TestCanScanWidgets : public QObject
{
    Q_OBJECT

private slots:
    void byteShowsValueAndBits();
    void byteClicksReportTheMask();
    void tableRowsFollowTheirIdentifierAfterSorting();
    void tableChangedOnly();
    void tableGrowingRecord();
    void tableSelectionValues();
    void tableCsvRowsAndClear();
    void logFlagsWindow();
    void logPictogramsAreResources();
};

void TestCanScanWidgets::byteShowsValueAndBits()
{
    ByteItem item;
    QCOMPARE(item.label(-1)->text(), QStringLiteral("0x00"));
    // isHidden tells whether the label itself was hidden, so it works although the item is never
    // shown in this test.
    QVERIFY(item.label(7)->isHidden());
    item.setByte(QStringLiteral("0x80"));
    QCOMPARE(item.label(-1)->text(), QStringLiteral("0x80"));
    QCOMPARE(item.label(7)->text(), QStringLiteral("1"));
    QCOMPARE(item.label(0)->text(), QStringLiteral("0"));
    // A second first value only sets bits.
    item.setByte(QStringLiteral("0x01"));
    // Bit 7 is clear in 0x01, yet its label keeps the 1 from 0x80; together the bit labels now
    // read 0x81.
    QCOMPARE(item.label(7)->text(), QStringLiteral("1"));
    QCOMPARE(item.label(0)->text(), QStringLiteral("1"));

    // updateByte compares with the text shown before: the same 0x01 stays black, and the different
    // 0x1FF below turns red.
    item.updateByte(QStringLiteral("0x01"));
    QCOMPARE(item.label(-1)->styleSheet(), QLatin1String(kByteBlack));
    item.updateByte(QStringLiteral("0x1FF")); // shown in full
    QCOMPARE(item.label(-1)->text(), QStringLiteral("0x1FF"));
    QCOMPARE(item.label(-1)->styleSheet(), QLatin1String(kByteRed));
    // Unselected: the bits are left as they were.
    QCOMPARE(item.label(7)->styleSheet(), QStringLiteral("font: 7pt \"Courier New\";"));

    // Selected: each bit follows, red where it changed (a 0 without the family).
    item.bitClicked(QStringLiteral("byteLabel"));
    // The bits are compared with what their labels showed, 0x81, and not with the 0x1FF of the
    // byte label. Going to 0x03, bit 1 rises and bit 7 falls, both red, while bit 0 stays 1 and
    // black.
    item.updateByte(QStringLiteral("0x03"));
    QCOMPARE(item.label(1)->text(), QStringLiteral("1"));
    QCOMPARE(item.label(1)->styleSheet(), QStringLiteral("font: 7pt \"Courier New\"; color: rgb(255, 0, 0);"));
    QCOMPARE(item.label(7)->text(), QStringLiteral("0"));
    QCOMPARE(item.label(7)->styleSheet(), QStringLiteral("font: 7pt;  color: rgb(255, 0, 0);"));
    QCOMPARE(item.label(0)->styleSheet(), QStringLiteral("font: 7pt \"Courier New\"; color: rgb(0, 0, 0);"));
}

void TestCanScanWidgets::byteClicksReportTheMask()
{
    ByteItem item;
    item.setByteInfo(QStringLiteral("0x7E8"), 3);
    // isVisible is true only when the parent is shown as well, so the checks of the bit labels
    // below need this.
    item.show();
    QStringList order;
    QList<int> masks;
    // Both signals write into one list, which lets the test check their order: the resize request
    // comes before the mask.
    connect(&item, &ByteItem::resizeCanScanTable, this, [&] { order << QStringLiteral("resize"); });
    connect(&item, &ByteItem::updateByteMask, this, [&](QString id, int byte, uchar mask) {
        order << QStringLiteral("%1/%2").arg(id).arg(byte);
        masks << mask;
    });
    // A right press and a left release without a press must both pass without a signal.
    QTest::mousePress(item.label(-1), Qt::RightButton);
    QTest::mouseRelease(item.label(-1), Qt::LeftButton);
    QVERIFY(order.isEmpty());

    QTest::mousePress(item.label(-1), Qt::LeftButton);
    // The signal carries the identifier and the byte index given to setByteInfo, so the receiver
    // can tell the widgets of a table apart.
    QCOMPARE(order, (QStringList{"resize", "0x7E8/3"}));
    QCOMPARE(masks, QList<int>{255});
    QVERIFY(item.isSelected() && item.label(4)->isVisible());
    QCOMPARE(item.label(4)->frameShape(), QFrame::Panel);
    // A bit label reports the mask again, nothing else.
    QTest::mousePress(item.label(4), Qt::LeftButton);
    // Two entries came from the first click and one from the bit label, so no second resize was
    // sent.
    QCOMPARE(order.size(), 3);
    QCOMPARE(masks.last(), 255);
    // A second press on the byte label takes the selection back: mask 0, and the bits are hidden
    // again.
    QTest::mousePress(item.label(-1), Qt::LeftButton);
    QCOMPARE(masks.last(), 0);
    QVERIFY(!item.isSelected() && item.label(4)->isHidden());
}

void TestCanScanWidgets::tableRowsFollowTheirIdentifierAfterSorting()
{
    TableRig rig;
    rig.scan.merge({scanRecord("0x100", "1", "0x01"), scanRecord("0x7E8", "9", "0x02"), scanRecord("0x8", "50", "0x03")});
    QCOMPARE(rig.table.rowCount(), 3);
    QCOMPARE(rig.value(QStringLiteral("0x8")), QString()); // empty until the next cycle
    // The user sorts by the count (as text), descending: the rows move.
    rig.table.sortItems(CanScanTable::CountColumn, Qt::DescendingOrder);
    // As text, descending, the counts are 9, 50, 1; by number 50 would come first.
    QCOMPARE(rig.idsInRowOrder(), (QStringList{"0x7E8", "0x8", "0x100"}));
    // The new counts are 2, 10 and 51, in descending text order 51, 2, 10, so rows change places
    // during this merge. The checks below make sure that each count and byte still landed at its
    // own identifier.
    rig.scan.merge({scanRecord("0x100", "2", "0x11"), scanRecord("0x7E8", "10", "0x12"), scanRecord("0x8", "51", "0x13")});
    QCOMPARE(rig.idsInRowOrder(), (QStringList{"0x8", "0x100", "0x7E8"})); // sorted again
    QCOMPARE(rig.count(QStringLiteral("0x100")), QStringLiteral("2"));
    QCOMPARE(rig.count(QStringLiteral("0x7E8")), QStringLiteral("10"));
    QCOMPARE(rig.count(QStringLiteral("0x8")), QStringLiteral("51"));
    QCOMPARE(rig.scan.byteItems(QStringLiteral("0x8")).at(0)->label(-1)->text(), QStringLiteral("0x13"));
    // With nothing selected, the value cell shows 0 once the identifier has been updated.
    QCOMPARE(rig.value(QStringLiteral("0x8")), QStringLiteral("0"));

    // Sorted by the identifier: by its value, not its text.
    rig.table.sortItems(CanScanTable::IdColumn, Qt::AscendingOrder);
    // In text order 0x8 would come last.
    QCOMPARE(rig.idsInRowOrder(), (QStringList{"0x8", "0x100", "0x7E8"}));
}

void TestCanScanWidgets::tableChangedOnly()
{
    TableRig rig;
    rig.scan.setChangedOnly(true);
    rig.scan.merge({scanRecord("0x100", "1", "0x01,0x02"), scanRecord("0x200", "1", "0x05")});
    // The first cycle only learns the data, so no row may appear.
    QCOMPARE(rig.table.rowCount(), 0);
    rig.scan.merge({scanRecord("0x100", "2", "0x01,0x03"), scanRecord("0x200", "2", "0x05")});
    // 0x100 gets its row because its second byte went from 0x02 to 0x03. 0x200 stays out, although
    // its count changed. The new row already shows the data and count of this cycle.
    QCOMPARE(rig.idsInRowOrder(), QStringList{"0x100"});
    QCOMPARE(rig.scan.byteItems(QStringLiteral("0x100")).at(1)->label(-1)->text(), QStringLiteral("0x03"));
    QCOMPARE(rig.count(QStringLiteral("0x100")), QStringLiteral("2"));
    // Unchanged data: the count stays.
    rig.scan.merge({scanRecord("0x100", "3", "0x01,0x03"), scanRecord("0x200", "3", "0x05")});
    QCOMPARE(rig.count(QStringLiteral("0x100")), QStringLiteral("2"));
    QCOMPARE(rig.idsInRowOrder(), QStringList{"0x100"});
    // The export follows the table: an identifier that was learned but not shown is not part of
    // it.
    const QVector<CanScanCsv::Row> rows = rig.scan.csvRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).id, QStringLiteral("0x100"));
}

// Byte widgets are made when an identifier is first seen: a longer record
// later gets widgets for its new bytes, and never touches one that is missing.
void TestCanScanWidgets::tableGrowingRecord()
{
    TableRig rig;
    rig.scan.merge({scanRecord("0x100", "1", "0x01,0x02")});
    rig.scan.merge({scanRecord("0x100", "2", "0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08")});
    QCOMPARE(rig.scan.byteItems(QStringLiteral("0x100")).size(), 8);
    QCOMPARE(rig.scan.byteItems(QStringLiteral("0x100")).at(7)->label(-1)->text(), QStringLiteral("0x08"));
    // The widgets must be children of the cell's own widget as well as entries of the scanner's
    // list; a new one left out of the cell would not be seen in the row.
    QCOMPARE(rig.table.cellWidget(0, CanScanTable::DataColumn)->findChildren<ByteItem *>().size(), 8);
    // Shorter again: the extra widgets keep their last bytes.
    rig.scan.merge({scanRecord("0x100", "3", "0x09")});
    QCOMPARE(rig.scan.byteItems(QStringLiteral("0x100")).at(0)->label(-1)->text(), QStringLiteral("0x09"));

    // A record whose byte count is larger than its data.
    CAN_SCAN_PARAMS odd = scanRecord("0x300", "1", "0x01");
    // The number of widgets follows the stated byte count, not the texts in the data, so one text
    // and a count of 3 give three widgets.
    odd.byteCount = 3;
    rig.scan.merge({odd});
    QCOMPARE(rig.scan.byteItems(QStringLiteral("0x300")).size(), 3);
}

void TestCanScanWidgets::tableSelectionValues()
{
    TableRig rig;
    rig.table.show();
    const QString id = QStringLiteral("0x7E8");
    rig.scan.merge({scanRecord(id, "1", "0x01,0x02,0x03,0x04,0x05")});
    // The spy records from here on, so the single refusal counted below belongs to the fifth byte.
    QSignalSpy refused(&rig.scan, &CanScanTable::selectionRefused);
    rig.clickByte(id, 1);
    rig.clickByte(id, 2);
    // Bytes 1 and 2 are 0x02 and 0x03. The box starts with the unsigned big-endian type, which
    // reads 0x0203 = 515.
    QCOMPARE(rig.value(id), QStringLiteral("515"));
    rig.chooseType(id, 2); // at once, without a new cycle
    QCOMPARE(rig.value(id), QStringLiteral("770"));
    rig.clickByte(id, 0);
    rig.clickByte(id, 3);
    // Bytes 0 and 3 extend the range on both sides to the full four bytes.
    QCOMPARE(rig.scan.identifiers().entry(id).selection.byteCount, 4);
    rig.chooseType(id, 0);
    QCOMPARE(rig.value(id), QString::number(0x01020304));
    rig.clickByte(id, 4);
    // A fifth byte does not fit the value: the signal is sent once and the cell keeps its text.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(rig.value(id), QString::number(0x01020304));
    // A type the value does not read leaves the cell.
    rig.chooseType(id, 4);
    QCOMPARE(rig.value(id), QString::number(0x01020304));
    // Changes to signed before the new data comes, so that four bytes of 0xFF read as -1 and not
    // as 4294967295.
    rig.chooseType(id, 1);
    // The next cycle reads the selection from the new data.
    rig.scan.merge({scanRecord(id, "2", "0xFF,0xFF,0xFF,0xFF,0x05")});
    QCOMPARE(rig.value(id), QStringLiteral("-1"));
    // A cut inside: the bytes after it show unselected again.
    rig.clickByte(id, 1);
    // Byte 1 lies inside the range 0 to 3, so bytes 2 and 3 go with it and byte 0 is left. The
    // table must also reset the widgets of the dropped bytes, which received no click themselves.
    QCOMPARE(rig.scan.identifiers().entry(id).selection.byteCount, 1);
    QVERIFY(!rig.scan.byteItems(id).at(3)->isSelected());
    // The single 0xFF also reads as -1, the same text as before the cut; the byte count above is
    // what tells the two apart.
    QCOMPARE(rig.value(id), QStringLiteral("-1"));
}

void TestCanScanWidgets::tableCsvRowsAndClear()
{
    TableRig rig;
    rig.scan.merge({scanRecord("0x8", "3", "0x0A"), scanRecord("0x7E8", "2", "0x02,0x03"), scanRecord("0x100", "12", "0x01,0xA0,0xFF")});
    // Ascending by text the counts are 12, 2, 3, which puts 0x100 first. The export has to follow
    // this row order and not the order of arrival.
    rig.table.sortItems(CanScanTable::CountColumn);
    const QVector<CanScanCsv::Row> rows = rig.scan.csvRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).id, QStringLiteral("0x100"));
    QCOMPARE(rows.at(0).data, QStringLiteral("0x01,0xA0,0xFF"));
    QCOMPARE(rows.at(0).count, QStringLiteral("12"));
    QCOMPARE(rows.at(2).id, QStringLiteral("0x8"));

    // QPointer turns null when the widget is destroyed, which shows that clearing the table frees
    // the byte widgets.
    QPointer<ByteItem> item = rig.scan.byteItems(QStringLiteral("0x8")).first();
    rig.scan.clear();
    QCOMPARE(rig.table.rowCount(), 0);
    QVERIFY(rig.scan.identifiers().identifiers().isEmpty());
    // The widget may be deleted later from the event loop, so the check is repeated while events
    // are processed instead of being made once.
    QTRY_VERIFY(!item);
    // After a clear the same identifier is new again and must get a fresh row.
    rig.scan.merge({scanRecord("0x8", "4", "0x0B")});
    QCOMPARE(rig.table.rowCount(), 1);
}

void TestCanScanWidgets::logFlagsWindow()
{
    using W = SecurityFlags::Word;
    SecurityFlagsForm form;
    QCOMPARE(form.size(), QSize(713, 470));
    QCOMPARE(form.groupBox(W::Security)->title(), QStringLiteral("Охранная система:"));
    QVERIFY(litLabels(form, W::Security).isEmpty());
    // The label is found by its object name, the same name that selects its picture.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("can6_15"))->toolTip(), QStringLiteral("Webasto"));

    form.updateSflags(QStringLiteral("30000"));
    QCOMPARE(litLabels(form, W::Security), QStringList{"can6_16_3"});
    // The title repeats the received text after 0x.
    QCOMPARE(form.groupBox(W::Security)->title(), QStringLiteral("Охранная система (0x30000):"));
    form.updateSflags(QStringLiteral("50000")); // code 5: the events keep their pictures
    QCOMPARE(litLabels(form, W::Security), QStringList{"can6_16_3"});
    // The event byte is now 1, so event 3 goes off and event 1 comes on; the FF above it has no
    // effect.
    form.updateSflags(QStringLiteral("FF010000"));
    QCOMPARE(litLabels(form, W::Security), QStringList{"can6_16_1"});
    // An empty text resets the group: flags and events go off and the title loses its number.
    form.updateSflags(QString());
    QVERIFY(litLabels(form, W::Security).isEmpty());
    QCOMPARE(form.groupBox(W::Security)->title(), QStringLiteral("Охранная система:"));

    form.updatePflags(QStringLiteral("FFFFFFFF"));
    // All 32 bits are set, but four of them have no picture.
    QCOMPARE(litLabels(form, W::Alarms).size(), 28);
    form.updatePflags(QStringLiteral("1ffffffff"));
    // Nine digits do not fit the word, so every picture goes off, while the title still shows the
    // text as it was received.
    QVERIFY(litLabels(form, W::Alarms).isEmpty());
    QCOMPARE(form.groupBox(W::Alarms)->title(), QStringLiteral("Koнтроллеры аварий (0x1ffffffff):"));

    form.updateWAflags(QStringLiteral("4000000000000000"));
    QCOMPARE(litLabels(form, W::Machinery), QStringList{"can17_62"});
    form.updateWAflags(QStringLiteral("0000000000000000"));
    // A word of zeros is a value and stays in the title with all its digits, unlike the empty
    // text.
    QCOMPARE(form.groupBox(W::Machinery)->title(), QStringLiteral("Состояние сельхозтехники (0x0000000000000000):"));
    QVERIFY(litLabels(form, W::Machinery).isEmpty());
}

// Every label of the window and of the CAN base flags dialog has its two
// pictures: 111 names, 222 PNG pictures of 40 x 40.
void TestCanScanWidgets::logPictogramsAreResources()
{
    SecurityFlagsForm form;
    const QList<QLabel *> labels = form.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^can\\d+_")));
    // The pattern picks the pictogram labels by name and leaves the window's other labels out; 20
    // + 28 + 55 = 103.
    QCOMPARE(labels.size(), 103);
    for (const QLabel *label : labels) {
        for (bool on : {true, false}) {
            // The reader takes format and size from the file itself. A missing picture gives an
            // empty format, so it fails at the next line.
            QImageReader reader(picture(label->objectName(), on));
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(40, 40));
        }
        QVERIFY2(!label->toolTip().isEmpty(), qPrintable(label->objectName()));
    }
    const QStringList all = QDir(QStringLiteral(":/pict/can_log_pict")).entryList({QStringLiteral("*.png")});
    // The window accounts for 206 of these files; the other 16 are the two pictures of the eight
    // names it does not use. Adding a picture to the folder means changing this number.
    QCOMPARE(all.size(), 222);
}

// Widgets and pixmaps need a full QApplication, which this main creates before the tests run.
QTEST_MAIN(TestCanScanWidgets)
#include "tst_canscanwidgets.moc"
