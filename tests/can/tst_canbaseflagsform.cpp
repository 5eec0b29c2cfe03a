/*
 * Drives the flags dialog as a user would and checks what it draws, using shown() to compare each
 * label's pixels with the lit and dim pictures in the resources. The dialog's life is followed
 * through one QPointer handed to every showOnce() call, which turns null when the dialog is
 * deleted. A last check leaves the dialog aside and inspects the picture files in the source tree.
 */
#include "userinput.h"

#include "can/canbaseflagsform.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

// Other stands for a missing or unknown picture, so that a broken label is never taken for a dim
// one.
enum class Shown { Lit, Dim, Hidden, Other };

Shown shown(CanBaseFlagsForm *form, int label, const QString &picture)
{
    auto *item = form->findChild<QLabel *>(QStringLiteral("cbFlag%1_lbl").arg(label));
    // isHidden() and not isVisible(): pictograms() never shows the form, so isVisible() would be
    // false for every label.
    if (item->isHidden())
        return Shown::Hidden;
    const QImage image = item->pixmap(Qt::ReturnByValue).toImage();
    auto picture_ = [&](const char *state) {
        return QPixmap(QStringLiteral(":/pict/can_log_pict/%1_%2.png").arg(picture, QLatin1String(state))).toImage();
    };
    // Two null images compare equal, so without this check an empty label and a missing resource
    // would pass as Lit.
    if (image.isNull())
        return Shown::Other;
    return image == picture_("on") ? Shown::Lit : image == picture_("off") ? Shown::Dim : Shown::Other;
}

} // namespace

// The flags dialog: pictograms by the flag word, one dialog at a time, and
// Escape closing it for good.
class TestCanBaseFlagsForm : public QObject
{
    Q_OBJECT

private slots:
    void pictograms_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QList<int>>("lit");
        QTest::newRow("seat belts") << "20400000" << QList<int>{8, 9};
        QTest::newRow("hand brake") << "1" << QList<int>{10};
        QTest::newRow("bits without a pictogram") << "C0002000" << QList<int>{};
        QTest::newRow("not hexadecimal") << "G" << QList<int>{};
        QTest::newRow("beyond 32 bits") << "100000000" << QList<int>{};
    }

    void pictograms()
    {
        QFETCH(QString, flags);
        QFETCH(QList<int>, lit);
        // The position in this list is the label number, so the order matters.
        static const char *const pictures[] = {
            "can6_2", "can6_8", "can6_5", "can6_17", "can6_18", "can6_10", "can6_11", "can7_5",
            "can7_31", "can7_30", "can6_12", "can6_13", "can6_20", "can6_19", "can6_24", "can7_8",
            "can7_1", "can7_2", "can7_17", "can7_13", "can7_16", "can7_12", "can7_9", "can6_23",
            "can6_21", "can7_20", "can7_21", "can7_22", "can6_22"};
        CanBaseFlagsForm form;
        form.updateCanBaseFlags(flags);
        for (int label = 0; label < 29; ++label) {
            const Shown expected = lit.contains(label) ? Shown::Lit : Shown::Dim;
            QVERIFY2(shown(&form, label, QLatin1String(pictures[label])) == expected, qPrintable(QString::number(label)));
        }
        // Labels 29 and 30 have no pictogram; shown() returns before it uses the picture name, so
        // an empty one will do.
        QCOMPARE(shown(&form, 29, QString()), Shown::Hidden);
        QCOMPARE(shown(&form, 30, QString()), Shown::Hidden);
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("cbFlag8_lbl"))->toolTip(),
                 QStringLiteral("Ремень безопасности водителя"));
    }

    void oneDialogAtATime()
    {
        QWidget window;
        window.show();
        QPointer<CanBaseFlagsForm> open;
        CanBaseFlagsForm *first = CanBaseFlagsForm::showOnce(open, &window, QStringLiteral("1"));
        QVERIFY(first->isVisible());
        QVERIFY(first->windowFlags() & Qt::FramelessWindowHint);
        // While a dialog is open, a call with another flag word returns the same dialog instead of
        // adding a second child to the window.
        QCOMPARE(CanBaseFlagsForm::showOnce(open, &window, QStringLiteral("200")), first);
        QCOMPARE(window.findChildren<CanBaseFlagsForm *>().size(), 1);

        // Dragging by a pictogram moves the dialog with the pointer.
        auto *pictogram = first->findChild<QLabel *>(QStringLiteral("cbFlag3_lbl"));
        const QPoint before = first->pos();
        // The events go to the dialog itself, so the point on the pictogram has to be in the
        // dialog's coordinates.
        const QPoint grip = pictogram->mapTo(first, QPoint(5, 5));
        QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, grip);
        // Built by hand so that the move carries the held left button; the pointer travels by (30,
        // 20), and the dialog must follow by the same amount.
        QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(first, &move);
        QCOMPARE(first->pos(), before + QPoint(30, 20));
        QCOMPARE(first->size(), QSize(411, 237));

        QTest::keyClick(first, Qt::Key_Escape);
        // Being hidden is not enough: the pointer turns null only on deletion, and QTRY_VERIFY
        // keeps events running until then.
        QTRY_VERIFY(open.isNull());
        CanBaseFlagsForm *second = CanBaseFlagsForm::showOnce(open, &window, QStringLiteral("200"));
        QVERIFY(second->isVisible());
        // The new dialog shows its own word: 0x200 lights label 0.
        QCOMPARE(shown(second, 0, QStringLiteral("can6_2")), Shown::Lit);

        UserInput::click(second->closeButton());
        QTRY_VERIFY(open.isNull());
    }

    // The committed pictograms, as file(1) reads them: one lit and one dim
    // 40 x 40 PNG per shown flag.
    void pictogramFiles()
    {
        const QDir folder(QStringLiteral(TEST_SOURCE_DIR "/../../resources/pict/can_log_pict"));
        const QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        // 29 shown flags times two states.
        QCOMPARE(names.size(), 58);
        QStringList paths;
        for (const QString &name : names)
            paths.append(folder.filePath(name));
        QProcess file;
        // Needs the file program on the path; if it cannot start, waitForFinished() returns false
        // and the test fails.
        file.start(QStringLiteral("file"), paths);
        QVERIFY(file.waitForFinished());
        // One line is expected per path; skipping empty parts drops the piece after the final
        // newline.
        const QStringList lines = QString::fromUtf8(file.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 58);
        for (const QString &line : lines)
            QVERIFY2(line.contains(QLatin1String("PNG image data, 40 x 40")), qPrintable(line));
    }
};

// Widgets and pixmaps need a GUI application, hence not the GUI-less main.
QTEST_MAIN(TestCanBaseFlagsForm)
#include "tst_canbaseflagsform.moc"
