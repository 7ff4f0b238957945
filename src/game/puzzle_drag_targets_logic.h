#pragma once

#include "models/puzzle_models.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The decisions of the puzzle's frame of drop targets, without any drawing:
// one slot per aspect of the letter (seven, or five for a final form), each
// taking one chip of its own aspect while it is empty. A right value stays
// for good and sets the shared card's flag; a wrong one stays until it is
// dragged onto the trash can. The puzzle screen keeps one of these for its
// whole life, so slot texts survive rebuilds and orientation changes.
class PuzzleDragTargetsLogic
{
public:
    enum class SlotState {
        Empty,  // ""; accepts a chip of its aspect
        Solved, // the right value; final
        Wrong,  // a wrong value; can be dragged out onto the trash can
    };

    // `card` is the puzzle master's card (the same object). `isEndzeichen`:
    // the letter is a final form, which has no meaning and no name slot.
    // The callbacks run synchronously inside acceptDrop: onAspectSolved each
    // time an aspect becomes solved, onAllSolved once, when the last one does.
    PuzzleDragTargetsLogic(std::shared_ptr<PuzzleCardModel> card, bool isEndzeichen,
                           std::function<void()> onAspectSolved = {}, std::function<void()> onAllSolved = {});

    const std::shared_ptr<PuzzleCardModel> &card() const { return m_card; }
    bool isEndzeichen() const { return m_isEndzeichen; }
    bool allSolved() const { return m_allSolved; }
    // Accepted drops of a value that is not the letter's.
    int wrongDrops() const { return m_wrongDrops; }

    // The slots of this letter in frame order: Latin letter, number, writing,
    // then meaning and name (not for a final form), red and blue symbolism.
    QList<PuzzleAspects> slotAspects() const;
    bool hasSlot(PuzzleAspects aspect) const;

    // "" for an empty slot (and for an aspect without a slot).
    QString slotText(PuzzleAspects aspect) const;
    SlotState slotState(PuzzleAspects aspect) const;
    // A wrong value that can be dragged out and is drawn on red. A meaning or
    // name slot that holds "Endzeichen" never is: it is drawn plain and fixed.
    bool isRemovable(PuzzleAspects aspect) const;

    // While a chip hovers: true only when the slot of its aspect exists and
    // is empty.
    bool _checkWillAcceptDrop(const PuzzleDraggableModel &chip) const;
    // The drop: fills the chip's slot, judges it by exact text against the
    // card, sets the card's flag and calls back. Returns false, changing
    // nothing, for a chip the frame would not accept.
    bool _checkOnAccept(const PuzzleDraggableModel &chip);
    // The trash can took the wrong value of this slot: the slot is empty
    // again. Returns false, changing nothing, unless the slot is removable.
    bool removeWrongValue(PuzzleAspects aspect);

private:
    QString &textOf(PuzzleAspects aspect);
    const QString &textOf(PuzzleAspects aspect) const;
    bool isFinished() const;

    std::shared_ptr<PuzzleCardModel> m_card;
    bool m_isEndzeichen = false;
    std::function<void()> m_onAspectSolved;
    std::function<void()> m_onAllSolved;
    bool m_allSolved = false;
    int m_wrongDrops = 0;

    QString m_latBuchstabeText;
    QString m_zahlText;
    QString m_schreibweiseText;
    QString m_nameText;
    QString m_bedeutungText;
    QString m_symbolikRotText;
    QString m_symbolikBlauText;
};
