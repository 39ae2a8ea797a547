#pragma once
// What the statistics keep of one finished game, for the user's seat (seat 0): how the game was set
// up, what each deal's contract brought the user, and the game's result.

#include <cstdint>
#include <string>
#include <vector>

#include "flow/game_events.h"
#include "model/card.h"

struct DealStats {
    int deal = 0;  // from 0 in the game
    BidType contract = kNoBid;
    int score = 0;           // the user's score of the deal
    int othersScore = 0;     // the three computer seats' scores of the deal, together
    int doubled = 0;         // doubling mask of the cards the user doubled
    int doubledPaid = 0;     // of those, the ones an opponent took: the doubling paid off
    int doubledAgainst = 0;  // cards another seat doubled that the user took
    int tricks = 0;          // tricks the user took
    int kingTaken = 0;       // 1 when the user took the King of Hearts
    int queensTaken = 0;     // 0..4
    int diamondsTaken = 0;   // 0..13
    int trixPlace = 0;       // 1..4 in Trix: when the user's hand ran out; 0 in other contracts

    bool operator==(const DealStats&) const = default;
};

struct GameStats {
    std::int64_t id = 0;        // the store's row; 0 for a game not read from it
    std::int64_t playedAt = 0;  // when it ended, seconds since the epoch
    int stake = 0;              // 0 training, 10 public, 20 expert
    int training = 0;           // 0 whole kingdoms, else the one contract played
    bool partner = false;
    bool complex = false;
    bool win = false;
    SeatScores totals{};
    int pointsChange = 0;  // what the game did to the user's points, its stake included
    int pointsAfter = 0;   // the user's points after its result
    std::string record;    // file name of the game's kept record; empty when none was kept
    std::vector<DealStats> deals;

    [[nodiscard]] bool ranked() const { return stake != 0; }
    bool operator==(const GameStats&) const = default;
};
