#include "options_screen.h"

#include "game/card_box_deck.h"
#include "game/exam_composer.h"
#include "game/today.h"
#include "globals/global_enums.h"
#include "models/training_units.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <QHash>

namespace {
struct RecordAtAGlance
{
    QList<UnitResult> units;
    QList<PuzzleResult> puzzles;
    QList<CardBoxCard> cards;
    QList<ExamResult> exams;
    QList<QPair<QString, int>> weak;
    int answers = 0;
    int cardsPerRound = 0;
    bool sound = true;
    bool canSave = false;
    std::optional<QList<CardBox::Key>> keys; // the cards the letters have; absent when they cannot be read
};

QCoro::Task<RecordAtAGlance> readRecord(LearnerRecord *record, KorvalinDB *db)
{
    RecordAtAGlance r;
    try {
        CardBoxDeck deck = co_await CardBoxDeck::load(*db);
        r.keys = deck.keys(CardBox::aspects());
    } catch (const std::exception &) {
        // The letter database has its own page for that; the record is still shown.
    }
    r.units = co_await record->bestUnitResults();
    r.puzzles = co_await record->solvedPuzzles();
    r.cards = co_await record->cardBox();
    r.exams = co_await record->lastExams(1000);
    r.weak = co_await record->weakestLetters(1000);
    const QList<AnswerTally> tallies = co_await record->answerTallies();
    for (const AnswerTally &t : tallies)
        r.answers += t.right + t.wrong;
    r.cardsPerRound = co_await record->setting(RecordSettings::cardsPerRound);
    r.sound = co_await record->setting(RecordSettings::sound);
    r.canSave = co_await record->canSave();
    co_return r;
}

const QString readOnlyNote = QStringLiteral("Der Lernstand ist schreibgeschützt und kann nicht zurückgesetzt werden.");


// "Zahl" for one, "Zahlen" for several: German needs the counted word.
QString counted(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}
} // namespace

OptionsScreenState::OptionsScreenState(QObject *parent) : QObject(parent) { }

void OptionsScreenState::setRecord(LearnerRecord *record) { m_record = record; }

LearnerRecord &OptionsScreenState::record() const { return m_record ? *m_record : learnerRecord(); }

QString OptionsScreenState::dateText(const QDateTime &at)
{
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void OptionsScreenState::open() { refresh(); }

void OptionsScreenState::refresh()
{
    const quint64 reading = ++m_reading;
    Tasks::start(
        readRecord(&record(), &gDB()), this,
        [this, reading](RecordAtAGlance r) {
            if (reading != m_reading)
                return;
            QHash<QString, UnitResult> best;
            for (const UnitResult &u : r.units)
                best.insert(u.route, u);
            m_units.clear();
            m_unitsDone = 0;
            for (const TrainingUnit &unit : TrainingUnits::all()) {
                const auto it = best.constFind(unit.routeName);
                const bool done = it != best.cend() && it->total > 0;
                m_unitsDone += done ? 1 : 0;
                m_units.append(QVariantMap{
                    {QStringLiteral("title"), unit.title},
                    {QStringLiteral("level"), unit.level},
                    {QStringLiteral("best"), done ? QStringLiteral("%1 von %2 (%3 %)")
                                                        .arg(it->correct)
                                                        .arg(it->total)
                                                        .arg(ExamGrading::percent(it->correct, it->total))
                                                  : QStringLiteral("–")},
                    {QStringLiteral("when"), done ? QStringLiteral("am ") + dateText(it->finishedAt)
                                                  : QStringLiteral("noch nicht abgeschlossen")}});
            }
            // The option form's 3er Oktaven, below the units, once practised.
            for (const UnitResult &u : std::as_const(r.units)) {
                const QString title = TrainingUnits::octavesTitle(u.route);
                if (title.isEmpty() || u.total <= 0)
                    continue;
                ++m_unitsDone;
                m_units.append(QVariantMap{
                    {QStringLiteral("title"), title},
                    {QStringLiteral("level"), 1},
                    {QStringLiteral("best"), QStringLiteral("%1 von %2 (%3 %)")
                                                 .arg(u.correct)
                                                 .arg(u.total)
                                                 .arg(ExamGrading::percent(u.correct, u.total))},
                    {QStringLiteral("when"), QStringLiteral("am ") + dateText(u.finishedAt)}});
            }

            m_puzzlesSolved = int(r.puzzles.size());
            m_puzzlesText = m_puzzlesSolved == 0 ? QStringLiteral("Noch kein Puzzle gelöst.")
                                                 : QStringLiteral("%1 von 27 Buchstaben gelöst:").arg(m_puzzlesSolved);
            QStringList letters;
            for (const PuzzleResult &p : r.puzzles)
                letters.append(p.letter);
            m_solvedLetters = letters.join(u' ');

            m_cards = int(r.cards.size());
            QList<CardBox::Card> stored;
            QList<CardBox::Key> storedKeys;
            for (const CardBoxCard &c : std::as_const(r.cards)) {
                stored.append({c.letter, c.aspect, c.compartment, c.lastAsked, c.due});
                storedKeys.append({c.letter, c.aspect});
            }
            // Counted as the card box page counts: every card, asked or not.
            const QString box = CardBox::boxText(r.keys.value_or(storedKeys), stored);
            // Today's work in the words of the start page.
            const QString next = TodaysWork::nextText(stored, r.keys, r.sound, QDateTime::currentDateTime());
            m_cardBoxText = m_cards == 0 ? QStringLiteral("Noch keine Karte geübt.\n") + box
                                         : box + (next.isEmpty() ? QString() : u'\n' + next);

            m_examCount = int(r.exams.size());
            m_exams.clear();
            for (const ExamResult &e : r.exams.mid(0, 5))
                m_exams.append(QVariantMap{
                    {QStringLiteral("when"), dateText(e.takenAt)},
                    {QStringLiteral("grade"), QStringLiteral("Note %1").arg(e.grade)},
                    {QStringLiteral("score"), QStringLiteral("%1 von %2 richtig").arg(e.correct).arg(e.total)}});

            m_answers = r.answers;
            m_weakLetters.clear();
            for (const auto &[letter, wrong] : std::as_const(r.weak)) {
                if (m_weakLetters.size() < 5)
                    m_weakLetters.append(QVariantMap{{QStringLiteral("letter"), letter},
                                                     {QStringLiteral("wrong"), QStringLiteral("%1 × falsch").arg(wrong)}});
            }

            m_cardsPerRound = cardsPerRoundChoices().contains(r.cardsPerRound) ? r.cardsPerRound
                                                                                : RecordSettings::cardsPerRound.fallback;
            m_canSave = r.canSave;
            if (!m_canSave)
                m_resetNote = readOnlyNote;
            m_loading = false;
            emit changed();
        },
        [this, reading](const QString &) {
            // The record reports its own problems; the page shows what it has.
            if (reading != m_reading)
                return;
            m_loading = false;
            emit changed();
        });
}

void OptionsScreenState::setCardsPerRound(int count)
{
    if (!cardsPerRoundChoices().contains(count) || count == m_cardsPerRound)
        return;
    m_cardsPerRound = count;
    emit changed();
    record().inBackground(record().setSetting(RecordSettings::cardsPerRound, count));
}

QVariantMap OptionsScreenState::practiseProperties(int index) const
{
    if (index < 0 || index >= m_weakLetters.size())
        return {};
    const QString letter = m_weakLetters.at(index).toMap().value(QStringLiteral("letter")).toString();
    return {{QStringLiteral("aspects"), QStringList{QStringLiteral("bedeutung"), QStringLiteral("zahl")}},
            {QStringLiteral("focusLetters"), QStringList{letter}}};
}

QString OptionsScreenState::examsEmptyText() const
{
    return m_exams.isEmpty() ? QStringLiteral("Noch keine Prüfung abgelegt.") : QString();
}

QString OptionsScreenState::weakLettersEmptyText() const
{
    return m_weakLetters.isEmpty() ? QStringLiteral("Noch keine falschen Antworten.") : QString();
}

QString OptionsScreenState::resetQuestion() const
{
    const QStringList lost = {
        QStringLiteral("die besten Ergebnisse von ") + counted(m_unitsDone, "Übungseinheit", "Übungseinheiten"),
        counted(m_puzzlesSolved, "gelöstes Puzzle", "gelöste Puzzles"),
        QStringLiteral("der Zettelkasten mit ") + counted(m_cards, "Karte", "Karten"),
        counted(m_examCount, "Prüfung", "Prüfungen"),
        counted(m_answers, "Antwort", "Antworten")};
    return QStringLiteral("Damit wird gelöscht:\n• ") + lost.join(QStringLiteral("\n• "))
           + QStringLiteral("\nDie Einstellungen „Karten pro Runde“ und „Ton“ bleiben. Das lässt sich nicht "
                            "rückgängig machen.");
}

void OptionsScreenState::resetRecord()
{
    if (!m_canSave)
        return;
    Tasks::start(
        record().reset(), this,
        [this](bool done) {
            m_resetNote = done ? QString()
                               : QStringLiteral("Der Lernstand konnte nicht zurückgesetzt werden; er ist unverändert.");
            if (done)
                emit resetDone();
            refresh();
        },
        [this](const QString &) { refresh(); });
}
