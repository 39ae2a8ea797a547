#pragma once
// What the whole table has seen of the deal in progress, kept by the game controller for the strong
// computer player: every card played and every pass, by seat and in order, the doublings declared,
// and in Trix each seat's 2s (shown to the table only in partner games, and not even then when one
// team holds all four).

#include <array>
#include <cstdint>
#include <vector>

#include "ai/strong/deal_knowledge.h"

class DealRecord {
  public:
    // A new deal, shuffled with `dealSeed`.
    void clear(std::uint32_t dealSeed);
    void play(int seat, const Card& card);
    void pass(int seat);
    void declare(int seat, int mask);

    [[nodiscard]] const std::vector<SeenEvent>& events() const { return events_; }
    // The doubling mask declared by each seat (in Trix: its 2s); 0 when it declared none.
    [[nodiscard]] const std::array<int, 4>& declared() const { return declared_; }
    [[nodiscard]] std::uint32_t dealSeed() const { return dealSeed_; }

  private:
    std::vector<SeenEvent> events_;
    std::array<int, 4> declared_{};
    std::uint32_t dealSeed_ = 0;
};
