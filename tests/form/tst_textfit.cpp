// Every text of the window fits its widget: each page is shown in the
// fixed-size window, offscreen, in Russian, English and Spanish, and no
// label, combo box entry (in a table cell too), button, check box, group box
// title or column label is cut, no cell widget covers a grid line and the
// picture of every table shows its grid lines whole. The check itself is
// shown to find an over-long text.
#include "readwindow.h"
#include "textfit.h"
#include "testenvironment.h"

#include "config/passwordprompt.h"

#include "app/programwindow.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "monitor/statuspollcontroller.h"
#include "shell/aboutcontroller.h"
#include "shell/aboutform.h"
#include "shell/comboelision.h"
#include "shell/usbdiscoverycontroller.h"

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<MainWindow> shownWindow(const QString &language)
{
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), language);
    auto window = std::make_unique<ProgramWindow>();
    window->controller<UsbDiscoveryController>()->searchTimer()->stop();
    window->controller<StatusPollController>()->setSurvey(false);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// The whole list goes to the log: a failure message is cut short.
void verifyNoneCut(const QVector<TextFit::Clipping> &found)
{
    for (const QString &line : TextFit::describe(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        qWarning().noquote() << "cut:" << line;
}

// With ORVIK7XX_SHOTS set to a folder, every page checked is kept there as
// a picture of the window, named by the case and the page.
void keepShot(QWidget &window, const QString &page)
{
    const QString folder = qEnvironmentVariable("ORVIK7XX_SHOTS");
    if (folder.isEmpty())
        return;
    QString name = QStringLiteral("%1-%2.png").arg(QString::fromLatin1(QTest::currentDataTag()), page);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
    QDir().mkpath(folder);
    QVERIFY(window.grab().save(QDir(folder).filePath(name)));
}

// Every page in turn, with the frame around it: texts cut, placeholders
// shown, and (outside Russian) texts left in Russian.
QVector<TextFit::Clipping> clippedOnEveryPage(MainWindow &window)
{
    const bool russian = window.currentLanguage() == QLatin1String("ru");
    MainWindowForm *ui = window.form();
    QVector<TextFit::Clipping> found;
    for (int page = 0; page < ui->stackedWidget->count(); ++page) {
        ui->stackedWidget->setCurrentIndex(page);
        QCoreApplication::processEvents();
        keepShot(window, ui->stackedWidget->currentWidget()->objectName());
        found += TextFit::clippedTexts(ui->stackedWidget->currentWidget());
        found += TextFit::placeholders(ui->stackedWidget->currentWidget());
        if (!russian)
            found += TextFit::cyrillicTexts(ui->stackedWidget->currentWidget());
    }
    for (QWidget *frame : {static_cast<QWidget *>(ui->deviceStatus), ui->verticalWidget, ui->horizontalWidget,
                           ui->headTitleWidget, ui->statusWidget}) {
        found += TextFit::clippedTexts(frame) + TextFit::placeholders(frame);
        if (!russian)
            found += TextFit::cyrillicTexts(frame);
    }
    return found;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // The fonts the program embeds, as main() loads them.
        for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"})
            QVERIFY(QFontDatabase::addApplicationFont(QLatin1String(path)) >= 0);
    }

    void everyPageFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << "ru";
        QTest::newRow("en") << "en";
        QTest::newRow("es") << "es";
    }

    void everyPageFits()
    {
        QFETCH(QString, language);
        auto window = shownWindow(language);
        QCOMPARE(window->currentLanguage(), language);
        const QVector<TextFit::Clipping> found = clippedOnEveryPage(*window);
        verifyNoneCut(found);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(found.size())));
    }

    // Started in Russian and switched: what the form and the features show
    // comes in the new language too, and fits.
    void switchedWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("es") << "es";
    }

    void switchedWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        auto window = shownWindow(QStringLiteral("ru"));
        window->applyLanguage(language);
        MainWindowForm *ui = window->form();
        QVector<TextFit::Clipping> found;
        for (int page = 0; page < ui->stackedWidget->count(); ++page) {
            ui->stackedWidget->setCurrentIndex(page);
            QCoreApplication::processEvents();
            found += TextFit::cyrillicTexts(ui->stackedWidget->currentWidget())
                     + TextFit::clippedTexts(ui->stackedWidget->currentWidget());
        }
        for (QWidget *frame : {static_cast<QWidget *>(ui->deviceStatus), ui->verticalWidget, ui->horizontalWidget,
                               ui->headTitleWidget, ui->statusWidget})
            found += TextFit::cyrillicTexts(frame) + TextFit::clippedTexts(frame);
        verifyNoneCut(found);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts left in Russian or cut, listed above").arg(found.size())));
    }

    // The about box (its text names the CAN base version).
    void aboutBoxFits_data() { everyPageFits_data(); }
    void aboutBoxFits()
    {
        QFETCH(QString, language);
        auto window = shownWindow(language);
        QTest::mousePress(window->form()->aboutButton, Qt::LeftButton);
        AboutForm *about = window->controller<AboutController>()->aboutForm();
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        QVector<TextFit::Clipping> found = TextFit::clippedTexts(about);
        // The language list names each language in itself.
        if (language != QLatin1String("ru")) {
            for (const TextFit::Clipping &text : TextFit::cyrillicTexts(about)) {
                if (!text.widget.endsWith(QLatin1String("languageComboBox")) || text.text != QStringLiteral("Русский"))
                    found += text;
            }
        }
        verifyNoneCut(found);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(found.size())));
    }

    // The check finds what it is there for: a caption, a combo box entry, a
    // button text and a group title made too long, a placeholder left
    // showing, a Russian text in the English window; a combo box that cuts
    // its text on purpose shows it with "…" and the whole in its tool tip.
    void findsPlantedFaults()
    {
        auto window = shownWindow(QStringLiteral("en"));
        MainWindowForm *ui = window->form();
        const QString tooLong = QStringLiteral("A caption far too long for the room the form gives it");
        ui->stackedWidget->setCurrentWidget(ui->serverPage);
        QCoreApplication::processEvents();
        QVERIFY(TextFit::clippedTexts(ui->serverPage).isEmpty());

        ui->label_14->setText(tooLong);
        ui->uploadPriorityBox->addItem(QStringLiteral("Short"));
        ui->uploadPriorityBox->addItem(tooLong);
        ui->preferredNetworks0PushButton->setText(tooLong);
        ui->extParamsGroupBox->setTitle(tooLong + QLatin1Char(' ') + tooLong);
        ui->label_122->setText(QStringLiteral("TextLabel"));
        ui->label_60->setText(QStringLiteral("Порт:"));
        QCoreApplication::processEvents();
        QStringList names;
        for (const TextFit::Clipping &clipping : TextFit::clippedTexts(ui->serverPage)
                                                     + TextFit::placeholders(ui->serverPage)
                                                     + TextFit::cyrillicTexts(ui->serverPage))
            names << clipping.widget.section(QLatin1Char('/'), -1);
        names.sort();
        QCOMPARE(names, (QStringList{"extParamsGroupBox", "label_122", "label_14", "label_60", "uploadPriorityBox"}));

        ui->stackedWidget->setCurrentWidget(ui->simPage);
        QCoreApplication::processEvents();
        ui->preferredNetworks0PushButton->setText(tooLong);
        QCOMPARE(TextFit::clippedTexts(ui->simPage).size(), 1);

        ComboElision::install(ui->uploadPriorityBox);
        ui->stackedWidget->setCurrentWidget(ui->serverPage);
        ui->uploadPriorityBox->setCurrentIndex(ui->uploadPriorityBox->count() - 1);
        QCoreApplication::processEvents();
        for (const TextFit::Clipping &clipping : TextFit::clippedTexts(ui->serverPage))
            QVERIFY(!clipping.widget.endsWith(QLatin1String("uploadPriorityBox")));
        const QString shown = ComboElision::shownText(ui->uploadPriorityBox);
        QVERIFY2(shown.endsWith(QChar(0x2026)) && tooLong.startsWith(shown.chopped(1)), qPrintable(shown));
        QCOMPARE(ui->uploadPriorityBox->toolTip(), tooLong);
        ui->uploadPriorityBox->setCurrentIndex(ui->uploadPriorityBox->findText(QStringLiteral("Short")));
        QCOMPARE(ComboElision::shownText(ui->uploadPriorityBox), ui->uploadPriorityBox->currentText());
        QVERIFY(ui->uploadPriorityBox->toolTip().isEmpty());
    }

    // Inside tables too: a column label cut by its column, an entry of a
    // combo box in a cell cut by the box, a cell widget wider than its cell,
    // which covers the grid line, and the grid lines that the picture of the
    // table shows broken, by that widget or by one left over the cells, are
    // found. A label set longer than its column widens the column instead.
    void findsPlantedFaultsInTables()
    {
        auto window = shownWindow(QStringLiteral("en"));
        MainWindowForm *ui = window->form();
        ui->stackedWidget->setCurrentWidget(ui->canPusherPage);
        QCoreApplication::processEvents();
        QTableWidget *table = ui->canPusherTableWidget;
        QVERIFY(TextFit::clippedTexts(ui->canPusherPage).isEmpty());

        const int periodWidth = table->columnWidth(1);
        table->horizontalHeaderItem(1)->setText(QStringLiteral("A column label far too long"));
        QVERIFY(table->columnWidth(1) > periodWidth);
        QVERIFY(TextFit::clippedTexts(ui->canPusherPage).isEmpty());

        table->horizontalHeader()->setMinimumSectionSize(1);
        table->horizontalHeader()->resizeSection(0, 8);
        QCoreApplication::processEvents();
        auto *type = qobject_cast<QComboBox *>(table->cellWidget(0, 3));
        QVERIFY(type);
        type->addItem(QStringLiteral("An entry far too long for its cell"));
        QWidget *byte = table->cellWidget(0, 6);
        QVERIFY(byte);
        byte->setMaximumWidth(QWIDGETSIZE_MAX);
        byte->setMinimumWidth(table->columnWidth(6) + 30);
        byte->setGeometry(byte->geometry().adjusted(0, 0, 30, 0));
        // A widget on the cells that is no cell widget: only the picture shows it.
        auto *stray = new QWidget(table->viewport());
        stray->setAutoFillBackground(true);
        stray->setGeometry(table->visualRect(table->model()->index(2, 2)).translated(0, 2));
        stray->show();
        QStringList names;
        QStringList lines;
        for (const TextFit::Clipping &clipping : TextFit::clippedTexts(ui->canPusherPage)) {
            if (clipping.text.startsWith(QLatin1String("grid line")))
                lines << clipping.widget.section(QLatin1Char('/'), -1) + QLatin1Char(' ')
                             + clipping.text.section(QLatin1String(" broken"), 0, 0);
            else
                names << clipping.widget.section(QLatin1Char('/'), -1);
        }
        names.sort();
        QCOMPARE(names, (QStringList{"canPusherData_0_byte_0", "header 0", "type0"}));
        lines.sort();
        QCOMPARE(lines, (QStringList{"canPusherTableWidget grid line below row 2",
                                     "canPusherTableWidget grid line right of column 6"}));
    }

    // With a tracker read in: the model's pages and entries from the catalogue,
    // and the values the tracker gave.
    void everyPageFitsWithATracker_data()
    {
        addReadWindowRows();
    }

    void everyPageFitsWithATracker()
    {
        QFETCH(QString, language);
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        ReadWindow read(language, model, firmware);
        QVERIFY(read.read());
        const QVector<TextFit::Clipping> found = clippedOnEveryPage(*read.window);
        verifyNoneCut(found);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, listed above").arg(found.size())));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
