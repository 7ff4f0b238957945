/*
 * Converts the sublevel records of a level into the maps its buttons are drawn from, afresh at
 * each read.
 */
#include "training_sublevels_screen.h"

#include <QColor>
#include <QVariantMap>

void TrainingSublevelsScreenState::setSublevelModelsValue(const QVariant &models)
{
    m_models = models.value<QList<SublevelScreenModel>>();
    emit changed();
}

QVariantList TrainingSublevelsScreenState::buttons() const
{
    QVariantList list;
    list.reserve(m_models.size());
    // The colour is stored as a packed value; fromRgba() keeps its alpha, which the plain QColor
    // constructor would drop.
    for (const SublevelScreenModel &model : m_models)
        list.append(QVariantMap{{QStringLiteral("title"), model.title},
                                {QStringLiteral("routeName"), model.routeName},
                                {QStringLiteral("color"), QColor::fromRgba(model.color)}});
    return list;
}
