// On a screen scaled by a fraction (this program runs with the window at
// 4/3, the 960 x 600 window shown as 1280 x 800) the tables whose cells hold
// editors still draw every grid line whole: each table of every page, in
// Russian, English and Spanish, with the pages filled from a read of the
// simulated tracker and scrolled through.
#include "readwindow.h"
#include "textfit.h"
#include "testenvironment.h"

#include "form/mainwindowform.h"

#include <QFontDatabase>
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
};

QTEST_MAIN(TestScaledGrid)
#include "tst_scaledgrid.moc"
