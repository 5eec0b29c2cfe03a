/*
 * Checks that an attached slider's tool tip shows its value on both the move and press signals.
 */
#include "config/slidertooltips.h"

#include <QSlider>
#include <QToolTip>
#include <QtTest>

class TestSliderToolTips : public QObject
{
    Q_OBJECT

private slots:
    void valueShownWhileDraggedAndPressed()
    {
        QWidget page;
        auto *slider = new QSlider(Qt::Horizontal, &page);
        slider->setRange(40, 100);
        page.show();
        SliderToolTips::attach(slider);

        // Setting the position emits no sliderMoved while the handle is up, so the signal is
        // emitted by hand.
        slider->setSliderPosition(55);
        emit slider->sliderMoved(55);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("55"));

        // A new value, so the 55 still showing cannot pass.
        slider->setValue(70);
        emit slider->sliderPressed();
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("70"));
    }
};

QTEST_MAIN(TestSliderToolTips)
#include "tst_slidertooltips.moc"
