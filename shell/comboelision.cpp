/*
 * Draws a combo box in place of its own painting, with the current entry cut to the room in its
 * field. install() puts an event filter on the box, which takes over painting and updates the tool
 * tip when the size, font or entry changes. Painting, tool tip and shownText() share optionOf()
 * and elided(), so they agree on where the text is cut.
 */
#include "shell/comboelision.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// What QComboBox puts into its style option, less the hovered sub-control.
QStyleOptionComboBox optionOf(const QComboBox *combo)
{
    // QComboBox::initStyleOption() is protected, so the option is filled in here. editable stays
    // false, as install() turns editable boxes away.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    if (combo->hasFocus())
        option.state |= QStyle::State_Selected;
    option.subControls = QStyle::SC_All;
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    if (combo->view()->isVisible())
        option.state |= QStyle::State_On;
    return option;
}

QString elided(const QComboBox *combo, const QStyleOptionComboBox &option)
{
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn one pixel in from each side, after the icon.
    int room = field.width() - 2;
    // A field 120 pixels wide with a 16 pixel icon leaves 120 - 2 - 20 = 98 pixels for the text.
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return combo->fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
}

class Elider : public QObject
{
public:
    explicit Elider(QComboBox *combo)
        : QObject(combo), combo(combo)
    {
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &Elider::updateToolTip);
        updateToolTip();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != combo)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            paint();
            // The box's own paint event must not run after this, or it would draw the whole text
            // again.
            return true;
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
            updateToolTip();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void paint()
    {
        QStylePainter painter(combo);
        painter.setPen(combo->palette().color(QPalette::Text));
        QStyleOptionComboBox option = optionOf(combo);
        // The frame and arrow come first and the label over them, with the text cut for the label.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = elided(combo, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

    void updateToolTip()
    {
        const QString text = combo->currentText();
        combo->setToolTip(ComboElision::shownText(combo) == text ? QString() : text);
    }

    QComboBox *combo;
};

} // namespace

namespace ComboElision {

void install(QComboBox *combo)
{
    // The property also marks a box already set up, so a second call adds no second filter.
    if (combo->isEditable() || combo->property("elidesText").toBool())
        return;
    combo->setProperty("elidesText", true);
    // The box is the filter's parent and deletes it, so no pointer to it is kept here.
    combo->installEventFilter(new Elider(combo));
}

QString shownText(const QComboBox *combo)
{
    return elided(combo, optionOf(combo));
}

} // namespace ComboElision
