#pragma once

#include "config/bindingtable.h"
#include "config/groupbinding.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <optional>

// The binding rows applied to the widgets of a window: each row's widget is
// looked up once, its change (and leave) signal reported as its parameter
// number while tracking is on, and its value read, set and marked through
// the pure rules of GroupBinding.
class FormBinding : public QObject
{
    Q_OBJECT

public:
    FormBinding(QWidget *root, BindingTable &table, QObject *parent = nullptr);

    // The one switch of change tracking: off, widgets change silently.
    void setTracking(bool on) { m_tracking = on; }
    bool tracking() const { return m_tracking; }
    // While on, tracked changes are gathered (each number or group once, in
    // order) and reported when it goes off: a fill reports what it changed
    // once every widget shows the document.
    void setDeferring(bool on);

    // A row for a widget made at run time (a table cell), looked up now.
    void bind(const BindingRow &row, QWidget *widget);
    // A change of `number` a page reports for a widget no row binds (the
    // autorun's script name): tracked, and gathered during a fill, like the
    // change of a bound widget.
    void report(int number) { raise(number, QString()); }

    QWidget *widget(const QString &name) const { return m_widgets.value(name); }

    // The group's widgets with what they show now; `shownOnly` leaves out
    // (as not present) the widgets that are hidden.
    QVector<BoundWidget> boundWidgets(const QString &group, bool shownOnly = false) const;
    void show(const QVector<BoundWidget> &widgets, const QVector<WidgetValue> &values);
    // What the group's widgets show now is what a fill of `values` gave
    // them: while a widget still shows it, its field keeps the filled text
    // (BoundWidget::kept).
    void rememberFilled(const QString &group, const QJsonObject &values);
    // Nothing filled is remembered any more (the pages are cleared for another tracker).
    void forgetFilled() { m_filled.clear(); }
    // The same for one widget a page fills by its own rules.
    void rememberShown(const QString &widget, const QString &text);
    // The text the last fill gave the widget, while it still shows what that
    // fill put there; nothing once it shows something else.
    std::optional<QString> kept(const QString &widget) const;
    void mark(const QVector<BoundWidget> &widgets, const QVector<WidgetMark> &marks);
    // One widget of the form marked as its kind is (a table cell with the cell styles).
    static void markWidget(QWidget *widget, WidgetMark mark);
    // The widget drawn as holding no edit: as held (the dashed frame and the
    // whole value in its tool tip) while it holds a value it cannot show and
    // still shows what the fill gave it, else in its normal style.
    void showUnedited(const QString &widget);
    // Whether the widget shows the whole of the field's text as the fill
    // set it (a line edit cut by its length, a time past a day, a combo box
    // with no entry for the text, a switch given another number do not).
    static bool showsWhole(const BindingRow &row, QWidget *widget, const QString &text);
    // The widgets that hold a value they cannot show: marked as held, the
    // whole value in their tool tip, while they still show what the fill gave.
    QStringList heldNotShown() const;

    // Every bound widget emptied (line edits), unchecked (check boxes) and
    // given its normal style; combo boxes keep their entries. Nothing filled
    // is remembered any more.
    void reset();

    // The texts of the line edits bound to `number`, for the edit checks
    // (hidden ones left out).
    QHash<QString, QString> shownTexts(int number) const;
    void setText(const QString &lineEdit, const QString &text);

signals:
    void changed(int number);
    void groupChanged(const QString &group); // a row without a number (ownGroup)
    void editFinished(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectRow(const BindingRow &row, QWidget *widget);
    void raise(int number, const QString &group);
    void markHeld(const QString &widget, QWidget *shown, const QString &text);
    void unmarkHeld(const QString &widget);

    QWidget *m_root;
    BindingTable &m_table;
    QHash<QString, QPointer<QWidget>> m_widgets;
    struct Filled
    {
        QString text;       // the field's text the fill took
        WidgetValue shown;  // what the widget showed right after it
    };
    QHash<QString, Filled> m_filled; // by widget name
    QHash<QString, QString> m_heldToolTips; // the tool tip each held widget had before, by name
    bool m_tracking = false;
    bool m_deferring = false;
    QVector<QPair<int, QString>> m_deferred; // number (0: the group), group
    QHash<QObject *, int> m_leftNumbers;     // validated line edits and the number their leaving checks
};
