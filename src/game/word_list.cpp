#include "word_list.h"

#include "globals/hebrew.h"

#include <QFile>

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
    default:
        return {};
    }
}

QString lessonTitle(int lesson) { return QStringLiteral("Lektion %1").arg(lesson); }

std::optional<QList<Word>> parse(const QString &text, QString *error)
{
    QList<Word> words;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = lines[i].split(u'\t');
        bool numeric = false;
        const int lesson = fields.value(0).toInt(&numeric);
        QString fault;
        if (fields.size() != 7)
            fault = QStringLiteral("%1 columns instead of 7").arg(fields.size());
        else if (!numeric || lesson < 1 || lesson > lessons)
            fault = QStringLiteral("no lesson from 1 to %1").arg(lessons);
        else if (fields[1].isEmpty() || fields[2].isEmpty() || fields[3].trimmed().isEmpty())
            fault = QStringLiteral("a word without its spelling or meaning");
        if (!fault.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(fault);
            return std::nullopt;
        }
        words.append({lesson, fields[1], fields[2], fields[3].trimmed(), fields[4].trimmed(), fields[5].trimmed(),
                      fields[6].split(u',', Qt::SkipEmptyParts)});
        for (QString &sign : words.last().signs)
            sign = sign.trimmed();
    }
    return words;
}

const QList<Word> &course()
{
    static const QList<Word> data = [] {
        QFile file(QStringLiteral(":/korvalin/content/words.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return QList<Word>();
        return parse(QString::fromUtf8(file.readAll())).value_or(QList<Word>());
    }();
    return data;
}

int lessonReached(const QSet<QString> &practisedLetters)
{
    int reached = 0;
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
    return !letter.isEmpty() && word.plain.contains(letter);
}

} // namespace WordList
