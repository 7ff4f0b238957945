#pragma once

#include "models/sublevel_screen_model.h"
#include "globals/hebrew.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The course structure: every route name, the screen it opens and that
// screen's configuration. The training units come from TrainingUnits.
//
// Contract for screen developers. A route's screen is the QML file
// qrc:/Korvalin/screens/<feature>/<screen>.qml (screenFile below); until that
// file exists the route opens the error page. The root creates the screen with the route's properties as
// initial properties, so declare them as `required property`:
//
//   WelcomeScreen, TrainingOrTestSelectionScreen   (none)
//   PuzzleOverview                 letters: string, labels: var (empty list of strings)
//   WritingChart                   (none); it opens WritingScreen (letter: string)
//   TrainingSublevelsScreen        title: string,
//                                  sublevelModels: var (QList<SublevelScreenModel>)
//   TrainingUnitChoicechipScreen   gameModel: var (GameModel), title: string, color: color
//
// The C++ records arrive as QVariant: hand them on to the screen's C++ state
// class, whose property has the C++ type. Every opening builds a new
// configuration. On the page, `ExamUnitProvider.bloc` is the application's
// ExamUnitBloc and `StackView.view` the page stack, which also offers
// openRoute(name) and openScreen(screen, properties) (see RouteStack.qml).
struct RoutePage
{
    QString screen;         // component name; "ErrorPage" for the fallback
    QVariantMap properties; // initial properties of the screen

    bool isError() const;
};

namespace RouteTable {

inline const QString kPuzzleLetters = Hebrew::letters;

// The 21 route names, in the order in which a name is looked up.
QStringList routeNames();

// A new sublevel list of level 1, 2 or 3.
QList<SublevelScreenModel> sublevels(int level);

// The file of a screen relative to the screens' folder, in its feature's
// folder: "welcome/WelcomeScreen.qml". Also for the screens that pages open
// themselves (card detail, levels overview, puzzle); any other name is looked
// for at the top of the folder.
QString screenFile(const QString &screen);

// Every screen that screenFile places in a feature folder.
QStringList knownScreens();

} // namespace RouteTable
