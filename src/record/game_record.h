#pragma once
// A game as its record holds it: the setup of the `game` line and every event after it, in order.
// The same record is what trix-sim --log writes, what the desktop game saves as it goes and keeps
// when a game ends, and what --check, resume, undo and the replay read back.
//
//   {"event":"game","game":0,"seed":7,"variant":"classic","partner":false,"training":0,"user":"ai"}
//   {"event":"deal","deal":0,"srand":7,"hands":[["2H",...],...]}
//   {"event":"play","seat":1,"card":"QS"}

#include <cstdint>
#include <string>
#include <vector>

#include "flow/game_events.h"
#include "model/card.h"

// The game line: how the game was set up.
struct RecordSetup {
    int game = 0;             // index of the game in a simulator run; 0 for the desktop game
    std::int64_t seed = 0;    // the simulator's seed, or the first deal's srand on the desktop
    bool complex = false;     // the complex variant (Trix and Complex per kingdom)
    bool partner = false;     // seats 0 and 2 against 1 and 3
    int training = 0;         // 0 whole kingdoms, else the one contract played
    std::string user = "ai";  // who decided for seat 0: ai, random (simulator), human, autoplay
    int stake = 0;            // 0 training, 10 public, 20 expert (the game mode)
    bool hasMode = false;     // the line names the mode (the desktop's records do; the simulator's not)
    int strongSeats = 0;      // bit s: seat s played at the strong level ("seats", only when any did)
    int line = 0;             // line of the file, from 1; 0 for a record made in memory
};

struct RecordEvent {
    enum class Kind { Deal, Kingdom, Bid, Double, Play, Pass, Score, Trick, Round, End };

    Kind kind = Kind::Deal;
    int line = 0;  // line of the file, from 1; 0 for an event made in memory
    int seat = 0;  // kingdom, bid, double, play, pass, score
    int deal = 0;  // deal, round
    std::int64_t srand = 0;
    DealtHands hands{};
    BidType bid = 0;  // bid, round
    int mask = 0;     // double
    Card card{kNoSuit, 0};
    int score = 0;
    int change = 0;
    int leader = 0;
    int winner = 0;
    SeatScores scores{};
    SeatScores totals{};  // round, end
    bool win = false;

    // A decision of seat 0 that the user (or whoever sat there) made: a contract, a doubling
    // answer or a card. Passes and marks are the game's own doing.
    [[nodiscard]] bool isUserCard() const { return kind == Kind::Play && seat == 0; }
};

// Whether two events say the same thing (the fields of their kind; the line is not compared).
[[nodiscard]] bool sameEvent(const RecordEvent& a, const RecordEvent& b);
// The event's name as it stands in the record: "deal", "play", ...
[[nodiscard]] const char* eventName(RecordEvent::Kind kind);

struct GameRecord {
    RecordSetup setup;
    std::vector<RecordEvent> events;

    // The record reaches the end of the game.
    [[nodiscard]] bool finished() const {
        return !events.empty() && events.back().kind == RecordEvent::Kind::End;
    }
    // Index of the first event of the last deal in the record (its deal line); 0 when there is none.
    [[nodiscard]] std::size_t lastDealStart() const;
};
