/*
 * Ties the bloc to a root object and finds it again by walking outward from a given object, with a
 * step function shared by the whole process.
 */
#include "exam_unit_provider.h"
#include "platform/korvalin_error.h"

namespace {
ExamUnitProvider::EnclosingLookup &enclosingLookup()
{
    static ExamUnitProvider::EnclosingLookup lookup;
    return lookup;
}
} // namespace

ExamUnitProvider::ExamUnitProvider(ExamUnitBloc *bloc, QObject *root) : QObject(root), m_bloc(bloc)
{
    Q_ASSERT(bloc);
    bloc->setParent(this);
}

ExamUnitBloc *ExamUnitProvider::of(const QObject *place)
{
    for (const QObject *object = place; object;) {
        if (auto *provider = qobject_cast<const ExamUnitProvider *>(object))
            return provider->bloc();
        // Searching direct children only keeps a provider deep inside a neighbouring branch from
        // being taken.
        if (auto *provider = object->findChild<ExamUnitProvider *>(QString(), Qt::FindDirectChildrenOnly))
            return provider->bloc();
        // A lookup that is set replaces the parent step entirely; a null result ends the walk and
        // leads to the throw.
        object = enclosingLookup() ? enclosingLookup()(object) : object->parent();
    }
    throw KorvalinError(QStringLiteral("No ExamUnitProvider encloses this screen"));
}

void ExamUnitProvider::setEnclosingLookup(EnclosingLookup lookup) { enclosingLookup() = std::move(lookup); }
