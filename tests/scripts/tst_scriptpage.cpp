// The on-board scripts page without the link: its state display rules, the
// upload rules, and the script list dialog.
#include "scripts/scriptpagerules.h"
#include "scripts/selectscriptform.h"
#include "userinput.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Rules = ScriptPageRules;

// Checks the page's pure rules with plain strings, then drives the real dialog through simulated
// clicks. The rule tests call static functions of Rules, so they need no widget. The dialog tests
// follow one cycle: a list is set, a click emits a signal and locks the list, and a new or
// restored list unlocks it.
class TestScriptPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // renaming one without the other breaks the pair.
    void stateView_data();
    void stateView();
    void uploadKind_data();
    void uploadKind();
    void listAndArguments();
    void dialogChoosesAddsAndDeletes();
    void dialogComesBackAfterARefusal();
};

void TestScriptPage::stateView_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("lookedUp");
    QTest::newRow("running") << "0" << true << "Нет" << false;
    QTest::newRow("stopped") << "1" << false << "Нет" << false;
    // A negative number counts as stopped without error: "-4" gives "Нет" and no lookup, unlike
    // the positive codes below.
    QTest::newRow("negative") << "-4" << false << "Нет" << false;
    QTest::newRow("catalogue text") << "3" << false << "Переполнение стека" << true;
    QTest::newRow("no catalogue text") << "99" << false << "Неизвестная ошибка" << true;
    QTest::newRow("garbled") << "busy" << false << "Неизвестная ошибка" << false;
    QTest::newRow("empty") << "" << false << "Неизвестная ошибка" << false;
}

void TestScriptPage::stateView()
{
    QFETCH(QString, state);
    QFETCH(bool, running);
    QFETCH(QString, error);
    QFETCH(bool, lookedUp);
    QStringList asked;
    // Records each code asked for and knows a text only for "3". The empty answer for "99" must
    // make the rule fall back to its general error text.
    const Rules::StateView view = Rules::stateView(state, [&asked](const QString &code) {
        asked << code;
        return code == "3" ? QString("Переполнение стека") : QString();
    });
    QCOMPARE(view.running, running);
    QCOMPARE(view.errorText, error);
    QCOMPARE(view.stateText, QString(running ? "Выполняется" : "Остановлен"));
    QCOMPARE(view.buttonText, QString(running ? "Остановить" : "Запустить"));
    QCOMPARE(view.clearValues, !running);
    // Only real error codes reach the catalogue.
    QCOMPARE(asked, lookedUp ? QStringList{state} : QStringList{});
}

void TestScriptPage::uploadKind_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    // Kinds are judged against the names track.amx and run.amx. The limit is 8 characters before
    // the extension: abcdefgh passes, toolong12 has 9 and is refused.
    QTest::newRow("new") << "/pc/alarm.amx" << int(Rules::Upload::New);
    QTest::newRow("listed in another case") << "/pc/TRACK.AMX" << int(Rules::Upload::Overwrite);
    QTest::newRow("8 characters") << "/pc/abcdefgh.amx" << int(Rules::Upload::New);
    QTest::newRow("9 characters") << "/pc/toolong12.amx" << int(Rules::Upload::NameTooLong);
    // Only the part after the last slash counts, so the dot in "v1.2" must not cut the name short;
    // run.amx is found in the list.
    QTest::newRow("folder with a dot") << "/pc/v1.2/run.amx" << int(Rules::Upload::Overwrite);
}

void TestScriptPage::uploadKind()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QCOMPARE(int(Rules::uploadKind(path, {"track.amx", "run.amx"})), kind);
}

void TestScriptPage::listAndArguments()
{
    // A name is kept if it contains ".amx" in either case, not only at its end: "d.amx.bak" stays,
    // while "amx" without the dot is dropped. Order and spelling are preserved.
    QCOMPARE(Rules::scriptNames({"a.amx", "b.txt", "C.AMX", "", "amx", "d.amx.bak"}),
             QStringList({"a.amx", "C.AMX", "d.amx.bak"}));
    QCOMPARE(Rules::trackerName("/home/u/x y/run.amx"), QString("run.amx"));
    // The flag decides whether the arguments are used: with false the same "1,2" gives an empty
    // string.
    QCOMPARE(Rules::runArguments("1,2", true), QString("1,2"));
    QCOMPARE(Rules::runArguments("1,2", false), QString());
}

void TestScriptPage::dialogChoosesAddsAndDeletes()
{
    // Created on the heap because the dialog deletes itself after a choice; the QPointer turns
    // null when that happens.
    auto *dialog = new SelectScriptForm;
    QPointer<SelectScriptForm> alive(dialog);
    auto *list = dialog->findChild<QListWidget *>("scriptList");
    auto *select = dialog->findChild<QPushButton *>("selectButton");
    auto *remove = dialog->findChild<QPushButton *>("delScriptButton");
    QVERIFY(!list->isEnabled() && !select->isEnabled() && !remove->isEnabled());

    dialog->setScriptList({"a.amx", "b.amx"});
    QVERIFY(list->isEnabled());
    QCOMPARE(list->count(), 2);
    QSignalSpy added(dialog, &SelectScriptForm::addScript);
    UserInput::click(dialog->findChild<QPushButton *>("addScriptButton"));
    // The signal carries the names shown. value(0) gives an empty default if nothing was emitted,
    // so a missing signal fails the comparison instead of reading out of range.
    QCOMPARE(added.value(0).value(0).toStringList(), QStringList({"a.amx", "b.amx"}));
    QVERIFY(!list->isEnabled());

    // The list stays locked after a request until names are set again, so each further step starts
    // with this call.
    dialog->setScriptList({"a.amx", "b.amx"});
    QVERIFY(UserInput::clickItem(list, list->model()->index(1, 0)));
    QVERIFY(select->isEnabled() && remove->isEnabled());
    QSignalSpy removed(dialog, &SelectScriptForm::removeScript);
    UserInput::click(remove);
    QCOMPARE(removed.value(0).value(0).toString(), QString("b.amx"));
    QVERIFY(!list->isEnabled());

    dialog->setScriptList({"a.amx", "b.amx"});
    QVERIFY(UserInput::clickItem(list, list->model()->index(0, 0)));
    QSignalSpy chosen(dialog, &SelectScriptForm::updateScriptName);
    UserInput::click(select);
    QCOMPARE(chosen.value(0).value(0).toString(), QString("a.amx"));
    // Deletion may wait for the event loop, so the check is retried while events run. The child
    // pointers taken above are dangling from here on.
    QTRY_VERIFY(alive.isNull());
}

void TestScriptPage::dialogComesBackAfterARefusal()
{
    SelectScriptForm dialog;
    // This dialog lives on the stack, so deleting itself on close would free memory it does not
    // own.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setScriptList({"a.amx"});
    auto *list = dialog.findChild<QListWidget *>("scriptList");
    UserInput::click(dialog.findChild<QPushButton *>("addScriptButton"));
    QVERIFY(!list->isEnabled());
    // After a refusal no new names come: the list is unlocked with the entries it already had.
    dialog.restoreList();
    QVERIFY(list->isEnabled());
    QCOMPARE(list->item(0)->text(), QString("a.amx"));
    // Nothing chosen: select does nothing.
    QSignalSpy chosen(&dialog, &SelectScriptForm::updateScriptName);
    UserInput::click(dialog.findChild<QPushButton *>("selectButton"));
    QCOMPARE(chosen.count(), 0);
}

// Widgets need a QApplication, which this macro creates when the test is built with Qt Widgets;
// the guiless variant would not do.
QTEST_MAIN(TestScriptPage)
#include "tst_scriptpage.moc"
