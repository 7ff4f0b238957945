#pragma once

#include "game/puzzle_drag_targets_logic.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The frame of drop targets as the view sees it: the slots of the letter with
// their texts and states, and the typed operations a drop, a tap or a key
// press ends in. The decisions are PuzzleDragTargetsLogic's; this only turns
// them into properties. The puzzle screen's state owns one for its whole
// life, so the slots survive every rebuild and change of arrangement, and
// passes in the labels it shows for the aspects. Aspects travel as their keys
// ("lat_buchstabe", ...).
class PuzzleDragTargetsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the puzzle screen's state")
    Q_PROPERTY(QVariantList targets READ targets NOTIFY changed)
    Q_PROPERTY(bool allSolved READ allSolved NOTIFY changed)
    Q_PROPERTY(bool isEndzeichen READ isEndzeichen CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)

public:
    using AspectLabel = std::function<QString(PuzzleAspects)>;

    PuzzleDragTargetsState(std::shared_ptr<PuzzleCardModel> card, bool isEndzeichen, AspectLabel aspectLabel,
                           QObject *parent = nullptr);

    // One entry per slot in frame order: {aspect, label, text, state
    // ("empty", "solved", "wrong"), removable, accessibleName}.
    QVariantList targets() const;
    bool allSolved() const { return m_logic.allSolved(); }
    int wrongDrops() const { return m_logic.wrongDrops(); }
    bool isEndzeichen() const { return m_logic.isEndzeichen(); }
    bool isDesktop() const { return m_isDesktop; }
    const PuzzleDragTargetsLogic &logic() const { return m_logic; }

    // While a chip hovers over the frame.
    Q_INVOKABLE bool willAccept(const QString &aspect) const;
    // A chip dropped (or placed by tap or key): true when the frame took it.
    Q_INVOKABLE bool acceptChip(const QString &text, const QString &aspect);
    // The trash can took the wrong value of this slot.
    Q_INVOKABLE bool removeWrongValue(const QString &aspect);
    Q_INVOKABLE bool isRemovable(const QString &aspect) const;
    // The letter's own value of an aspect, as the card holds it.
    Q_INVOKABLE QString answerOf(const QString &aspect) const;

signals:
    void changed();
    void aspectSolved();
    void allAspectsSolved();

private:
    bool m_isDesktop;
    AspectLabel m_aspectLabel;
    PuzzleDragTargetsLogic m_logic;
};
