/*
 * Holds the text dropped into each slot and judges it against the shared card. A chip passes
 * _checkWillAcceptDrop() and then _checkOnAccept(), which stores the text, marks the card and
 * calls back. A slot's state is not stored but derived from its text and the card's flag, so the
 * two must stay in step.
 */
#include "puzzle_drag_targets_logic.h"

PuzzleDragTargetsLogic::PuzzleDragTargetsLogic(std::shared_ptr<PuzzleCardModel> card, bool isEndzeichen,
                                               std::function<void()> onAspectSolved,
                                               std::function<void()> onAllSolved)
    : m_card(std::move(card)),
      m_isEndzeichen(isEndzeichen),
      m_onAspectSolved(std::move(onAspectSolved)),
      m_onAllSolved(std::move(onAllSolved))
{
    Q_ASSERT(m_card);
}

QList<PuzzleAspects> PuzzleDragTargetsLogic::slotAspects() const
{
    QList<PuzzleAspects> aspects;
    for (PuzzleAspects aspect : allPuzzleAspects())
        if (hasSlot(aspect))
            aspects.append(aspect);
    return aspects;
}

bool PuzzleDragTargetsLogic::hasSlot(PuzzleAspects aspect) const
{
    return !(m_isEndzeichen && (aspect == PuzzleAspects::bedeutung || aspect == PuzzleAspects::name));
}

QString &PuzzleDragTargetsLogic::textOf(PuzzleAspects aspect)
{
    // The const overload holds the only switch. Casting const away is allowed because this object
    // is not const here.
    return const_cast<QString &>(std::as_const(*this).textOf(aspect));
}

const QString &PuzzleDragTargetsLogic::textOf(PuzzleAspects aspect) const
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe: return m_latBuchstabeText;
    case PuzzleAspects::zahl: return m_zahlText;
    case PuzzleAspects::schreibweise: return m_schreibweiseText;
    case PuzzleAspects::bedeutung: return m_bedeutungText;
    case PuzzleAspects::name: return m_nameText;
    case PuzzleAspects::symbolik_rot: return m_symbolikRotText;
    // Leaves the switch for the return below, so every path returns a reference to a member.
    case PuzzleAspects::symbolik_blau: break;
    }
    return m_symbolikBlauText;
}

QString PuzzleDragTargetsLogic::slotText(PuzzleAspects aspect) const
{
    return hasSlot(aspect) ? textOf(aspect) : QString();
}

PuzzleDragTargetsLogic::SlotState PuzzleDragTargetsLogic::slotState(PuzzleAspects aspect) const
{
    // The text comes first: an empty slot is Empty whatever the card's flag says.
    if (slotText(aspect).isEmpty())
        return SlotState::Empty;
    return m_card->isSolved(aspect) ? SlotState::Solved : SlotState::Wrong;
}

bool PuzzleDragTargetsLogic::isRemovable(PuzzleAspects aspect) const
{
    if ((aspect == PuzzleAspects::bedeutung || aspect == PuzzleAspects::name)
        && slotText(aspect) == QLatin1String("Endzeichen"))
        return false;
    return slotState(aspect) == SlotState::Wrong;
}

bool PuzzleDragTargetsLogic::_checkWillAcceptDrop(const PuzzleDraggableModel &chip) const
{
    return hasSlot(chip.aspect) && textOf(chip.aspect).isEmpty();
}

bool PuzzleDragTargetsLogic::_checkOnAccept(const PuzzleDraggableModel &chip)
{
    // An empty chip would leave the slot looking empty; it is refused too.
    if (!_checkWillAcceptDrop(chip) || chip.text.isEmpty())
        return false;
    textOf(chip.aspect) = chip.text;
    // The text is stored in either case; a mismatch leaves the flag unset, which makes the slot
    // Wrong.
    if (chip.text == m_card->valueOf(chip.aspect)) {
        m_card->setSolved(chip.aspect);
        // Calling an empty std::function would throw, and both callbacks are optional.
        if (m_onAspectSolved)
            m_onAspectSolved();
    } else {
        ++m_wrongDrops;
    }
    if (!m_allSolved && isFinished()) {
        // Set before the callback, so the completion is reported once even if the callback leads
        // back here. On the last right drop onAspectSolved has already run.
        m_allSolved = true;
        if (m_onAllSolved)
            m_onAllSolved();
    }
    return true;
}

bool PuzzleDragTargetsLogic::removeWrongValue(PuzzleAspects aspect)
{
    if (!isRemovable(aspect))
        return false;
    // Opens the slot for another chip; m_wrongDrops keeps counting the removed one.
    textOf(aspect).clear();
    return true;
}

bool PuzzleDragTargetsLogic::isFinished() const
{
    // Only existing slots count, so a final form is finished without meaning and name.
    for (PuzzleAspects aspect : slotAspects())
        if (!m_card->isSolved(aspect))
            return false;
    return true;
}
