#pragma once

#include "blocs/exam_unit_bloc.h"
#include "globals/hebrew.h"
#include "models/exam_unit_model.h"
#include "models/game_model.h"
#include "widgets/choice_chip_model.h"
#include "widgets/choice_verdict.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Game;
class LearnerRecord;
class PageData;
class TrainingUnitChoicechipScreenState;

// The quiz page of one training unit: asks for the unit's Game, shows its
// exam units one at a time through the exam-unit bloc, scores each pick once
// and ends with the count and a graded feedback picture.
class TrainingUnitChoicechipScreenState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Configuration, set once: the route table's GameModel, or a plain
    // {taskAspects, answerAspects} object.
    Q_PROPERTY(QVariant gameModel READ gameModelValue WRITE setGameModelValue NOTIFY configurationChanged)
    // The application's bloc (ExamUnitProvider.bloc); found from the parent
    // chain when not given.
    Q_PROPERTY(ExamUnitBloc *bloc READ bloc WRITE setBloc NOTIFY configurationChanged)
    // Grade the result for the exam list's own length rather than for 48.
    Q_PROPERTY(bool scaledGrading READ scaledGrading WRITE setScaledGrading NOTIFY configurationChanged)

    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(bool backButtonShown READ backButtonShown NOTIFY changed)
    Q_PROPERTY(QString task READ shownTask NOTIFY changed)
    Q_PROPERTY(bool taskIsHebrew READ taskIsHebrew NOTIFY changed)
    Q_PROPERTY(QString additionalTasks READ shownAdditionalTasks NOTIFY changed)
    Q_PROPERTY(ChoiceChipModel *choices READ choices CONSTANT)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY changed)
    // A tap would pick now: a unit is shown, unanswered, and not the one
    // that "Weiter" has just left.
    Q_PROPERTY(bool pickable READ pickable NOTIFY changed)
    Q_PROPERTY(bool weiterBtnEnable READ weiterBtnEnable NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(QString feedbackPicture READ feedbackPicture NOTIFY changed)
    Q_PROPERTY(QUrl feedbackPictureUrl READ feedbackPictureUrl NOTIFY changed)
    Q_PROPERTY(QString verdictText READ verdictText NOTIFY changed)
    // The task's letter, to be heard once the learner has answered; "" before.
    Q_PROPERTY(QString spokenLetter READ spokenLetter NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    // What fills the page. Loading: the whole page is the loading view, no
    // back button. Waiting: the loading view with a back button. Failed and
    // Empty: a message with a way back instead of a loading view that never ends.
    enum class View { Loading, Waiting, Failed, Empty, Quiz, Result };
    Q_ENUM(View)

    explicit TrainingUnitChoicechipScreenState(QObject *parent = nullptr);
    ~TrainingUnitChoicechipScreenState() override;

    QVariant gameModelValue() const { return QVariant::fromValue(m_gameModel); }
    void setGameModelValue(const QVariant &model);
    const GameModel &gameModel() const { return m_gameModel; }
    void setGameModel(GameModel model);

    ExamUnitBloc *bloc() const { return m_bloc; }
    void setBloc(ExamUnitBloc *bloc);
    // For tests: another record than the program's.
    void setRecord(LearnerRecord *record) { m_record = record; }
    // For tests: another source of the Game than the application's.
    void setPageData(PageData *data) { m_pageData = data; }
    bool scaledGrading() const { return m_scaledGrading; }
    void setScaledGrading(bool scaled);

    // Opening: asks for the Game.
    Q_INVOKABLE void open();
    // A tap on the choice at this position of pAs; ignored once picked.
    Q_INVOKABLE void pick(int index);
    // "Weiter"; ignored while disabled.
    Q_INVOKABLE void weiter();

    View view() const;
    bool backButtonShown() const;
    QString shownTask() const;
    bool taskIsHebrew() const;
    QString shownAdditionalTasks() const;
    ChoiceChipModel *choices() const { return m_choices; }
    bool hasSelected() const { return m_hasSelected; }
    QString spokenLetter() const;
    bool pickable() const;
    bool weiterBtnEnable() const { return m_weiterBtnEnable; }
    QString progressText() const;
    QString resultText() const;
    QString feedbackPicture() const;
    QUrl feedbackPictureUrl() const;
    QString verdictText() const;
    QString errorText() const { return m_errorText; }
    // The chips' colours and spoken verdicts, and the pulse of the right one.
    const ChoiceVerdict &verdict() const { return *m_verdict; }

    const ExamUnitPtr &currentExamUnit() const { return m_currentExamUnit; }
    const Game *game() const { return m_game.get(); }
    int examNumber() const { return m_examNumber; }
    bool initialized() const { return m_initialized; }
    bool quizStarted() const { return m_quizStarted; }
    bool quizFinished() const { return m_quizFinished; }
    bool gameReady() const { return m_gameReady; }
    bool isDesktop() const { return m_isDesktop; }
    QString selectedTitle() const { return m_selectedTitle; }

    static QString getTaskLeft(const QString &task);
    static QString getAdditionalTasks(const std::optional<QStringList> &tasks);
    static bool isHebrew(const QString &text) { return Hebrew::isHebrewText(text); }
    // The feedback picture for a number of correct answers out of `units`:
    // all right, at least 45/48 of them, at least 40/48, or fewer.
    static QString feedbackPictureFor(int correctCount, int units = 48);

signals:
    void configurationChanged();
    void changed();
    // The learner has the result view in front of them.
    void resultShown();

private:
    void fetchGame();
    void adoptGame(std::unique_ptr<Game> game);
    void build();
    void listen();
    void onDelivered(const ExamUnitPtr &unit);
    void onDeliveryFailed();
    int examListLength() const;
    bool belongsToGame(const ExamUnitPtr &unit) const;
    LearnerRecord &record() const;
    QString taskLetter(const ExamUnitModel &unit) const;
    void recordAnswer(const ExamUnitModel &unit, bool right);
    void recordResult();
    // A pick was made on a unit that names its right choice.
    bool answered() const;
    QString correctTitle() const;
    ChoiceChip chipAt(int row) const;
    int pulsingRow() const;

    GameModel m_gameModel;
    QPointer<ExamUnitBloc> m_bloc;
    bool m_scaledGrading = false;
    ChoiceChipModel *m_choices;
    ChoiceVerdict *m_verdict;

    ExamUnitPtr m_currentExamUnit;
    std::unique_ptr<Game> m_game;
    bool m_weiterBtnEnable = false;
    bool m_hasSelected = false;
    bool m_initialized = false;
    QString m_selectedTitle;
    QString m_octaveLabel;
    QString m_passLabel;
    int m_examNumber = 1;
    bool m_quizStarted = false;
    bool m_gameReady = false;
    bool m_firstFetchPending = true;
    bool m_quizFinished = false;
    bool m_isDesktop = false;

    bool m_opened = false;
    bool m_awaitingUnit = false; // "Weiter" asked for the next unit; it has not arrived

    ReplayingStream<PendingExamUnit>::Subscription m_subscription;
    bool m_latestFailed = false;
    bool m_resultPrinted = false;
    QString m_errorText;
    quint64 m_delivery = 0; // numbers the stream's items, so only the latest one counts
    LearnerRecord *m_record = nullptr;
    PageData *m_pageData = nullptr;
    QDateTime m_startedAt;
};
