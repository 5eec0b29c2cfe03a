/*
 * Qt tests for the check that decides, after a set command, whether the tracker's echo confirms
 * the sent line or the user must be asked. A table pins the decision and the compared rows for
 * single pairs of line and echo. A wider test reads a simulated configuration through an
 * AnswerRig, builds lines from its groups with buildSetCommand, and runs possible echoes through
 * the read parser first, so that compareEcho is judged against what the parser understood. The
 * last test looks at the HTML of the question, where values from the line and the echo meet
 * markup.
 */
#include "answerrig.h"
#include "simconfiguration.h"
#include "simtracker.h"

#include "commands/echocompare.h"
#include "commands/setcommandbuilder.h"

#include <QtTest>

namespace {

// The read copy of a whole configuration read of the simulated tracker,
// every value in its plain form.
QJsonObject readConfiguration()
{
    AnswerRig rig(AnswerRig::Mode::Walk);
    // The answer form has to be set before the read starts, because the read copy is filled from
    // these answers.
    rig.tracker.configForm = SimConfiguration::Form::Plain;
    const QStringList requests = SimConfiguration::requests();
    // The read list is cut down to the read commands for which the simulation lists a request.
    for (const CommandInfo &info : CommandIds::table()) {
        if (info.kind == CommandKind::Read && requests.contains(QLatin1String(info.keyword)))
            rig.readList << info.id;
    }
    // The spy is connected before the read begins, so a completion signalled during the call
    // itself is counted too.
    QSignalSpy done(&rig.link, &DeviceInterface::parceAnswerComplite);
    rig.link.readConfiguration();
    // The count is looked at first because wait() needs a new signal: after a read that has
    // already finished it would sit out the 30 seconds and fail. A timeout gives an empty object,
    // which the caller has to check.
    if (!done.count() && !done.wait(30000))
        return {};
    return rig.readCopy;
}

// The group the read parser stores for an echo of the set command `command`,
// as the configuration writer hands the echo over.
QJsonObject parsedEcho(AnswerRig &rig, const QString &key, const SetCommand &command, const QString &echo)
{
    // The rig is reused for many echoes. Without this removal, an echo the parser does not take
    // would leave the group of the echo before it, and that would pass for its result. With it,
    // such an echo gives an empty object.
    rig.readCopy.remove(key);
    rig.answer(command.writeId, true, echo);
    return rig.readCopy.value(key).toObject();
}

} // namespace

class TestEchoCompare : public QObject
{
    Q_OBJECT

private slots:
    // The rows column stays empty where no question is expected, since decision() returns before
    // it compares rows.
    void decision_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<bool>("askUser");
        QTest::addColumn<QString>("rows"); // sent/echoed:+ or - per row, joined by " "

        QTest::newRow("exact echo") << "PERIOD 10,20" << "PERIOD=min=10,max=20" << false << "";
        QTest::newRow("letter case ignored") << "SETGPRS0 Internet,u,p" << "SETGPRS0=APN=internet,user=U,pass=P"
                                             << false << "";
        // Three echoed values cover both sent ones, so the line is accepted even under another
        // keyword. The row "other keyword, equal fields" shows the contrast: with equal counts the
        // foreign keyword raises the question although both values match.
        QTest::newRow("more fields after all sent ones") << "MAXACC 1,2" << "OTHER=1,2,3" << false
                                                         << "";
        // A sent value without a counterpart is paired with an empty text, hence "9600/:-" and
        // "0/:-".
        QTest::newRow("fewer fields, not a part")
            << "RS485 1,9600,0" << "RS485=2" << true << "1/2:- 9600/:- 0/:-";
        QTest::newRow("other keyword, equal fields") << "VOICE 1,2" << "VOLUME=1,2" << true << "1/1:+ 2/2:+";
        QTest::newRow("name with a space, whole") << "NAME My truck" << "NAME=\"My truck\"" << false << "";
        // A name is one value, blanks included, so a cut echo gives a single row and not one per
        // word.
        QTest::newRow("name with a space, first word back")
            << "NAME My truck" << "NAME=My" << true << "My truck/My:-";
        QTest::newRow("empty name quotes removed") << "NAME \"\"" << "NAME=\"\"" << false << "";
        QTest::newRow("trailing commas ignored") << "LLS485 5," << "LLS485=5" << false << "";
        QTest::newRow("lls dash") << "LLS485 -" << "LLS485=" << false << "";
        QTest::newRow("lls dash echoed as the read gives it") << "LLS485 -" << "LLS485=-" << false << "";
        QTest::newRow("lls address with a dash") << "LLS485 5,-1," << "LLS485=5,-1" << false << "";
        QTest::newRow("lls address with a dash, other echo")
            << "LLS485 5,x.y-z," << "LLS485=5,x.yz" << true << "5/5:+ x.y-z/x.yz:-";
        QTest::newRow("server port with a blank") << "SETSERV h.test:a b" << "SETSERV=h.test:a b" << false << "";
        // The line may hold several commands joined by "|". Even an unrelated echo raises no
        // question for it.
        QTest::newRow("netlist never questioned") << "NETLIST0 0,1|NETLIST0 1,2" << "garbage=x" << false << "";
        QTest::newRow("wifi compares keywords only") << "WIFISSID1 net,pw" << "WIFISSID1=other" << false << "";
        // The leading 1234 is the password. It is missing from the echo and gets no row, so the
        // numbers are paired from +1 on.
        QTest::newRow("phones without password")
            << "PHONES 1234,+1,+2" << "PHONES=+1,+3" << true << "+1/+1:+ +2/+3:-";
        // The forms in which the tracker answers a read, labels and blanks
        // included, are read as the read reads them.
        QTest::newRow("period labelled with blanks") << "PERIOD 30,120" << "PERIOD min=30, max=120" << false << "";
        QTest::newRow("period as read") << "PERIOD 30,120" << "PERIOD 30,120" << false << "";
        QTest::newRow("period labelled, other value")
            << "PERIOD 30,120" << "PERIOD min=30, max=100" << true << "30/30:+ 120/100:-";
        QTest::newRow("gprs with blanks") << "SETGPRS1 a.b,u,p" << "SETGPRS1 APN=a.b, user=u, pass=p" << false << "";
        QTest::newRow("gprs older form") << "SETGPRS1 a.b,u,p" << "GPRS1: apn=a.b,USER=u,pass=p" << false << "";
        QTest::newRow("hdop with blanks") << "SATHDOP 4,1.5" << "SATHDOP=4, 1.5" << false << "";
        QTest::newRow("track with a blank") << "TRACK 5,10,500,10" << "TRACK 5,10,500,10" << false << "";
        QTest::newRow("name with a blank") << "NAME Van" << "NAME Van" << false << "";
        QTest::newRow("server under its older keyword") << "SETSERV 10.0.0.1:20" << "SERVER=10.0.0.1:20," << false << "";
        // The sent form counts its slots from 0 and the echoed one from 1, so "(0)=+1" has to be
        // matched with "1=+1" by position and not by label.
        QTest::newRow("older phones") << "PHONES 1234 (0)=+1 (1)=+2 (2)= (3)= (4)=" << "PHONES (1=+1 2=+2 3= 4= 5=)"
                                      << false << "";
        // Slots that are empty on both sides give no row: only two of the five appear.
        QTest::newRow("older phones, other number")
            << "PHONES 1234 (0)=+1 (1)=+2 (2)= (3)= (4)=" << "PHONES (1=+1 2=+3 3= 4= 5=)" << true
            << "+1/+1:+ +2/+3:-";
        // Only the whole echo confirms a line: a value left out or cut short
        // is a mismatch, whatever part of the line it repeats.
        QTest::newRow("capacity left out") << "CHARGE 1,900" << "CHARGE=1" << true << "1/1:+ 900/:-";
        QTest::newRow("value cut short") << "TIMEZONE 180" << "TIMEZONE=18" << true << "180/18:-";
        QTest::newRow("one server of two")
            << "SETSERV a.test:1,b.test:2" << "SERVER=a.test:1" << true << "a.test:1/a.test:1:+ b.test:2/:-";
        QTest::newRow("empty echo of values") << "RS485 1,9600,0" << "RS485=,," << true << "1/:- 9600/:- 0/:-";
        // A keyword without "=" is accepted, while the next row shows that "CHARGE=" counts as an
        // echo with its values missing.
        QTest::newRow("keyword alone") << "CHARGE 1,900" << "CHARGE" << false << "";
        QTest::newRow("keyword and nothing") << "CHARGE 1,900" << "CHARGE=" << true << "1/:- 900/:-";
        QTest::newRow("phone with blanks kept")
            << "PHONES 1234,+7 900 111,,,," << "PHONES=+7 900 111,,,," << false << "";
        QTest::newRow("phone with blanks, other number")
            << "PHONES 1234,+7 900 111,,,," << "PHONES=+7 900 112" << true << "+7 900 111/+7 900 112:-";
        QTest::newRow("older phones with blanks")
            << "PHONES 1234 (0)=+7 900 111 (1)= (2)= (3)= (4)=" << "PHONES (1=+7 900 111 2= 3= 4= 5=)" << false << "";
        // Blanks the read keeps are values of their own.
        QTest::newRow("blank the read keeps") << "RS485 1,9600,0" << "RS485=1, 9600, 0" << true
                                               << "1/1:+ 9600/ 9600:- 0/ 0:-";
    }

    void decision()
    {
        QFETCH(QString, sent);
        QFETCH(QString, echo);
        QFETCH(bool, askUser);
        QFETCH(QString, rows);

        const EchoComparison result = compareEcho(sent, echo);
        QCOMPARE(result.askUser, askUser);
        if (!askUser)
            return;
        QStringList described;
        // Rebuilds the notation of the table: a sent 1 echoed as 2 becomes "1/2:-".
        for (const EchoComparison::Row &row : result.rows)
            described << row.sent + QLatin1Char('/') + row.echoed + (row.equal ? ":+" : ":-");
        QCOMPARE(described.join(QLatin1Char(' ')), rows);
    }

    // Every set command the writer builds from what the tracker reported,
    // echoed in each form a tracker gives: its own echo, the answer of the
    // keyword's read, plain and with the tracker's labels, and the labelled
    // one with a blank after every comma. Wherever the read parser takes the
    // echo for the values that were sent, the write goes on without a
    // question: a correct write is never reported as a mismatch.
    void echoTheReadTakesBackIsAccepted()
    {
        const QJsonObject configuration = readConfiguration();
        // A read that timed out returns an empty object. Stopping here keeps the loop below from
        // running over nothing.
        QVERIFY(configuration.contains(QStringLiteral("period")));
        AnswerRig parser(AnswerRig::Mode::Injected);

        QStringList lines;
        QStringList checked;
        QStringList questioned;
        for (auto group = configuration.begin(); group != configuration.end(); ++group) {
            // The phone list, for one, has a different line for each protocol. Where both give the
            // same line, the lines.contains() check skips the second pass.
            for (const bool newProtocol : {true, false}) {
                SetCommandContext context;
                context.newProtocol = newProtocol;
                context.devPassword = QStringLiteral("4321");
                const SetCommand command = buildSetCommand(group.key(), group.value().toObject(), context);
                if (command.status != SetCommand::Status::Ready || lines.contains(command.line))
                    continue;
                lines << command.line;
                // A new tracker for each line starts without the writes of earlier ones. It gets
                // the password that the line was built with.
                SimTracker tracker;
                tracker.password = context.devPassword;
                QStringList echoes{tracker.respond(command.line)};
                const QString keyword = command.line.section(QLatin1Char(' '), 0, 0);
                for (const SimConfiguration::Form form : {SimConfiguration::Form::Plain, SimConfiguration::Form::Labelled}) {
                    const QString answer = SimConfiguration::answer(keyword, form);
                    // A null answer means there is no read form to add for this keyword. The
                    // replacement works on a copy, so the plain answer stays in the list beside
                    // its variant with blanks.
                    if (!answer.isNull())
                        echoes << answer << QString(answer).replace(QLatin1Char(','), QStringLiteral(", "));
                }
                echoes.removeDuplicates();
                for (const QString &echo : qAsConst(echoes)) {
                    // The echo is parsed and built back into a line with the same context. An
                    // identical line proves that the parser took the echo for the sent values, and
                    // only then is a question from compareEcho counted as an error.
                    const QJsonObject parsed = parsedEcho(parser, group.key(), command, echo);
                    if (buildSetCommand(group.key(), parsed, context).line != command.line)
                        continue; // the read takes this echo for other values
                    // Remembered so that the check at the end can tell a labelled echo that was
                    // compared from one that was skipped above.
                    checked << echo;
                    if (compareEcho(command.line, echo).askUser)
                        questioned << command.line + QStringLiteral(" <- ") + echo;
                }
            }
        }
        // Mismatches are collected and reported together, so one run lists every line and echo
        // concerned.
        QVERIFY2(questioned.isEmpty(), qPrintable(questioned.join(QLatin1Char('\n'))));
        // The labelled forms are among the echoes the read takes back.
        for (const char *echo : {"PERIOD 10,180", "PERIOD min=10, max=180", "SETGPRS0 APN=internet.sim, user=gdata, pass=gdata",
                                 "SATHDOP=4, 1.5", "PHONES (1=+79001112233 2=+79002223344 3= 4= 5=)"})
            QVERIFY2(checked.contains(QLatin1String(echo)), echo);
    }

    void questionNeverShowsThePasswordAndEscapesValues()
    {
        // The first value stands in the password's place, and the numbers on both sides carry
        // markup that must reach the question escaped.
        const EchoComparison result = compareEcho(QStringLiteral("PHONES secret99,<b>1</b>"),
                                                  QStringLiteral("PHONES=<i>2</i>"));
        QVERIFY(result.askUser);
        const QString html = mismatchQuestionHtml(result, "<p>S: <strong>", "<table><tbody>", "Go on?");
        QVERIFY(!html.contains(QLatin1String("secret99")));
        QVERIFY(html.contains(QLatin1String("&lt;b&gt;1&lt;/b&gt;")));
        QVERIFY(html.contains(QLatin1String("&lt;i&gt;2&lt;/i&gt;")));
        QVERIFY(html.contains(QLatin1String("color: red;")));
        // The caller passes the opening table tags, and the function closes them before it appends
        // the closing question.
        QVERIFY(html.endsWith(QLatin1String("</tbody></table>\nGo on?")));
    }
};

// The tests need an event loop for the signal wait but no GUI. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEchoCompare)
#include "tst_echocompare.moc"
