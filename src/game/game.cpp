/*
 * Generates the question units of a training unit from database queries and later scores answers
 * against them. Control runs from create through init and generateOctaveExamList to addNewExam,
 * which appends one finished unit to the shared list per call. Queries are awaited one at a time,
 * so the nesting of the loops fixes the order of the units. An exception at any step passes up
 * through the awaits to create, and the half-filled Game is destroyed with it. Once the list is
 * ready, checkExam changes nothing but the count of right answers.
 */
#include "game.h"
#include "globals/global_enums.h"
#include "shown_values.h"
#include "platform/console.h"
#include "platform/korvalin_error.h"

#include <utility>

// Coroutine bodies below use QString::fromUtf8 instead of QStringLiteral and
// named locals instead of braced temporaries: GCC 12 miscompiles both there.

namespace {
// Tasks and answers must be texts: an empty field ends the generation.
QStringList textsOf(const ValueList &values, const ColumnInfo &column, int octave)
{
    ShownValues::checkCount(values.size(), column.name);
    QStringList texts;
    texts.reserve(values.size());
    for (const Value &v : values) {
        if (!v)
            throw KorvalinError(QString::fromUtf8("A letter of octave %1 has no value in column %2")
                                    .arg(octave)
                                    .arg(column.name));
        ShownValues::checkLength(*v, column.name);
        texts.append(*v);
    }
    return texts;
}

// Numbers the answers from 1 in the order given, so after a shuffle the numbers follow the
// shuffled order.
QList<AnswerModel> answersOf(const QStringList &titles)
{
    QList<AnswerModel> answers;
    answers.reserve(titles.size());
    for (int i = 0; i < titles.size(); ++i)
        answers.append(AnswerModel{i + 1, titles.at(i), false});
    return answers;
}
// A plain int without a lock: generations must start, resume and end on the same thread.
int g_generating = 0;

// Counts a generation from its start to its end, however it ends.
struct Generating
{
    Generating() { ++g_generating; }
    ~Generating() { --g_generating; }
    // A copy would lower the count a second time when destroyed.
    Generating(const Generating &) = delete;
    Generating &operator=(const Generating &) = delete;
};
} // namespace

Game::Game(std::shared_ptr<RandomSource> random, Wanted wanted)
    : m_random(std::move(random)), m_wanted(std::move(wanted))
{
    // A caller may pass a null source explicitly, which bypasses the default argument; the
    // shuffles dereference it without a check.
    if (!m_random)
        m_random = RandomSource::system();
}

int Game::generating() { return g_generating; }

// An empty callback means the generation is never stopped. Call this directly before issuing a
// query, because the answer may have changed during the last suspension.
void Game::stopIfUnwanted() const
{
    if (m_wanted && !m_wanted())
        throw KorvalinError(QString::fromUtf8("The training unit was closed while it was generated"));
}

// The leading :: selects the free function; without it the method would call itself.
ColumnInfo Game::getAlephbetDBColObj(const QString &key) { return ::getAlephbetDBColObj(key); }

QCoro::Task<std::unique_ptr<Game>> Game::create(GameModel gameModel, std::shared_ptr<RandomSource> random,
                                                Wanted wanted)
{
    // Lives in the coroutine frame, so it counts across suspensions and is released on success, on
    // an exception and when the task is destroyed midway.
    const Generating counted;
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<Game> game(new Game(std::move(random), std::move(wanted)));
    co_await game->init(std::move(gameModel));
    co_return std::move(game);
}

QCoro::Task<> Game::init(GameModel gameModel)
{
    m_gameModel = std::move(gameModel);
    m_examList = std::make_shared<ExamList>();
    m_correctCount = 0;
    co_await generateOctaveExamList();
    Console::line(QString::number(m_examList->size()));
    Console::line(QString::fromUtf8("Game Ready!"));
}

// Loops over answer aspect, octave, pass and task, from outermost to innermost. One answer aspect
// with nine tasks in each octave gives 1 * 3 * 2 * 9 = 54 units. Without answer aspects the list
// stays empty and no query is made.
QCoro::Task<> Game::generateOctaveExamList()
{
    // Must come before first() below, which needs a non-empty list.
    if (m_gameModel.taskAspects.isEmpty())
        throw KorvalinError(QString::fromUtf8("A training unit needs at least one task aspect"));
    const QStringList taskAspects = m_gameModel.taskAspects;
    const QStringList answerAspects = m_gameModel.answerAspects;
    const QString taskKey = taskAspects.first();

    for (int b = 0; b < answerAspects.size(); ++b) {
        const QString answerKey = answerAspects.at(b);
        for (int octave = 1; octave <= 3; ++octave) {
            QList<QStringList> answerLists;

            const ColumnInfo taskColumn = getAlephbetDBColObj(taskKey);
            stopIfUnwanted();
            const ValueList taskValues = co_await gDB().fetchOctaveFromAlephbet(taskColumn, octave);
            Console::line(QString::fromUtf8("A1"));
            QStringList taskList = textsOf(taskValues, taskColumn, octave);

            // Every answer key's list is fetched; only list b is used in this run.
            for (int k = 0; k < answerAspects.size(); ++k) {
                // Each fetched list also goes through textsOf, so a missing value in any answer
                // aspect ends the generation in the first run. Fetching list b alone would change
                // the order of queries and, since all the lists are shuffled together, the random
                // sequence for a given seed.
                const ColumnInfo answerColumn = getAlephbetDBColObj(answerAspects.at(k));
                stopIfUnwanted();
                const ValueList answerValues = co_await gDB().fetchOctaveFromAlephbet(answerColumn, octave);
                Console::line(QString::fromUtf8("A2"));
                answerLists.append(textsOf(answerValues, answerColumn, octave));
            }

            // Numbers and Hebrew letters keep the database's order; other
            // options get one random order for both passes of the octave.
            if (answerKey != QString::fromUtf8("zahl") && answerKey != QString::fromUtf8("hebr_buchstabe"))
                for (QStringList &list : answerLists)
                    m_random->shuffle(list);

            const QString octaveLabel = QString::fromUtf8("O: ") + QString::number(octave) + QString::fromUtf8(" / 3");
            // Each pass asks every task of the octave once, so nine tasks make 18 units.
            for (int pass = 1; pass <= 2; ++pass) {
                // Pass 2 reshuffles the order that pass 1 left.
                m_random->shuffle(taskList);
                const QString passLabel = QString::fromUtf8("D: ") + QString::number(pass) + QString::fromUtf8(" / 2");
                for (int t = 0; t < taskList.size(); ++t) {
                    const QString task = taskList.at(t);
                    const QStringList answers = answerLists.at(b);
                    // Awaited before the next task starts, so units join the list in loop order.
                    co_await addNewExam(task, answers, taskAspects, answerKey, octave, octaveLabel, passLabel);
                }
            }
        }
    }
}

// The parameters are taken by value because the body suspends at its queries, and references could
// outlive what they refer to.
QCoro::Task<> Game::addNewExam(QString task, QStringList answerValues, QStringList taskAspects, QString answerKey,
                               int octave, QString octaveLabel, QString passLabel)
{
    const ColumnInfo taskColumn = getAlephbetDBColObj(taskAspects.first());
    const ColumnInfo answerColumn = getAlephbetDBColObj(answerKey);
    stopIfUnwanted();
    const ValueList correct = co_await gDB().fetchCorrectAnswer(task, taskColumn, answerColumn, octave);
    Console::line(QString::fromUtf8("A3"));
    QList<AnswerModel> cAs = answersOf(textsOf(correct, answerColumn, octave));
    QList<AnswerModel> pAs = answersOf(answerValues);

    ExamUnitPtr unit;
    if (taskAspects.size() < 2) {
        unit = std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(
            std::move(task), std::move(pAs), std::move(cAs), std::move(octaveLabel), std::move(passLabel)));
    } else {
        QStringList additionalTasks;
        // Starts at 1 because the first aspect is the task itself.
        for (int k = 1; k < taskAspects.size(); ++k) {
            const ColumnInfo further = getAlephbetDBColObj(taskAspects.at(k));
            const Value value = co_await gDB().fetchAdditionalTask(task, taskColumn, further);
            Console::line(QString::fromUtf8("A4"));
            if (value)
                ShownValues::checkLength(*value, further.name);
            // Unlike a task or answer, a missing additional value does not end the generation. The
            // placeholder keeps positions aligned: entry k - 1 belongs to aspect k.
            additionalTasks.append(value ? *value : QString::fromUtf8("null"));
        }
        TaskModel taskModel;
        taskModel.additionalTasks = additionalTasks;
        // The task is moved only now, as the queries above still needed it.
        unit = std::make_shared<ExamUnitModel>(std::move(task), std::move(taskModel), std::move(pAs), std::move(cAs),
                                               std::move(octaveLabel), std::move(passLabel));
    }
    unit->answerKey = answerKey;
    m_examList->append(std::move(unit));
}

bool Game::checkExam(const ExamUnitModel &unit)
{
    // A unit without correct values cannot be answered right.
    if (unit.cAs.isEmpty())
        return false;
    const QString &correctTitle = unit.cAs.first().title;
    int selected = 0;
    for (const AnswerModel &option : unit.pAs) {
        if (!option.isSelected)
            continue;
        Console::line(QStringLiteral("Given Answer: ") + option.title);
        Console::line(QStringLiteral("Correct Answer: ") + correctTitle);
        // One wrong selection decides the result at once, even if the right option is selected
        // too.
        if (option.title != correctTitle)
            return false;
        ++selected;
    }
    // Rejects an answer with nothing selected, and also two selected options that both carry the
    // correct title.
    if (selected != 1)
        return false;
    // Nothing records that a unit was already scored, so a second call with the same right answer
    // counts it again.
    ++m_correctCount;
    return true;
}
