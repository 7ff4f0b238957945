#pragma once

#include "route_table.h"

#include <QQmlApplicationEngine>

#include <memory>
#include <optional>

class PageData;
class QQuickWindow;
class QScreen;

// The root of the user interface. `build` shows the window whose frame holds
// the exam-unit provider (with the one ExamUnitBloc) around the page stack,
// which starts at "/". `routes` turns a route name into its page.
class App
{
public:
    // The pages generate their Games and puzzle masters as they open.
    App();
    // The pages get them from `data` (the page benchmark, tests).
    explicit App(std::unique_ptr<PageData> data);

    // Before build(): the window opens fitted to this screen's free area.
    // Without it, at the layout mode's intended size.
    void fitTo(const QScreen *screen);
    // Before build(): the first page opens today's round of the card box at once.
    void startTodayRound(bool start) { m_todayRound = start; }
    // Returns false when the window could not be made.
    bool build();
    QQmlApplicationEngine &engine() { return m_engine; }
    QQuickWindow *window() const;

    // The page of a route name; the error page for any other or an absent
    // name. Each call builds a new configuration.
    static RoutePage routes(const std::optional<QString> &name);
    static RoutePage _errorRoute();

private:
    QQmlApplicationEngine m_engine;
    const QScreen *m_screen = nullptr;
    bool m_todayRound = false;
};
