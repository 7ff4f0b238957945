/*
 * Serves the word page from the course's word list and one number, the lesson the learner has
 * reached. refresh() reads that number from the record in the background; until a first read ends,
 * the summary is empty and nothing is marked readable. Texts and lists are not cached: the getters
 * build them anew from m_letter, m_loading and m_lessonReached, so changing a field and emitting
 * changed() is enough to update the page.
 */
#include "word_list_screen.h"

#include "game/word_drill.h"
#include "game/word_list.h"
#include "game/word_reading.h"
#include "globals/hebrew.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

WordListState::WordListState(QObject *parent) : QObject(parent) { }

void WordListState::setRecord(LearnerRecord *record) { m_record = record; }

// The QPointer turns null when a record set from outside is destroyed, so later calls fall back to
// the program's record.
LearnerRecord &WordListState::record() const { return m_record ? *m_record : learnerRecord(); }

void WordListState::setLetter(const QString &letter)
{
    if (letter == m_letter)
        return;
    m_letter = letter;
    emit changed();
}

void WordListState::refresh()
{
    // Each call takes a new number and both callbacks compare it, so a slow older read cannot
    // overwrite a newer one: if read 1 ends after read 2 began, its result is dropped. m_loading
    // is not set again here, so the old marks stay up during a repeated read.
    const quint64 reading = ++m_reading;
    Tasks::start(
        WordReading::read(&record()), this,
        [this, reading](WordReading read) {
            if (reading != m_reading)
                return;
            m_lessonReached = read.lessonReached;
            m_loading = false;
            emit changed();
        },
        [this, reading](const QString &) {
            // The record reports its own problems; the list stands without marks.
            if (reading != m_reading)
                return;
            // m_lessonReached keeps its value: 0 if no read has succeeded yet.
            m_loading = false;
            emit changed();
        });
}

QString WordListState::title() const
{
    return m_letter.isEmpty() ? QStringLiteral("Wörter") : QStringLiteral("Wörter mit ") + m_letter;
}

QString WordListState::summaryText(int lessonReached, int readable, int total)
{
    // Comes first, so a learner at lesson 0 gets the advice to practise whatever the two counts
    // are.
    if (lessonReached == 0)
        return QStringLiteral("Übe die Buchstaben der ersten Oktave, dann kannst Du die Wörter der Lektion 1 lesen.");
    if (readable == total)
        return QStringLiteral("Du kennst alle Buchstaben dieser Wörter: Du kannst alle %1 lesen.").arg(total);
    return QStringLiteral("Bis Lektion %1 kennst Du alle Buchstaben: Du kannst %2 von %3 Wörtern lesen.")
        .arg(lessonReached)
        .arg(readable)
        .arg(total);
}

QString WordListState::summary() const
{
    if (m_loading)
        return {};
    int readable = 0, total = 0;
    for (const Word &word : WordList::course()) {
        if (!m_letter.isEmpty() && !WordList::contains(word, m_letter))
            continue;
        ++total;
        // The comparison adds 1 or 0: with lesson 3 reached, words of lessons 1 to 3 count as
        // readable.
        readable += word.lesson <= m_lessonReached;
    }
    // Must come before summaryText(), where 0 readable of 0 would count as knowing them all.
    if (total == 0)
        return QStringLiteral("Kein Wort der Liste enthält %1.").arg(m_letter);
    return summaryText(m_lessonReached, readable, total);
}

QVariantList WordListState::words() const
{
    QVariantList words;
    for (const Word &word : WordList::course()) {
        if (!m_letter.isEmpty() && !WordList::contains(word, m_letter))
            continue;
        words.append(QVariantMap{{QStringLiteral("lesson"), word.lesson},
                                 {QStringLiteral("pointed"), word.pointed},
                                 {QStringLiteral("german"), word.german},
                                 {QStringLiteral("transcription"), word.transcription},
                                 {QStringLiteral("readable"), !m_loading && word.lesson <= m_lessonReached}});
    }
    return words;
}

QVariantList WordListState::lessons() const
{
    QVariantList lessons;
    // Lessons count from 1, and m_letter has no effect here: the headings stay complete while
    // words() is filtered.
    for (int lesson = 1; lesson <= WordList::lessons; ++lesson) {
        QStringList letters;
        for (const QChar letter : WordList::lessonLetters(lesson))
            letters.append(letter);
        lessons.append(QVariantMap{
            {QStringLiteral("title"), WordList::lessonTitle(lesson)},
            {QStringLiteral("letters"),
             (lesson == 1 ? QStringLiteral("Buchstaben: ") : QStringLiteral("Dazu: ")) + letters.join(u' ')},
            {QStringLiteral("reached"), !m_loading && lesson <= m_lessonReached}});
    }
    return lessons;
}

QVariantList WordListState::drills()
{
    QVariantList drills;
    for (const WordDrill::Kind kind : WordDrill::kinds)
        drills.append(QVariantMap{{QStringLiteral("kind"), WordDrill::kindKey(kind)},
                                  {QStringLiteral("name"), WordDrill::kindName(kind)}});
    return drills;
}
