/*
 * Maps an aspect to the matching value and solved flag of a puzzle card. Reading and setting a
 * flag go through the same flagOf, so they cannot disagree about which flag belongs to an aspect.
 */
#include "puzzle_models.h"

namespace {
// Card is deduced as const for isSolved and as non-const for setSolved, and the returned reference
// follows it.
template<typename Card>
auto &flagOf(Card &card, PuzzleAspects aspect)
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe: return card.latBuchstabeSolved;
    case PuzzleAspects::zahl: return card.zahlSolved;
    case PuzzleAspects::schreibweise: return card.schreibweiseSolved;
    case PuzzleAspects::bedeutung: return card.bedeutungSolved;
    case PuzzleAspects::name: return card.nameSolved;
    case PuzzleAspects::symbolik_rot: return card.symbolikRotSolved;
    case PuzzleAspects::symbolik_blau: break;
    }
    return card.symbolikBlauSolved;
}
} // namespace

// The reference points into the card and must not outlive it.
const QString &PuzzleCardModel::valueOf(PuzzleAspects aspect) const
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe: return latBuchstabe;
    case PuzzleAspects::zahl: return zahl;
    case PuzzleAspects::schreibweise: return schreibweise;
    case PuzzleAspects::bedeutung: return bedeutung;
    case PuzzleAspects::name: return name;
    case PuzzleAspects::symbolik_rot: return symbolikRot;
    case PuzzleAspects::symbolik_blau: break;
    }
    return symbolikBlau;
}

bool PuzzleCardModel::isSolved(PuzzleAspects aspect) const { return flagOf(*this, aspect); }
void PuzzleCardModel::setSolved(PuzzleAspects aspect) { flagOf(*this, aspect) = true; }
