#pragma once

#include "models/exam_models.h"
#include "widgets/choice_chip_model.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ExamScreenState;
class LearnerRecord;
class RandomSource;

// The wrongly answered questions of a finished exam, for its result page.
class ExamMistakeModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { NumberRole = Qt::UserRole + 1, PromptRole, TaskRole, TaskHebrewRole, PickedRole, RightRole, AnswersHebrewRole, SpokenRole };

    explicit ExamMistakeModel(ExamScreenState *state);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset();

private:
    ExamScreenState *m_state;
    QList<int> m_rows; // positions of the wrong answers among the questions
};

// The exam ("Prüfung"): about 30 questions over all letters and aspects,
// both ways round, with no verdict until the end; then the score, the grade
// with its thresholds and the mistakes with the right answers. Each finished
// exam goes into the learner's record with its date and what it drew.
class ExamScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(int number READ number NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(QString task READ task NOTIFY changed)
    Q_PROPERTY(bool taskIsHebrew READ taskIsHebrew NOTIFY changed)
    Q_PROPERTY(ChoiceChipModel *choices READ choices CONSTANT)
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    Q_PROPERTY(bool weiterEnabled READ weiterEnabled NOTIFY changed)
    Q_PROPERTY(QString weiterLabel READ weiterLabel NOTIFY changed)
    Q_PROPERTY(int correctCount READ correctCount NOTIFY changed)
    Q_PROPERTY(int grade READ grade NOTIFY changed)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY changed)
    Q_PROPERTY(QString gradeText READ gradeText NOTIFY changed)
    Q_PROPERTY(QString thresholdsText READ thresholdsText CONSTANT)
    Q_PROPERTY(QString mistakesHeading READ mistakesHeading NOTIFY changed)
    Q_PROPERTY(ExamMistakeModel *mistakes READ mistakes CONSTANT)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool leaveAsks READ leaveAsks NOTIFY changed)
    Q_PROPERTY(QString leaveQuestion READ leaveQuestion CONSTANT)
    Q_PROPERTY(QString leaveDetail READ leaveDetail CONSTANT)
    Q_PROPERTY(QString leaveConfirmLabel READ leaveConfirmLabel CONSTANT)
    Q_PROPERTY(QString leaveStayLabel READ leaveStayLabel CONSTANT)

public:
    // Loading: letters and the last draw are read. Failed: the letters could
    // not be read; a message with a way back.
    enum class View { Loading, Failed, Question, Result };
    Q_ENUM(View)

    explicit ExamScreenState(QObject *parent = nullptr);
    ~ExamScreenState() override;

    // Tests: a seeded draw and a record of their own; before open().
    void setRandom(std::shared_ptr<RandomSource> random);
    void setRecord(LearnerRecord *record);

    // Reads the letters and what the last exam drew, then draws the exam.
    Q_INVOKABLE void open();
    // Marks the option at this position as the pick; another tap moves the
    // mark. No verdict.
    Q_INVOKABLE void pick(int index);
    // Takes the pick and moves on; after the last question, the result.
    Q_INVOKABLE void weiter();
    // The back arrow, Escape or Back: asks first while answers would be
    // lost (leaveConfirmationRequested), else closes (closeRequested).
    Q_INVOKABLE void leave();
    // The learner confirmed leaving in the question.
    Q_INVOKABLE void confirmLeave();

    View view() const { return m_view; }
    int number() const { return m_index + 1; }
    int count() const { return int(m_questions.size()); }
    QString progressText() const;
    QString prompt() const;
    QString task() const;
    bool taskIsHebrew() const;
    ChoiceChipModel *choices() const { return m_choices; }
    QString chosen() const { return m_chosen; }
    bool weiterEnabled() const { return m_view == View::Question && !m_chosen.isEmpty(); }
    QString weiterLabel() const;
    int correctCount() const;
    int grade() const;
    QString scoreText() const;
    QString gradeText() const;
    QString thresholdsText() const;
    QString mistakesHeading() const;
    ExamMistakeModel *mistakes() const { return m_mistakes; }
    QString errorText() const { return m_errorText; }
    // Once the exam is answered in part: a pick marked or an answer given,
    // and the result not yet reached. Before that nothing would be lost; the
    // result is already in the record.
    bool leaveAsks() const { return m_view == View::Question && (m_index > 0 || !m_chosen.isEmpty()); }
    static QString leaveQuestion() { return QStringLiteral("Prüfung abbrechen?"); }
    static QString leaveDetail() { return QStringLiteral("Deine Antworten gehen verloren."); }
    static QString leaveConfirmLabel() { return QStringLiteral("Ja, abbrechen"); }
    static QString leaveStayLabel() { return QStringLiteral("Nein, weitermachen"); }

    const QList<ExamQuestion> &questions() const { return m_questions; }
    const ExamQuestion *current() const;

    // "Welche Bedeutung hat dieses Zeichen?", "Welches Zeichen hat diese Bedeutung?"
    static QString promptOf(const QString &aspect, ExamDirection direction);
    // "sehr gut" ... "ungenügend"
    static QString gradeName(int grade);

    // A chosen option: a plain light fill, no colour of right or wrong.
    static inline const QColor chosenFill = QColor::fromRgba(0x59FFFFFF);
    static inline const QColor transparent = QColor::fromRgba(0x00000000);

signals:
    void changed();
    // The finished exam is in the record.
    void stored();
    void leaveConfirmationRequested();
    // The page is to close.
    void closeRequested();

private:
    void setView(View view);
    void finish();
    LearnerRecord &record() const;

    QPointer<LearnerRecord> m_record;
    std::shared_ptr<RandomSource> m_random;
    ChoiceChipModel *m_choices;
    ExamMistakeModel *m_mistakes;

    View m_view = View::Loading;
    QList<ExamQuestion> m_questions;
    int m_index = 0;
    QString m_chosen;
    QString m_errorText;
    bool m_opened = false;
};
