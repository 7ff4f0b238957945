#include "course_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace {
bool registerAs(const QString &resource, const QString &courseName)
{
    const int id = QFontDatabase::addApplicationFont(resource);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "Cannot load the font %s\n", qPrintable(resource));
        return false;
    }
    // The files keep their own family names (they are unmodified OFL fonts);
    // the pages ask for the course's names, which resolve to them.
    if (families.first() != courseName)
        QFont::insertSubstitution(courseName, families.first());
    return true;
}
} // namespace

bool registerCourseFonts()
{
    static const bool ok = [] {
        const bool crayon = registerAs(QStringLiteral(":/korvalin/assets/fonts/CoolCrayon.otf"), QStringLiteral("CoolCrayon"));
        const bool ezra = registerAs(QStringLiteral(":/korvalin/assets/fonts/Ezra.ttf"), QStringLiteral("Ezra"));
        return crayon && ezra;
    }();
    return ok;
}
