#include "today_state.h"

#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_settings.h"

#include <QVariantMap>

namespace {
struct TodayRead
{
    QList<CardBoxCard> cards;
    QList<AnswerEvent> answers;
    bool sound = true;
};

QCoro::Task<TodayRead> readToday(LearnerRecord *record, QDateTime since)
{
    TodayRead r;
    r.cards = co_await record->cardBox();
    r.answers = co_await record->answersSince(since);
    r.sound = co_await record->setting(RecordSettings::sound);
    co_return r;
}
} // namespace

TodayState::TodayState(QObject *parent) : QObject(parent) { }

void TodayState::setRecord(LearnerRecord *record) { m_record = record; }

LearnerRecord &TodayState::record() const { return m_record ? *m_record : learnerRecord(); }

QDateTime TodayState::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

void TodayState::refresh()
{
    const quint64 reading = ++m_reading;
    Tasks::start(
        readToday(&record(), Today::weekStart(now())), this,
        [this, reading](TodayRead r) {
            if (reading != m_reading)
                return;
            QList<CardBox::Card> cards;
            // With the sound off, listening cards cannot be asked: not today's work.
            for (const CardBoxCard &c : std::as_const(r.cards))
                if (r.sound || c.aspect != CardBox::listening)
                    cards.append({c.letter, c.aspect, c.compartment, c.lastAsked, c.due});
            QList<QDateTime> times;
            for (const AnswerEvent &a : std::as_const(r.answers))
                times.append(a.at);
            m_today = Today::of(cards, times, now());
            m_read = true;
            emit changed();
        },
        // The record reports its own problems; the page stays as it is.
        [](const QString &) { });
}

QVariantMap TodayState::roundProperties() { return {{QStringLiteral("today"), true}}; }
