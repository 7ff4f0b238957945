/*
 * Translates between the string keys and maps used by QML and the typed aspects used by the puzzle
 * logic. An incoming key is first looked up as an aspect; an unknown one ends the call with false
 * or an empty string. Calls that alter a slot emit changed() only on success, whereupon the view
 * reads targets() again.
 */
#include "puzzle_drag_targets_state.h"

#include "platform/platform.h"

// The two callbacks capture `this` and pass the logic's events on as signals. The logic is a
// member, so it doesn't outlive the object they point to.
PuzzleDragTargetsState::PuzzleDragTargetsState(std::shared_ptr<PuzzleCardModel> card, bool isEndzeichen,
                                               AspectLabel aspectLabel, QObject *parent)
    : QObject(parent),
      m_isDesktop(Platform::isDesktopLayout()),
      m_aspectLabel(std::move(aspectLabel)),
      m_logic(
          std::move(card), isEndzeichen, [this] { emit aspectSolved(); }, [this] { emit allAspectsSolved(); })
{
}

// Builds the whole list afresh from the logic on each call, so no copy of the slot states has to
// be kept in step.
QVariantList PuzzleDragTargetsState::targets() const
{
    QVariantList out;
    for (PuzzleAspects aspect : m_logic.slotAspects()) {
        const QString text = m_logic.slotText(aspect);
        const QString label = m_aspectLabel(aspect);
        // `state` is the fixed word the view tests, while `spoken` is the German sentence for
        // screen readers. A solved slot labelled "Zahl" with the text 5 is read as "Zahl: 5,
        // richtig".
        QString state;
        QString spoken;
        switch (m_logic.slotState(aspect)) {
        case PuzzleDragTargetsLogic::SlotState::Empty:
            state = QStringLiteral("empty");
            spoken = label + QStringLiteral(": leer");
            break;
        case PuzzleDragTargetsLogic::SlotState::Solved:
            state = QStringLiteral("solved");
            spoken = label + QStringLiteral(": ") + text + QStringLiteral(", richtig");
            break;
        case PuzzleDragTargetsLogic::SlotState::Wrong:
            state = QStringLiteral("wrong");
            spoken = label + QStringLiteral(": ") + text + QStringLiteral(", falsch");
            break;
        }
        out.append(QVariantMap{
            {QStringLiteral("aspect"), aspectKey(aspect)},
            {QStringLiteral("label"), label},
            {QStringLiteral("text"), text},
            {QStringLiteral("state"), state},
            {QStringLiteral("removable"), m_logic.isRemovable(aspect)},
            {QStringLiteral("accessibleName"), spoken},
        });
    }
    return out;
}

bool PuzzleDragTargetsState::willAccept(const QString &aspect) const
{
    const auto a = puzzleAspectOf(aspect);
    // The chip's text isn't passed in while it hovers, so the question is put with an empty text
    // and only the aspect filled in.
    return a && m_logic._checkWillAcceptDrop(PuzzleDraggableModel{QString(), *a});
}

bool PuzzleDragTargetsState::acceptChip(const QString &text, const QString &aspect)
{
    const auto a = puzzleAspectOf(aspect);
    // This call can alter the slot, unlike the check in willAccept(). Signals raised by the
    // logic's callbacks while it runs go out ahead of changed().
    if (!a || !m_logic._checkOnAccept(PuzzleDraggableModel{text, *a}))
        return false;
    emit changed();
    return true;
}

bool PuzzleDragTargetsState::removeWrongValue(const QString &aspect)
{
    const auto a = puzzleAspectOf(aspect);
    // When nothing was removed there is no changed(), so the view isn't rebuilt for nothing.
    if (!a || !m_logic.removeWrongValue(*a))
        return false;
    emit changed();
    return true;
}

bool PuzzleDragTargetsState::isRemovable(const QString &aspect) const
{
    const auto a = puzzleAspectOf(aspect);
    return a && m_logic.isRemovable(*a);
}

QString PuzzleDragTargetsState::answerOf(const QString &aspect) const
{
    const auto a = puzzleAspectOf(aspect);
    return a ? m_logic.card()->valueOf(*a) : QString();
}
