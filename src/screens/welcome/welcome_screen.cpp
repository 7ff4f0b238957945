/*
 * Supplies the start page with its fixed texts, the card file names and what follows from such a
 * name: picture path, picture URL, tag, spoken name and letter. The changing state is the watched
 * window and whether it has shown a frame: setWindow() listens for a swapped frame, and the first
 * one turns shown true for good and ends the listening. The card helpers are static and work from
 * the file name alone, so its form and its place in the list both carry meaning.
 * componentComplete() installs the provider behind the row's picture URLs.
 */
#include "welcome_screen.h"

#include "globals/hebrew.h"
#include "widgets/picture_provider.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace {
QStringList makeCardImageNames()
{
    // Order and spelling both count: cardLetter() uses the position as an index into the letters,
    // and cardAccessibleName() reads the number before the first hyphen as the letter's value.
    return {
        QStringLiteral("1-Aleph.jpg"),      QStringLiteral("2-Beth.jpg"),       QStringLiteral("3-Gimel.jpg"),
        QStringLiteral("4-Dalet.jpg"),      QStringLiteral("5-He.jpg"),         QStringLiteral("6-Waw.jpg"),
        QStringLiteral("7-Sajin.jpg"),      QStringLiteral("8-Chet.jpg"),       QStringLiteral("9-Thet.jpg"),
        QStringLiteral("10-Jod.jpg"),       QStringLiteral("20-Kaf.jpg"),       QStringLiteral("30-Lamed.jpg"),
        QStringLiteral("40-Mem.jpg"),       QStringLiteral("50-Nun.jpg"),       QStringLiteral("60-Samech.jpg"),
        QStringLiteral("70-Ajin.jpg"),      QStringLiteral("80-Peh.jpg"),       QStringLiteral("90-Zade.jpg"),
        QStringLiteral("100-Koph.jpg"),     QStringLiteral("200-Resch.jpg"),    QStringLiteral("300-Schin.jpg"),
        QStringLiteral("400-Taw.jpg"),      QStringLiteral("500-End-Kaf.jpg"),  QStringLiteral("600-End-Mem.jpg"),
        QStringLiteral("700-End-Nun.jpg"),  QStringLiteral("800-End-Peh.jpg"),  QStringLiteral("900-End-Zade.jpg"),
    };
}
} // namespace

WelcomeScreenState::WelcomeScreenState(QObject *parent) : QObject(parent), m_cardImageNames(makeCardImageNames()) { }

void WelcomeScreenState::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    // Frames of the window being left must no longer turn shown true.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    emit windowChanged();
    // Once shown is true it stays so, even in another window, and no frame needs watching.
    if (!window || m_shown)
        return;
    // frameSwapped comes from the render thread: hand it to this one.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            // More frames may have been queued before the disconnect below took effect; they must
            // not emit the signal again.
            if (m_shown)
                return;
            m_shown = true;
            // The call arrives queued, so the window may be gone by now and the pointer null.
            if (m_window)
                disconnect(m_window, nullptr, this, nullptr);
            emit shownChanged();
        },
        Qt::QueuedConnection);
}

QString WelcomeScreenState::title() { return QStringLiteral("Korvalin Lernkurs"); }

QString WelcomeScreenState::firstParagraph()
{
    return QStringLiteral("Im Wort ist die Schöpferkraft der hebräischen Buchstaben verborgen, mit welchen Deine Welt "
                          "erschaffen wird. Dabei ist jedes Wort ein \"komplexes Symbol\"! Alles was ist, ist durch das "
                          "Wort \"geWORTen\"!");
}

QString WelcomeScreenState::secondParagraph()
{
    return QStringLiteral(" Du brauchst keine weltliche Schulbank zu drücken, um auf spielerische Weise diese 27 "
                          "hebräischen Zeichen zu lernen. Mit diesem Lern-Tool kannst Du Dir selbständig und ganz "
                          "einfach das hebräische Alphabet inkl. Symbolik aneignen. Die 27 hebräischen Zeichen umfassen "
                          "je 3 Oktaven. Jedem Buchstaben ist ein Laut, ein Zahlenwert, ein Name, eine Bedeutung sowie "
                          "eine rot-blau-Symbolik zugeordnet. Nachfolgend stellen sich diese 27 Zeichen freudig bei Dir "
                          "vor, lass diese mal in Ruhe auf Dich wirken ...");
}

QString WelcomeScreenState::buttonLabel() { return QStringLiteral("Weiter zu den Training-Level"); }

QString WelcomeScreenState::cardPicture(const QString &cardImageName)
{
    return QStringLiteral("pics/korvalin_karten/") + cardImageName;
}

QString WelcomeScreenState::cardRowPicture(const QString &cardImageName)
{
    return PictureProvider::url(cardPicture(cardImageName));
}

// This cannot move to the constructor: QML ties the object to its engine only after constructing
// it, and qmlEngine() would return null there.
void WelcomeScreenState::componentComplete() { PictureProvider::installInto(qmlEngine(this)); }

QString WelcomeScreenState::heroTag(const QString &cardImageName)
{
    return QStringLiteral("location-card-image-") + cardImageName;
}

QString WelcomeScreenState::cardAccessibleName(const QString &cardImageName)
{
    // "<value>-<name>.jpg": the name may itself hold a hyphen ("End-Kaf").
    QString stem = cardImageName;
    if (stem.endsWith(QLatin1String(".jpg")))
        stem.chop(4);
    // Splitting at the first hyphen keeps the rest whole: "500-End-Kaf" splits at 3 and gives
    // "Karte End-Kaf, Zahlenwert 500".
    const qsizetype dash = stem.indexOf(u'-');
    // No hyphen (-1) or a leading one (0) means there is no value to speak, so the whole stem is
    // read out.
    if (dash <= 0)
        return QStringLiteral("Karte ") + stem;
    return QStringLiteral("Karte %1, Zahlenwert %2").arg(stem.mid(dash + 1), stem.left(dash));
}

QString WelcomeScreenState::cardLetter(const QString &cardImageName)
{
    // The cards are in the letters' order.
    const qsizetype at = makeCardImageNames().indexOf(cardImageName);
    // "20-Kaf.jpg" stands at index 10 and gets the eleventh letter. The full name must match,
    // extension included.
    return at < 0 ? QString() : Hebrew::letters.mid(at, 1);
}
