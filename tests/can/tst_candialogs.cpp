#include "can/canbaseupdatedbox.h"
#include "can/waitcanbuslogsform.h"
#include "core/clock.h"
#include "shell/promptbox.h"
#include "userinput.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// The capture's wait dialog and the notice after a CAN base update.
class TestCanDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::setScale(1); }

    // The count is asked for while the dialog is open; Stop, Escape and a
    // close each end the capture once and take the dialog away.
    void waitDialogEnds_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Stop") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close") << 2;
    }

    void waitDialogEnds()
    {
        QFETCH(int, how);
        Clock::setScale(0.1);
        QWidget window;
        QPointer<WaitCanBusLogsForm> form = new WaitCanBusLogsForm(&window);
        QSignalSpy stopped(form.data(), &WaitCanBusLogsForm::stopCanBusLogs);
        quint64 count = 0;
        connect(form.data(), &WaitCanBusLogsForm::getCanMsgCount, form.data(), [&] { form->setCanMsgCount(++count); });
        form->show();
        QVERIFY(form->isModal());
        auto *label = form->countLabel();
        QTRY_VERIFY(count >= 2);
        QCOMPARE(label->text(), QString::number(count));

        if (how == 0)
            UserInput::click(form->stopButton());
        else if (how == 1)
            QTest::keyClick(form.data(), Qt::Key_Escape);
        else
            form->close();
        QTRY_VERIFY(form.isNull());
        QCOMPARE(stopped.count(), 1);
        const quint64 asked = count;
        QTest::qWait(50);
        QCOMPARE(count, asked); // no more polling
    }

    // In its real box: the version as text, the link asks for the CAN
    // base's change list and closes the notice.
    void updatedNotice()
    {
        QWidget window;
        QStringList wanted;
        openPromptBox(&window,
                      CanBaseUpdatedBox::request(QStringLiteral("2026.12<1>"),
                                                 [&wanted](const QString &origin) { wanted << origin; }),
                      [](Prompt::Button) {});
        QPointer<QMessageBox> box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->windowTitle(), QStringLiteral("Обновление базы CAN"));
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(!label->openExternalLinks());
        QCOMPARE(label->text(), QStringLiteral("База CAN успешно обновлена<br>Bерсия 2026.12&lt;1&gt;&nbsp;"
                                               "<A HREF='canbase'>Список изменений</A>"));
        QVERIFY(UserInput::clickLink(label, QStringLiteral("canbase")));
        QCOMPARE(wanted, QStringList{QStringLiteral("canbase")});
        QTRY_VERIFY(box.isNull());
    }
};

QTEST_MAIN(TestCanDialogs)
#include "tst_candialogs.moc"
