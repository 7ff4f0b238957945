#pragma once

#include "models/exam_unit_model.h"

#include <QStringList>

// The titles of answer options, in order.
inline QStringList titles(const QList<AnswerModel> &answers)
{
    QStringList t;
    for (const AnswerModel &a : answers)
        t.append(a.title);
    return t;
}

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
