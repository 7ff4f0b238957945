#pragma once

#include "blocs/exam_unit_bloc.h"

#include <QObject>

#include <functional>

// Makes the one ExamUnitBloc reachable from every screen. The application
// root creates it once, around everything it shows:
//
//     new ExamUnitProvider(new ExamUnitBloc(ExamUnitRepo::instance()), rootObject);
//
// The provider becomes a child of `root` and owns the bloc. A screen finds the
// bloc with ExamUnitProvider::of(this): the lookup walks from the screen up
// its ancestors and takes the provider attached to the nearest one. By
// default an object's ancestor is its QObject parent; a QML shell can set a
// lookup that follows the visual tree instead (QQuickItem::parentItem), or
// hand the bloc to QML as a context property from bloc().
class ExamUnitProvider : public QObject
{
    Q_OBJECT

public:
    ExamUnitProvider(ExamUnitBloc *bloc, QObject *root);

    ExamUnitBloc *bloc() const { return m_bloc; }

    // The bloc of the provider that encloses `place`. Throws KorvalinError
    // when no provider encloses it.
    static ExamUnitBloc *of(const QObject *place);

    // The next object outward from `object`, or nullptr at the top. Empty:
    // QObject::parent().
    using EnclosingLookup = std::function<QObject *(const QObject *object)>;
    static void setEnclosingLookup(EnclosingLookup lookup);

private:
    ExamUnitBloc *m_bloc;
};
