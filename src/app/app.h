#pragma once

#include <QQmlApplicationEngine>

// The root: registers what the pages need and shows the window.
class App
{
public:
    App();
    bool show();
    QQmlApplicationEngine &engine() { return m_engine; }

private:
    QQmlApplicationEngine m_engine;
};
