/*
 * Stores a hint on a widget as a dynamic property and shows it when a tool tip is requested while
 * the widget is disabled. add() sets the property and installs the filter; eventFilter() catches
 * the request and lets toolTipOf() join the widget's own tip with the hint. Enabled widgets keep
 * Qt's usual handling.
 */
#include "shell/disabledhints.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

const char kHintProperty[] = "disabledHint";

} // namespace

DisabledHints::DisabledHints(QObject *parent)
    : QObject(parent)
{
}

void DisabledHints::add(QWidget *widget, const char *hint)
{
    // QByteArray copies the text, so the caller's pointer need not stay valid. A second add()
    // replaces the hint.
    widget->setProperty(kHintProperty, QByteArray(hint));
    widget->installEventFilter(this);
}

QString DisabledHints::toolTipOf(const QWidget *widget)
{
    const QByteArray hint = widget->property(kHintProperty).toByteArray();
    if (widget->isEnabled() || hint.isEmpty())
        return widget->toolTip();
    const QString hintText = QCoreApplication::translate("DisabledHints", hint.constData());
    // The form's tool tips may be rich text; the hint then goes in a paragraph of its own.
    const QString own = widget->toolTip();
    if (own.isEmpty())
        return hintText;
    if (Qt::mightBeRichText(own)) {
        // Escaped so that "<" or "&" in a translation is not read as markup.
        const QString paragraph = QStringLiteral("<p><i>") + hintText.toHtmlEscaped() + QStringLiteral("</i></p>");
        // In a complete HTML document the paragraph belongs inside the body; a fragment without
        // that tag gets it at the end.
        const int bodyEnd = own.lastIndexOf(QLatin1String("</body>"));
        return bodyEnd < 0 ? own + paragraph : QString(own).insert(bodyEnd, paragraph);
    }
    return own + QLatin1Char('\n') + hintText;
}

bool DisabledHints::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || event->type() != QEvent::ToolTip || widget->isEnabled())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), toolTipOf(widget), widget);
    // Stops the event here, or the widget's plain tip would be handled as well.
    return true;
}
