#pragma once

#include "game/card_box.h"
#include "game/card_box_deck.h"
#include "widgets/choice_chip_model.h"
#include "widgets/choice_verdict.h"
#include "widgets/writing_ink.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class LearnerRecord;

// One round of the Leitner card box. Opening reads the letters, the stored
// box and an open round from the learner's record; each answer is written
// back at once (card, answer and what is left of the round), so a program
// closed in the middle continues the round where it stopped.
class CardBoxScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The aspect keys asked, of CardBox::aspects(); empty: those that need no sound.
    Q_PROPERTY(QStringList aspects READ aspects WRITE setAspects NOTIFY configurationChanged)
    // Practise just these letters now, due or not; such a round is not kept.
    Q_PROPERTY(QStringList focusLetters READ focusLetters WRITE setFocusLetters NOTIFY configurationChanged)

    // Today's work (TodaysWork): the cards asked before, of every aspect, that
    // are due now; such a round is not kept either.
    Q_PROPERTY(bool today READ today WRITE setToday NOTIFY configurationChanged)

    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY configurationChanged)
    Q_PROPERTY(QString task READ task NOTIFY changed)
    Q_PROPERTY(QString askedText READ askedText NOTIFY changed)
    // The card on screen asks for the letter whose name is heard.
    Q_PROPERTY(bool listening READ listening NOTIFY changed)
    // The card's letter, to be heard: on a listening card at once, on the others once answered.
    Q_PROPERTY(QString spokenLetter READ spokenLetter NOTIFY changed)
    // A word card's word, to be heard once answered.
    Q_PROPERTY(QString spokenWord READ spokenWord NOTIFY changed)
    // Whether the speaker may be called after its letter: on a listening
    // card only once answered, as the name is the answer.
    Q_PROPERTY(bool speakerNamesLetter READ speakerNamesLetter NOTIFY changed)
    Q_PROPERTY(ChoiceChipModel *choices READ choices CONSTANT)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY changed)
    Q_PROPERTY(bool weiterEnabled READ weiterEnabled NOTIFY changed)
    // The card on screen names a letter to be written from memory on the
    // slate's ink; the letter shows on the slate once answered.
    Q_PROPERTY(bool writingCard READ writingCard NOTIFY changed)
    Q_PROPERTY(WritingInk *ink READ writingInk CONSTANT)
    Q_PROPERTY(bool canCheckWriting READ canCheckWriting NOTIFY inkChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString verdictText READ verdictText NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QStringList summary READ summary NOTIFY changed)
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY changed)

public:
    // Loading: letters and record are being read. Question / Answered: a card
    // before and after its pick. Finished: the round's end page. NothingDue:
    // no card is due now. Failed: the letters could not be read.
    enum class View { Loading, Question, Answered, Finished, NothingDue, Failed };
    Q_ENUM(View)

    explicit CardBoxScreenState(QObject *parent = nullptr);
    ~CardBoxScreenState() override;

    QStringList aspects() const { return m_aspects; }
    void setAspects(QStringList aspects);
    QStringList focusLetters() const { return m_focusLetters; }
    void setFocusLetters(QStringList letters);
    bool today() const { return m_today; }
    void setToday(bool today);

    // For tests: another record, clock or random source than the program's.
    void setRecord(LearnerRecord *record) { m_record = record; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setRandom(std::shared_ptr<RandomSource> random) { m_random = std::move(random); }

    Q_INVOKABLE void open();
    // A tap on the option at this place; ignored once picked.
    Q_INVOKABLE void pick(int index);
    // "Weiter": the next card or the end page; ignored before a pick.
    Q_INVOKABLE void weiter();
    // A writing card: "Prüfen" judges the ink, "Weiß ich nicht" counts as
    // wrong, "Löschen" wipes the ink; each ignored once answered.
    Q_INVOKABLE void checkWriting();
    Q_INVOKABLE void skipWriting();
    Q_INVOKABLE void clearWriting();
    // The end page's button names the page it returns to (by its objectName).
    Q_INVOKABLE static QString backText(const QString &returnPage);

    View view() const { return m_view; }
    QString title() const;
    QString task() const;
    QString askedText() const;
    bool listening() const;
    QString spokenLetter() const;
    QString spokenWord() const;
    bool speakerNamesLetter() const { return !listening() || m_view == View::Answered; }
    ChoiceChipModel *choices() const { return m_choices; }
    bool hasSelected() const { return m_selected >= 0; }
    bool weiterEnabled() const { return m_view == View::Answered; }
    bool writingCard() const;
    WritingInk *writingInk() const { return m_ink; }
    bool canCheckWriting() const;
    // "Fach 1: 12 · 2: 8 · 3: 5 · 4: 2 · 5: 0" and, during a round, "Karte 3 / 20".
    QString progressText() const;
    QString verdictText() const;
    QString headline() const;
    QStringList summary() const;
    QString errorDetail() const { return m_errorDetail; }

    const QStringList &options() const { return m_options; }
    QString rightOption() const;
    int selectedIndex() const { return m_selected; }
    QColor fillOf(int index) const;
    QString verdictOf(int index) const;
    const ChoiceVerdict &verdict() const { return *m_verdict; }
    const std::optional<CardBoxRound> &round() const { return m_round; }
    const QList<CardBox::Card> &cards() const { return m_cards; }

    static QString aspectName(const QString &aspect);

signals:
    void configurationChanged();
    void changed();
    // A listening or writing card has come up: its letter's name is to be played.
    void speak(const QString &letter);
    void inkChanged();
    // A writing card answered wrong: the page shows the letter being written.
    void showRightLetter();
    // A word card has been answered: the word is to be heard.
    void speakWord(const QString &pointed);

private:
    struct Loaded;
    QCoro::Task<Loaded> load();
    void begin(Loaded loaded);
    void showCard();
    void storeRound();
    // Moves the card on screen as the answer says and writes it to the record.
    void answer(bool right);
    void answerWriting(bool right, const QString &looksLike);
    QStringList askedAspects() const;
    LearnerRecord &record() const;
    QDateTime now() const;
    bool isRight(int index) const;
    int pulsingRow() const;

    QStringList m_aspects;
    QStringList m_focusLetters;
    bool m_today = false;
    LearnerRecord *m_record = nullptr;
    std::function<QDateTime()> m_clock;
    std::shared_ptr<RandomSource> m_random;

    ChoiceChipModel *m_choices;
    ChoiceVerdict *m_verdict;
    View m_view = View::Loading;
    bool m_opened = false;
    std::optional<CardBoxDeck> m_deck;
    QList<CardBox::Key> m_keys;   // the cards the letters have for the asked aspects
    QList<CardBox::Card> m_cards; // the box for the asked aspects
    QList<CardBox::Card> m_stored; // every card asked before, of any aspect, with this round's answers
    bool m_sound = true;
    std::optional<CardBoxRound> m_round; // its queue no longer holds the card once answered
    CardBoxRounds m_rounds;              // the open rounds of every set of aspects
    CardBox::Key m_current;               // the card on screen
    QStringList m_options;
    int m_selected = -1;
    WritingInk *m_ink;
    std::optional<bool> m_writingRight; // a writing card's verdict, once given
    QString m_looksLike;                // the letter the judge took the writing for
    QString m_errorDetail;
};
