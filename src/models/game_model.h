#pragma once

#include <QStringList>

// The configuration of one training unit: which aspect is asked (the first
// task key), which are shown beside it, and which aspect is answered.
struct GameModel
{
    QStringList taskAspects;
    QStringList answerAspects;

    bool operator==(const GameModel &) const = default;
};
