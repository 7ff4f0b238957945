/*
 * Holds the choices of the option form and turns them into the next page to open. The view writes
 * through the choose and set methods, which emit changed() so that its bindings reread the derived
 * values. startEnabled(), startHint() and start() rest on the same choices, and
 * searchedAspectKeys() decides which switches count for the chosen way of training. Nothing is
 * opened directly: start() and openOptions() emit openScreen() with a screen name and its initial
 * properties.
 */
#include "training_or_test_selection_screen.h"

#include "game/card_box.h"
#include "models/game_model.h"

#include <QColor>

TrainingOrTestSelectionScreenState::TrainingOrTestSelectionScreenState(QObject *parent)
    : QObject(parent),
      m_aspectLabels{{SearchedAspect::bedeutung, QStringLiteral("Bedeutung")},
                     {SearchedAspect::wert, QStringLiteral("Wert")}}
{
}

bool TrainingOrTestSelectionScreenState::startEnabled() const
{
    if (m_mainSelection == MainSelection::exam)
        return true;
    // The keys are asked for rather than the switches, because a switch that belongs to the card
    // box must not enable the octaves. With just Schreiben on, the card box can start and the
    // octaves cannot.
    return m_mainSelection == MainSelection::training && m_trainingSelection != TrainingSelection::none
        && !searchedAspectKeys().isEmpty();
}

QString TrainingOrTestSelectionScreenState::startHint() const
{
    if (startEnabled())
        return QString();
    if (m_mainSelection != MainSelection::training)
        return QStringLiteral("Wähle Training oder Prüfung.");
    if (m_trainingSelection == TrainingSelection::none)
        return QStringLiteral("Wähle 3er Oktaven oder Zettelkasten.");
    // Reached when training and its way are chosen, so the missing aspect is the one reason left.
    return QStringLiteral("Wähle mindestens einen Bereich.");
}

void TrainingOrTestSelectionScreenState::chooseTraining()
{
    m_mainSelection = MainSelection::training;
    emit changed();
}

// The training options stay as they were: a learner who looks at the exam
// and comes back finds the training set up as before.
void TrainingOrTestSelectionScreenState::chooseExam()
{
    m_mainSelection = MainSelection::exam;
    emit changed();
}

void TrainingOrTestSelectionScreenState::chooseOctaves()
{
    m_trainingSelection = TrainingSelection::octaves;
    emit changed();
}

void TrainingOrTestSelectionScreenState::chooseCardBox()
{
    m_trainingSelection = TrainingSelection::slipbox;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setBedeutungSearched(bool on)
{
    m_bedeutungSearched = on;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setWertSearched(bool on)
{
    m_wertSearched = on;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setAusspracheSearched(bool on)
{
    // Refused while the sound is off; changed() still goes out, so a bound switch can fall back to
    // the stored value.
    m_ausspracheSearched = on && m_soundOn;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setWoerterSearched(bool on)
{
    m_woerterSearched = on;
    emit changed();
}

// Defined here so that the header does not need card_box.h.
QString TrainingOrTestSelectionScreenState::woerterLabel() { return CardBox::aspectName(CardBox::words); }

void TrainingOrTestSelectionScreenState::setSoundOn(bool on)
{
    if (on == m_soundOn)
        return;
    m_soundOn = on;
    // Clears the choice itself, so turning the sound on again does not bring Aussprache back by
    // itself.
    if (!on)
        m_ausspracheSearched = false;
    emit changed();
}

void TrainingOrTestSelectionScreenState::setSchreibenSearched(bool on)
{
    if (on == m_schreibenSearched)
        return;
    m_schreibenSearched = on;
    emit changed();
}

QString TrainingOrTestSelectionScreenState::ausspracheNote() const
{
    return m_soundOn ? QString() : QStringLiteral("Der Ton ist in den Optionen ausgeschaltet.");
}

QStringList TrainingOrTestSelectionScreenState::searchedAspectKeys() const
{
    QStringList keys;
    if (m_bedeutungSearched)
        keys.append(QStringLiteral("bedeutung"));
    if (m_wertSearched)
        keys.append(QStringLiteral("zahl"));
    // The switches from here on keep their values while the octaves are chosen; they are left out
    // of the keys and count again when the learner returns to the card box.
    if (cardBoxChosen() && ausspracheSearched())
        keys.append(CardBox::listening);
    if (cardBoxChosen() && m_schreibenSearched)
        keys.append(CardBox::writing);
    if (cardBoxChosen() && m_woerterSearched)
        keys.append(CardBox::words);
    return keys;
}

QString TrainingOrTestSelectionScreenState::octavesTitle() const
{
    QStringList names;
    if (m_bedeutungSearched)
        names.append(bedeutungLabel());
    if (m_wertSearched)
        names.append(wertLabel());
    // With both switches on this gives "Hebr. Buchstabe - Bedeutung und Wert". start() gets here
    // with at least one name, since the octaves cannot start without one.
    return QStringLiteral("Hebr. Buchstabe - ") + names.join(QStringLiteral(" und "));
}

void TrainingOrTestSelectionScreenState::start()
{
    // Past this guard a training has its way and at least one aspect, so the branches below need
    // no checks of their own.
    if (!startEnabled())
        return;
    switch (m_mainSelection) {
    case MainSelection::training:
        if (m_trainingSelection == TrainingSelection::octaves) {
            // One run over the octaves per aspect, graded for the whole length.
            const GameModel model{{QStringLiteral("hebr_buchstabe")}, searchedAspectKeys()};
            emit openScreen(QStringLiteral("TrainingUnitChoicechipScreen"),
                            {{QStringLiteral("gameModel"), QVariant::fromValue(model)},
                             {QStringLiteral("title"), octavesTitle()},
                             {QStringLiteral("color"), QColor(Qt::white)},
                             {QStringLiteral("scaledGrading"), true}});
        } else {
            emit openScreen(QStringLiteral("CardBoxScreen"),
                            {{QStringLiteral("aspects"), searchedAspectKeys()},
                             {QStringLiteral("focusLetters"), QStringList()}});
        }
        return;
    case MainSelection::exam:
        emit openScreen(QStringLiteral("ExamScreen"), {});
        return;
    case MainSelection::none:
        return;
    }
}

void TrainingOrTestSelectionScreenState::openOptions() { emit openScreen(QStringLiteral("OptionsScreen"), {}); }
