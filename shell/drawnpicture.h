#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources drawn from its SVG file once per
// size and kept. Labels repainted at every status answer show the pixmap
// drawn before: a QIcon made anew for each answer would leave one more
// drawing in Qt's pixmap cache every time, and the program would grow for
// hours while the poll runs.
QPixmap drawnPicture(const QString &path, int width, int height);
