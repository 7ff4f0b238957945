#include "german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The few texts of Qt 6.4's file dialog that Debian's catalogue lacks; Qt's
// own catalogues are asked first, so a later one that has them wins.
class MissingTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FileDialog") == 0 && qstrcmp(sourceText, "File name") == 0)
            return QStringLiteral("Dateiname");
        return {};
    }
    bool isEmpty() const override { return false; }
};
} // namespace

QStringList German::use(QCoreApplication &app)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Installed first: asked last.
    QCoreApplication::installTranslator(new MissingTexts(&app));
    QStringList missing;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase: the dialogs' buttons; qtdeclarative: Qt Quick's dialogs.
    for (const QString &catalogue : {QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(german, catalogue, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            missing << catalogue;
            delete translator;
        }
    }
    return missing;
}
