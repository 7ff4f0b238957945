/*
 * Runs the practice of one letter, in two modes that share the ink and the fields m_next,
 * m_finished and m_right. In tracing, each ended stroke is judged at once against the model stroke
 * m_next, and the last right one finishes the letter. From memory, strokes are only kept until
 * check() judges them together. A new letter, a new mode and clear() all go through restart(), and
 * a finished attempt takes no more ink until then.
 */
#include "writing_screen.h"

#include "game/writing_judge.h"
#include "globals/hebrew.h"
#include "record/learner_record.h"

#include <cmath>

namespace {
QString tracingPrompt(int stroke, int count)
{
    // Strokes are counted from 0 inside and from 1 for the learner: stroke 0 of 3 reads "Strich 1
    // von 3".
    return QStringLiteral("Strich %1 von %2: beginne am Punkt und folge dem Pfeil.").arg(stroke + 1).arg(count);
}
} // namespace

WritingScreenState::WritingScreenState(QObject *parent)
    : QObject(parent), m_ink(new WritingInk(this))
{
    connect(m_ink, &WritingInk::changed, this, &WritingScreenState::inkChanged);
    connect(m_ink, &WritingInk::strokeEnded, this, &WritingScreenState::strokeEnded);
}

void WritingScreenState::setLetter(const QString &letter)
{
    // Anything but one of the 27 letters writes the first one.
    const QString chosen = letter.size() == 1 && Hebrew::letters.contains(letter) ? letter : Hebrew::letters.left(1);
    if (chosen == m_letter)
        return;
    m_letter = chosen;
    // The ink needs the new letter before restart(), whose prompt takes its stroke count from the
    // ink's model.
    m_ink->setLetter(m_letter);
    emit letterChanged();
    restart();
}

QString WritingScreenState::letterName() const
{
    return Hebrew::letterName(m_letter);
}

void WritingScreenState::setFromMemory(bool fromMemory)
{
    if (fromMemory == m_fromMemory)
        return;
    m_fromMemory = fromMemory;
    emit modeChanged();
    restart();
}

QString WritingScreenState::areaName() const
{
    return m_fromMemory ? QStringLiteral("Schreibfläche: schreibe %1 aus dem Gedächtnis").arg(letterName())
                        : QStringLiteral("Schreibfläche: spure %1 nach").arg(letterName());
}

QColor WritingScreenState::messageColor() const
{
    if (!m_finished)
        return QColor(Qt::white);
    // Red can only follow a check from memory: a trace finishes only when right, and a rejected
    // stroke leaves the message white.
    return m_right ? QColor(0x9c, 0xe8, 0x9c) : QColor(0xff, 0x9c, 0x90);
}

void WritingScreenState::strokeEnded()
{
    if (m_fromMemory) {
        setMessage(QStringLiteral("Schreibe weiter oder tippe auf „Prüfen“."));
        m_ink->markLast(InkState::Kept);
        return;
    }
    judgeTracedStroke();
}

void WritingScreenState::judgeTracedStroke()
{
    const auto verdict = WritingJudge::judgeStroke(m_ink->ink().last().points, model(), m_next);
    if (!verdict.right) {
        // m_next stays, so the same stroke is asked for again; the count only decides how the
        // finished trace is recorded.
        ++m_rejected;
        QString reason = WritingJudge::reason(verdict.fault);
        reason[0] = reason.at(0).toUpper();
        setMessage(reason + QStringLiteral(". ") + tracingPrompt(m_next, strokeCount()));
        m_ink->markLast(InkState::Rejected);
        emit strokeRejected();
        return;
    }
    ++m_next;
    if (m_next >= strokeCount()) {
        m_finished = true;
        m_right = true;
        // The page says right for every completed trace, but the record gets right only if no
        // stroke was rejected. A trace given up halfway is not stored.
        store(false, m_rejected == 0);
        setMessage(QStringLiteral("Richtig! Tippe auf „Weiter“ für den nächsten Buchstaben."));
    } else {
        setMessage(QStringLiteral("Gut. ") + tracingPrompt(m_next, strokeCount()));
    }
    showInk();
    m_ink->markLast(InkState::Kept);
}

void WritingScreenState::showInk()
{
    // The letter faintly while tracing and once judged; the next stroke's
    // start and arrow while tracing.
    m_ink->setAccepting(!m_finished);
    // -1 asks for no stroke hint: from memory it would give the letter away, and a finished trace
    // has no next stroke.
    m_ink->setShown(showsLetter(), !m_fromMemory && !m_finished ? m_next : -1);
}

void WritingScreenState::check()
{
    // Also keeps one attempt from being stored twice, as canCheck() is false once m_finished is
    // set, and while a stroke is still being drawn.
    if (!canCheck())
        return;
    const auto verdict = WritingJudge::judgeFromMemory(m_ink->strokes(), m_letter);
    m_finished = true;
    m_right = verdict.right;
    store(true, verdict.right);
    if (verdict.right) {
        // Three outcomes: right, recognised as another letter, which is then named, or unclear.
        // The last also covers a letter recognised as the wanted one but not judged right.
        setMessage(QStringLiteral("Richtig, das ist %1! Tippe auf „Weiter“.").arg(letterName()));
    } else if (!verdict.recognised.isEmpty() && verdict.recognised != m_letter) {
        setMessage(QStringLiteral("Das sieht aus wie %1 (%2). So schreibt man %3:")
                       .arg(Hebrew::letterName(verdict.recognised), verdict.recognised, letterName()));
    } else {
        setMessage(QStringLiteral("Noch nicht deutlich genug. So schreibt man %1:").arg(letterName()));
    }
    showInk();
    emit inkChanged();
    if (!verdict.right)
        emit showRightLetter();
}

void WritingScreenState::clear()
{
    restart();
}

void WritingScreenState::next()
{
    const qsizetype at = Hebrew::letters.indexOf(m_letter);
    // The remainder wraps round the order: with 27 letters, index 26 leads to 27 % 27 = 0, the
    // first.
    setLetter(Hebrew::letters.at((at + 1) % Hebrew::letters.size()));
}

void WritingScreenState::restart()
{
    m_next = 0;
    m_rejected = 0;
    m_finished = false;
    m_right = false;
    setMessage(m_fromMemory ? QStringLiteral("Schreibe %1 aus dem Gedächtnis, dann tippe auf „Prüfen“.").arg(letterName())
                            : tracingPrompt(0, strokeCount()));
    // Needs the fields reset above, since it reads m_finished and m_next to reopen the ink and
    // show the first stroke's hint.
    showInk();
    m_ink->clear();
}

void WritingScreenState::store(bool fromMemory, bool right)
{
    LearnerRecord &record = m_record ? *m_record : learnerRecord();
    const QDateTime at = m_clock ? m_clock() : QDateTime::currentDateTime();
    // Written in the background, so the page goes on without waiting for the record.
    record.inBackground(record.addWritingResult({m_letter, fromMemory, right, at}));
}

void WritingScreenState::setMessage(const QString &message)
{
    // Emits nothing itself: the message property is announced by inkChanged, so callers set the
    // text before their last change to the ink or, in check(), before emitting it.
    m_message = message;
}
