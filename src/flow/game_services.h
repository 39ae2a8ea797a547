#pragma once
// What the controller asks of the app around it: whether the game is a training game of one
// contract, and the advertisement shown between deals. The table screen installs the app's own
// answers; the simulator and the tests install theirs. Without any, the controller plays whole
// kingdoms and shows nothing between deals.
//
//   FixedGameServices training(kBidQueen);
//   controller->setServices(&training);

#include "model/card.h"

class GameServices {
  public:
    virtual ~GameServices() = default;
    // The one contract of a training game, or kNoBid when whole kingdoms are played.
    [[nodiscard]] virtual BidType singleContract() const = 0;
    // Called as the next deal starts, after the score sheet closed.
    virtual void showAdvertisement() = 0;
};

// A fixed answer: the contract given (kNoBid for whole kingdoms) and no advertisement.
class FixedGameServices final : public GameServices {
  public:
    explicit FixedGameServices(BidType contract = kNoBid) : contract_(contract) {}
    [[nodiscard]] BidType singleContract() const override { return contract_; }
    void showAdvertisement() override {}
    void setSingleContract(BidType contract) { contract_ = contract; }

  private:
    BidType contract_;
};
