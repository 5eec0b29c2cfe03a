#pragma once

#include <QPushButton>

// A push button at a fixed place of a dialog laid out without layouts.
inline QPushButton *placedButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}
