#pragma once

#include "globals/global_enums.h"

#include <QMap>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The option form: training or exam, and for training its way and the
// aspects asked. Every control only changes this state; the view binds to it.
// "Start" and the gear decide here which page opens next (openScreen).
class TrainingOrTestSelectionScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool trainingChosen READ trainingChosen NOTIFY changed)
    Q_PROPERTY(bool examChosen READ examChosen NOTIFY changed)
    Q_PROPERTY(bool octavesChosen READ octavesChosen NOTIFY changed)
    Q_PROPERTY(bool cardBoxChosen READ cardBoxChosen NOTIFY changed)
    Q_PROPERTY(bool bedeutungSearched READ bedeutungSearched WRITE setBedeutungSearched NOTIFY changed)
    Q_PROPERTY(bool wertSearched READ wertSearched WRITE setWertSearched NOTIFY changed)
    Q_PROPERTY(QString bedeutungLabel READ bedeutungLabel CONSTANT)
    Q_PROPERTY(QString wertLabel READ wertLabel CONSTANT)
    // The card box alone asks a heard name; it needs sound ("Ton") on.
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY changed)
    Q_PROPERTY(bool ausspracheShown READ cardBoxChosen NOTIFY changed)
    Q_PROPERTY(bool ausspracheSearched READ ausspracheSearched WRITE setAusspracheSearched NOTIFY changed)
    Q_PROPERTY(QString ausspracheLabel READ ausspracheLabel CONSTANT)
    // Why the switch is off and disabled; "" while it can be used.
    Q_PROPERTY(QString ausspracheNote READ ausspracheNote NOTIFY changed)
    // The card box alone asks a letter written from memory.
    Q_PROPERTY(bool schreibenShown READ cardBoxChosen NOTIFY changed)
    Q_PROPERTY(bool schreibenSearched READ schreibenSearched WRITE setSchreibenSearched NOTIFY changed)
    Q_PROPERTY(QString schreibenLabel READ schreibenLabel CONSTANT)
    // The card box alone asks words.
    Q_PROPERTY(bool woerterShown READ cardBoxChosen NOTIFY changed)
    Q_PROPERTY(bool woerterSearched READ woerterSearched WRITE setWoerterSearched NOTIFY changed)
    Q_PROPERTY(QString woerterLabel READ woerterLabel CONSTANT)
    Q_PROPERTY(bool subOptionsShown READ subOptionsShown NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)
    // Why "Start" is grey, under it; empty while it can be pressed.
    Q_PROPERTY(QString startHint READ startHint NOTIFY changed)

public:
    explicit TrainingOrTestSelectionScreenState(QObject *parent = nullptr);

    MainSelection mainSelection() const { return m_mainSelection; }
    TrainingSelection trainingSelection() const { return m_trainingSelection; }

    bool trainingChosen() const { return m_mainSelection == MainSelection::training; }
    bool examChosen() const { return m_mainSelection == MainSelection::exam; }
    bool octavesChosen() const { return m_trainingSelection == TrainingSelection::octaves; }
    bool cardBoxChosen() const { return m_trainingSelection == TrainingSelection::slipbox; }
    bool bedeutungSearched() const { return m_bedeutungSearched; }
    bool wertSearched() const { return m_wertSearched; }
    QString bedeutungLabel() const { return m_aspectLabels.value(SearchedAspect::bedeutung); }
    QString wertLabel() const { return m_aspectLabels.value(SearchedAspect::wert); }
    bool subOptionsShown() const { return trainingChosen(); }
    bool soundOn() const { return m_soundOn; }
    void setSoundOn(bool on);
    bool ausspracheSearched() const { return m_ausspracheSearched && m_soundOn; }
    void setAusspracheSearched(bool on);
    static QString ausspracheLabel() { return QStringLiteral("Aussprache"); }
    QString ausspracheNote() const;
    bool schreibenSearched() const { return m_schreibenSearched; }
    void setSchreibenSearched(bool on);
    static QString schreibenLabel() { return QStringLiteral("Schreiben"); }
    bool woerterSearched() const { return m_woerterSearched; }
    void setWoerterSearched(bool on);
    static QString woerterLabel();
    bool startEnabled() const;
    QString startHint() const;

    Q_INVOKABLE void chooseTraining();
    Q_INVOKABLE void chooseExam();
    Q_INVOKABLE void chooseOctaves();
    Q_INVOKABLE void chooseCardBox();
    void setBedeutungSearched(bool on);
    void setWertSearched(bool on);

    // "Start": opens the chosen training or the exam; nothing while disabled.
    Q_INVOKABLE void start();
    // The gear.
    Q_INVOKABLE void openOptions();

    // The answer keys of the switched-on aspects, "bedeutung" before "zahl";
    // for the card box then "aussprache", "schreiben" and "woerter".
    QStringList searchedAspectKeys() const;
    // The quiz page's title for the switched-on aspects.
    QString octavesTitle() const;

signals:
    void changed();
    // The page to push: a screen name and its initial properties.
    void openScreen(const QString &screen, const QVariantMap &properties);

private:
    MainSelection m_mainSelection = MainSelection::none;
    TrainingSelection m_trainingSelection = TrainingSelection::none;
    QMap<SearchedAspect, QString> m_aspectLabels;
    bool m_bedeutungSearched = false;
    bool m_wertSearched = false;
    bool m_ausspracheSearched = false;
    bool m_schreibenSearched = false;
    bool m_woerterSearched = false;
    bool m_soundOn = true;
};
