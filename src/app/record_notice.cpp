/*
 * Queues the notices of a learner record and exposes the oldest one. setRecord() copies those
 * already raised, then follows noticeRaised; dismiss() uncovers the next.
 */
#include "record_notice.h"
#include "record/learner_record.h"

RecordNotice::RecordNotice(QObject *parent) : QObject(parent) { setRecord(&learnerRecord()); }

void RecordNotice::setRecord(LearnerRecord *record)
{
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = record;
    // Notices of the former record go too, so a null record leaves nothing shown.
    m_pending.clear();
    if (record) {
        for (const LearnerRecord::NoticeText &n : record->notices())
            m_pending.append({n.text, n.detail});
        connect(record, &LearnerRecord::noticeRaised, this, &RecordNotice::add);
    }
    emit changed();
}

void RecordNotice::add(const QString &text, const QString &detail)
{
    m_pending.append({text, detail});
    emit changed();
}

void RecordNotice::dismiss()
{
    if (m_pending.isEmpty())
        return;
    m_pending.removeFirst();
    emit changed();
}
