/*
 * Keeps the page data as a direct child of the QML engine, which is found by type and deleted with
 * the engine.
 */
#include "page_data_of.h"
#include "data/page_data.h"

#include <QQmlEngine>

PageData &pageDataOf(const QObject *page)
{
    if (QQmlEngine *engine = page ? qmlEngine(page) : nullptr)
        if (auto *data = engine->findChild<PageData *>(QString(), Qt::FindDirectChildrenOnly))
            return *data;
    static PageData *const generating = new PageData;
    return *generating;
}

void givePageData(QQmlEngine &engine, std::unique_ptr<PageData> data)
{
    // The old data must go first, or findChild() could keep returning it. Null data only removes.
    delete engine.findChild<PageData *>(QString(), Qt::FindDirectChildrenOnly);
    if (data)
        data.release()->setParent(&engine);
}
