/*
 * Plays the user in front of the file dialogs: clicks, drags and keys go to real widgets, and the
 * tests check the emitted signals, shown text, geometry and lifetime. Widgets are looked up by
 * object name through child(), and list clicks are aimed with rowCentre(). Except in the drag
 * test, a dialog is held in a QPointer, which turns null once the dialog is destroyed. A test
 * therefore calls settle() first and then reads the pointer to learn whether the dialog closed for
 * good or stayed.
 */
#include "files/filedialogform.h"
#include "files/selectfileform.h"
#include "files/snapshotviewer.h"
#include "files/viewfileform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches all descendants, not just direct children. The result is null unless both the object
// name and the class match, so a widget renamed in a dialog has to be renamed in these tests too.
template<class Widget>
Widget *child(QObject *parent, const char *name)
{
    return parent->findChild<Widget *>(QLatin1String(name));
}

// The rectangle is in viewport coordinates, so the point belongs in a click on list->viewport(),
// not on the list itself. The row must exist.
QPoint rowCentre(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Lets deleteLater() happen.
void settle()
{
    // Outside a running event loop processEvents() leaves DeferredDelete events queued, so they
    // are sent by type here; the null receiver means every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// The dialogs of the tracker files features, driven as a user does.
class TestFilesDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these private slots itself. A slot with the suffix _data fills a table first,
    // and the test of the same name then runs once per row.
    void selectionNeedsARow();
    void doubleClickChooses();
    void deleteKeepsTheDialogOpen();
    void cancelAndCloseCancelOnce_data();
    void cancelAndCloseCancelOnce();
    void dragMovesTheDialog();
    void offerReadsOneOrAsks();

    void nameDialogOk();
    void nameDialogReturnAcceptsOnce();
    void nameDialogCancelReportsNothing_data();
    void nameDialogCancelReportsNothing();

    void viewerShowsAndDeletesTheCopy_data();
    void viewerShowsAndDeletesTheCopy();

    void snapshotViewerFitsThePicture();
};

// The Select button stays disabled until a row is clicked. Row 1 is chosen from two names and the
// list is then cut to one, so that row no longer exists; the click must report no name and must
// leave the dialog open.
void TestFilesDialogs::selectionNeedsARow()
{
    QPointer<SelectFileForm> form = new SelectFileForm({"a.ddd", "b.ddd"});
    form->show();
    auto *list = child<QListWidget>(form, "fileList");
    auto *select = child<QPushButton>(form, "selectButton");
    QSignalSpy names(form.data(), &SelectFileForm::selectFileName);
    QVERIFY(!select->isEnabled());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    QVERIFY(select->isEnabled());
    // The list shrank under the remembered row: nothing to choose.
    form->updateFileList({"a.ddd"});
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(names.count(), 0);
    settle();
    QVERIFY(form);
    // Nothing closed this dialog, so the test has to delete it.
    delete form;
}

// Both signals write into one list because two separate spies would count them but not show which
// came first.
void TestFilesDialogs::doubleClickChooses()
{
    QPointer<SelectFileForm> form = new SelectFileForm({"a.jpg", "b.jpg"});
    form->show();
    auto *list = child<QListWidget>(form, "fileList");
    QStringList order;
    connect(form.data(), &SelectFileForm::selectFileIndex, this, [&](int row) { order << QString::number(row); });
    connect(form.data(), &SelectFileForm::selectFileName, this, [&](const QString &name) { order << name; });

    // A double click is a press and release, then a second press that doubles it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    // Drops whatever the single click reported, so the comparison sees the double click alone.
    order.clear();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    QCOMPARE(order, (QStringList{"1", "b.jpg"})); // the row first, then the name
    settle();
    QVERIFY(!form);
}

// Delete only reports the chosen name through removeFile. The dialog stays visible, which lets its
// owner pass in the shortened list afterwards, as offerReadsOneOrAsks() does.
void TestFilesDialogs::deleteKeepsTheDialogOpen()
{
    QPointer<SelectFileForm> form = new SelectFileForm({"a.ddd", "b.ddd"});
    form->show();
    auto *list = child<QListWidget>(form, "fileList");
    auto *remove = child<QPushButton>(form, "delFileButton");
    QSignalSpy removed(form.data(), &SelectFileForm::removeFile);

    QTest::mouseClick(remove, Qt::LeftButton); // nothing chosen yet
    QCOMPARE(removed.count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).toString(), QStringLiteral("a.ddd"));
    settle();
    QVERIFY(form && form->isVisible());
    delete form;
}

void TestFilesDialogs::cancelAndCloseCancelOnce_data()
{
    // The column holds the button's object name, which the test hands to child().
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "cancelButton";
    QTest::newRow("title bar close") << "closeSelectFileFormButton";
}

void TestFilesDialogs::cancelAndCloseCancelOnce()
{
    QFETCH(QString, button);
    QPointer<SelectFileForm> form = new SelectFileForm({});
    form->show();
    QSignalSpy cancelled(form.data(), &SelectFileForm::selectionCanceled);
    // The temporary behind qPrintable() lives until the end of this statement, long enough for the
    // lookup.
    QTest::mouseClick(child<QPushButton>(form, qPrintable(button)), Qt::LeftButton);
    // Exactly one: a click that both cancels and closes must not report the cancellation twice.
    QCOMPARE(cancelled.count(), 1);
    settle();
    QVERIFY(!form);
}

// Press at (100, 10) and move to (130, 50): the pointer travels (30, 40) inside the form, and the
// form must travel just as far.
void TestFilesDialogs::dragMovesTheDialog()
{
    SelectFileForm form({});
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Read after the window is exposed, because the window system may place it elsewhere than the
    // requested (100, 100).
    const QPoint start = form.pos();
    QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(100, 10));
    // A move event has no button of its own, hence NoButton; the LeftButton after it says that the
    // button is still held, which makes this a drag.
    QMouseEvent move(QEvent::MouseMove, QPoint(130, 50), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&form, &move);
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(130, 50));
    QCOMPARE(form.pos(), start + QPoint(30, 40));
    QCOMPARE(form.size(), QSize(270, 357));
}

// What offer() does depends on the number of names and on whether a chooser is already open. It
// sets the chooser pointer passed to it, so the same variable goes into each call and turns null
// when the dialog is gone.
void TestFilesDialogs::offerReadsOneOrAsks()
{
    QObject context;
    QPointer<SelectFileForm> chooser;
    // The handlers write here by reference, so this list has to outlive any chooser that can still
    // call them.
    QStringList calls;
    const SelectFileForm::Handlers handlers{[&](const QString &name) { calls << "read " + name; },
                                            [&](const QString &name) { calls << "remove " + name; },
                                            [&] { calls << "cancelled"; }};

    // One name: read at once, no chooser.
    SelectFileForm::offer(chooser, {"p1.jpg"}, nullptr, &context, handlers);
    QCOMPARE(calls, QStringList{"read p1.jpg"});
    QVERIFY(!chooser);

    // None: an empty chooser, which can only be cancelled.
    calls.clear();
    SelectFileForm::offer(chooser, {}, nullptr, &context, handlers);
    QVERIFY(chooser && chooser->isVisible());
    QTest::mouseClick(child<QPushButton>(chooser, "cancelButton"), Qt::LeftButton);
    settle();
    QVERIFY(!chooser);
    QCOMPARE(calls, QStringList{"cancelled"});

    // Several: a chooser; a removal refreshes it in place; a choice is read.
    calls.clear();
    SelectFileForm::offer(chooser, {"a.ddd", "b.ddd"}, nullptr, &context, handlers);
    auto *list = child<QListWidget>(chooser, "fileList");
    chooser->show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::mouseClick(child<QPushButton>(chooser, "delFileButton"), Qt::LeftButton);
    SelectFileForm *same = chooser;
    // A single name again, but this time a chooser is open: it is refreshed in place and the name
    // is not read at once, as the final list of calls confirms.
    SelectFileForm::offer(chooser, {"b.ddd"}, nullptr, &context, handlers); // the list after the removal
    QCOMPARE(chooser.data(), same);
    QCOMPARE(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::mouseClick(child<QPushButton>(chooser, "selectButton"), Qt::LeftButton);
    settle();
    QVERIFY(!chooser);
    QCOMPARE(calls, (QStringList{"remove a.ddd", "read b.ddd"}));
}

// The dialog starts with the name "a.txt", and OK is enabled only while the text differs from it.
// The number 3 given to the constructor comes back unchanged as the last signal argument, after
// the old and the new name.
void TestFilesDialogs::nameDialogOk()
{
    QPointer<FileDialogForm> form = new FileDialogForm(nullptr, "Переименовать", "prompt", "a.txt", 3);
    form->show();
    auto *edit = child<QLineEdit>(form, "lineEdit");
    auto *ok = child<QPushButton>(form, "okPushButton");
    QSignalSpy changed(form.data(), &FileDialogForm::fNameChanged);
    QCOMPARE(edit->text(), QStringLiteral("a.txt"));
    QVERIFY(!ok->isEnabled());

    // With everything selected, the first typed key replaces the old text instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, "b.txt");
    QVERIFY(ok->isEnabled());
    edit->selectAll();
    QTest::keyClicks(edit, "a.txt"); // back to the name it had
    QVERIFY(!ok->isEnabled());
    edit->selectAll();
    QTest::keyClicks(edit, "b.txt");
    QTest::mouseClick(ok, Qt::LeftButton);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QList<QVariant>{"a.txt", "b.txt", 3}));
    settle();
    QVERIFY(!form);
}

// The starting name is empty, so deleting the "x" brings back the initial text and disables OK.
// Return does not depend on that button and still accepts.
void TestFilesDialogs::nameDialogReturnAcceptsOnce()
{
    QPointer<FileDialogForm> form = new FileDialogForm(nullptr, "Новый каталог", "prompt", QString(), 1);
    form->show();
    auto *edit = child<QLineEdit>(form, "lineEdit");
    QSignalSpy changed(form.data(), &FileDialogForm::fNameChanged);
    QTest::keyClicks(edit, "x");
    QVERIFY(child<QPushButton>(form, "okPushButton")->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!child<QPushButton>(form, "okPushButton")->isEnabled());

    // Return takes what is typed, even nothing, and only once.
    QTest::keyClick(edit, Qt::Key_Return);
    // The form still exists here, since its deletion waits for settle(). The second Return
    // therefore reaches it and must not emit again.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QList<QVariant>{"", "", 1}));
    settle();
    QVERIFY(!form);
}

void TestFilesDialogs::nameDialogCancelReportsNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape") << true;
}

// An "x" is typed first so that there is a changed name which could be reported by mistake.
void TestFilesDialogs::nameDialogCancelReportsNothing()
{
    QFETCH(bool, escape);
    QPointer<FileDialogForm> form = new FileDialogForm(nullptr, "Новый файл", "prompt", QString(), 2);
    form->show();
    QSignalSpy changed(form.data(), &FileDialogForm::fNameChanged);
    QTest::keyClicks(child<QLineEdit>(form, "lineEdit"), "x");
    if (escape)
        QTest::keyClick(child<QLineEdit>(form, "lineEdit"), Qt::Key_Escape);
    else
        QTest::mouseClick(child<QPushButton>(form, "cancelPushButton"), Qt::LeftButton);
    settle();
    // Counted after settle(), so a signal sent while the form is being destroyed would show up
    // too.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!form);
}

void TestFilesDialogs::viewerShowsAndDeletesTheCopy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");

    // The zero byte appears as a blank and e9 as its Latin-1 letter. In the hex view a blank
    // follows each byte, the last one included.
    QTest::newRow("bytes") << QByteArray::fromHex("410042e9") << true << QStringLiteral("A Bé") << "41 00 42 e9 ";
    QTest::newRow("empty file") << QByteArray() << true << QString() << QString();
    QTest::newRow("missing copy") << QByteArray() << false << QString() << QString();
}

// The viewer is visible as soon as it is built. It gets the path first, and process() then fills
// both views and removes the file. A missing file gives the same empty views as an empty one.
void TestFilesDialogs::viewerShowsAndDeletesTheCopy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(QString, text);
    QFETCH(QString, hex);

    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("log.txt"));
    if (exists) {
        // The inner scope closes the file, so its bytes are on disk before the viewer reads them.
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QPointer<ViewFileForm> form = new ViewFileForm;
    QVERIFY(form->isVisible());
    form->setFileName(copy);
    form->process();
    QCOMPARE(child<QPlainTextEdit>(form, "asciiView")->toPlainText(), text);
    QCOMPARE(child<QPlainTextEdit>(form, "hexView")->toPlainText(), hex);
    // Checked before the viewer is closed: the copy goes during process(), not with the window.
    QVERIFY(!QFile::exists(copy));

    QTest::mouseClick(child<QPushButton>(form, "closeButton"), Qt::LeftButton);
    settle();
    QVERIFY(!form);
}

void TestFilesDialogs::snapshotViewerFitsThePicture()
{
    QPointer<SnapshotViewer> viewer = new SnapshotViewer;
    QPixmap picture(640, 480);
    picture.fill(Qt::darkCyan);
    viewer->setSnapshot(picture);
    viewer->show();
    // The picture's 640 x 480 plus 21 in width and 71 in height gives 661 x 551.
    QCOMPARE(viewer->size(), QSize(661, 551));
    QCOMPARE(child<QPushButton>(viewer, "savePushButton")->pos(), QPoint(475, 520));
    QCOMPARE(child<QPushButton>(viewer, "closePushButton")->pos(), QPoint(570, 520));
    QCOMPARE(child<QLabel>(viewer, "snapshotLabel")->size(), QSize(640, 480));

    QSignalSpy save(viewer.data(), &SnapshotViewer::saveSnapshotOnPc);
    QTest::mouseClick(child<QPushButton>(viewer, "savePushButton"), Qt::LeftButton);
    QCOMPARE(save.count(), 1);
    // Saving leaves the button enabled, so the same picture can be saved again.
    QVERIFY(child<QPushButton>(viewer, "savePushButton")->isEnabled());

    QTest::mouseClick(child<QPushButton>(viewer, "closeSnapshotViewerFormButton"), Qt::LeftButton);
    settle();
    QVERIFY(!viewer);
}

// These tests need widgets, so this main creates a QApplication. The .moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFilesDialogs)
#include "tst_filesdialogs.moc"
