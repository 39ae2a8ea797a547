#pragma once
// The figures of the statistics screen, worked out from the games a player has finished: per contract
// the deals, the scores against the computer seats', the penalty cards taken, the doublings and the
// places in Trix; per kind of game (training, public, expert) the games, wins and best streak; the
// points after each of the last ranked games.
//
//   StatsFigures figures = StatsFigures::of(*store.games(player), StatsFilter::Partners);
//   if (figures.games == 0) showNoGamesYet();

#include <array>
#include <vector>

#include "stats/game_stats.h"
#include "stats/stats_filter.h"

struct ContractFigures {
    BidType contract = kNoBid;
    int deals = 0;
    long long scoreSum = 0;   // the user's scores together
    long long othersSum = 0;  // the computer seats' scores together (three a deal)
    int best = 0;             // the user's best and worst score of a deal; 0 without deals
    int worst = 0;
    int kingTaken = 0;      // deals in which the user took the King of Hearts
    int queensTaken = 0;    // queens the user took
    int diamondsTaken = 0;  // diamonds the user took
    int tricksTaken = 0;    // tricks the user took
    int dealsDoubled = 0;   // deals in which the user doubled a card
    int cardsDoubled = 0;
    int doublingsPaid = 0;        // cards the user doubled that an opponent took
    int doubledAgainst = 0;       // cards another seat doubled that the user took
    std::array<int, 4> places{};  // Trix: how often first, second, third, fourth out

    [[nodiscard]] double averageScore() const { return deals ? static_cast<double>(scoreSum) / deals : 0.0; }
    // A computer seat's average score of a deal.
    [[nodiscard]] double othersAverage() const {
        return deals ? static_cast<double>(othersSum) / (3.0 * deals) : 0.0;
    }
    // 1.0 first out every time, 4.0 last every time; 0 without a Trix deal.
    [[nodiscard]] double averagePlace() const;
};

enum class GameKind { Training, Public, Expert };
inline constexpr GameKind kGameKinds[] = {GameKind::Training, GameKind::Public, GameKind::Expert};
[[nodiscard]] GameKind kindOfStake(int stake);

struct ModeFigures {
    GameKind kind = GameKind::Training;
    int games = 0;
    int wins = 0;
    int bestStreak = 0;    // most wins in a row among these games
    long long points = 0;  // points won less points lost

    // Percent, 0 without games.
    [[nodiscard]] int winRate() const;
};

struct StatsFigures {
    static constexpr int kContracts = 6;
    static constexpr int kPointsGames = 50;
    static constexpr std::array<BidType, kContracts> kContractOrder = {kBidKing,   kBidQueens, kBidDiamonds,
                                                                       kBidLotosh, kBidTrix,   kBidComplex};

    int games = 0;
    int wins = 0;
    std::array<ContractFigures, kContracts> contracts{};  // in kContractOrder
    std::array<ModeFigures, 3> modes{};                   // in kGameKinds order
    std::vector<int> rankedPoints;  // the points after each of the last 50 ranked games, oldest first

    // The figures of the games that match the filter; games in the order they were played.
    [[nodiscard]] static StatsFigures of(const std::vector<GameStats>& games, StatsFilter filter);
    [[nodiscard]] const ContractFigures& contract(BidType bid) const;
    [[nodiscard]] const ModeFigures& mode(GameKind kind) const {
        return modes[static_cast<std::size_t>(kind)];
    }
};
