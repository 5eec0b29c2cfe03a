#include "simheldconfiguration.h"

#include <QRegularExpression>

namespace {

using Layout = SimConfiguration::AnswerFormat::Layout;

// The parts of a text: split at "," (empty ones kept), or the frames of a
// pusher answer, each with the "," that ends it.
QStringList split(Layout layout, const QString &body)
{
    if (layout == Layout::Whole)
        return {body};
    if (layout != Layout::Frames)
        return body.split(QLatin1Char(','));
    static const QRegularExpression frame(
        QStringLiteral("\\d+,0x[0-9a-fA-F]{1,8},[0-1],\\d+,[0-8],*(0x[0-9a-fA-F]{1,2}(,|$))*"));
    QStringList frames;
    for (auto it = frame.globalMatch(body); it.hasNext();) {
        QString text = it.next().captured(0);
        if (!text.endsWith(QLatin1Char(',')))
            text += QLatin1Char(',');
        frames << text;
    }
    return frames;
}

// A label the part starts with (blanks before it kept), or nothing.
QString labelOf(const QString &part, const QString &label)
{
    if (label.isEmpty())
        return QString();
    const QRegularExpression pattern(QStringLiteral("^\\s*") + QRegularExpression::escape(label),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(part).captured(0);
}

void grow(QStringList &parts, int size)
{
    while (parts.size() < size)
        parts << QString();
}

} // namespace

QString SimHeldConfiguration::read(const QString &request) const
{
    const auto held = m_held.constFind(request);
    return held == m_held.constEnd() ? QString() : written(*held);
}

void SimHeldConfiguration::forget(const QString &request)
{
    m_held.remove(request);
}

QString SimHeldConfiguration::set(const QString &keyword, const QString &args,
                                  const std::function<QString(const QString &)> &answerNow)
{
    QString echo;
    for (const SimConfiguration::SetTarget &target : SimConfiguration::setTargets(keyword)) {
        auto held = m_held.find(target.request);
        if (held == m_held.end())
            held = m_held.insert(target.request,
                                 takenApart(*SimConfiguration::formatOf(target.request), answerNow(target.request)));
        const QString row = stored(*held, target.row, args);
        // A whole answer set is echoed whole; one row of it, or one entry of a
        // list set entry by entry, as that row.
        const bool whole = target.row < 0 && held->format.layout != Layout::ArgIndexed;
        if (echo.isNull())
            echo = whole ? echoed(*held) : keyword + QLatin1Char('=') + row;
    }
    return echo;
}

// The answer the tracker gave, in parts. Its head is what stands before the
// first value: the format's own, or the text up to the first "=" or blank
// (an older keyword, "SERVER=", or another separator, "TRACK ").
SimHeldConfiguration::Held SimHeldConfiguration::takenApart(const SimConfiguration::AnswerFormat &format,
                                                          const QString &answer)
{
    Held held;
    held.format = format;
    held.head = format.head;
    QString body;
    if (answer.startsWith(format.head, Qt::CaseInsensitive)) {
        held.head = answer.left(format.head.size());
        body = answer.mid(format.head.size());
    } else {
        static const QRegularExpression separator(QStringLiteral("[= ]"));
        const int at = answer.indexOf(separator);
        if (at >= 0) {
            held.head = answer.left(at + 1);
            body = answer.mid(at + 1);
        }
    }
    // Nothing answered yet: the tracker's own form, labels and all.
    held.labels = answer.isNull() ? format.labels : QStringList();
    grow(held.labels, format.parts);
    if (format.layout != Layout::Fields) {
        held.parts = answer.isNull() ? QStringList() : split(format.layout, body);
        return held;
    }
    const QStringList parts = split(format.layout, body);
    for (int i = 0; i < format.parts; ++i) {
        const QString part = parts.value(i);
        if (!answer.isNull())
            held.labels[i] = labelOf(part, format.labels.value(i));
        held.parts << part.mid(labelOf(part, format.labels.value(i)).size());
    }
    return held;
}

// The set's values in the parts they give; for a set of one row, that row
// as it now stands.
QString SimHeldConfiguration::stored(Held &held, int row, const QString &args)
{
    const SimConfiguration::AnswerFormat &format = held.format;
    QStringList given = split(format.layout == Layout::Rows || format.layout == Layout::KeyedRuns ? Layout::List
                                                                                                : format.layout,
                              args);
    switch (format.layout) {
    case Layout::Whole:
        // The empty name goes out as two double quotes.
        held.parts = QStringList{args == QLatin1String("\"\"") ? QString() : args};
        return args;
    case Layout::Fields:
        for (int i = 0; i < format.settable; ++i) {
            const QString part = given.value(i);
            held.parts[i] = part.mid(labelOf(part, format.labels.value(i)).size());
        }
        return args;
    case Layout::List:
        held.parts = given;
        return args;
    case Layout::ArgIndexed: {
        bool number = false;
        const int index = given.value(0).toInt(&number);
        if (number && index >= 0 && index < 1000) {
            grow(held.parts, index + 1);
            held.parts[index] = given.value(1);
        }
        return args;
    }
    case Layout::Rows: {
        const int first = row * format.width;
        grow(held.parts, first + format.width);
        for (int i = 0; i < format.width; ++i)
            held.parts[first + i] = given.value(i);
        return held.parts.mid(first, format.width).join(QLatin1Char(','));
    }
    case Layout::KeyedRuns: {
        QStringList run{QString::number(row)};
        for (int i = 0; i + 1 < format.width; ++i)
            run << given.value(i);
        int at = 0;
        while (at + format.width <= held.parts.size() && held.parts.at(at).toInt() != row)
            at += format.width;
        grow(held.parts, at + format.width);
        for (int i = 0; i < format.width; ++i)
            held.parts[at + i] = run.at(i);
        return run.mid(1).join(QLatin1Char(','));
    }
    case Layout::Frames: {
        QString frame = args;
        if (!frame.endsWith(QLatin1Char(',')))
            frame += QLatin1Char(',');
        if (row < held.parts.size())
            held.parts[row] = frame;
        else
            held.parts << frame;
        return args;
    }
    }
    return args;
}

// The echo of a whole answer. An answer that may carry the tracker's labels
// carries them here, even where the read gave it without: bare, "PERIOD
// 10,60" would be the line sent itself, which a link takes for its own echo.
QString SimHeldConfiguration::echoed(const Held &held)
{
    Held labelled = held;
    for (int i = 0; i < labelled.labels.size(); ++i) {
        if (labelled.labels.at(i).isEmpty())
            labelled.labels[i] = held.format.labels.value(i);
    }
    return written(labelled);
}

QString SimHeldConfiguration::written(const Held &held)
{
    if (held.format.layout == Layout::Frames)
        return held.head + held.parts.join(QString());
    QStringList parts = held.parts;
    for (int i = 0; i < parts.size() && i < held.labels.size(); ++i)
        parts[i].prepend(held.labels.at(i));
    return held.head + parts.join(QLatin1Char(','));
}
