// The decisions of the puzzle frame: accept only into an empty slot of the
// chip's aspect, judge by exact text, set the shared card's flags, call back,
// remove wrong values, finish with five or seven aspects.
#include "game/puzzle_drag_targets_logic.h"

#include <QTest>

// The finishing table passes QList<PuzzleAspects> through QTest columns, which store their values
// by meta-type. Declaring the element type makes the list of it usable there too.
Q_DECLARE_METATYPE(PuzzleAspects)

namespace {
using State = PuzzleDragTargetsLogic::SlotState;

// Builds a fresh card per call, so the solved flags that one test sets never reach another. The
// seven texts differ from each other, and the flags are left as the model sets them.
std::shared_ptr<PuzzleCardModel> card()
{
    auto c = std::make_shared<PuzzleCardModel>();
    c->latBuchstabe = "K";
    c->zahl = "20";
    c->schreibweise = "כף";
    c->bedeutung = "Handfläche";
    c->name = "Kaf";
    c->symbolikRot = "Halten";
    c->symbolikBlau = "Empfangen";
    return c;
}

// The model takes the text first and the aspect second, the reverse of this helper's parameters.
PuzzleDraggableModel chip(PuzzleAspects aspect, const QString &text) { return {text, aspect}; }

// Counts how often the frame calls back. The frame's callbacks hold a reference to it, so it must
// outlive the frame; the tests therefore declare it first.
struct Calls
{
    int aspectSolved = 0;
    int allSolved = 0;
};

// Only this function's own pointer is moved into the frame. The test keeps its copy and reads
// through it the flags that the frame sets on the shared card.
PuzzleDragTargetsLogic frame(std::shared_ptr<PuzzleCardModel> c, bool isEndzeichen, Calls &calls)
{
    return PuzzleDragTargetsLogic(std::move(c), isEndzeichen, [&calls] { ++calls.aspectSolved; },
                                  [&calls] { ++calls.allSolved; });
}
} // namespace

// Each test builds its own card, counters and frame, drops chips through _checkOnAccept and then
// compares three things that must agree: the slot's state, the card's solved flag and the number
// of callbacks.
class TestPuzzleDragTargets : public QObject
{
    Q_OBJECT

private slots:
    void rightValue()
    {
        Calls calls;
        auto c = card();
        auto f = frame(c, false, calls);
        QCOMPARE(f.card().get(), c.get()); // the master's card itself
        QVERIFY(f._checkWillAcceptDrop(chip(PuzzleAspects::lat_buchstabe, "K")));
        QVERIFY(f._checkOnAccept(chip(PuzzleAspects::lat_buchstabe, "K")));
        QCOMPARE(f.slotText(PuzzleAspects::lat_buchstabe), QStringLiteral("K"));
        QCOMPARE(f.slotState(PuzzleAspects::lat_buchstabe), State::Solved);
        QVERIFY(!f.isRemovable(PuzzleAspects::lat_buchstabe));
        QVERIFY(c->latBuchstabeSolved);
        QCOMPARE(calls.aspectSolved, 1);
        QCOMPARE(calls.allSolved, 0);
        // A solved slot takes nothing more and cannot be emptied.
        QVERIFY(!f._checkWillAcceptDrop(chip(PuzzleAspects::lat_buchstabe, "K")));
        // The text "B" differs from the solved "K", so the comparison of the slot text below would
        // show a refused chip that had overwritten the slot all the same.
        QVERIFY(!f._checkOnAccept(chip(PuzzleAspects::lat_buchstabe, "B")));
        QVERIFY(!f.removeWrongValue(PuzzleAspects::lat_buchstabe));
        QCOMPARE(f.slotText(PuzzleAspects::lat_buchstabe), QStringLiteral("K"));
    }

    // Takes one slot through its whole cycle: Empty, Wrong with "200", Empty again after the
    // removal, then Solved with "20".
    void wrongValueUntilRemoved()
    {
        Calls calls;
        auto c = card();
        auto f = frame(c, false, calls);
        // True means that the chip was placed, not that it was right. "200" begins with the
        // correct "20", so a comparison by prefix would wrongly solve the slot here.
        QVERIFY(f._checkOnAccept(chip(PuzzleAspects::zahl, "200")));
        QCOMPARE(f.slotState(PuzzleAspects::zahl), State::Wrong);
        QVERIFY(f.isRemovable(PuzzleAspects::zahl));
        QVERIFY(!c->zahlSolved);
        QCOMPARE(calls.aspectSolved, 0);
        // Another chip of the aspect is refused while the wrong one is there.
        QVERIFY(!f._checkWillAcceptDrop(chip(PuzzleAspects::zahl, "20")));
        // Even the correct value is refused while the slot is occupied; the wrong one has to be
        // removed first.
        QVERIFY(!f._checkOnAccept(chip(PuzzleAspects::zahl, "20")));
        QCOMPARE(f.slotText(PuzzleAspects::zahl), QStringLiteral("200"));
        // Chips of other aspects still go to their own empty slots.
        QVERIFY(f._checkWillAcceptDrop(chip(PuzzleAspects::name, "Kaf")));

        QVERIFY(f.removeWrongValue(PuzzleAspects::zahl));
        QCOMPARE(f.slotState(PuzzleAspects::zahl), State::Empty);
        QVERIFY(!f.removeWrongValue(PuzzleAspects::zahl)); // nothing left to remove
        QVERIFY(f._checkOnAccept(chip(PuzzleAspects::zahl, "20")));
        QCOMPARE(f.slotState(PuzzleAspects::zahl), State::Solved);
        // One call in all: neither the wrong drop nor its removal has counted.
        QCOMPARE(calls.aspectSolved, 1);
    }

    void exactTextOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("equal") << "Kaf" << true;
        QTest::newRow("case") << "kaf" << false;
        QTest::newRow("trailing blank") << "Kaf " << false;
    }

    void exactTextOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, right);
        Calls calls;
        auto c = card();
        auto f = frame(c, false, calls);
        // Accepted in all three rows, because a near miss such as "kaf" still lands in the empty
        // slot. Only the flag and the state tell right from wrong.
        QVERIFY(f._checkOnAccept(chip(PuzzleAspects::name, text)));
        QCOMPARE(c->nameSolved, right);
        QCOMPARE(f.slotState(PuzzleAspects::name), right ? State::Solved : State::Wrong);
    }

    void sharedValueCountsForEachLetter()
    {
        // Two letters share "K": the same chip solves either card.
        for (const char *letter : {"כ", "ך"}) {
            Calls calls;
            auto c = card();
            // The first letter gets a frame of seven slots and the second, a final form, one of
            // five. The Latin letter has a slot in both.
            auto f = frame(c, QString::fromUtf8(letter) == QStringLiteral("ך"), calls);
            QVERIFY(f._checkOnAccept(chip(PuzzleAspects::lat_buchstabe, "K")));
            QVERIFY(c->latBuchstabeSolved);
        }
    }

    // The order must name each slot of its frame exactly once, since finishing() expects
    // completion at the last index: seven aspects for a normal letter, five without bedeutung and
    // name for a final form.
    void finishing_data()
    {
        QTest::addColumn<bool>("isEndzeichen");
        QTest::addColumn<QList<PuzzleAspects>>("order");
        using A = PuzzleAspects;
        QTest::newRow("seven, frame order") << false
                                            << QList<A>{A::lat_buchstabe, A::zahl, A::schreibweise, A::bedeutung,
                                                        A::name, A::symbolik_rot, A::symbolik_blau};
        QTest::newRow("seven, reversed") << false
                                         << QList<A>{A::symbolik_blau, A::symbolik_rot, A::name, A::bedeutung,
                                                     A::schreibweise, A::zahl, A::lat_buchstabe};
        QTest::newRow("final form") << true
                                    << QList<A>{A::symbolik_rot, A::zahl, A::lat_buchstabe, A::symbolik_blau,
                                                A::schreibweise};
    }

    void finishing()
    {
        QFETCH(bool, isEndzeichen);
        QFETCH(QList<PuzzleAspects>, order);
        Calls calls;
        auto c = card();
        auto f = frame(c, isEndzeichen, calls);
        QCOMPARE(f.slotAspects().size(), isEndzeichen ? 5 : 7);
        for (int i = 0; i < order.size(); ++i) {
            // A wrong drop first, then its removal: neither finishes anything.
            QVERIFY(f._checkOnAccept(chip(order.at(i), "falsch")));
            // Without the removal the wrong text would still occupy the slot and the right chip
            // below would be refused.
            QVERIFY(f.removeWrongValue(order.at(i)));
            // In the last round every other slot is already solved, so this is where a frame that
            // counted a merely filled slot as solved would report too early.
            QCOMPARE(calls.allSolved, 0);
            QVERIFY(f._checkOnAccept(chip(order.at(i), c->valueOf(order.at(i)))));
            // With seven aspects this is false for i = 0 to 5 and true at i = 6.
            QCOMPARE(f.allSolved(), i == order.size() - 1);
        }
        // Two chips were accepted per aspect, 14 for a normal letter and 10 for a final form, but
        // only the right half may count.
        QCOMPARE(calls.aspectSolved, order.size());
        QCOMPARE(calls.allSolved, 1);
        if (isEndzeichen) {
            // The meaning and name play no part, and have no slot at all.
            QVERIFY(!c->bedeutungSolved && !c->nameSolved);
            QVERIFY(!f.hasSlot(PuzzleAspects::bedeutung));
            QVERIFY(!f._checkWillAcceptDrop(chip(PuzzleAspects::name, "Kaf")));
            QVERIFY(!f._checkOnAccept(chip(PuzzleAspects::bedeutung, "Handfläche")));
        }
        // Checked again because the refused drops on a finished final form must not report
        // completion a second time.
        QCOMPARE(calls.allSolved, 1);
    }

    // The slot is Wrong and yet not removable, so the state alone does not decide what can be
    // taken out; the aspect and the text matter as well.
    void endzeichenSlotIsFixed()
    {
        Calls calls;
        auto c = card();
        auto f = frame(c, false, calls);
        // Never offered by the choice lists; if it does arrive it stays put.
        QVERIFY(f._checkOnAccept(chip(PuzzleAspects::bedeutung, "Endzeichen")));
        QCOMPARE(f.slotState(PuzzleAspects::bedeutung), State::Wrong);
        QVERIFY(!f.isRemovable(PuzzleAspects::bedeutung));
        QVERIFY(!f.removeWrongValue(PuzzleAspects::bedeutung));
        // Other aspects have no such exception.
        QVERIFY(f._checkOnAccept(chip(PuzzleAspects::symbolik_rot, "Endzeichen")));
        QVERIFY(f.isRemovable(PuzzleAspects::symbolik_rot));
    }

    void emptyChipIsRefused()
    {
        Calls calls;
        auto c = card();
        // With the card's own number empty too, the empty chip equals it exactly. A bare text
        // comparison would solve the slot, so the refusal has to come before the comparison.
        c->zahl.clear();
        auto f = frame(c, false, calls);
        QVERIFY(!f._checkOnAccept(chip(PuzzleAspects::zahl, "")));
        QVERIFY(!c->zahlSolved);
        QCOMPARE(calls.aspectSolved, 0);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleDragTargets)
#include "tst_puzzle_drag_targets.moc"
