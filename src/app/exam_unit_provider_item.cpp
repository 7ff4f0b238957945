#include "exam_unit_provider_item.h"
#include "blocs/exam_unit_provider.h"
#include "platform/korvalin_error.h"

namespace {
// Pages live in the visual tree: their enclosing object is the parent item
// (a StackView page's QObject parent is not the frame).
QObject *enclosing(const QObject *object)
{
    if (auto *item = qobject_cast<const QQuickItem *>(object))
        if (item->parentItem())
            return item->parentItem();
    return object->parent();
}
} // namespace

ExamUnitProviderItem::ExamUnitProviderItem(QQuickItem *parent)
    : QQuickItem(parent)
    , m_provider(new ExamUnitProvider(new ExamUnitBloc(ExamUnitRepo::instance()), this))
{
    ExamUnitProvider::setEnclosingLookup(&enclosing);
    // Focus given to the root goes on to the page stack, which handles the
    // back keys.
    setFlag(ItemIsFocusScope);
}

ExamUnitBloc *ExamUnitProviderItem::bloc() const { return m_provider->bloc(); }

ExamUnitProviderAttached *ExamUnitProviderItem::qmlAttachedProperties(QObject *object)
{
    return new ExamUnitProviderAttached(object);
}

ExamUnitProviderAttached::ExamUnitProviderAttached(QObject *attachee) : QObject(attachee)
{
    // The answer depends on where the item hangs, which the StackView fixes
    // only while it creates the page.
    if (auto *item = qobject_cast<QQuickItem *>(attachee))
        connect(item, &QQuickItem::parentChanged, this, &ExamUnitProviderAttached::blocChanged);
}

ExamUnitBloc *ExamUnitProviderAttached::bloc() const
{
    try {
        return ExamUnitProvider::of(parent());
    } catch (const KorvalinError &) {
        return nullptr;
    }
}
