#pragma once

#include "globals/global_enums.h"

#include <QList>
#include <QString>

// One chip of a choice list: a value and the aspect it belongs to.
struct PuzzleDraggableModel
{
    QString text;
    PuzzleAspects aspect = PuzzleAspects::lat_buchstabe;

    bool operator==(const PuzzleDraggableModel &) const = default;
};

// The chips of one aspect, in the order in which they are shown.
struct PuzzleChoicelistModel
{
    PuzzleAspects aspect = PuzzleAspects::lat_buchstabe;
    QList<PuzzleDraggableModel> draggables;
};

// The chosen letter's own value of every aspect (the answers) and one solved
// flag per aspect. One card is shared by the puzzle master, the puzzle screen
// and the frame of drop targets: the frame sets the flags, the screen reads
// them. Flags are only ever set, never cleared.
struct PuzzleCardModel
{
    QString latBuchstabe;
    QString schreibweise;
    QString zahl;
    QString name;
    QString bedeutung;
    QString symbolikRot;
    QString symbolikBlau;
    bool latBuchstabeSolved = false;
    bool schreibweiseSolved = false;
    bool zahlSolved = false;
    bool nameSolved = false;
    bool bedeutungSolved = false;
    bool symbolikRotSolved = false;
    bool symbolikBlauSolved = false;

    // The value and the flag of an aspect.
    const QString &valueOf(PuzzleAspects aspect) const;
    bool isSolved(PuzzleAspects aspect) const;
    void setSolved(PuzzleAspects aspect);
};
