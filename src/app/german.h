#pragma once

#include <QStringList>

class QCoreApplication;

// Everything the learner reads is German, also what Qt itself writes: the
// buttons and labels of its file and message dialogs (Qt's own German
// catalogues, from Qt's translation folder) and dates, as in the file
// dialogs' lists, in the German form. Numbers the program writes to files or
// to its databases do not follow the locale (QString::number, bound values).
namespace German {

// Installs the translations into `app` and makes German the default locale.
// Returns the Qt catalogues that were not found (their texts stay English).
QStringList use(QCoreApplication &app);

} // namespace German
