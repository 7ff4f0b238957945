#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One answer option. `id` is its 1-based position in the list that holds it;
// a correct answer and the equal option are matched by `title`, never by id.
struct AnswerModel
{
    int id = 0;
    QString title;
    bool isSelected = false; // set by the training screen when the learner picks this title

    // "id: 3, title: Haus"
    QString toString() const;
};

// The additional tasks of one exam unit: the values of the further task
// aspects for the task's letter, in key order. Absent (not empty) for a unit
// without further task aspects.
struct TaskModel
{
    std::optional<QStringList> additionalTasks;
};

// One question of a training unit.
struct ExamUnitModel
{
    QString task; // may contain "|": the screen shows the part before it
    TaskModel taskModel;
    QList<AnswerModel> pAs; // the options, ids 1, 2, ... in list order
    QList<AnswerModel> cAs; // the correct values; only the first one scores
    QString octaveLabel;    // "O: 2 / 3"
    QString passLabel;      // "D: 1 / 2"
    QString answerKey;      // the aspect the options are values of, e.g. "zahl"

    ExamUnitModel(QString task, TaskModel taskModel, QList<AnswerModel> pAs, QList<AnswerModel> cAs,
                  QString octaveLabel, QString passLabel);
    // A unit without additional tasks (they are absent).
    static ExamUnitModel octaves(QString task, QList<AnswerModel> pAs, QList<AnswerModel> cAs, QString octaveLabel,
                                 QString passLabel);

    // "task: א, pAs: [id: 1, title: 1, ...], cAs: [id: 1, title: 1]"
    QString toString() const;
};

// Exam units are shared by the Game, the repository, the bloc's stream and
// the screen, which marks the pick in place; the list itself never changes
// once the Game is ready.
using ExamUnitPtr = std::shared_ptr<ExamUnitModel>;
using ExamList = QList<ExamUnitPtr>;
using SharedExamList = std::shared_ptr<const ExamList>;

// "[" + text forms joined by ", " + "]"
QString textForm(const QList<AnswerModel> &answers);
