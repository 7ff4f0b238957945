#pragma once

#include <QRgb>
#include <QString>

// One button of a level's list of training units.
struct SublevelScreenModel
{
    QString title;
    QString routeName;
    QRgb color = 0;
};
