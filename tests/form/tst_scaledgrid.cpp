// On a screen scaled by a fraction (this program runs with the window at
// 4/3, the 960 x 600 window shown as 1280 x 800) the tables whose cells hold
// editors still draw every grid line whole: each table of every page, in
// Russian, English and Spanish, with the pages filled from a read of the
// simulated tracker and scrolled through.
#include "promptscript.h"
#include "readwindow.h"
#include "trackerwindow.h"
#include "textfit.h"
#include "testenvironment.h"

#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/inputformdialog.h"
#include "shell/pageenums.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

namespace {

bool holdsCellWidgets(QTableView *table)
{
    const QAbstractItemModel *model = table->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table->indexWidget(model->index(row, column)))
                return true;
        }
    }
    return false;
}

} // namespace

class TestScaledGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        QVERIFY2(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() > 1.3,
                 "run with QT_SCALE_FACTOR at 4/3, as CTest does");
        for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"})
            QVERIFY(QFontDatabase::addApplicationFont(QLatin1String(path)) >= 0);
    }

    void cellEditorsLeaveTheGridWhole_data()
    {
        addReadWindowRows();
    }

    void cellEditorsLeaveTheGridWhole()
    {
        QFETCH(QString, language);
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        ReadWindow read(language, model, firmware);
        QVERIFY(read.read());
        QVERIFY(read.window->devicePixelRatioF() > 1.3);
        MainWindowForm *ui = read.window->form();
        QStringList checked;
        QVector<TextFit::Clipping> found;
        for (int page = 0; page < ui->stackedWidget->count(); ++page) {
            ui->stackedWidget->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (QTableView *table : ui->stackedWidget->currentWidget()->findChildren<QTableView *>()) {
                if (!table->isVisible() || !holdsCellWidgets(table))
                    continue;
                checked << table->objectName();
                found += TextFit::brokenGridLines(table, ui->stackedWidget->currentWidget());
            }
        }
        for (const char *table : {"canFilterTableWidget", "canPusherTableWidget", "modbusTableWidget",
                                  "bleIdBeaconRecvTableWidget", "bleSensorsTableWidget"})
            QVERIFY2(checked.contains(QLatin1String(table)), table);
        for (const QString &line : TextFit::describe(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            qWarning().noquote() << "broken:" << line;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 broken grid lines, listed above").arg(found.size())));
    }

    // The box that asks for the developer code of the tracker's file system
    // (the tracker refused the code of its serial number) shows its note
    // whole, every line of it, at this scale and in every language.
    void developerCodeBoxShowsItsNoteWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"ru", "en", "es"})
            QTest::newRow(language) << language;
    }
    void developerCodeBoxShowsItsNoteWhole()
    {
        QFETCH(QString, language);
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), language);
        PromptScript prompts;
        TrackerWindow read({QStringLiteral("--model"), QStringLiteral("Orvik710"), QStringLiteral("--fs-code"),
                            QStringLiteral("D3V3L0P")});
        QVERIFY(read.start());
        read.window->setFilesPageVisible(true);
        read.window->changePage(FS_PAGE);
        InputFormDialog *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = read.window->findChild<InputFormDialog *>()) && dialog->isVisible(), 20000);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QVector<TextFit::Clipping> found = TextFit::clippedTexts(dialog);
        QVERIFY2(found.isEmpty(), qPrintable(TextFit::describe(found)));
        // Nothing below the note stands over it.
        const QLabel *note = dialog->findChild<QLabel *>(QStringLiteral("inputNoteLabel"));
        QVERIFY(note && !note->text().isEmpty());
        for (const char *below : {"inputTitleLabel", "inputLine", "okButton", "cancelButton"}) {
            const QWidget *widget = dialog->findChild<QWidget *>(QLatin1String(below));
            QVERIFY2(widget->geometry().top() > note->geometry().bottom(), below);
            QVERIFY2(dialog->rect().contains(widget->geometry()), below);
        }
    }
};

QTEST_MAIN(TestScaledGrid)
#include "tst_scaledgrid.moc"
