#pragma once

#include "game_model.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The course structure of the training: three levels with their 14 units.
// The route table and the level overviews are built from this one list.
struct TrainingUnit
{
    QString routeName; // "/level01_02"
    QString title;     // "Hebr. Buchstabe - Zahl", also the label of its sublevel button
    GameModel gameModel;
    quint32 color = 0; // ARGB colour of the task text
    int level = 0;     // 1 to 3
};

namespace TrainingUnits {

// ARGB colours of the task text.
inline constexpr quint32 white = 0xFFFFFFFF;
inline constexpr quint32 red = 0xFFF44336;
inline constexpr quint32 blue = 0xFF2196F3;

// The 14 units in the order of the route table. A new list on every call, so
// no configuration is shared between two openings.
QList<TrainingUnit> all();
// The unit of a route name (exact, case-sensitive comparison).
std::optional<TrainingUnit> byRoute(const QString &routeName);
// The route of the unit asked with this configuration; "" for any other.
QString routeOf(const GameModel &model);
// Where the record keeps a result of the option form's "3er Oktaven", by
// the aspects asked: "/levelmenu:bedeutung+zahl".
QString octavesRoute(const QStringList &answerAspects);
// "3er Oktaven: Bedeutung und Wert" for such a route; results kept under the
// form's route alone, before the aspects were, read "3er Oktaven". Empty
// for any other route.
QString octavesTitle(const QString &route);
// The units of one level in the order of its sublevel buttons.
QList<TrainingUnit> ofLevel(int level);
// The ARGB colour of the sublevel buttons of a level (1 to 4); 0 for others.
quint32 levelColor(int level);

} // namespace TrainingUnits
