#include "training_or_test_selection_screen.h"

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
    return m_mainSelection == MainSelection::training && m_trainingSelection != TrainingSelection::none
        && (m_bedeutungSearched || m_wertSearched);
}

void TrainingOrTestSelectionScreenState::chooseTraining()
{
    // The training options keep whatever they were; only the exam clears them.
    m_mainSelection = MainSelection::training;
    emit changed();
}

void TrainingOrTestSelectionScreenState::chooseExam()
{
    m_mainSelection = MainSelection::exam;
    m_trainingSelection = TrainingSelection::none;
    m_bedeutungSearched = false;
    m_wertSearched = false;
    emit changed();
}

void TrainingOrTestSelectionScreenState::chooseOctaves()
{
    m_trainingSelection = TrainingSelection::octaves;
    emit changed();
}

void TrainingOrTestSelectionScreenState::chooseSlipbox()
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
