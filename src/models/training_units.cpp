/*
 * Holds the table of training units and answers the lookups on it by route, configuration and
 * level. Each lookup walks a list freshly built by all(), so the table is the one place to change
 * a unit. Option-form results have no entry there: octavesRoute encodes their aspects in a route
 * and octavesTitle turns such a route back into a readable title.
 */
#include "training_units.h"

QList<TrainingUnit> TrainingUnits::all()
{
    const QString hebr = QStringLiteral("hebr_buchstabe");
    const QString lat = QStringLiteral("lat_buchstabe");
    const QString zahl = QStringLiteral("zahl");
    const QString schreibweise = QStringLiteral("schreibweise");
    const QString bedeutung = QStringLiteral("bedeutung");
    const QString name = QStringLiteral("name");
    const QString rot = QStringLiteral("symbolik_rot");
    const QString blau = QStringLiteral("symbolik_blau");
    // Wraps the single answer aspect in a list, as GameModel expects. The first task is the aspect
    // asked; in "/level01_02" hebr is asked and lat is only shown beside it.
    auto unit = [](const char *route, const char *title, QStringList tasks, QString answer, quint32 color, int level) {
        return TrainingUnit{QString::fromUtf8(route), QString::fromUtf8(title),
                            GameModel{std::move(tasks), QStringList{std::move(answer)}}, color, level};
    };
    return {
        unit("/level01_01", "Hebr. Buchstabe - Lat. Buchstabe", {hebr}, lat, white, 1),
        unit("/level01_02", "Hebr. Buchstabe - Zahl", {hebr, lat}, zahl, white, 1),
        unit("/level01_03", "Lat. Buchstabe - Hebr. Buchstabe", {lat}, hebr, white, 1),
        unit("/level01_04", "Zahl - Hebr. Buchstabe", {zahl}, hebr, white, 1),
        unit("/level02_01", "Hebr. Buchstabe - Schreibweise", {hebr}, schreibweise, white, 2),
        unit("/level02_02", "Hebr. Buchstabe - Bedeutung", {hebr, schreibweise, lat, zahl}, bedeutung, white, 2),
        unit("/level02_03", "Hebr. Buchstabe - Name", {hebr, lat, zahl, bedeutung}, name, white, 2),
        unit("/level02_04", "Schreibweise - Hebr. Buchstabe", {schreibweise}, hebr, white, 2),
        unit("/level02_05", "Bedeutung - Hebr. Buchstabe", {bedeutung}, hebr, white, 2),
        unit("/level02_06", "Name - Hebr. Buchstabe", {name}, hebr, white, 2),
        unit("/level03_01", "Hebr. Buchstabe - Symbolik Rot", {hebr}, rot, red, 3),
        unit("/level03_02", "Hebr. Buchstabe - Symbolik Blau", {hebr}, blau, blue, 3),
        unit("/level03_03", "Symbolik Rot - Hebr. Buchstabe", {rot}, hebr, red, 3),
        unit("/level03_04", "Symbolik Blau - Hebr. Buchstabe", {blau}, hebr, blue, 3),
    };
}

std::optional<TrainingUnit> TrainingUnits::byRoute(const QString &routeName)
{
    // The loop alone holds this list, so the match can be moved out without affecting later calls.
    for (TrainingUnit &unit : all())
        if (unit.routeName == routeName)
            return std::move(unit);
    return std::nullopt;
}

// The lists are compared with their order: {hebr, lat} answered by zahl gives "/level01_02", while
// {lat, hebr} gives an empty text.
QString TrainingUnits::routeOf(const GameModel &model)
{
    for (const TrainingUnit &unit : all())
        if (unit.gameModel.taskAspects == model.taskAspects && unit.gameModel.answerAspects == model.answerAspects)
            return unit.routeName;
    return {};
}

// The order of the aspects is kept, so the same aspects in another order give a different route.
QString TrainingUnits::octavesRoute(const QStringList &answerAspects)
{
    return QStringLiteral("/levelmenu:") + answerAspects.join(u'+');
}

QString TrainingUnits::octavesTitle(const QString &route)
{
    const QString form = QStringLiteral("/levelmenu");
    const QString title = QStringLiteral("3er Oktaven");
    if (route == form)
        return title;
    // The colon is part of the test, so a longer route that merely begins with the same word is
    // refused.
    if (!route.startsWith(form + u':'))
        return QString();
    QStringList names;
    // For "/levelmenu:bedeutung+zahl" the form has 10 characters, so mid(11) leaves
    // "bedeutung+zahl", which becomes "Bedeutung" and "Wert". An aspect without a label here
    // appears under its key.
    for (const QString &aspect : route.mid(form.size() + 1).split(u'+', Qt::SkipEmptyParts))
        names.append(aspect == QLatin1String("zahl")        ? QStringLiteral("Wert")
                     : aspect == QLatin1String("bedeutung") ? QStringLiteral("Bedeutung")
                                                            : aspect);
    // No names remain when nothing but "+" follows the colon; the plain title is used then.
    return names.isEmpty() ? title : title + QStringLiteral(": ") + names.join(QStringLiteral(" und "));
}

QList<TrainingUnit> TrainingUnits::ofLevel(int level)
{
    QList<TrainingUnit> units;
    for (TrainingUnit &unit : all())
        if (unit.level == level)
            units.append(std::move(unit));
    return units;
}

// The leading 0x99 is the alpha value, 153 of 255 or 60 percent opaque. Level 4 has a colour
// although all() holds no unit of that level.
quint32 TrainingUnits::levelColor(int level)
{
    switch (level) {
    case 1: return 0x99CFD8DC;
    case 2: return 0x99FFDD33;
    case 3: return 0x99FFA304;
    case 4: return 0x99449E00;
    }
    return 0;
}
