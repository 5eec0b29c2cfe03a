// The device selection dialog on its own: layout, the select button that
// waits for a row, a double click that chooses at once, cancel and close.
#include "shell/selectdeviceform.h"
#include "userinput.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// QtTest runs the private slots as tests; one ending in _data supplies the rows for its namesake,
// so layout() runs six times and cancelAndClose() twice. Tests that close the dialog create it
// with new and watch it through a QPointer, because it is expected to delete itself. The others
// never close it and keep it on the stack.
class TestSelectDeviceForm : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void frameAndTexts();
    void selectWaitsForARow();
    void doubleClickChoosesAtOnce();
    void cancelAndClose_data();
    void cancelAndClose();
    void rowsAppendLive();
};

namespace {

QListWidget *list(SelectDeviceForm &form)
{
    // The lookup goes by object name, so a rename in the dialog has to be followed here and in the
    // layout rows.
    return form.findChild<QListWidget *>(QStringLiteral("deviceList"));
}

QPushButton *button(SelectDeviceForm &form, const char *name)
{
    return form.findChild<QPushButton *>(QLatin1String(name));
}

void clickRow(QListWidget *view, int row, bool twice)
{
    // visualItemRect() is in viewport coordinates, which is why the clicks go to the viewport and
    // not to the list.
    const QPoint at = view->visualItemRect(view->item(row)).center();
    if (twice) {
        // A real double click begins with an ordinary click, so the dialog has to cope with both.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
}

} // namespace

void TestSelectDeviceForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Rectangles are x, y, width, height inside a form 270 wide. The buttons keep equal margins:
    // 15 on the left, and 270 - (180 + 75) = 15 on the right.
    QTest::newRow("deviceList") << "deviceList" << QRect(10, 34, 250, 276);
    QTest::newRow("selectButton") << "selectButton" << QRect(15, 320, 75, 23);
    QTest::newRow("cancelButton") << "cancelButton" << QRect(180, 320, 75, 23);
    QTest::newRow("selectDeviceTitleWidget") << "selectDeviceTitleWidget" << QRect(0, 0, 270, 24);
    QTest::newRow("closeSelectDeviceFormButton") << "closeSelectDeviceFormButton" << QRect(247, 1, 22, 22);
    QTest::newRow("selectDeviceFormTitleLabel") << "selectDeviceFormTitleLabel" << QRect(1, 1, 240, 22);
}

void TestSelectDeviceForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The form is never shown, so the geometry must already stand after construction.
    SelectDeviceForm form(nullptr, {});
    QWidget *child = form.findChild<QWidget *>(name);
    // A failed QVERIFY leaves the slot, so a missing child is reported and not dereferenced.
    QVERIFY(child);
    QCOMPARE(child->geometry(), geometry);
}

void TestSelectDeviceForm::frameAndTexts()
{
    SelectDeviceForm form(nullptr, {QStringLiteral("ttyACM0, S\\N: 1"), QStringLiteral("ttyACM1, S\\N: 2")});
    // Equal minimum and maximum sizes pin the dialog to one size.
    QCOMPARE(form.minimumSize(), QSize(270, 357));
    QCOMPARE(form.maximumSize(), QSize(270, 357));
    QVERIFY(form.isModal());
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(form.font().family(), QStringLiteral("PT Sans"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Выбор терминала"));
    // The label's text has four leading spaces that the window title lacks.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("selectDeviceFormTitleLabel"))->text(),
             QStringLiteral("    Выбор терминала"));
    QCOMPARE(button(form, "selectButton")->text(), QStringLiteral("Выбрать"));
    QCOMPARE(button(form, "cancelButton")->text(), QStringLiteral("Отмена"));
    QVERIFY(!button(form, "closeSelectDeviceFormButton")->icon().isNull());
    QCOMPARE(list(form)->count(), 2);
    QCOMPARE(list(form)->item(1)->text(), QStringLiteral("ttyACM1, S\\N: 2"));
}

void TestSelectDeviceForm::selectWaitsForARow()
{
    auto *form = new SelectDeviceForm(nullptr, {QStringLiteral("a"), QStringLiteral("b")});
    QPointer<SelectDeviceForm> alive(form);
    form->show();
    QSignalSpy chosen(form, &SelectDeviceForm::selectDeviceIndex);

    // No row is current at the start, so the button must be disabled.
    QVERIFY(!button(*form, "selectButton")->isEnabled());
    // Clicked all the same: no row means no choice.
    UserInput::click(button(*form, "selectButton"));
    QVERIFY(chosen.isEmpty());

    // Row 1 is used because a failed toInt() gives 0, which would pass for row 0.
    clickRow(list(*form), 1, false);
    QVERIFY(button(*form, "selectButton")->isEnabled());
    // A single click only enables the button; the choice is not announced yet.
    QVERIFY(chosen.isEmpty());
    QTest::mouseClick(button(*form, "selectButton"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    // The wait runs the event loop, which a deferred deletion needs.
    QTRY_VERIFY(!alive);
}

void TestSelectDeviceForm::doubleClickChoosesAtOnce()
{
    auto *form = new SelectDeviceForm(nullptr, {QStringLiteral("a"), QStringLiteral("b")});
    QPointer<SelectDeviceForm> alive(form);
    form->show();
    QSignalSpy chosen(form, &SelectDeviceForm::selectDeviceIndex);
    clickRow(list(*form), 0, true);
    // Exactly one signal: the plain click that opens the double click must not announce a choice
    // as well.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 0);
    QTRY_VERIFY(!alive);
}

void TestSelectDeviceForm::cancelAndClose_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("cancel") << "cancelButton";
    QTest::newRow("close") << "closeSelectDeviceFormButton";
}

void TestSelectDeviceForm::cancelAndClose()
{
    QFETCH(QString, buttonName);
    auto *form = new SelectDeviceForm(nullptr, {QStringLiteral("a")});
    QPointer<SelectDeviceForm> alive(form);
    form->show();
    QSignalSpy chosen(form, &SelectDeviceForm::selectDeviceIndex);
    QSignalSpy canceled(form, &SelectDeviceForm::selectionCanceled);
    // With a row selected, the empty `chosen` below shows that leaving drops a real selection.
    clickRow(list(*form), 0, false);
    QTest::mouseClick(button(*form, buttonName.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(chosen.isEmpty());
    QTRY_VERIFY(!alive);
}

void TestSelectDeviceForm::rowsAppendLive()
{
    SelectDeviceForm form(nullptr, {});
    // Rows added after construction must land at the end, so "second" is item 1.
    form.appendDevice(QStringLiteral("first"));
    form.appendDevice(QStringLiteral("second"));
    QCOMPARE(list(form)->count(), 2);
    QCOMPARE(list(form)->item(1)->text(), QStringLiteral("second"));
}

// Supplies main() with an application object; the moc include below is needed because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(TestSelectDeviceForm)
#include "tst_selectdeviceform.moc"
