#pragma once

#include "blocs/exam_unit_bloc.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ExamUnitProvider;

// What a page reads as `ExamUnitProvider.bloc`: the ExamUnitBloc of the
// provider that encloses it in the visual tree, or null outside any provider.
class ExamUnitProviderAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ExamUnitBloc *bloc READ bloc NOTIFY blocChanged)

public:
    explicit ExamUnitProviderAttached(QObject *attachee);
    ExamUnitBloc *bloc() const;

signals:
    void blocChanged();
};

// The root's item that holds the one ExamUnitBloc: constructing it creates a
// new bloc on the shared ExamUnitRepo, held by an ExamUnitProvider, so every
// item below it reaches the same bloc.
class ExamUnitProviderItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ExamUnitProvider)
    QML_ATTACHED(ExamUnitProviderAttached)
    Q_PROPERTY(ExamUnitBloc *bloc READ bloc CONSTANT)

public:
    explicit ExamUnitProviderItem(QQuickItem *parent = nullptr);
    ExamUnitBloc *bloc() const;

    static ExamUnitProviderAttached *qmlAttachedProperties(QObject *object);

private:
    ExamUnitProvider *m_provider;
};
