#pragma once
// How seat 0 decides when nobody sits there: like a computer seat, or at random.

#include <cstdint>
#include <memory>
#include <random>
#include <span>

#include "model/card.h"

class GameController;

namespace sim {

class StrongSeats;

class UserPolicy {
  public:
    virtual ~UserPolicy() = default;
    // One of the contracts in the mask `bids`.
    virtual BidType chooseBid(GameController& game, int bids) = 0;
    // The doubled cards, a subset of `list`.
    virtual int chooseDoubling(GameController& game, int list) = 0;
    // One of the slots of seat 0's hand in `enabledSlots` (never empty).
    virtual int chooseCard(GameController& game, std::span<const int> enabledSlots) = 0;
};

// Decides as the computer seats do: thinkBid, the strategy's thinkDuplicate and thinkCard.
class AiPolicy final : public UserPolicy {
  public:
    BidType chooseBid(GameController& game, int bids) override;
    int chooseDoubling(GameController& game, int list) override;
    int chooseCard(GameController& game, std::span<const int> enabledSlots) override;
};

// Uniform choices from its own generator (rand() belongs to the shuffle).
class RandomPolicy final : public UserPolicy {
  public:
    explicit RandomPolicy(std::uint64_t seed) : rng_(seed) {}
    BidType chooseBid(GameController& game, int bids) override;
    int chooseDoubling(GameController& game, int list) override;
    int chooseCard(GameController& game, std::span<const int> enabledSlots) override;

  private:
    int uniform(int count);
    std::mt19937_64 rng_;
};

// Decides at the strong level, with only what seat 0 knows (GameController::knowledgeFor).
class StrongPolicy final : public UserPolicy {
  public:
    explicit StrongPolicy(StrongSeats& strong) : strong_(strong) {}
    BidType chooseBid(GameController& game, int bids) override;
    int chooseDoubling(GameController& game, int list) override;
    int chooseCard(GameController& game, std::span<const int> enabledSlots) override;

  private:
    StrongSeats& strong_;
};

std::unique_ptr<UserPolicy> makePolicy(bool random, std::uint64_t seed);

}  // namespace sim
