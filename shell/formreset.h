#pragma once

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/interfacespage.h"
#include "form/pagewidgets/statuspage.h"
#include "form/pagewidgets/systempage.h"

#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>

class MainWindowForm;
class QLabel;
class QWidget;

// The reset of the displayed values: nothing of the previous tracker stays
// on the form. A table names the form's widgets and what the reset does to
// each (emptied, unchecked, normal style, disabled, hidden, a validator);
// its widgets are looked up once, through the window's WidgetIndex, and kept
// as pointers: the reset runs at start-up, on every connection and before
// every read, and must not search the form each time.
class FormReset
{
public:
    FormReset(MainWindowForm *form, QWidget *window);

    // The window's texts, the table's widgets, the parity and time zone boxes.
    void clearValues();
    // Whatever field the form mapping marked as edited, the reset shows it
    // unedited: a highlight never outlives the values it marked.
    void clearEditedHighlights();
    // The parity boxes' entries in the installed language.
    void retranslateParityBoxes();

    // The values the labels of the table show now. The form's retranslation
    // gives a value label with a translatable build-time text ("0") that
    // text back; restoreValues() puts the value back.
    using Values = QVector<QPair<QPointer<QLabel>, QString>>;
    Values values() const;
    static void restoreValues(const Values &values);

private:
    void resolveTargets();
    static void resetWidget(QWidget *target, int ops);

    const PageView<FrameWidgets, StatusPageWidgets, InterfacesPageWidgets, SystemPageWidgets> ui;
    QWidget *window;

    struct Target
    {
        QPointer<QWidget> widget;
        int ops;
    };
    QVector<Target> targets;
};
