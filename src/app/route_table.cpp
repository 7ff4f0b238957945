/*
 * Turns a route name into the screen to open with its initial properties, and a screen name into
 * its QML file. One table of rows, built on first use, serves both the listing of names and
 * App::routes, which runs the matching row's builder or falls back to the error page. The rows for
 * levels and units are derived from TrainingUnits, so a unit added there gets its route here. A
 * second table holds the feature folders that screenFile searches and knownScreens lists.
 */
#include "route_table.h"
#include "app.h"
#include "models/training_units.h"

#include <QColor>

#include <functional>

namespace {

const QString kScreenWelcome = QStringLiteral("WelcomeScreen");
const QString kScreenSelection = QStringLiteral("TrainingOrTestSelectionScreen");
const QString kScreenPuzzleOverview = QStringLiteral("PuzzleOverview");
const QString kScreenSublevels = QStringLiteral("TrainingSublevelsScreen");
const QString kScreenUnit = QStringLiteral("TrainingUnitChoicechipScreen");

// The feature folder of every screen that the page stack opens by name.
const QList<std::pair<QString, QString>> &screenFolders()
{
    static const QList<std::pair<QString, QString>> folders = {
        {kScreenWelcome, QStringLiteral("welcome")},
        {QStringLiteral("WelcomeScreenCardDetail"), QStringLiteral("welcome")},
        {QStringLiteral("TrainingLevelsOverview"), QStringLiteral("overview")},
        {kScreenSelection, QStringLiteral("training")},
        {kScreenSublevels, QStringLiteral("training")},
        {kScreenUnit, QStringLiteral("training")},
        {kScreenPuzzleOverview, QStringLiteral("puzzle")},
        {QStringLiteral("Puzzle"), QStringLiteral("puzzle")},
        {QStringLiteral("CardBoxScreen"), QStringLiteral("cardbox")},
        {QStringLiteral("ExamScreen"), QStringLiteral("exam")},
        {QStringLiteral("OptionsScreen"), QStringLiteral("options")},
        {QStringLiteral("ProgressScreen"), QStringLiteral("progress")},
        {QStringLiteral("LetterProgressScreen"), QStringLiteral("progress")},
        {QStringLiteral("WritingChart"), QStringLiteral("writing")},
        {QStringLiteral("WritingScreen"), QStringLiteral("writing")},
        {QStringLiteral("WordListScreen"), QStringLiteral("words")},
        {QStringLiteral("VowelSignsScreen"), QStringLiteral("words")},
        {QStringLiteral("WordDrillScreen"), QStringLiteral("words")},
    };
    return folders;
}

QString levelOverviewName(int level)
{
    // Padded to two digits with zeros: level 1 gives "/level01_overview".
    return QStringLiteral("/level%1_overview").arg(level, 2, 10, QLatin1Char('0'));
}

RoutePage unitPage(const TrainingUnit &unit)
{
    return {kScreenUnit,
            {{QStringLiteral("gameModel"), QVariant::fromValue(unit.gameModel)},
             {QStringLiteral("title"), unit.title},
             {QStringLiteral("color"), QColor::fromRgba(unit.color)}}};
}

RoutePage sublevelsPage(int level)
{
    return {kScreenSublevels,
            {{QStringLiteral("title"), QStringLiteral("Level %1").arg(level)},
             {QStringLiteral("sublevelModels"), QVariant::fromValue(RouteTable::sublevels(level))}}};
}

// Holds a builder instead of a finished page, so listing the names builds no page and each opening
// runs the builder again.
struct Row
{
    QString name;
    std::function<RoutePage()> build;
};

// Rows in lookup order: each level's overview precedes its units.
const QList<Row> &rows()
{
    static const QList<Row> table = [] {
        QList<Row> r;
        r.append({QStringLiteral("/"), [] { return RoutePage{kScreenWelcome, {}}; }});
        r.append({QStringLiteral("/levelmenu"), [] { return RoutePage{kScreenSelection, {}}; }});
        r.append({QStringLiteral("/level04"), [] {
                      return RoutePage{kScreenPuzzleOverview,
                                       {{QStringLiteral("letters"), RouteTable::kPuzzleLetters},
                                        {QStringLiteral("labels"), QStringList()}}};
                  }});
        r.append({QStringLiteral("/writing"), [] { return RoutePage{QStringLiteral("WritingChart"), {}}; }});
        r.append({QStringLiteral("/words"), [] { return RoutePage{QStringLiteral("WordListScreen"), {}}; }});
        // The builders look their unit up afresh, so every opening gets a
        // new GameModel and nothing is shared between two screens.
        int level = 0;
        // An overview row is added whenever the level changes, so units of levels 1, 1, 2 give
        // overview 1, two units, overview 2, one unit. This relies on the units of a level
        // standing next to each other; a level that came up again later would get a second
        // overview row.
        for (const TrainingUnit &unit : TrainingUnits::all()) {
            if (unit.level != level) {
                level = unit.level;
                r.append({levelOverviewName(level), [level] { return sublevelsPage(level); }});
            }
            const QString name = unit.routeName;
            // The name is captured by value because the builder outlives this loop. The result of
            // byRoute is dereferenced unchecked, which relies on it finding every route name that
            // all() lists.
            r.append({name, [name] { return unitPage(*TrainingUnits::byRoute(name)); }});
        }
        return r;
    }();
    return table;
}

} // namespace

// Must stay the same text as the screen name that _errorRoute sets.
bool RoutePage::isError() const { return screen == QLatin1String("ErrorPage"); }

QStringList RouteTable::routeNames()
{
    QStringList names;
    for (const Row &row : rows())
        names.append(row.name);
    return names;
}

QList<SublevelScreenModel> RouteTable::sublevels(int level)
{
    QList<SublevelScreenModel> models;
    for (const TrainingUnit &unit : TrainingUnits::ofLevel(level))
        models.append({unit.title, unit.routeName, TrainingUnits::levelColor(level)});
    return models;
}

QString RouteTable::screenFile(const QString &screen)
{
    for (const auto &[name, folder] : screenFolders())
        if (name == screen)
            return folder + u'/' + screen + QStringLiteral(".qml");
    // Screens without a folder entry, such as ErrorPage, resolve to the top of the screens'
    // folder: "ErrorPage.qml".
    return screen + QStringLiteral(".qml");
}

QStringList RouteTable::knownScreens()
{
    QStringList names;
    for (const auto &entry : screenFolders())
        names.append(entry.first);
    return names;
}

RoutePage App::routes(const std::optional<QString> &name)
{
    if (!name)
        return _errorRoute();
    // Names are compared exactly, including case, and the first match wins, so a duplicate name
    // further down could not be reached.
    for (const Row &row : rows())
        if (row.name == *name)
            return row.build();
    return _errorRoute();
}

RoutePage App::_errorRoute() { return {QStringLiteral("ErrorPage"), {}}; }
