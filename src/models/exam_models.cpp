/*
 * Converts exam questions to the JSON kept about an exam and reads draws back. Questions are
 * reduced to draw items by drawOf, written by toJson and restored by examDrawFromJson;
 * mistakesJson takes the questions directly, because it also needs the task and the pick. Writing
 * and reading both take the direction words from directionName, so the two sides cannot drift
 * apart.
 */
#include "exam_models.h"

#include <QJsonObject>

namespace {
// These words end up in stored records: after changing one, examDrawFromJson drops the entries
// written with the old word.
QString directionName(ExamDirection direction)
{
    return direction == ExamDirection::letterToValue ? QStringLiteral("letterToValue")
                                                     : QStringLiteral("valueToLetter");
}

QJsonObject drawJson(const QString &letter, const QString &aspect, ExamDirection direction)
{
    return QJsonObject{{QStringLiteral("letter"), letter},
                       {QStringLiteral("aspect"), aspect},
                       {QStringLiteral("direction"), directionName(direction)}};
}
} // namespace

QList<ExamDrawItem> drawOf(const QList<ExamQuestion> &questions)
{
    QList<ExamDrawItem> draw;
    draw.reserve(questions.size());
    for (const ExamQuestion &q : questions)
        draw.append(ExamDrawItem{q.letter, q.aspect, q.direction});
    return draw;
}

QJsonArray toJson(const QList<ExamDrawItem> &draw)
{
    QJsonArray json;
    for (const ExamDrawItem &item : draw)
        json.append(drawJson(item.letter, item.aspect, item.direction));
    return json;
}

QList<ExamDrawItem> examDrawFromJson(const QJsonArray &json)
{
    QList<ExamDrawItem> draw;
    for (const QJsonValue &value : json) {
        // A value that is no object becomes an empty object here, so its letter is empty and the
        // entry is skipped below.
        const QJsonObject o = value.toObject();
        const QString letter = o.value(QStringLiteral("letter")).toString();
        const QString aspect = o.value(QStringLiteral("aspect")).toString();
        const QString direction = o.value(QStringLiteral("direction")).toString();
        if (letter.isEmpty() || aspect.isEmpty())
            continue;
        // An unknown or missing direction matches neither branch, so the result may be shorter
        // than the input.
        if (direction == directionName(ExamDirection::letterToValue))
            draw.append(ExamDrawItem{letter, aspect, ExamDirection::letterToValue});
        else if (direction == directionName(ExamDirection::valueToLetter))
            draw.append(ExamDrawItem{letter, aspect, ExamDirection::valueToLetter});
    }
    return draw;
}

QJsonArray mistakesJson(const QList<ExamQuestion> &questions)
{
    QJsonArray json;
    for (const ExamQuestion &q : questions) {
        // An unanswered question also counts as a mistake and is written with an empty "picked".
        if (q.isAnsweredRight())
            continue;
        QJsonObject o = drawJson(q.letter, q.aspect, q.direction);
        o.insert(QStringLiteral("task"), q.task);
        o.insert(QStringLiteral("picked"), q.picked);
        o.insert(QStringLiteral("right"), q.right);
        json.append(o);
    }
    return json;
}
