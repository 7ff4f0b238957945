/*
 * Walks the item tree depth first, parents before their children, and can filter the result by
 * objectName.
 */
#include "visible_items.h"

#include <QQuickItem>

namespace {
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    // Returning here drops the whole subtree, since children inherit invisibility and opacity; a
    // null root gives an empty list.
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}
} // namespace

QList<QQuickItem *> visibleItems(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collect(root, items);
    return items;
}

QList<QQuickItem *> visibleItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> named;
    for (QQuickItem *item : visibleItems(root))
        if (item->objectName() == name)
            named.append(item);
    return named;
}
