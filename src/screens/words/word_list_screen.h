#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LearnerRecord;

// "Wörter": every word of the course by lesson, pointed, with its meaning
// and transcription; the words of the lessons the learner has reached are
// marked readable. Given a letter, only the words written with it.
class WordListState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString letter READ letter WRITE setLetter NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // One line on how far the learner can read.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // {lesson, pointed, german, transcription, readable}, by lesson in the
    // file's order; a list view's sections are the lessons.
    Q_PROPERTY(QVariantList words READ words NOTIFY changed)
    // The lessons' headings, lesson 1 first: {title, letters, reached}.
    Q_PROPERTY(QVariantList lessons READ lessons NOTIFY changed)
    // The reading drills, {kind, name}: "lesen" / "Lesen" and so on.
    Q_PROPERTY(QVariantList drills READ drills CONSTANT)

public:
    explicit WordListState(QObject *parent = nullptr);

    // Tests: a record of their own, before refresh().
    void setRecord(LearnerRecord *record);

    // Reads what the learner has practised; again when the page comes back.
    Q_INVOKABLE void refresh();

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);
    bool loading() const { return m_loading; }
    QString title() const;
    QString summary() const;
    QVariantList words() const;
    QVariantList lessons() const;
    static QVariantList drills();

    // What the summary says for a lesson reached, of `total` words `readable`.
    static QString summaryText(int lessonReached, int readable, int total);

signals:
    void changed();

private:
    LearnerRecord &record() const;

    QPointer<LearnerRecord> m_record;
    QString m_letter;
    bool m_loading = true;
    int m_lessonReached = 0;
    quint64 m_reading = 0; // only the latest read counts
};
