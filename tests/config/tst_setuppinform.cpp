/*
 * Drives the PIN dialog with typed keys and clicks and watches its two outcomes, the setPin and
 * cancelSetPin signals, which both carry the number given to the constructor. After either outcome
 * the dialog deletes itself, so those tests create it on the heap and follow it with a QPointer
 * that turns null. A refused PIN emits nothing and leaves the dialog alive, so the test deletes
 * it.
 */
#include "config/setuppinform.h"
#include "promptscript.h"
#include "userinput.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The PIN dialog: what it hands over, what it refuses, and how it is given up.
class TestSetupPinForm : public QObject
{
    Q_OBJECT

private slots:
    void pinLength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("three digits") << "123" << false;
        QTest::newRow("four digits") << "1234" << true;
        QTest::newRow("eight digits") << "12345678" << true;
    }

    void pinLength()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        PromptScript prompts;
        QPointer<SetupPinForm> form = new SetupPinForm(nullptr, 1);
        QSignalSpy pins(form.data(), &SetupPinForm::setPin);
        QTest::keyClicks(form->pinLine(), typed);
        UserInput::click(form->findChild<QPushButton *>("setupButton"));
        QCOMPARE(pins.size(), accepted ? 1 : 0);
        QCOMPARE(prompts.asked.size(), accepted ? 0 : 1);
        if (accepted) {
            QCOMPARE(pins.first().at(0).toString(), typed);
            QCOMPARE(pins.first().at(1).value<uchar>(), uchar(1));
            // The deletion happens later, so the check runs the event loop until the pointer
            // clears.
            QTRY_VERIFY(!form); // deletes itself
        } else {
            QCOMPARE(prompts.asked.first().text, QStringLiteral("PIN должен состоять от 4 до 8 цифр"));
            delete form;
        }
    }

    void onlyEightDigitsCanBeTyped()
    {
        // It can live on the stack because nothing here accepts or cancels it, so it never deletes
        // itself.
        SetupPinForm form(nullptr, 0);
        // The letters and the space are rejected; 9 is a digit but would be the ninth, so the text
        // stops at 12345678.
        QTest::keyClicks(form.pinLine(), "12ab345678 9");
        QCOMPARE(form.pinLine()->text(), QStringLiteral("12345678"));
        QCOMPARE(form.pinLine()->echoMode(), QLineEdit::Password);
    }

    void givingUp_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "cancelButton";
        QTest::newRow("title band close") << "closeSetupPinFormButton";
    }

    void givingUp()
    {
        QFETCH(QString, button);
        QPointer<SetupPinForm> form = new SetupPinForm(nullptr, 1);
        QSignalSpy cancels(form.data(), &SetupPinForm::cancelSetPin);
        QSignalSpy pins(form.data(), &SetupPinForm::setPin);
        // The button is looked up by object name, so the data rows must match the names set in the
        // dialog.
        UserInput::click(form->findChild<QPushButton *>(button));
        QCOMPARE(cancels.size(), 1);
        QCOMPARE(cancels.first().at(0).value<uchar>(), uchar(1));
        QVERIFY(pins.isEmpty());
        QTRY_VERIFY(!form);
    }
};

QTEST_MAIN(TestSetupPinForm)
#include "tst_setuppinform.moc"
