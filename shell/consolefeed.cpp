/*
 * Collects console lines and moves them into the text widget in batches, by timer while the page
 * is shown and at once when it appears.
 */
#include "shell/consolefeed.h"

#include <QPlainTextEdit>

ConsoleFeed::ConsoleFeed(QPlainTextEdit *textWidget, int lineLimit, QObject *parent)
    : QObject(parent), console(textWidget), maxLines(lineLimit)
{
    console->setMaximumBlockCount(maxLines);
    batchTimer.setSingleShot(true);
    batchTimer.setInterval(batchDelayMs);
    connect(&batchTimer, &QTimer::timeout, this, &ConsoleFeed::flush);
}

void ConsoleFeed::append(const QString &html)
{
    waiting.append(html);
    if (waiting.size() > maxLines)
        waiting.removeFirst();
    // A running timer is not restarted, so a steady stream cannot keep postponing the batch: the
    // first waiting line starts the 50 ms and later ones join it.
    if (pageShown && !batchTimer.isActive())
        batchTimer.start();
}

void ConsoleFeed::setShown(bool shown)
{
    pageShown = shown;
    if (shown)
        flush();
    else
        batchTimer.stop();
}

void ConsoleFeed::flush()
{
    batchTimer.stop();
    if (waiting.isEmpty())
        return;
    // A full batch pushes every line shown so far out anyway.
    if (waiting.size() >= maxLines)
        console->clear();
    for (const QString &html : qAsConst(waiting))
        console->appendHtml(html);
    waiting.clear();
}

void ConsoleFeed::clear()
{
    batchTimer.stop();
    waiting.clear();
    console->clear();
}
