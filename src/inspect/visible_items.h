#pragma once

#include <QList>
#include <QString>

class QQuickItem;

// The items under `root` (itself included) that can be seen: visible and not
// wholly transparent, in stacking order, so that a later one lies on top.
// For tools and tests that look at a page as a learner does.
QList<QQuickItem *> visibleItems(QQuickItem *root);
// Of those, the ones with this objectName.
QList<QQuickItem *> visibleItemsNamed(QQuickItem *root, const QString &name);
