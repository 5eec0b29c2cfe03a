#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A disabled control's tool tip says what enables it: while the control is
// disabled, the tool tip it shows is its own (if any) followed by the hint.
// The control's own tool tip is left as it is, so the form's texts and
// their re-translation stay untouched; the hint is translated when shown.
class DisabledHints : public QObject
{
    Q_OBJECT
public:
    explicit DisabledHints(QObject *parent = nullptr);

    // hint: a source text of the context "DisabledHints".
    void add(QWidget *widget, const char *hint);

    // What the widget's tool tip shows now.
    static QString toolTipOf(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
