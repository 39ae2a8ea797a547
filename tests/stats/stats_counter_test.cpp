// The statistics' counter: scripted deals whose every counted figure is written out, and whole games
// through the real controller whose deal scores the counter's figures must explain.

#include "stats/stats_counter.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "flow/game_events_fanout.h"
#include "record/event_recorder.h"
#include "simulated_games.h"
#include "support/cards.h"

namespace {

// Sends the counter the events of a game and compares what it has gathered for seat 0, the user.
// Scripted cases go through handsFor and playDeal, which report deal, bid, doublings, plays,
// tricks and score in the controller's order. Whole simulated games have no written-out figures,
// so their deals must add up to the final totals, and in solo games scoreFromFigures works each
// score out again from the counts. The last test records a live game while counting it and expects
// a replay of the record to give an equal result.
struct Trick {
    const char* cards;  // in playing order, from the leader
    int leader;
    int winner;
};

// The mask has one bit for each doubled card; 0 means that the seat doubled nothing.
struct Doubling {
    int seat;
    int mask;
};

// The scores are given to the counter as they stand, not worked out from the tricks, so a new case
// needs scores that fit its cards.
struct DealCase {
    const char* name;
    bool partner;
    BidType contract;
    std::vector<Doubling> doublings;
    std::vector<Trick> tricks;
    SeatScores scores;
    DealStats expected;
};

// Each seat holds as many cards as it plays, so that its hand runs out with its last one.
DealtHands handsFor(const std::vector<Trick>& tricks) {
    DealtHands hands{};
    // Slots the script never plays stay blank. The Trix case needs this, because there a seat's
    // place depends on when its real cards run out.
    for (auto& hand : hands) hand.fill(kBlankCard);
    std::array<int, kSeatCount> count{};
    for (const Trick& trick : tricks) {
        const std::vector<Card> cards = cardsFrom(trick.cards);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Seats wrap around after 3: with leader 3, the second card belongs to seat (3 + 1) %
            // 4 = 0.
            const auto seat = static_cast<std::size_t>((trick.leader + static_cast<int>(i)) % kSeatCount);
            hands[seat][static_cast<std::size_t>(count[seat]++)] = cards[i];
        }
    }
    return hands;
}

void playDeal(StatsCounter& counter, const DealCase& c) {
    counter.onDeal(0, 1, handsFor(c.tricks));
    counter.onBid(1, c.contract);
    for (const Doubling& d : c.doublings) counter.onDouble(d.seat, d.mask);
    for (const Trick& trick : c.tricks) {
        const std::vector<Card> cards = cardsFrom(trick.cards);
        for (std::size_t i = 0; i < cards.size(); ++i)
            counter.onPlay((trick.leader + static_cast<int>(i)) % kSeatCount, cards[i]);
        // Nobody wins tricks in Trix, so none is reported. There a Trick row just groups plays,
        // and its winner goes unused.
        if (c.contract != kBidTrix) counter.onTrick(trick.leader, trick.winner);
        // A taken doubled card clears its bit in the doubler's mask: not a new doubling.
        counter.onDouble(1, 0);
    }
    // The deal's scores are passed as the running totals too, as if this were the first deal of
    // the game.
    counter.onRound(0, c.contract, c.scores, c.scores);
}

// The figures not set here keep their defaults, so a case also checks that nothing it leaves out
// was counted.
DealStats expectedDeal(BidType contract, int score, int others) {
    DealStats deal;
    deal.contract = contract;
    deal.score = score;
    deal.othersScore = others;
    return deal;
}

std::vector<DealCase> dealCases() {
    std::vector<DealCase> cases;
    {
        DealCase c{
            "UserDoublesTheKingAndAnOpponentTakesIt", false, kBidKing, {{0, 1}}, {}, {75, -150, 0, 0}, {}};
        // In the second trick seat 1 leads the King and wins it. The user's doubling pays 75, and
        // seat 1 loses twice 75.
        c.tricks = {{"2S AS 3S 4S", 0, 1}, {"KH 5H 2H 3H", 1, 1}};
        c.expected = expectedDeal(kBidKing, 75, -150);
        c.expected.doubled = 1;
        c.expected.doubledPaid = 1;
        cases.push_back(c);
    }
    {
        // In partner games the partner's taking the user's King is no success.
        DealCase c{"PartnerTakesTheUsersDoubledKing", true, kBidKing, {{0, 1}}, {}, {0, 0, -150, 75}, {}};
        // Seat 2, the user's partner, takes the King with the ace. The doubling is counted but
        // doubledPaid stays 0, and the others' score is 0 - 150 + 75 = -75.
        c.tricks = {{"KH 2H AH 3H", 0, 2}};
        c.expected = expectedDeal(kBidKing, 0, -75);
        c.expected.doubled = 1;
        cases.push_back(c);
    }
    {
        DealCase c{"UserTakesTwoQueensOneDoubledByAnother",
                   false,
                   kBidQueens,
                   {{1, kSpades}, {0, 0}},
                   {},
                   {-75, 25, 0, 0},
                   {}};
        // The user takes the spade queen, doubled by seat 1, and the heart queen: 2 * -25 - 25 =
        // -75. The club queen goes to seat 2 and must not be counted.
        c.tricks = {{"AS QS 2S 3S", 0, 0}, {"AH 2H QH 3H", 0, 0}, {"2C QC AC 3C", 0, 2}};
        c.expected = expectedDeal(kBidQueens, -75, 25);
        c.expected.tricks = 2;
        c.expected.queensTaken = 2;
        c.expected.doubledAgainst = kSpades;
        cases.push_back(c);
    }
    {
        DealCase c{"DiamondsAndTricksTaken", false, kBidDiamonds, {}, {}, {-70, -10, 0, -50}, {}};
        // The first trick holds three diamonds and a club, the second four diamonds, so the user
        // has 7 for -70. The third goes to seat 3 and adds nothing to the user's figures.
        c.tricks = {{"AD 2D 3D 4C", 0, 0}, {"5D KD 7D 8D", 3, 0}, {"9D TD JD QD", 0, 3}};
        c.expected = expectedDeal(kBidDiamonds, -70, -60);
        c.expected.tricks = 2;
        c.expected.diamondsTaken = 7;
        cases.push_back(c);
    }
    {
        // The marks of the 2s are shown, not doubled; the user goes out second.
        DealCase c{"TrixPlaceIsTheOrderOfGoingOut",
                   false,
                   kBidTrix,
                   {{0, 32}, {1, 64}},
                   {},
                   {150, 200, 100, 50},
                   {}};
        // Seat 1 has a single card and goes out in the first row. Seat 0 follows with the ten of
        // hearts, which makes it second, then seats 2 and 3 in the last row. Second place is worth
        // 250 - 50 * 2 = 150.
        c.tricks = {{"JH JC JD JS", 0, 0}, {"TH", 0, 0}, {"QD QS", 2, 0}, {"TD TS", 2, 0}};
        c.expected = expectedDeal(kBidTrix, 150, 350);
        c.expected.trixPlace = 2;
        cases.push_back(c);
    }
    return cases;
}

// Shown by the test runner in place of the case's raw bytes.
void PrintTo(const DealCase& c, std::ostream* out) {
    *out << c.name;
}

class DealCounting : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealCounting, CountsWhatTheDealBroughtTheUser) {
    const DealCase& c = GetParam();
    StatsCounter counter({.stake = 10, .partner = c.partner});
    playDeal(counter, c);
    ASSERT_EQ(counter.game().deals.size(), 1u);
    const DealStats& got = counter.game().deals.front();
    EXPECT_EQ(got.contract, c.expected.contract);
    EXPECT_EQ(got.score, c.expected.score);
    EXPECT_EQ(got.othersScore, c.expected.othersScore);
    EXPECT_EQ(got.doubled, c.expected.doubled);
    EXPECT_EQ(got.doubledPaid, c.expected.doubledPaid);
    EXPECT_EQ(got.doubledAgainst, c.expected.doubledAgainst);
    EXPECT_EQ(got.tricks, c.expected.tricks);
    EXPECT_EQ(got.kingTaken, c.expected.kingTaken);
    EXPECT_EQ(got.queensTaken, c.expected.queensTaken);
    EXPECT_EQ(got.diamondsTaken, c.expected.diamondsTaken);
    EXPECT_EQ(got.trixPlace, c.expected.trixPlace);
    // The round is over but onEnd has not come, and only that ends the game.
    EXPECT_FALSE(counter.finished());
}

INSTANTIATE_TEST_SUITE_P(Scripted, DealCounting, ::testing::ValuesIn(dealCases()),
                         [](const ::testing::TestParamInfo<DealCase>& row) { return row.param.name; });

TEST(StatsCounter, TheEndGivesTheResultAndEachDealStartsAfresh) {
    StatsCounter counter({.stake = 20, .complex = true});
    // Cases are picked by position, 0 for the King and 3 for the diamonds, so new cases belong at
    // the end of the list.
    const DealCase king = dealCases()[0];
    playDeal(counter, king);
    playDeal(counter, dealCases()[3]);
    counter.onEnd({-120, 40, 30, 50}, false);
    ASSERT_TRUE(counter.finished());
    const GameStats& game = counter.game();
    EXPECT_EQ(game.stake, 20);
    EXPECT_TRUE(game.complex);
    EXPECT_FALSE(game.win);
    // The two deals gave the user 75 - 70 = 5 points, yet the totals say -120: they are taken from
    // onEnd and not summed from the deals.
    EXPECT_EQ(game.totals, (SeatScores{-120, 40, 30, 50}));
    ASSERT_EQ(game.deals.size(), 2u);
    // The King deal's doubling does not leak into the next deal.
    EXPECT_EQ(game.deals[1].doubled, 0);
    EXPECT_EQ(game.deals[1].diamondsTaken, 7);
}

int bits(int mask) {
    return std::popcount(static_cast<unsigned>(mask));
}

// In solo games the controller's score of a deal follows from what the user took and doubled; the
// counter's figures must give it back exactly.
int scoreFromFigures(const DealStats& d) {
    // One mask can hold the King's bit and the queens' suit bits together, as in a complex deal,
    // so each kind is masked out before its bits are counted.
    const int king = kKingOfHeartsBit;
    const int queens = kAllSuitsMask;
    switch (d.contract) {
        case kBidKing:
            // Taking the King costs 75, and 75 more if another seat had doubled it, -150 in all. A
            // user who doubled it and saw an opponent take it gets +75. A user who takes his own
            // doubled King has no paid bit and loses just the 75.
            return -75 * d.kingTaken - 75 * bits(d.doubledAgainst & king) + 75 * bits(d.doubledPaid & king);
        case kBidQueens:
            return -25 * d.queensTaken - 25 * bits(d.doubledAgainst & queens) +
                   25 * bits(d.doubledPaid & queens);
        case kBidDiamonds:
            return -10 * d.diamondsTaken;
        case kBidLotosh:
            return -15 * d.tricks;
        case kBidTrix:
            // First place gives 200 and each later place 50 less, down to 50 for the fourth.
            return 250 - 50 * d.trixPlace;
        case kBidComplex:
            // A complex deal charges the four penalty contracts at once, so this is the sum of the
            // cases above for tricks, diamonds, queens and King.
            return -15 * d.tricks - 10 * d.diamondsTaken - 25 * d.queensTaken - 75 * d.kingTaken -
                   25 * bits(d.doubledAgainst & queens) - 75 * bits(d.doubledAgainst & king) +
                   25 * bits(d.doubledPaid & queens) + 75 * bits(d.doubledPaid & king);
        default:
            return 0;
    }
}

struct Variant {
    bool complex;
    bool partner;
};

void PrintTo(const Variant& v, std::ostream* out) {
    *out << (v.complex ? "complex" : "classic") << (v.partner ? ", partners" : ", solo");
}

class WholeGames : public ::testing::TestWithParam<Variant> {
  protected:
    void SetUp() override { engine::setLogLevel(engine::LogLevel::Error); }
};

TEST_P(WholeGames, TheCountedDealsAddUpToTheSheet) {
    const Variant v = GetParam();
    int doublingsSeen = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const GameStats game = simulatedGame(seed, v.complex, v.partner);
        // A classic game has five contracts for each of the four seats, 20 deals. A complex game
        // joins the four penalty contracts into one, which leaves two for each seat, 8 deals.
        ASSERT_EQ(game.deals.size(), v.complex ? 8u : 20u);
        const int userTotal = std::accumulate(game.deals.begin(), game.deals.end(), 0,
                                              [](int sum, const DealStats& d) { return sum + d.score; });
        EXPECT_EQ(userTotal, game.totals[0]);
        const int othersTotal =
            std::accumulate(game.deals.begin(), game.deals.end(), 0,
                            [](int sum, const DealStats& d) { return sum + d.othersScore; });
        EXPECT_EQ(othersTotal, game.totals[1] + game.totals[2] + game.totals[3]);
        for (const DealStats& d : game.deals) {
            SCOPED_TRACE("deal " + std::to_string(d.deal));
            doublingsSeen += d.doubled != 0 || d.doubledAgainst != 0 ? 1 : 0;
            // A doubling can pay only if the user made it, so no paid bit may lie outside the
            // doubled ones.
            EXPECT_EQ(d.doubledPaid & ~d.doubled, 0);
            EXPECT_LE(d.tricks, 13);
            if (d.contract == kBidTrix) {
                EXPECT_GE(d.trixPlace, 1);
                EXPECT_LE(d.trixPlace, 4);
            } else {
                EXPECT_EQ(d.trixPlace, 0);
            }
            if (!v.partner) {
                EXPECT_EQ(d.score, scoreFromFigures(d));
            }
        }
    }
    // The fixture reaches the doubling paths it checks.
    EXPECT_GT(doublingsSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, WholeGames,
                         ::testing::Values(Variant{false, false}, Variant{true, false}, Variant{false, true},
                                           Variant{true, true}),
                         [](const ::testing::TestParamInfo<Variant>& row) {
                             // Test names allow no spaces or commas, so the text of PrintTo cannot
                             // be used here.
                             return std::string(row.param.complex ? "Complex" : "Classic") +
                                    (row.param.partner ? "Partners" : "Solo");
                         });

TEST(StatsCounter, ARecordReplayedCountsAsThePlayedGame) {
    // The events a record holds, in the order the controller reported them.
    std::vector<RecordEvent> events;
    // The recorder hands over one event at a time; they are kept in order, since replay depends on
    // it.
    EventRecorder recorder([&](const RecordEvent& e) { events.push_back(e); });
    StatsCounter live({.stake = 10});
    // The controller takes one listener, so the fanout passes the same events of the same game to
    // the recorder and to the live counter.
    GameEventsFanout both;
    both.add(&recorder);
    both.add(&live);
    {
        sim::GameSetup setup;
        setup.seed = 5;
        auto policy = sim::makePolicy(false, 5);
        sim::HeadlessTable table(setup, *policy);
        table.controller().setEvents(&both);
        table.play();
        // The table is destroyed at the end of this block, after its listener is detached, and the
        // pool is drained once table and policy are gone.
        table.controller().setEvents(nullptr);
    }
    engine::AutoreleasePool::drain();
    // The settings must be those of the live counter, because the comparison at the end covers the
    // whole game, stake included.
    StatsCounter replayed({.stake = 10});
    replayed.replay(events);
    ASSERT_TRUE(live.finished());
    EXPECT_TRUE(replayed.finished());
    EXPECT_EQ(replayed.game(), live.game());
}

}  // namespace
