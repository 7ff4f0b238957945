/*
 * Builds the questions of a training unit and renders them as text. The constructor takes over its
 * arguments by moving them, and both toString forms meet in textForm, which renders answer lists.
 */
#include "exam_unit_model.h"

QString AnswerModel::toString() const { return QStringLiteral("id: ") + QString::number(id) + QStringLiteral(", title: ") + title; }

// In each initialiser the name in parentheses is the parameter, which hides the member. answerKey
// is not a parameter and stays empty until someone assigns it.
ExamUnitModel::ExamUnitModel(QString task, TaskModel taskModel, QList<AnswerModel> pAs, QList<AnswerModel> cAs,
                             QString octaveLabel, QString passLabel)
    : task(std::move(task)),
      taskModel(std::move(taskModel)),
      pAs(std::move(pAs)),
      cAs(std::move(cAs)),
      octaveLabel(std::move(octaveLabel)),
      passLabel(std::move(passLabel))
{
}

ExamUnitModel ExamUnitModel::octaves(QString task, QList<AnswerModel> pAs, QList<AnswerModel> cAs,
                                     QString octaveLabel, QString passLabel)
{
    return ExamUnitModel(std::move(task), TaskModel{}, std::move(pAs), std::move(cAs), std::move(octaveLabel),
                         std::move(passLabel));
}

QString ExamUnitModel::toString() const
{
    return QStringLiteral("task: ") + task + QStringLiteral(", pAs: ") + textForm(pAs) + QStringLiteral(", cAs: ")
        + textForm(cAs);
}

QString textForm(const QList<AnswerModel> &answers)
{
    QStringList parts;
    parts.reserve(answers.size());
    for (const AnswerModel &a : answers)
        parts.append(a.toString());
    // An empty list gives "[]".
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}
