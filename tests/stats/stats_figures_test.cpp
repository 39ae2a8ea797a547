// The figures of the statistics screen from a fixture of known games: for each filter the games
// that count, and what they add up to per contract and per kind of game.

#include "stats/stats_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a small list of finished games by hand and checks what StatsFigures::of makes of it under
// each filter. The helpers deal() and game() fill in the fields, knownGames() sets up six games,
// and filterCases() holds the expected figures, worked out from those six. A change to one known
// game therefore changes several expected rows. Separate tests cover the card and doubling counts,
// a player without games, and a long run of games that tests the limit of the points line and the
// streaks.
DealStats deal(BidType contract, int score, int others) {
    DealStats d;
    d.contract = contract;
    d.score = score;
    d.othersScore = others;
    return d;
}

// The stake decides the kind of game: 0 is training, 10 public and 20 expert.
GameStats game(int stake, bool partner, bool complex, bool win, int pointsAfter, int pointsChange,
               std::vector<DealStats> deals) {
    GameStats g;
    g.stake = stake;
    g.partner = partner;
    g.complex = complex;
    g.win = win;
    g.pointsAfter = pointsAfter;
    g.pointsChange = pointsChange;
    g.deals = std::move(deals);
    return g;
}

// Six games, oldest first: one of each kind of game and side of the mode.
std::vector<GameStats> knownGames() {
    DealStats kingTaken = deal(kBidKing, -75, 0);
    kingTaken.kingTaken = 1;
    DealStats kingDoubledPaid = deal(kBidKing, 75, -150);
    kingDoubledPaid.doubled = kKingOfHeartsBit;
    kingDoubledPaid.doubledPaid = kKingOfHeartsBit;
    // Two queens at -25 and one of them doubled by another seat make -75.
    DealStats queens = deal(kBidQueens, -75, -50);
    queens.queensTaken = 2;
    queens.doubledAgainst = kSpades;
    DealStats trixFirst = deal(kBidTrix, 200, 300);
    trixFirst.trixPlace = 1;
    DealStats trixSecond = deal(kBidTrix, 150, 350);
    trixSecond.trixPlace = 2;
    DealStats trixThird = deal(kBidTrix, 100, 400);
    trixThird.trixPlace = 3;
    DealStats lotosh = deal(kBidLotosh, -45, -150);
    lotosh.tricks = 3;
    // Two tricks, one diamond, one queen and the King: -30 - 10 - 25 - 75 = -140. The King is
    // doubled by the user, who takes it himself, so doubledPaid is left unset.
    DealStats complexOwnKing = deal(kBidComplex, -140, -220);
    complexOwnKing.tricks = 2;
    complexOwnKing.diamondsTaken = 1;
    complexOwnKing.queensTaken = 1;
    complexOwnKing.kingTaken = 1;
    complexOwnKing.doubled = kKingOfHeartsBit;
    DealStats complexLight = deal(kBidComplex, -30, -330);
    complexLight.tricks = 2;
    DealStats diamonds = deal(kBidDiamonds, -20, -110);
    diamonds.diamondsTaken = 2;
    // The order matters: the points line follows it, and streaks are counted along it.
    return {
        game(0, false, false, true, 0, 0, {kingTaken, trixFirst}),
        game(10, false, false, false, 90, -10, {kingDoubledPaid, queens}),
        game(10, true, false, true, 100, 10, {trixThird, lotosh}),
        game(20, false, true, true, 120, 20, {complexOwnKing, trixSecond}),
        game(20, true, true, true, 140, 20, {complexLight}),
        game(10, false, false, true, 100, 10, {diamonds}),
    };
}

// winRate is a whole percentage, rounded: 2 wins in 3 games give 67. points is the sum of the
// points changes: the public games' -10, 10 and 10 make 10.
struct ModeRow {
    int games, wins, bestStreak, winRate;
    long long points;
};

// othersAverage is for one other seat in one deal, so the others' scores are divided by the deals
// and by 3. For the King that is (0 - 150) / 2 / 3 = -25.
struct ContractRow {
    BidType contract;
    int deals;
    double average, othersAverage;
    int best, worst;
};

// games and wins cover all three modes together, while rankedPoints lists the points after each
// staked game and leaves training out. contracts need not name all the contracts; a row with 0
// deals checks that a filter left that contract empty.
struct FilterCase {
    const char* name;
    StatsFilter filter;
    int games, wins;
    ModeRow training, publicGames, expert;
    std::vector<int> rankedPoints;
    std::vector<ContractRow> contracts;
};

// Solo, for example, keeps the first, second, fourth and sixth game. Its public games are a loss
// and a later win, so the streak is 1, the rate 50 and the points -10 + 10 = 0.
std::vector<FilterCase> filterCases() {
    return {
        {"All",
         StatsFilter::All,
         6,
         5,
         {1, 1, 1, 100, 0},
         {3, 2, 2, 67, 10},
         {2, 2, 2, 100, 40},
         {90, 100, 120, 140, 100},
         {{kBidKing, 2, 0.0, -25.0, 75, -75},
          {kBidQueens, 1, -75.0, -50.0 / 3, -75, -75},
          {kBidDiamonds, 1, -20.0, -110.0 / 3, -20, -20},
          {kBidLotosh, 1, -45.0, -50.0, -45, -45},
          {kBidTrix, 3, 150.0, 350.0 / 3, 200, 100},
          {kBidComplex, 2, -85.0, -550.0 / 6, -30, -140}}},
        {"Solo",
         StatsFilter::Solo,
         4,
         3,
         {1, 1, 1, 100, 0},
         {2, 1, 1, 50, 0},
         {1, 1, 1, 100, 20},
         {90, 120, 100},
         {{kBidTrix, 2, 175.0, 650.0 / 6, 200, 150}, {kBidLotosh, 0, 0.0, 0.0, 0, 0}}},
        {"Partners",
         StatsFilter::Partners,
         2,
         2,
         {0, 0, 0, 0, 0},
         {1, 1, 1, 100, 10},
         {1, 1, 1, 100, 20},
         {100, 140},
         {{kBidTrix, 1, 100.0, 400.0 / 3, 100, 100}, {kBidComplex, 1, -30.0, -110.0, -30, -30}}},
        {"Classic",
         StatsFilter::Classic,
         4,
         3,
         {1, 1, 1, 100, 0},
         {3, 2, 2, 67, 10},
         {0, 0, 0, 0, 0},
         {90, 100, 100},
         {{kBidComplex, 0, 0.0, 0.0, 0, 0}, {kBidTrix, 2, 150.0, 700.0 / 6, 200, 100}}},
        {"Complex",
         StatsFilter::Complex,
         2,
         2,
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {2, 2, 2, 100, 40},
         {120, 140},
         {{kBidKing, 0, 0.0, 0.0, 0, 0}, {kBidComplex, 2, -85.0, -550.0 / 6, -30, -140}}},
    };
}

void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << c.name;
}

void expectMode(const ModeFigures& got, const ModeRow& want, const char* what) {
    // The three calls for a case share these lines, so the trace tells which mode failed.
    SCOPED_TRACE(what);
    EXPECT_EQ(got.games, want.games);
    EXPECT_EQ(got.wins, want.wins);
    EXPECT_EQ(got.bestStreak, want.bestStreak);
    EXPECT_EQ(got.winRate(), want.winRate);
    EXPECT_EQ(got.points, want.points);
}

class FiguresByFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FiguresByFilter, CountTheGamesOfTheFilter) {
    const FilterCase& c = GetParam();
    // The list of games is a temporary that is gone after this statement, so the figures must hold
    // their own numbers.
    const StatsFigures figures = StatsFigures::of(knownGames(), c.filter);
    EXPECT_EQ(figures.games, c.games);
    EXPECT_EQ(figures.wins, c.wins);
    expectMode(figures.mode(GameKind::Training), c.training, "training");
    expectMode(figures.mode(GameKind::Public), c.publicGames, "public");
    expectMode(figures.mode(GameKind::Expert), c.expert, "expert");
    EXPECT_EQ(figures.rankedPoints, c.rankedPoints);
    for (const ContractRow& row : c.contracts) {
        SCOPED_TRACE("contract " + std::to_string(row.contract));
        const ContractFigures& got = figures.contract(row.contract);
        // Also holds for a contract without deals, such as Lotosh under Solo: the entry still
        // carries its own contract.
        EXPECT_EQ(got.contract, row.contract);
        EXPECT_EQ(got.deals, row.deals);
        EXPECT_DOUBLE_EQ(got.averageScore(), row.average);
        EXPECT_DOUBLE_EQ(got.othersAverage(), row.othersAverage);
        EXPECT_EQ(got.best, row.best);
        EXPECT_EQ(got.worst, row.worst);
    }
}

INSTANTIATE_TEST_SUITE_P(KnownGames, FiguresByFilter, ::testing::ValuesIn(filterCases()),
                         [](const ::testing::TestParamInfo<FilterCase>& row) { return row.param.name; });

TEST(StatsFigures, PenaltyCardsDoublingsAndPlacesAreCountedPerContract) {
    const StatsFigures figures = StatsFigures::of(knownGames(), StatsFilter::All);
    const ContractFigures& king = figures.contract(kBidKing);
    EXPECT_EQ(king.kingTaken, 1);
    // dealsDoubled counts deals in which the user doubled something, and cardsDoubled the cards
    // themselves.
    EXPECT_EQ(king.dealsDoubled, 1);
    EXPECT_EQ(king.cardsDoubled, 1);
    EXPECT_EQ(king.doublingsPaid, 1);
    const ContractFigures& queens = figures.contract(kBidQueens);
    EXPECT_EQ(queens.queensTaken, 2);
    EXPECT_EQ(queens.doubledAgainst, 1);
    // The queen was doubled by another seat, which counts as doubledAgainst and not as a doubling
    // of the user's.
    EXPECT_EQ(queens.dealsDoubled, 0);
    const ContractFigures& complex = figures.contract(kBidComplex);
    // The user doubled the King and took it: a doubling that did not pay.
    EXPECT_EQ(complex.cardsDoubled, 1);
    EXPECT_EQ(complex.doublingsPaid, 0);
    EXPECT_EQ(complex.kingTaken, 1);
    EXPECT_EQ(complex.queensTaken, 1);
    EXPECT_EQ(complex.tricksTaken, 2 + 2);
    EXPECT_EQ(complex.diamondsTaken, 1);
    EXPECT_EQ(figures.contract(kBidDiamonds).diamondsTaken, 2);
    EXPECT_EQ(figures.contract(kBidLotosh).tricksTaken, 3);
    const ContractFigures& trix = figures.contract(kBidTrix);
    // Index 0 is first place. One first, one second and one third place average (1 + 2 + 3) / 3 =
    // 2.
    EXPECT_EQ(trix.places, (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_DOUBLE_EQ(trix.averagePlace(), 2.0);
}

TEST(StatsFigures, ANewPlayerHasNoFigures) {
    const StatsFigures figures = StatsFigures::of({}, StatsFilter::All);
    EXPECT_EQ(figures.games, 0);
    EXPECT_TRUE(figures.rankedPoints.empty());
    for (const ContractFigures& contract : figures.contracts) {
        EXPECT_EQ(contract.deals, 0);
        // With no deals there is nothing to divide by, and the averages must come out as a plain
        // 0.
        EXPECT_EQ(contract.averageScore(), 0.0);
        EXPECT_EQ(contract.averagePlace(), 0.0);
    }
    for (const ModeFigures& mode : figures.modes) EXPECT_EQ(mode.winRate(), 0);
}

TEST(StatsFigures, ThePointsLineKeepsTheLastFiftyRankedGamesAndStreaksBreakOnALoss) {
    std::vector<GameStats> games;
    for (int i = 0; i < 60; ++i) {
        // Every seventh game lost; training games between them leave the line alone.
        games.push_back(game(10, false, false, i % 7 != 6, i, 0, {}));
        // A training game that slipped into the line would show as 999.
        games.push_back(game(0, false, false, true, 999, 0, {}));
    }
    const StatsFigures figures = StatsFigures::of(games, StatsFilter::All);
    ASSERT_EQ(figures.rankedPoints.size(), 50u);
    // Of the ranked games 0 to 59 the last fifty are 10 to 59, still oldest first.
    EXPECT_EQ(figures.rankedPoints.front(), 10);
    EXPECT_EQ(figures.rankedPoints.back(), 59);
    // Six wins lie between two losses, and the run after the last loss has just four, games 56 to
    // 59.
    EXPECT_EQ(figures.mode(GameKind::Public).bestStreak, 6);
    // The public losses in between do not break the training streak, because each mode keeps its
    // own.
    EXPECT_EQ(figures.mode(GameKind::Training).bestStreak, 60);
    // Wins are counted over all 60 public games; the limit of fifty applies to the points line
    // alone.
    EXPECT_EQ(figures.mode(GameKind::Public).wins, 60 - 8);
}

}  // namespace
