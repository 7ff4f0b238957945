#pragma once

#include "models/sublevel_screen_model.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The sublevel list of one level. It keeps nothing of its own: the buttons
// are the route table's records, in their order, in a form the view reads.
class TrainingSublevelsScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // QList<SublevelScreenModel>, as the route table hands it on.
    Q_PROPERTY(QVariant sublevelModels READ sublevelModelsValue WRITE setSublevelModelsValue NOTIFY changed)
    // One {title, routeName, color} per button.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)

public:
    using QObject::QObject;

    QVariant sublevelModelsValue() const { return QVariant::fromValue(m_models); }
    void setSublevelModelsValue(const QVariant &models);
    const QList<SublevelScreenModel> &sublevelModels() const { return m_models; }
    QVariantList buttons() const;

signals:
    void changed();

private:
    QList<SublevelScreenModel> m_models;
};
