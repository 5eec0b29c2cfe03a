/*
 * Drives the date search dialog through its child widgets, found by object name, so those names
 * are part of what the tests fix. One test checks size, texts and the date that goes in and comes
 * back; the other clicks each button on a fresh dialog and checks both the search signal and that
 * the dialog goes away.
 */
#include "history/historyrecdateform.h"

#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestHistoryDateDialog : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void buttons_data();
    void buttons();
};

void TestHistoryDateDialog::layout()
{
    HistoryRecDateForm form;
    QCOMPARE(form.size(), QSize(170, 108));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.findChild<QDateEdit *>("dateEdit")->geometry(), QRect(20, 35, 130, 25));
    QCOMPARE(form.findChild<QPushButton *>("searchPushButton")->text(), QStringLiteral("Поиск"));
    QCOMPARE(form.findChild<QPushButton *>("cancelPushButton")->geometry(), QRect(99, 75, 61, 23));
    QCOMPARE(form.findChild<QLabel *>("historyRecDateFormTitleLabel")->text(), QStringLiteral("    Поиск по дате"));
    QCOMPARE(form.findChild<QPushButton *>("closeHistoryRecDateFormButton")->geometry(), QRect(148, 1, 22, 22));
    form.setDate(QDate(2026, 3, 5));
    QCOMPARE(form.date(), QDate(2026, 3, 5));
}

void TestHistoryDateDialog::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("searches");
    QTest::newRow("search") << "searchPushButton" << true;
    QTest::newRow("cancel") << "cancelPushButton" << false;
    QTest::newRow("close button of the title") << "closeHistoryRecDateFormButton" << false;
}

void TestHistoryDateDialog::buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, searches);
    // The test never deletes the form: the QPointer turns null only when the form is destroyed,
    // which is how the last check sees it go.
    QPointer<HistoryRecDateForm> form = new HistoryRecDateForm;
    form->setDate(QDate(2026, 1, 7));
    QSignalSpy search(form.data(), &HistoryRecDateForm::searchRecord);
    form->open();
    QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(search.count(), searches ? 1 : 0);
    // The spy's list is empty for the other two buttons, so its first emission may be read only
    // here.
    if (searches)
        QCOMPARE(search.at(0).at(0).toDate(), QDate(2026, 1, 7));
    QVERIFY(QTest::qWaitFor([&] { return form.isNull(); })); // gone once closed
}

QTEST_MAIN(TestHistoryDateDialog)
#include "tst_historydatedialog.moc"
