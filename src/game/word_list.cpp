/*
 * Reads the word table and works out how far a learner has come in its lessons. parse checks each
 * row and gives up the whole table at the first bad one; course keeps the parsed result for later
 * calls. lessonReached measures the practised letters against lessonLetters.
 */
#include "word_list.h"

#include "content_table.h"
#include "globals/hebrew.h"

namespace WordList {

QString lessonLetters(int lesson)
{
    // The octaves of eight overlap by one letter: each lesson adds the
    // letters its octave has beyond the last one's.
    switch (lesson) {
    case 1:
        return Hebrew::letters.mid(0, 8);
    case 2:
        return Hebrew::letters.mid(8, 7);
    case 3:
        return Hebrew::letters.mid(15, 7);
    case 4:
        return Hebrew::finalForms;
    // lessonReached would take an empty lesson as fully practised, so its loop must stay within
    // the cases above.
    default:
        return {};
    }
}

QString lessonTitle(int lesson) { return QStringLiteral("Lektion %1").arg(lesson); }

std::optional<QList<Word>> parse(const QString &text, QString *error)
{
    const auto rows = ContentTable::rows(text, 7, error);
    if (!rows)
        return std::nullopt;
    QList<Word> words;
    for (const ContentTable::Row &row : *rows) {
        const QStringList &f = row.fields;
        bool numeric = false;
        const int lesson = f[0].toInt(&numeric);
        QString fault;
        if (!numeric || lesson < 1 || lesson > lessons)
            fault = QStringLiteral("no lesson from 1 to %1").arg(lessons);
        else if (f[1].isEmpty() || f[2].isEmpty() || f[3].trimmed().isEmpty())
            fault = QStringLiteral("a word without its spelling or meaning");
        if (!fault.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(row.line).arg(fault);
            return std::nullopt;
        }
        // An empty last column is no fault: the word simply has no signs listed.
        QStringList signs;
        for (const QString &sign : f[6].split(u',', Qt::SkipEmptyParts))
            signs.append(sign.trimmed());
        words.append({lesson, f[1], f[2], f[3].trimmed(), f[4].trimmed(), f[5].trimmed(), signs});
    }
    return words;
}

const QList<Word> &course()
{
    static const QList<Word> data = parse(ContentTable::compiledIn(QStringLiteral("words.tsv"))).value_or(QList<Word>());
    return data;
}

int lessonReached(const QSet<QString> &practisedLetters)
{
    int reached = 0;
    // A gap stops the count: with lessons 1 and 3 practised but one letter of lesson 2 open, the
    // result is 1.
    for (int lesson = 1; lesson <= lessons; ++lesson) {
        for (const QChar letter : lessonLetters(lesson))
            if (!practisedLetters.contains(QString(letter)))
                return reached;
        reached = lesson;
    }
    return reached;
}

bool contains(const Word &word, const QString &letter)
{
    // Every string contains the empty one, so without the first test an empty letter would match
    // each word.
    return !letter.isEmpty() && word.plain.contains(letter);
}

} // namespace WordList
