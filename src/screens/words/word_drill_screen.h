#pragma once

#include "game/word_drill.h"
#include "record/learner_record.h"
#include "widgets/choice_chip_model.h"
#include "widgets/choice_verdict.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// A round of a reading drill: ten words of the lessons reached (or of one
// lesson), each asked on the question page. Every answer is kept in the
// learner's record at once; the word is heard once answered, and in the
// drill "Hören" as the task itself.
class WordDrillState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // "lesen", "hoeren" or "lautieren"; set before open().
    Q_PROPERTY(QString kind READ kindKey WRITE setKindKey NOTIFY configurationChanged)
    // One lesson, 1 to 4; 0: every lesson reached.
    Q_PROPERTY(int lesson READ lesson WRITE setLesson NOTIFY configurationChanged)

    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The pointed word on screen; "" where it is heard instead.
    Q_PROPERTY(QString word READ word NOTIFY changed)
    Q_PROPERTY(QString taskText READ taskText NOTIFY changed)
    // The word for the speaker button, and its name for a screen reader.
    Q_PROPERTY(QString spokenWord READ spokenWord NOTIFY changed)
    Q_PROPERTY(QString spokenName READ spokenName NOTIFY changed)
    // Once answered: the word's transcription and meaning.
    Q_PROPERTY(QString answerLine READ answerLine NOTIFY changed)
    Q_PROPERTY(ChoiceChipModel *choices READ choices CONSTANT)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString verdictText READ verdictText NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    // Loading: the record is being read. Question / Answered: a word before
    // and after its pick. Finished: the round's end.
    enum class View { Loading, Question, Answered, Finished };
    Q_ENUM(View)

    explicit WordDrillState(QObject *parent = nullptr);
    ~WordDrillState() override;

    QString kindKey() const;
    void setKindKey(const QString &key);
    WordDrill::Kind kind() const { return m_kind; }
    int lesson() const { return m_lesson; }
    void setLesson(int lesson);

    // For tests: another record, word list, clock or random source.
    void setRecord(LearnerRecord *record) { m_record = record; }
    void setWords(QList<Word> words) { m_words = std::move(words); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setRandom(std::shared_ptr<RandomSource> random) { m_random = std::move(random); }

    Q_INVOKABLE void open();
    // A pick of the option at this place; ignored once picked.
    Q_INVOKABLE void pick(int index);
    // "Weiter": the next word or the end; ignored before a pick.
    Q_INVOKABLE void weiter();
    // "Noch eine Runde": ten other words of the same drill.
    Q_INVOKABLE void again();

    View view() const { return m_view; }
    QString title() const;
    QString word() const;
    QString taskText() const;
    QString spokenWord() const;
    QString spokenName() const;
    QString answerLine() const;
    ChoiceChipModel *choices() const { return m_choices; }
    bool hasSelected() const { return m_selected >= 0; }
    QString progressText() const;
    QString verdictText() const;
    QString headline() const;
    QString summary() const;

    const QStringList &options() const { return m_options; }
    const Word *current() const;

signals:
    void configurationChanged();
    void changed();
    // The word is to be heard now.
    void speak(const QString &pointed);

private:
    void start(int lessonReached);
    void showWord();
    bool isRight(int index) const;
    QString rightOption() const;
    LearnerRecord &record() const;
    QDateTime now() const;

    WordDrill::Kind m_kind = WordDrill::Kind::Lesen;
    int m_lesson = 0;
    QPointer<LearnerRecord> m_record;
    QList<Word> m_words; // the course's, unless a test hands others
    std::function<QDateTime()> m_clock;
    std::shared_ptr<RandomSource> m_random;

    ChoiceChipModel *m_choices;
    ChoiceVerdict *m_verdict;
    View m_view = View::Loading;
    bool m_opened = false;
    QList<Word> m_pool;
    QList<Word> m_round;
    int m_index = 0; // the word on screen
    int m_right = 0;
    QStringList m_options;
    int m_selected = -1;
};
