#pragma once

#include <memory>

class PageData;
class QObject;
class QQmlEngine;

// The source of the data a page shows (a unit's Game, a puzzle's master):
// the one its application gave the QML engine that made the page, or, for an
// object no engine made (a state tested alone), one that generates.
PageData &pageDataOf(const QObject *page);

// The application's part: the engine keeps `data` for the pages it makes.
void givePageData(QQmlEngine &engine, std::unique_ptr<PageData> data);
