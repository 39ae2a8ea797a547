#pragma once
// The end-of-game popup: says whether the user won or lost, shows his points after a ranked game,
// and offers a new game in the same mode (continue) or the way back to the main menu (close).
// Its share button exists but stays hidden: the desktop game has no service to share to.
//
//   auto* popup = ResultPopup::create();
//   popup->setScreen(screen);
//   popup->viewResult(win, Game::getWin(), Game::getLose());
//   screen->addChild(popup, 2000, 2000);

#include "table/table_dialog.h"

namespace engine {
class Button;
}

class ResultPopup : public TableDialog {
  public:
    static ResultPopup* create();

    bool init() override;

    // Adds the result text and the points line; wins and losses are passed along but not shown.
    void viewResult(bool win, int wins, int losses);

    void menuBackCallback(engine::Ref* sender);
    void menuContinueCallback(engine::Ref* sender);
    void menuShareCallback(engine::Ref* sender);
    // Review: the game just played in the replay viewer; the popup stays when it cannot be shown.
    void menuReviewCallback(engine::Ref* sender);

    [[nodiscard]] engine::Button* getContinueButton() const { return continueButton; }
    [[nodiscard]] engine::Button* getShareButton() const { return shareButton; }
    [[nodiscard]] engine::Button* getReviewButton() const { return reviewButton; }

    static constexpr int kResultTag = 7;

  protected:
    ~ResultPopup() override = default;

  private:
    engine::Button* continueButton = nullptr;  // children of the background; borrowed
    engine::Button* shareButton = nullptr;
    engine::Button* reviewButton = nullptr;
};
