/*
 * Holds what the bench programs share around their measurements: environment set-up, command-line
 * options and the exit status. A program builds its BenchHome ahead of the application object,
 * parses the options made here, and turns the form option into the list of runs to do. At the end
 * it hands the names that went past its bound to shortRunStatus, whose result becomes the exit
 * code.
 */
#include "benchrun.h"

#include <QCoreApplication>
#include <QTextStream>

BenchHome::BenchHome(Screen screen)
{
    if (qEnvironmentVariableIsEmpty("ORVIK7XX_HOME"))
        qputenv("ORVIK7XX_HOME", folder.path().toLocal8Bit());
    // Qt reads this variable when a GUI application object is constructed, so setting it later has
    // no effect. A value already set by the caller wins.
    if (screen == Screen::Offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

BenchCommandLine::BenchCommandLine(const QString &name, const QString &description)
{
    QCoreApplication::setApplicationName(name);
    setApplicationDescription(description);
    addHelpOption();
}

void silenceLog()
{
    // The handler is process-wide and drops warnings too, not just the link's log lines.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

namespace BenchOptions {

QCommandLineOption latency(int defaultMs)
{
    return {QStringLiteral("latency"), QStringLiteral("Tracker latency per answer (ms)."), QStringLiteral("ms"),
            QString::number(defaultMs)};
}

QCommandLineOption form()
{
    return {QStringLiteral("form"), QStringLiteral("single, batch or both."), QStringLiteral("form"),
            QStringLiteral("both")};
}

QCommandLineOption page()
{
    return {QStringLiteral("page"), QStringLiteral("The page shown (object name)."), QStringLiteral("name"),
            QStringLiteral("statusPage")};
}

QCommandLineOption cycles(const QString &description, int defaultCount)
{
    return {QStringLiteral("cycles"), description, QStringLiteral("n"), QString::number(defaultCount)};
}

QCommandLineOption period(const QString &description)
{
    return {QStringLiteral("period"), description, QStringLiteral("ms"), QStringLiteral("300")};
}

QCommandLineOption runs(const QString &description, int defaultCount)
{
    return {QStringLiteral("runs"), description, QStringLiteral("n"), QString::number(defaultCount)};
}

QCommandLineOption shortRun(const QString &description)
{
    return {QStringLiteral("short"), description};
}

} // namespace BenchOptions

QVector<BenchForm> chosenForms(const QCommandLineParser &parser, const QCommandLineOption &formOption)
{
    const QString chosen = parser.value(formOption);
    QVector<BenchForm> forms;
    // "both" matches on each pass, giving single then batch; "batch" matches only the second. The
    // comparison is case-sensitive, so "Batch" yields an empty list.
    for (const bool batch : {false, true}) {
        const QString name = batch ? QStringLiteral("batch") : QStringLiteral("single");
        if (chosen == QLatin1String("both") || chosen == name)
            forms.append({batch, name});
    }
    if (forms.isEmpty())
        QTextStream(stderr) << "--form takes single, batch or both\n";
    return forms;
}

int shortRunStatus(bool quick, const QStringList &pastBound, const QString &lead, QTextStream &out)
{
    // Full runs return 0 even with names past the bound; only short runs can fail.
    if (!quick || pastBound.isEmpty())
        return 0;
    out.flush();
    QTextStream(stderr) << lead << pastBound.join(QStringLiteral(", ")) << "\n";
    return 1;
}
