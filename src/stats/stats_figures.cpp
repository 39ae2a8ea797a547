/*
 * Adds finished games up into figures per contract and per kind of game, in one pass.
 * StatsFigures::of labels the slots, skips games the filter refuses, then credits each remaining
 * game to its mode and its deals to their contracts. The points history keeps the order of the
 * games passed in and drops from the front, so they should come oldest first.
 */
#include "stats/stats_figures.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

int contractIndex(BidType bid) {
    for (std::size_t i = 0; i < StatsFigures::kContractOrder.size(); ++i) {
        if (StatsFigures::kContractOrder[i] == bid) return static_cast<int>(i);
    }
    return -1;
}

int cardCount(int mask) {
    return std::popcount(static_cast<unsigned>(mask));
}

void addDeal(ContractFigures& figures, const DealStats& deal) {
    // The first deal sets both best and worst; starting from 0 would show a best of 0 when every
    // score is negative. This must run before deals is raised.
    figures.best = figures.deals == 0 ? deal.score : std::max(figures.best, deal.score);
    figures.worst = figures.deals == 0 ? deal.score : std::min(figures.worst, deal.score);
    ++figures.deals;
    figures.scoreSum += deal.score;
    figures.othersSum += deal.othersScore;
    figures.kingTaken += deal.kingTaken;
    figures.queensTaken += deal.queensTaken;
    figures.diamondsTaken += deal.diamondsTaken;
    figures.tricksTaken += deal.tricks;
    if (deal.doubled != 0) ++figures.dealsDoubled;
    figures.cardsDoubled += cardCount(deal.doubled);
    // Masking with doubled keeps the paid cards a subset of the doubled ones.
    figures.doublingsPaid += cardCount(deal.doubledPaid & deal.doubled);
    figures.doubledAgainst += cardCount(deal.doubledAgainst);
    if (deal.trixPlace >= 1 && deal.trixPlace <= 4)
        ++figures.places[static_cast<std::size_t>(deal.trixPlace - 1)];
}

}  // namespace

double ContractFigures::averagePlace() const {
    int count = 0;
    int sum = 0;
    for (int p = 0; p < 4; ++p) {
        count += places[static_cast<std::size_t>(p)];
        sum += (p + 1) * places[static_cast<std::size_t>(p)];
    }
    // Places of {2, 1, 0, 1} give 4 deals and a sum of 2 + 2 + 0 + 4 = 8, so an average of 2.0.
    // Without deals it is 0.0, which is no real place.
    return count ? static_cast<double>(sum) / count : 0.0;
}

GameKind kindOfStake(int stake) {
    if (stake >= 20) return GameKind::Expert;
    if (stake > 0) return GameKind::Public;
    return GameKind::Training;
}

int ModeFigures::winRate() const {
    // Rounded to the nearest percent: 2 wins in 3 games give 67.
    return games ? static_cast<int>(std::lround(100.0 * wins / games)) : 0;
}

const ContractFigures& StatsFigures::contract(BidType bid) const {
    const int index = contractIndex(bid);
    // A contract outside kContractOrder gets the first contract's figures, as -1 cannot index the
    // array.
    return contracts[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

StatsFigures StatsFigures::of(const std::vector<GameStats>& games, StatsFilter filter) {
    StatsFigures figures;
    for (std::size_t i = 0; i < kContractOrder.size(); ++i) figures.contracts[i].contract = kContractOrder[i];
    for (std::size_t k = 0; k < figures.modes.size(); ++k) figures.modes[k].kind = kGameKinds[k];
    std::array<int, 3> streaks{};

    for (const GameStats& game : games) {
        if (!matchesFilter(game, filter)) continue;
        ++figures.games;
        figures.wins += game.win ? 1 : 0;
        // The kind's numeric value indexes modes and streaks, so kGameKinds must follow the enum's
        // order.
        const auto k = static_cast<std::size_t>(kindOfStake(game.stake));
        ModeFigures& mode = figures.modes[k];
        ++mode.games;
        mode.points += game.pointsChange;
        if (game.win) {
            ++mode.wins;
            // Streaks run per kind: a loss in one leaves the others' going. Win, win, loss, win
            // gives a best of 2.
            mode.bestStreak = std::max(mode.bestStreak, ++streaks[k]);
        } else {
            streaks[k] = 0;
        }
        if (game.ranked()) figures.rankedPoints.push_back(game.pointsAfter);
        for (const DealStats& deal : game.deals) {
            const int index = contractIndex(deal.contract);
            if (index >= 0) addDeal(figures.contracts[static_cast<std::size_t>(index)], deal);
        }
    }
    // The check also keeps end() - kPointsGames from reaching before begin().
    if (figures.rankedPoints.size() > kPointsGames) {
        figures.rankedPoints.erase(figures.rankedPoints.begin(), figures.rankedPoints.end() - kPointsGames);
    }
    return figures;
}
