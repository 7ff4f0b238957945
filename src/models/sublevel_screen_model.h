#pragma once

#include <QString>

// One button of a level's list of training units.
struct SublevelScreenModel
{
    QString title;
    QString routeName;
    quint32 color = 0; // ARGB
};
