#include "today_state.h"

#include "game/card_box_deck.h"
#include "globals/global_enums.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_settings.h"

#include <QVariantMap>

namespace {
struct TodayRead
{
    std::optional<QList<CardBox::Key>> keys; // absent when the letters cannot be read
    QList<CardBoxCard> cards;
    QList<AnswerEvent> answers;
    bool sound = true;
};

QCoro::Task<TodayRead> readToday(LearnerRecord *record, KorvalinDB *db, QDateTime since)
{
    TodayRead r;
    try {
        // The same cards the round will find: a letter the database no longer has is no work.
        CardBoxDeck deck = co_await CardBoxDeck::load(*db, record);
        r.keys = deck.keys(CardBox::aspects());
    } catch (const std::exception &) {
        // The round reports the letter database's problem when opened.
    }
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
        readToday(&record(), &gDB(), Today::weekStart(now())), this,
        [this, reading](TodayRead r) {
            if (reading != m_reading)
                return;
            QList<CardBox::Card> cards;
            for (const CardBoxCard &c : std::as_const(r.cards))
                cards.append({c.letter, c.aspect, c.compartment, c.lastAsked, c.due});
            QList<QDateTime> times;
            for (const AnswerEvent &a : std::as_const(r.answers))
                times.append(a.at);
            m_today = Today::of(cards, r.keys, r.sound, times, now());
            m_read = true;
            emit changed();
        },
        // The record reports its own problems; the page stays as it is.
        [](const QString &) { });
}

QVariantMap TodayState::roundProperties() { return {{QStringLiteral("today"), true}}; }
