/*
 * Edits network rows in a real form and looks at what the document then holds as changed. The
 * window, form and editor are built once and shared, so before each test the document is cleared,
 * given the same read lists and shown, and the net_list_0 dialog is opened by its button. Tests
 * then type into rows or go through a CSV file, and compare document.changed() with the exact rows
 * expected. A test that needs other read values hides the dialog and repeats those steps itself.
 */
#include "config/configform.h"
#include "config/netlisteditor.h"
#include "config/netlistform.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "userinput.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Malformed text gives an empty object without an error, so a typo in an expected value shows up
// only as a failed comparison.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// The network list editor over the real form: rows opened from the read
// lists, checked and stored when left, and the CSV file of a list.
class TestNetListEditor : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm ui;
    ConfigDocument document;
    // Members are destroyed in reverse order: the editor goes before the form it was given, and
    // the form before the document.
    std::unique_ptr<ConfigForm> form;
    std::unique_ptr<NetListEditor> editor;
    QTemporaryDir folder;
    QString chosenPath;

    // Null when the dialog has no such row, so tests that use the result directly stay within 0 to
    // 63.
    QLineEdit *row(int n) { return editor->dialog()->editor(n); }

    // No store call follows the typing: tests read document.changed() straight afterwards.
    void type(int n, const QString &text)
    {
        UserInput::retype(row(n), text);
    }

    // Python reads the raw bytes, so the line ends are judged without the program's own CSV
    // reader. The expression sees them as "data", and its printed result comes back trimmed, such
    // as True or b'25007'. If Python does not start, the result is empty and the comparison fails.
    QString outsideRead(const QString &path, const char *expression)
    {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", QStringLiteral("import sys; data = open(sys.argv[1], 'rb').read(); "
                                                               "print(%1)").arg(expression), path});
        python.waitForFinished();
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        ui.buildForm(&window);
        form = std::make_unique<ConfigForm>(&window, document);
        editor = std::make_unique<NetListEditor>(&window, *form);
        // Stands in for a file dialog. The path is looked up at each call, so a test sets
        // chosenPath before it exports or imports.
        editor->setPathChooser([this](bool, const QString &, const QString &, const QString &) { return chosenPath; });
    }

    void init()
    {
        editor->prepare(NetLists::kShortLength);
        form->reset();
        document.clear();
        // The tracker reports every row of a list.
        QJsonObject preferred, black;
        for (int n = 0; n < NetLists::kShortLength; ++n) {
            // Only row 0 holds a network, and a different one in each list, so the text of row 0
            // tells which list is open.
            preferred.insert(NetLists::field(n), n == 0 ? "25001" : "0");
            black.insert(NetLists::field(n), n == 0 ? "25020" : "0");
        }
        *document.readCopyObject() = QJsonObject{{"net_list_0", preferred}, {"black_net_list_1", black}};
        document.takeOverRead();
        // The form is filled from the read copy, so the lists have to be in it before this point.
        form->fill(document.readCopy());
        UserInput::click(window.findChild<QPushButton *>("preferredNetworks0PushButton"));
    }

    // Qt Test runs this after a failed test too, so an open dialog is not carried into the next
    // one.
    void cleanup()
    {
        editor->dialog()->hide();
    }

    void rowsPastTheListAreGrey()
    {
        // Row 63 is the last of the 64; a number past it gives null.
        QVERIFY(row(63));
        QVERIFY(!row(64));
        QVERIFY(!row(99));
        QVERIFY(editor->dialog()->isVisible());
    }

    void onlyTheEditedRowIsStored()
    {
        QCOMPARE(row(0)->text(), QStringLiteral("25001"));
        // Row 0 already holds 25001: the same network in a second row is accepted and stored.
        type(3, "25001");
        QCOMPARE(document.changed(), json(R"({"net_list_0": {"net_3": "25001"}})"));
        QCOMPARE(editor->mirror(0).value(3), QStringLiteral("25001"));
        // Back to what the tracker has: nothing left to write.
        type(3, "0");
        // The list's key itself has to go, not just its row; an empty object left behind would
        // fail here.
        QVERIFY(!document.changed().contains("net_list_0"));
        // The black list of SIM 1 opens with its own rows.
        UserInput::click(window.findChild<QPushButton *>("blackNetworks1PushButton"));
        QCOMPARE(row(0)->text(), QStringLiteral("25020"));
    }

    // A file shown with the tracker connected: only its differing list rows are to be written.
    void restoreAfterAFileLoad()
    {
        // The file starts as a full copy of what was read and differs in net_1 alone, so any other
        // row in the result would be a false edit.
        QJsonObject file = document.readCopy();
        QJsonObject preferred = file.value("net_list_0").toObject();
        preferred.insert("net_1", "25099");
        file.insert("net_list_0", preferred);
        form->fill(file);
        editor->restoreLoaded();
        QCOMPARE(document.changed(), json(R"({"net_list_0": {"net_1": "25099"}})"));
        QVERIFY(document.working().value("black_net_list_1").toObject().isEmpty());
    }

    // A tracker reports a list up to its last network: the rows after it are
    // no network, neither when the list is opened and left nor when a file
    // holds the same list.
    void rowsPastTheTrackersAnswerAreNoEdit()
    {
        // The list opened before the test has all 64 rows; it is closed so that the click below
        // opens the shorter answer afresh.
        editor->dialog()->hide();
        document.clear();
        *document.readCopyObject() = json(R"({"net_list_0": {"net_0": "25001", "net_1": "25002"},
                                               "black_net_list_1": {"net_0": "25020"}})");
        document.takeOverRead();
        form->fill(document.readCopy());
        UserInput::click(window.findChild<QPushButton *>("preferredNetworks0PushButton"));
        // net_5 is not in the answer, yet the row shows "0" on a white background.
        QCOMPARE(row(5)->text(), QStringLiteral("0"));
        QCOMPARE(row(5)->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255); border: none;"));
        editor->checkRows();
        QVERIFY(document.changed().isEmpty());

        form->fill(document.readCopy());
        editor->restoreLoaded();
        QVERIFY(document.changed().isEmpty());
    }

    void shortNetworkIsRefused()
    {
        PromptScript prompts;
        // Four digits are one short of the smallest network. One message is expected, and after
        // the check the row is back at "0".
        type(5, "2500");
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Проверьте правильность ввода. MCC+MNC сети без пробела"));
        editor->checkRows();
        QCOMPARE(row(5)->text(), QStringLiteral("0"));
    }

    void exportedFileReadsBack()
    {
        type(7, "25007");
        chosenPath = folder.filePath("list.csv");
        editor->exportCsv();
        // Equal counts of CRLF and LF mean that no line ends in a bare LF, and 64 means that every
        // row has its line.
        QCOMPARE(outsideRead(chosenPath, "data.count(b'\\r\\n') == data.count(b'\\n') == 64"), QStringLiteral("True"));
        QCOMPARE(outsideRead(chosenPath, "data.split(b'\\r\\n')[7]"), QStringLiteral("b'25007'"));

        // Row 7 is emptied first, so 25007 can only come back from the file. Row 0 is imported as
        // well but equals the read value, which leaves net_7 as the one change.
        type(7, "0");
        editor->importCsv();
        QCOMPARE(row(7)->text(), QStringLiteral("25007"));
        QCOMPARE(row(0)->text(), QStringLiteral("25001"));
        QCOMPARE(document.changed(), json(R"({"net_list_0": {"net_7": "25007"}})"));
    }

    void badFilesChangeNoRow_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("reason"); // the message's last line
        QTest::newRow("name after the network") << QByteArray("25001;Operator\r\n") << true
                                                << "Строка 1 не MCC+MNC сети: \"25001;Operator\"";
        // The accepted case: the empty line still takes up row 1, so 25003 lands in row 2.
        QTest::newRow("LF and an empty line") << QByteArray("25001\n\n25003\n") << false << QString();
        QTest::newRow("one line of 10 MB") << QByteArray(10 << 20, '2') << true << "Файл больше 64 КБ.";
    }

    void badFilesChangeNoRow()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, refused);
        QFETCH(QString, reason);
        chosenPath = folder.filePath("in.csv");
        QFile file(chosenPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        // Closing flushes the data; the import opens the file by its path.
        file.close();
        PromptScript prompts;
        editor->importCsv();
        QCOMPARE(prompts.asked.size(), refused ? 1 : 0);
        if (refused) {
            // The program's own text first; the path and the reason below it.
            QCOMPARE(prompts.asked.first().text, QStringLiteral("Файл не загружен.\n") + chosenPath + '\n' + reason);
        }
        QCOMPARE(row(0)->text(), QStringLiteral("25001"));
        QCOMPARE(row(1)->text(), QStringLiteral("0"));
        // Row 2 shows whether the file was taken: 25003 after the accepted one, its old "0" after
        // a refusal.
        QCOMPARE(row(2)->text(), refused ? QStringLiteral("0") : QStringLiteral("25003"));
    }
};

// The widgets need the application object that this macro creates.
QTEST_MAIN(TestNetListEditor)
#include "tst_netlisteditor.moc"
