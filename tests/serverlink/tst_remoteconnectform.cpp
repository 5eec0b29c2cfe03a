// The dialog that asks for the IMEI and the password of a far tracker.

#include "promptscript.h"

#include "shell/remoteconnectform.h"
#include "core/apppaths.h"
#include "core/settings.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Fills in the dialog, clicks its buttons and looks at three results: the connectToServer signal,
// the prompts shown and the settings file. That file is removed before and after each test, so its
// mere existence can show whether the dialog has saved anything. The dialog deletes itself once it
// has handed over its input or been dismissed, so the tests that click a button create it on the
// heap and follow it with a QPointer.
class TestRemoteConnectForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }
    void cleanup() { QFile::remove(AppPaths::settingsFile()); }

    void fields();
    void connectHandsOverAndRemembers_data();
    void connectHandsOverAndRemembers();
    void emptyPasswordRefused();
    void cancelAndCloseDelete_data();
    void cancelAndCloseDelete();

private:
    static QLineEdit *edit(QWidget *form, const char *name) { return form->findChild<QLineEdit *>(name); }
    static QPushButton *button(QWidget *form, const char *name) { return form->findChild<QPushButton *>(name); }
};

void TestRemoteConnectForm::fields()
{
    // Has to be stored before the form is built, as the field is expected to hold it from the
    // start.
    writeSetting("RemConf", "lastImei", "356938035643809");
    RemoteConnectForm form;
    QCOMPARE(form.size(), QSize(212, 123));
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);

    QLineEdit *imei = edit(&form, "imeiLineEdit");
    QCOMPARE(imei->text(), QStringLiteral("356938035643809"));
    imei->clear();
    // Real key strokes, so that the field's input limits apply. The text holds 17 digits; the
    // letters, the dash and the blank are dropped, and so are the last two digits, 6 and 7.
    QTest::keyClicks(imei, "12ab-34 5678901234567");
    QCOMPARE(imei->text(), QStringLiteral("123456789012345")); // digits only, at most 15

    QCOMPARE(edit(&form, "passLineEdit")->echoMode(), QLineEdit::Password);
}

void TestRemoteConnectForm::connectHandsOverAndRemembers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("written");

    QTest::newRow("new imei remembered") << "356938035643809" << "861234567890123" << true;
    QTest::newRow("shorter imei accepted") << "" << "86123" << true;
    // Nothing stored and nothing typed count as the same IMEI, so not even a settings file may
    // appear.
    QTest::newRow("same imei not rewritten") << "" << "" << false;
}

void TestRemoteConnectForm::connectHandsOverAndRemembers()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, written);
    // Skipped for an empty value, because writing it would create the very file whose absence the
    // last row checks.
    if (!stored.isEmpty())
        writeSetting("RemConf", "lastImei", stored);

    PromptScript prompts;
    QPointer<RemoteConnectForm> form = new RemoteConnectForm;
    QSignalSpy handedOver(form.data(), &RemoteConnectForm::connectToServer);
    edit(form, "imeiLineEdit")->setText(typed);
    QTest::keyClicks(edit(form, "passLineEdit"), "s3cret");
    QTest::mouseClick(button(form, "connectButton"), Qt::LeftButton);

    QCOMPARE(handedOver.count(), 1);
    QCOMPARE(handedOver.at(0).at(0).toString(), typed);
    QCOMPARE(handedOver.at(0).at(1).toString(), QStringLiteral("s3cret"));
    QVERIFY(prompts.asked.isEmpty());
    // The wait runs the event loop, which a deletion put off with deleteLater() needs.
    QTRY_VERIFY(form.isNull());
    if (written)
        QCOMPARE(readSetting("RemConf", "lastImei").toString(), typed);
    else
        QVERIFY(!QFile::exists(AppPaths::settingsFile()));
}

void TestRemoteConnectForm::emptyPasswordRefused()
{
    PromptScript prompts;
    QPointer<RemoteConnectForm> form = new RemoteConnectForm;
    QSignalSpy handedOver(form.data(), &RemoteConnectForm::connectToServer);
    edit(form, "imeiLineEdit")->setText("861234567890123");
    QTest::mouseClick(button(form, "connectButton"), Qt::LeftButton);

    QCOMPARE(handedOver.count(), 0);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).kind, Prompt::Kind::Warning);
    QCOMPARE(prompts.asked.at(0).title, QString::fromUtf8("Ошибка"));
    QCOMPARE(prompts.asked.at(0).text, QString::fromUtf8("Не указан пароль терминала"));
    // Carries out a deletion the form may have put off. Without this the pointer would still be
    // set either way and the next check would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form.isNull()); // the dialog stays open
    // The form has not deleted itself in this case, so the test has to.
    delete form;
}

void TestRemoteConnectForm::cancelAndCloseDelete_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("cancel") << "cancelButton";
    QTest::newRow("close") << "closeRemoteCfgFormButton";
}

void TestRemoteConnectForm::cancelAndCloseDelete()
{
    QFETCH(QString, buttonName);
    QPointer<RemoteConnectForm> form = new RemoteConnectForm;
    QSignalSpy handedOver(form.data(), &RemoteConnectForm::connectToServer);
    QTest::keyClicks(edit(form, "passLineEdit"), "s3cret");
    QTest::mouseClick(button(form, qPrintable(buttonName)), Qt::LeftButton);
    QTRY_VERIFY(form.isNull());
    // The typed password must go nowhere: no signal is sent and nothing is saved.
    QCOMPARE(handedOver.count(), 0);
    QVERIFY(!QFile::exists(AppPaths::settingsFile()));
}

QTEST_MAIN(TestRemoteConnectForm)
#include "tst_remoteconnectform.moc"
