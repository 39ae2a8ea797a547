#pragma once
// The controller's seam answered by the app: the training contract the user chose (only in
// unranked games) and the advertisement the Java side shows between deals.

#include "flow/game_services.h"

class AppGameServices final : public GameServices {
  public:
    static AppGameServices& instance();

    [[nodiscard]] BidType singleContract() const override;
    void showAdvertisement() override;
};
