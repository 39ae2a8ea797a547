/*
 * Keeps a game's score sheet, adding each finished deal's line into the running totals as it is
 * stored, so totals and the winner are read without going through the lines again.
 */
#include "flow/game_result.h"

#include "engine/base/log.h"

void GameResult::addKingdom(int seat) {
    if (kingdomCount >= static_cast<int>(kingdoms.size())) {
        ENGINE_LOG_ERROR("GameResult::addKingdom: a game has four kingdoms, seat %d not recorded", seat);
        return;
    }
    kingdoms[static_cast<std::size_t>(kingdomCount++)] = seat;
}

int GameResult::getKingdom(int i) const {
    // Unused slots hold 0, which is also a real seat, so the bound is the count and not the array
    // size.
    if (i < 0 || i >= kingdomCount) return -1;
    return kingdoms[static_cast<std::size_t>(i)];
}

void GameResult::addRoundScore(BidType bid, int s0, int s1, int s2, int s3) {
    RoundScore* line = RoundScore::create();
    line->bidType = bid;
    line->scores = {s0, s1, s2, s3};
    rounds.emplace_back(line);
    for (std::size_t seat = 0; seat < totals.size(); ++seat) totals[seat] += line->scores[seat];
}

RoundScore* GameResult::getRoundScore(int i) const {
    if (i < 0 || i >= getRoundCount()) return nullptr;
    return rounds[static_cast<std::size_t>(i)].get();
}

int GameResult::getTotalScore(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(totals.size())) return 0;
    return totals[static_cast<std::size_t>(seat)];
}

bool GameResult::userWins(bool partnerMode) const {
    const int t0 = totals[0], t1 = totals[1], t2 = totals[2], t3 = totals[3];
    // Totals of -50, 100, 80 and -70 give 30 against 30, which is no win for the partners.
    if (partnerMode) return t0 + t2 > t1 + t3;
    return t0 >= t1 && t0 >= t2 && t0 >= t3;
}

void GameResult::clear() {
    kingdoms = {};
    kingdomCount = 0;
    totals = {};
    // Drops the sheet's references, so a pointer from getRoundScore may dangle afterwards unless
    // its holder keeps its own.
    rounds.clear();
}
