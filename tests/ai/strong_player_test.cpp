// The strong player: positions where the standard rule plainly errs and the strong one does better,
// the same decision for the same knowledge, and contracts weighed against their worth.

#include "ai/strong/strong_player.h"

#include <gtest/gtest.h>

#include "ai/strong/playout_world.h"
#include "engine/base/log.h"
#include "strong/knowledge_notation.h"
#include "strong/played_position.h"

namespace {

// A position of a real deal: the hands as dealt, the doublings, the cards played so far, and the
// seat to play. The standard card loses; the strong player must find one that does not.
struct Position {
    const char* name;
    BidType contract;
    bool partner;
    // Led the first trick of the deal, which need not be the seat that decides.
    int leader;
    int seat;
    // Full hands of thirteen, indexed by seat; the cards in events are still among them.
    std::array<const char*, 4> dealt;
    // One doubling mask per seat, in the bits of the contract. The solo Trix position fills only
    // the mask of the deciding seat, as a player there knows no 2s but his own.
    std::array<int, 4> doubled;
    // In playing order, in the seat:card notation. For trick contracts each group of four is one
    // trick with its leader first, and knowledgeAt counts on that. The text is built from adjacent
    // string literals, so each piece but the last needs its trailing space, or two tokens would
    // run together.
    const char* events;
    const char* standardCard;  // what the standard rule plays, and why it is wrong
};

// The first three positions stop after ten full tricks, when the seat to play has just won the
// tenth and leads with three cards left. In the first, seat 3 took the last trick with the Queen
// of Hearts and holds the Kings of Hearts and Clubs and the Jack of Diamonds. The Trix position
// stops after 23 cards and passes, with seat 1 next in turn. An edited position has to leave the
// turn with its seat in the same way.
const Position kPositions[] = {
    {"holding the doubled King with the King of Clubs and the Jack of Diamonds, the standard rule leads its "
     "short diamond; the Queen of Diamonds wins, clubs come back and the King falls to its own King of "
     "Clubs. Cashing the King of Clubs first leaves the Jack of Diamonds to lose the lead, and the King "
     "is thrown on the next club",
     kBidKing,
     false,
     3,
     3,
     {"3H 5H 7H 8H 2C 3C 7C 2D 6D QD AD 2S KS", "4H 6H 4C 6C JC QC 3D 7D 3S 5S 6S 9S QS",
      "TH JH 5C 8C 9C AC 4D 8D KD 4S 7S TS AS", "2H 9H QH KH AH TC KC 5D 9D TD JD 8S JS"},
     {0, 0, 0, 1},
     "3:TC 0:7C 1:6C 2:AC 2:JH 3:9H 0:8H 1:6H 2:TH 3:2H 0:7H 1:4H 2:4D 3:5D 0:2D 1:7D 1:3D 2:8D 3:9D 0:AD "
     "0:5H "
     "1:QC 2:AS 3:AH 3:TD 0:6D 1:QS 2:KD 2:4S 3:8S 0:2S 1:9S 1:3S 2:7S 3:JS 0:KS 0:3H 1:JC 2:TS 3:QH",
     "JD"},
    {"the Ace of Hearts is the only heart still out besides the King: leading the King now hands it to "
     "the Ace, while the standard lead of a short spade wins, the Ace is thrown on it, the next spade "
     "wins too and the King must be led at the end",
     kBidKing,
     false,
     2,
     0,
     {"4H 7H TH KH 6C QC 3D JD KD 4S JS QS KS", "8H 9H QH 2C 4C 9C 4D 8D QD 5S 7S 9S AS",
      "5H JH 5C 7C 8C TC JC KC 5D AD 2S 3S 6S", "2H 3H 6H AH 3C AC 2D 6D 7D 9D TD 8S TS"},
     {0, 0, 0, 0},
     "2:JH 3:6H 0:TH 1:QH 1:9H 2:5H 3:3H 0:7H 1:8H 2:AD 3:2H 0:4H 1:2C 2:5C 3:3C 0:QC 0:6C 1:4C 2:7C 3:AC "
     "3:2D "
     "0:3D 1:4D 2:5D 2:2S 3:8S 0:4S 1:AS 1:5S 2:3S 3:TS 0:KS 0:JD 1:8D 2:KC 3:TD 0:KD 1:QD 2:JC 3:9D",
     "JS"},
    {"with the doubled King, the 2 and the Jack of Spades, the standard lead of the 2 is won by the Queen; "
     "the spade led back is won by the Jack and the King must be led. The Jack first loses to the Queen, "
     "the 2 ducks the spade led back, and the King goes on the last spade, to its leader",
     kBidKing,
     false,
     0,
     2,
     {"JH 4C 7C 9C JC QC KC 2D 8D 3S 6S 7S AS", "2H 8H 9H QH AH 2C 7D TD 5S 8S TS QS KS",
      "4H 5H 7H TH KH 8C AC 4D 5D AD 2S 4S JS", "3H 6H 3C 5C 6C TC 3D 6D 9D JD QD KD 9S"},
     {0, 0, 1, 0},
     "0:JH 1:9H 2:TH 3:6H 0:2D 1:7D 2:5D 3:KD 3:3H 0:AS 1:2H 2:7H 2:4D 3:3D 0:8D 1:TD 1:QH 2:5H 3:QD 0:KC "
     "1:8H "
     "2:4H 3:JD 0:QC 1:2C 2:8C 3:6C 0:JC 0:3S 1:5S 2:4S 3:9S 3:3C 0:4C 1:AH 2:AC 2:AD 3:9D 0:9C 1:KS",
     "2S"},
    {"solo Trix: the standard rule lays the 3 of Clubs by suit length and holds back the 10 of Diamonds, "
     "which blocks every diamond below it, its own 3 of Diamonds too: it finishes third. The 10 first lets "
     "the others lay the 9 to the 4, and the 3 follows early: it finishes first",
     kBidTrix,
     false,
     2,
     1,
     {"3H 5H 8H KH 4C AC 2D 4D QD 3S 7S 9S AS", "TH JH 2C 3C 5C 6C 8C JC 3D TD KD JS QS",
      "4H QH AH QC KC 6D 9D JD AD 4S 6S TS KS", "2H 6H 7H 9H 7C 9C TC 5D 7D 8D 2S 5S 8S"},
     {0, 64, 0, 0},
     "2:JD 3:-- 0:QD 1:JC 2:QC 3:TC 0:-- 1:JH 2:KC 3:9C 0:AC 1:8C 2:QH 3:7C 0:KH 1:6C 2:AH 3:-- 0:-- 1:5C "
     "2:-- "
     "3:-- 0:4C",
     "3C"},
};

// Turns a written position into what its seat may know. The full hands go out through dealt, for
// trueResult alone; the knowledge gets only the seat's own remaining cards, the doublings, the
// events and the voids that the events reveal. The hand is passed to knowledgeOf as empty text,
// which blanks all thirteen slots, and is filled in at the end.
DealKnowledge knowledgeAt(const Position& p, std::array<CardSet, 4>& dealt) {
    DealKnowledge k = knowledgeOf(p.seat, p.contract, p.leader, "", p.events, p.partner);
    for (std::size_t s = 0; s < 4; ++s) dealt[s] = setFrom(p.dealt[s]);
    k.doubled = p.doubled;
    // The seat's cards now, and the void marks the computer players would have made.
    CardSet own = dealt[static_cast<std::size_t>(p.seat)];
    // Declared outside the loop because the led suit has to last for the three cards that follow
    // the lead.
    Suit led = kNoSuit;
    for (std::size_t i = 0; i < k.events.size(); ++i) {
        const SeenEvent& e = k.events[i];
        if (e.seat == p.seat) own &= ~cardBit(e.card);
        // Trix has no led suit to fail to follow, so its events give no void marks.
        if (p.contract == kBidTrix) continue;
        // Events 20 to 23 of the first position are "0:5H 1:QC 2:AS 3:AH": Hearts are led, seats 1
        // and 2 do not follow, and both are marked void in Hearts.
        if (i % 4 == 0) led = e.card.suit;
        if (e.card.suit != led)
            k.voidMarks[static_cast<std::size_t>(e.seat)][static_cast<std::size_t>(suit_index(led))] = true;
    }
    // The cards left go into the first slots in the order of their index, and the slots after them
    // stay blank: three cards and ten blanks in the first position.
    std::size_t slot = 0;
    for (int i = 0; i < 52; ++i) {
        if ((own >> i & 1) != 0) k.hand[slot++] = cardOfIndex(i);
    }
    return k;
}

// The seat's (or team's) result when it plays `card` and everyone plays the standard way after, in the
// real deal.
int trueResult(const DealKnowledge& k, const std::array<CardSet, 4>& dealt, int card) {
    PlayoutWorld world;
    // EXPECT and not ASSERT, since an ASSERT returns without a value and does not compile in a
    // function that returns int.
    EXPECT_TRUE(world.rebuild(k, dealt));
    EXPECT_TRUE(world.play(cardOfIndex(card), true));
    world.playToEnd();
    // With partners the seats two apart form a team, so a card that only moves a loss from one
    // partner to the other gains nothing here.
    return world.score(k.seat) + (k.partnerMode ? world.score((k.seat + 2) % 4) : 0);
}

TEST(StrongPlayerTest, WhereTheStandardRulePlainlyErrsTheStrongPlayerDoesBetter) {
    engine::setLogLevel(engine::LogLevel::Warn);
    for (const Position& p : kPositions) {
        SCOPED_TRACE(p.name);
        std::array<CardSet, 4> dealt{};
        const DealKnowledge k = knowledgeAt(p, dealt);
        // The decision sees only k. The real hands in dealt serve to judge the card afterwards.
        const StrongChoice choice = StrongPlayer().decide(k);
        // Guards the position itself: if the standard rule no longer plays this card, the example
        // has lost its point, whatever the strong player does.
        EXPECT_EQ(toString(cardOfIndex(choice.standard)), p.standardCard);
        EXPECT_NE(choice.choice, choice.standard);
        // Strictly greater: a different card that ends with the same result is not enough.
        EXPECT_GT(trueResult(k, dealt, choice.choice), trueResult(k, dealt, choice.standard));
    }
}

TEST(StrongPlayerTest, TheSameKnowledgeGivesTheSameDecisionAndAnotherDealSeedOtherSamples) {
    engine::setLogLevel(engine::LogLevel::Warn);
    const StrongPlayer player;
    int seedsMatter = 0;
    int positions = 0;
    for (const BidType contract : {kBidKing, kBidQueens, kBidDiamonds, kBidLotosh, kBidTrix, kBidComplex}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            PlayedPosition position;
            // Each contract and seed gives its own deal, led by seat 1 and stopped after six cards
            // or passes; seed 2 is the one played with partners. A deal already over by then is
            // skipped.
            if (!playPosition(seed * 101 + static_cast<std::uint64_t>(contract), contract, seed == 2, 1, 6,
                              position))
                continue;
            const StrongChoice a = player.decide(position.knowledge);
            // A new player against one that has already decided other positions: equal answers
            // show that nothing carries over from one decision to the next.
            const StrongChoice b = StrongPlayer().decide(position.knowledge);
            // ASSERT, because the loop below reads b.values at the indexes of a.values.
            ASSERT_EQ(a.values.size(), b.values.size());
            EXPECT_EQ(a.choice, b.choice);
            for (std::size_t i = 0; i < a.values.size(); ++i) {
                EXPECT_EQ(a.values[i].choice, b.values[i].choice);
                // Compared exactly, without tolerance, as the same samples played in the same
                // order give the same mean.
                EXPECT_EQ(a.values[i].mean, b.values[i].mean);
            }
            DealKnowledge other = position.knowledge;
            // The seed is the only thing changed, so any difference in the means comes from the
            // samples drawn.
            other.dealSeed += 1;
            const StrongChoice c = player.decide(other);
            bool differs = false;
            for (std::size_t i = 0; i < a.values.size() && i < c.values.size(); ++i)
                differs = differs || a.values[i].mean != c.values[i].mean;
            seedsMatter += differs ? 1 : 0;
            ++positions;
        }
    }
    // Six contracts with three seeds make 18 positions at most. This keeps the test from passing
    // on a handful when many were skipped.
    EXPECT_GT(positions, 10);
    // More than half rather than all: another seed may well give equal means, and a forced card is
    // not sampled at all. With 18 positions at least 10 have to differ.
    EXPECT_GT(seedsMatter, positions / 2);
}

TEST(StrongPlayerTest, AForcedCardOrALastContractIsPlayedWithoutSampling) {
    // Following hearts with a single heart: no choice to weigh.
    const DealKnowledge k = knowledgeOf(2, kBidLotosh, 1, "9H 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC", "1:4H");
    const StrongChoice card = StrongPlayer().decide(k);
    EXPECT_EQ(toString(cardOfIndex(card.choice)), "9H");
    EXPECT_EQ(card.samples, 0);

    DealKnowledge contract = knowledgeOf(1, kNoBid, 1, "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", "");
    // knowledgeOf sets the kind to Card, so a decision of another kind has to replace it.
    contract.kind = DecisionKind::Contract;
    // A single contract left in the mask, so there is nothing to compare and it is taken without
    // samples.
    contract.bidsLeft = kBidQueens;
    const StrongChoice last = StrongPlayer().decide(contract);
    EXPECT_EQ(last.choice, kBidQueens);
    EXPECT_EQ(last.samples, 0);
}

TEST(StrongPlayerTest, ADoublingIsOneOfTheSubsetsOfWhatMayBeDoubled) {
    // Seat 1 holds the Queens of Hearts and Spades; it weighs the four ways to double them.
    DealKnowledge k = knowledgeOf(1, kBidQueens, 0, "QH 2H 3H 4H 5H 6H QS 2S 3S 4S 5S 6S 7S", "");
    k.kind = DecisionKind::Doubling;
    k.doublingList = kHearts | kSpades;
    // Seat 0 has already declared and its mask is left as it was, with no doubling added.
    k.declared[0] = true;
    const StrongChoice choice = StrongPlayer().decide(k);
    // The subsets of 2 | 16: none, Hearts alone, Spades alone, and both.
    ASSERT_EQ(choice.values.size(), 4U);
    // No bit outside the list may be set. Which of the four subsets wins is left open, as that
    // depends on the sampled deals.
    EXPECT_EQ(choice.choice & ~k.doublingList, 0);
    // The standard rule doubles a queen held with five or more of its suit: both here.
    EXPECT_EQ(choice.standard, kHearts | kSpades);
}

}  // namespace
