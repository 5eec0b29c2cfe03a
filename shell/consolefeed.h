#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QPlainTextEdit;

// Lines the console page keeps, as the debug console does; older ones go.
constexpr int consoleMaxLines = 10000;

// The console page's lines on their way into its text widget. A tracker
// that talks fast sends thousands of lines a second: they are put into the
// widget together on a short timer, and not at all while the page is hidden.
// The waiting lines and the widget each keep at most maxLines, the oldest
// going first; the waiting ones are shown as soon as the page is.
class ConsoleFeed : public QObject
{
    Q_OBJECT

public:
    static constexpr int batchDelayMs = 50;

    ConsoleFeed(QPlainTextEdit *console, int maxLines, QObject *parent = nullptr);

    void append(const QString &html);
    // The page is shown (the waiting lines go into the widget at once) or hidden.
    void setShown(bool shown);
    bool isShown() const { return pageShown; }
    // Puts the waiting lines into the widget now.
    void flush();
    // Empties the widget and forgets the waiting lines.
    void clear();
    int waitingLines() const { return waiting.size(); }

private:
    QPlainTextEdit *const console;
    const int maxLines;
    QStringList waiting;
    QTimer batchTimer;
    bool pageShown = false;
};
