// The change list window.

#include "online/viewchangelogform.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

// Fills the change list window with given bytes and compares what it displays, then closes it
// through each of two buttons found by object name. Every function ending in _data supplies the
// rows for the test of the same name, which runs once per row with a new window.
class TestChangelogView : public QObject
{
    Q_OBJECT

private slots:
    void showsPlainText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QByteArray() << "Ой что-то пошло не так(";
        // Tags and entities must come out character for character, so the bytes may not be read as
        // HTML.
        QTest::newRow("markup stays literal") << QByteArray("<b>x</b> <a href='y'>z</a>")
                                              << "<b>x</b> <a href='y'>z</a>";
        QTest::newRow("Cyrillic UTF-8") << QString("3.9.6: исправлены ошибки").toUtf8()
                                        << "3.9.6: исправлены ошибки";
    }

    void showsPlainText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        ViewChangelogForm form;
        form.setChangelog(text);
        QCOMPARE(form.shownText(), shown);
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.size(), QSize(900, 669));
    }

    void eachCloseButtonDeletesTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("bottom") << "closePushButton";
        QTest::newRow("title band") << "closeViewChangelogFormButton";
    }

    void eachCloseButtonDeletesTheWindow()
    {
        QFETCH(QString, button);
        // QPointer turns null once its object is destroyed, which lets the test watch a window
        // that deletes itself.
        QPointer<ViewChangelogForm> form = new ViewChangelogForm;
        form->show();
        QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);
        QTRY_VERIFY(form.isNull());
    }
};

QTEST_MAIN(TestChangelogView)
#include "tst_changelogview.moc"
