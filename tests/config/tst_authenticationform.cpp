/*
 * Drives the password dialog as a user would, with keys and clicks, and checks what it answers.
 * The Opened helper shows a dialog in one mode and counts its signals, so a test sees both the
 * answer that came and the ones that did not. The tracker password mode answers through one pair
 * of signals, the developer code mode through the other. The last test goes through
 * PasswordPrompt::ask instead, where a callback takes the reply whether a dialog, a script or an
 * environment variable decides it.
 */
#include "config/authenticationform.h"
#include "config/passwordprompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestAuthenticationForm : public QObject
{
    Q_OBJECT

    // The dialog of `mode`, shown, with spies on its four signals.
    struct Opened
    {
        // Does not own the dialog: it turns null once the dialog is deleted, which is what
        // goneAfterEvents() looks at.
        QPointer<AuthenticationForm> form;
        // Must stay below form: members are initialised in the order of their declaration, and the
        // spies connect to the dialog.
        QSignalSpy passUpdated, canceled, fsOk, fsCanceled;

        explicit Opened(int mode)
            : form(new AuthenticationForm(nullptr, mode)),
              passUpdated(form, &AuthenticationForm::passUpdated),
              canceled(form, &AuthenticationForm::authenticationCanceled),
              fsOk(form, &AuthenticationForm::fsLoginOk),
              fsCanceled(form, &AuthenticationForm::fsLoginCanceled)
        {
            form->show();
        }

        QLineEdit *line() const { return form->findChild<QLineEdit *>("passLine"); }
        QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(name); }
        // One count per signal in the order password, cancel, code, code cancel: "1000" is a
        // single password and nothing else, "0001" a single cancel of the code mode.
        QString answers() const
        {
            return QStringLiteral("%1%2%3%4").arg(passUpdated.count()).arg(canceled.count()).arg(fsOk.count())
                .arg(fsCanceled.count());
        }
        bool goneAfterEvents() const
        {
            // A deleteLater() takes effect only in an event loop, and none runs here, so the
            // pending deletions are carried out by hand.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return form.isNull();
        }
    };

private slots:
    void promptTextByMode()
    {
        Opened password(AuthenticationForm::TrackerPassword);
        QCOMPARE(password.form->findChild<QLabel *>("auth_title_lbl")->text(), QStringLiteral("Введите пароль"));
        QCOMPARE(password.line()->echoMode(), QLineEdit::Password);
        QCOMPARE(password.form->size(), QSize(212, 130));
        Opened code(AuthenticationForm::DeveloperCode);
        QCOMPARE(code.form->findChild<QLabel *>("auth_title_lbl")->text(),
                 QStringLiteral("Введите код разработчика"));
        // These two dialogs are never answered and Opened has no destructor to free them, so the
        // test deletes them itself.
        delete password.form;
        delete code.form;
    }

    void okOnlyWithText()
    {
        Opened opened(AuthenticationForm::TrackerPassword);
        QPushButton *ok = opened.button("okButton");
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(opened.line(), "12");
        QVERIFY(ok->isEnabled());
        // Two presses for the two characters of "12": the button must be disabled again once the
        // line is empty, not only at the start.
        QTest::keyClick(opened.line(), Qt::Key_Backspace);
        QTest::keyClick(opened.line(), Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(opened.line(), "1234");
        QTest::mouseClick(ok, Qt::LeftButton);
        // value(0) gives an empty list when no signal came, so a missing answer fails the
        // comparison instead of reading out of range.
        QCOMPARE(opened.passUpdated.value(0).value(0).toString(), QStringLiteral("1234"));
        QCOMPARE(opened.answers(), QStringLiteral("1000"));
        QVERIFY(opened.goneAfterEvents());
    }

    // Every way out without a password answers once, with the mode's cancel.
    void waysOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answers");

        for (const char *way : {"cancel", "close", "escape", "window closed"}) {
            QTest::addRow("password, %s", way) << int(AuthenticationForm::TrackerPassword) << way << "0100";
            QTest::addRow("code, %s", way) << int(AuthenticationForm::DeveloperCode) << way << "0001";
        }
        // dismiss() is the one way out that emits none of the four signals, yet the dialog must
        // still be deleted.
        QTest::newRow("dismissed") << int(AuthenticationForm::TrackerPassword) << "dismiss" << "0000";
    }

    void waysOut()
    {
        QFETCH(int, mode);
        QFETCH(QString, way);
        QFETCH(QString, answers);

        Opened opened(mode);
        // With text in the line, a way out that passed it on as a password would show up in the
        // first or third digit.
        QTest::keyClicks(opened.line(), "9");
        if (way == QLatin1String("cancel"))
            QTest::mouseClick(opened.button("cancelButton"), Qt::LeftButton);
        else if (way == QLatin1String("close"))
            QTest::mouseClick(opened.button("closeAuthFormButton"), Qt::LeftButton);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(opened.line(), Qt::Key_Escape);
        else if (way == QLatin1String("window closed"))
            opened.form->close();
        else
            opened.form->dismiss();
        QCOMPARE(opened.answers(), answers);
        QVERIFY(opened.goneAfterEvents());
    }

    void developerCodeOk()
    {
        Opened opened(AuthenticationForm::DeveloperCode);
        QTest::keyClicks(opened.line(), "77");
        QTest::keyClick(opened.line(), Qt::Key_Return);
        QCOMPARE(opened.fsOk.value(0).value(0).toString(), QStringLiteral("77"));
        QCOMPARE(opened.answers(), QStringLiteral("0010"));
    }

    // The prompt: the dialog, a script, or the answer on standard output.
    void promptReplies()
    {
        std::optional<QString> reply;
        int replies = 0;
        const auto keep = [&](const std::optional<QString> &text) {
            reply = text;
            ++replies;
        };

        // ask() does not wait for the user: it returns the visible dialog, and the reply comes
        // later through the callback.
        QPointer<AuthenticationForm> form = PasswordPrompt::ask(nullptr, AuthenticationForm::TrackerPassword, keep);
        QVERIFY(form && form->isVisible());
        QTest::keyClicks(form->findChild<QLineEdit *>("passLine"), "1234");
        QTest::keyClick(form->findChild<QLineEdit *>("passLine"), Qt::Key_Return);
        QCOMPARE(replies, 1);
        QCOMPARE(reply, std::optional<QString>(QStringLiteral("1234")));

        // An answerer takes the place of the dialog: ask() returns null and the reply is already
        // there when it returns. No value stands for a cancel.
        PasswordPrompt::setAnswerer([](int mode, const PasswordPrompt::Reply &answer) {
            answer(mode == AuthenticationForm::DeveloperCode ? std::optional<QString>("77") : std::nullopt);
        });
        QVERIFY(!PasswordPrompt::ask(nullptr, AuthenticationForm::DeveloperCode, keep));
        QCOMPARE(reply, std::optional<QString>(QStringLiteral("77")));
        // Without this the script would stay set for the next call.
        PasswordPrompt::setAnswerer({});

        qputenv("ORVIK7XX_AUTO_ANSWER", "1");
        QVERIFY(!PasswordPrompt::ask(nullptr, AuthenticationForm::TrackerPassword, keep));
        qunsetenv("ORVIK7XX_AUTO_ANSWER");
        // Waits, as this reply may come from the event loop after ask() has returned. It is the
        // third after the dialog's and the script's, and carries no password.
        QTRY_COMPARE(replies, 3);
        QCOMPARE(reply, std::nullopt);
    }
};

QTEST_MAIN(TestAuthenticationForm)
#include "tst_authenticationform.moc"
