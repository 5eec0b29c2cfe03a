/*
 * Draws a picture at the requested size on first use and returns the kept pixmap for the same path
 * and size afterwards. Entries are not removed, so each new size adds one.
 */
#include "shell/drawnpicture.h"

#include <QHash>
#include <QIcon>
#include <QSize>

namespace {

struct Key
{
    QString path;
    QSize size;
    bool operator==(const Key &other) const { return path == other.path && size == other.size; }
};

uint qHash(const Key &key, uint seed = 0)
{
    // The factor tells swapped sides apart: 16 by 24 gives 520, 24 by 16 gives 760.
    return ::qHash(key.path, seed) ^ uint(key.size.width() * 31 + key.size.height());
}

} // namespace

QPixmap drawnPicture(const QString &path, int width, int height)
{
    static QHash<Key, QPixmap> drawn;
    const Key key{path, QSize(width, height)};
    auto it = drawn.constFind(key);
    if (it == drawn.constEnd())
        it = drawn.insert(key, QIcon(path).pixmap(width, height));
    return *it;
}
