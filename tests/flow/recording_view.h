/*
 * Turns GameView callbacks into text appended to one list in call order, so a test can check which
 * calls came, in what order and with which numbers. The overrides pass their values to a shared
 * formatter, and the two queries scan the list by prefix. Hand and Card pointers are left out of
 * the text, so reading the events never touches those objects.
 */
#pragma once
// A GameView for tests: records every callback as one readable line ("showBid 2 1") and answers
// nothing unless told to.

#include <string>
#include <vector>

#include "flow/game_view.h"

class RecordingView : public GameView {
  public:
    std::vector<std::string> events;

    void clear() { events.clear(); }
    // The match is textual and anchored at the start: rfind with position 0 tries no later
    // position. "showScore 0" finds that seat's lines whatever the score, and "showScore 0 5" also
    // matches "showScore 0 50 -25".
    [[nodiscard]] bool saw(const std::string& prefix) const {
        for (const auto& e : events) {
            if (e.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
    [[nodiscard]] int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    void onSetHand(int seat, Hand*) override { add("setHand", seat); }
    void onWantBid(int bids) override { add("wantBid", bids); }
    void onShowBid(int seat, BidType bid) override { add("showBid", seat, bid); }
    void onWantDuplicate(int list) override { add("wantDuplicate", list); }
    void onShowDuplicate(int seat, int mask) override { add("showDuplicate", seat, mask); }
    void onPlayTurn(int seat, bool pass) override { add("playTurn", seat, pass ? 1 : 0); }
    // The three overloads record under different names, so a test can tell them apart; the shorter
    // prefix "touch" matches them all.
    void onTouchEnable(bool enable) override { add("touchEnable", enable ? 1 : 0); }
    void onTouchEnable(int suitMask, bool) override { add("touchSuits", suitMask); }
    void onTouchEnable(Card*, int count) override { add("touchCards", count); }
    void onPlayCard(int seat, int slot) override { add("playCard", seat, slot); }
    void showLastCards() override { add("showLastCards"); }
    void removePlayedCards(int winner) override { add("removePlayedCards", winner); }
    void onShowScore(int seat, int score, int change) override { add("showScore", seat, score, change); }
    void onRoundFinished() override { add("roundFinished"); }
    void onGameFinished(bool win) override { add("gameFinished", win ? 1 : 0); }

  private:
    template <class... Ints>
    void add(const char* name, Ints... values) {
        // The fold appends a space and a number for each value, left to right, so ("showBid", 2,
        // 1) gives "showBid 2 1". Without values it expands to nothing and the line is the bare
        // name.
        std::string line = name;
        ((line += ' ', line += std::to_string(values)), ...);
        events.push_back(std::move(line));
    }
};
