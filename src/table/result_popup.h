#pragma once
// The end-of-game popup: says whether the user won or lost, with a picture for each; what the
// result means (in a ranked game the points won or lost and the new total, in training that no
// points are at stake); the final standings (all four totals and places, or the two sides); and a
// row of buttons: a new game in the same mode (continue, the bright one) and the review of the game
// just played (the quiet one); the close item goes back to the main menu. Arabic mirrors the standings and
// the button row. Its share button exists but stays hidden: the desktop game has no service to share to.
//
//   auto* popup = ResultPopup::create();
//   popup->setScreen(screen);          // the standings come from the screen's game
//   popup->viewResult(win, Game::getWin(), Game::getLose());
//   screen->addChild(popup, 2000, 2000);

#include <vector>

#include "table/table_dialog.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class ResultPopup : public TableDialog {
  public:
    static ResultPopup* create();

    bool init() override;

    // Adds the result line and its picture, the meaning line and the standings of the screen's game;
    // wins and losses are passed along but not shown.
    void viewResult(bool win, int wins, int losses);

    void menuBackCallback(engine::Ref* sender);
    void menuContinueCallback(engine::Ref* sender);
    void menuShareCallback(engine::Ref* sender);
    // Review: the game just played in the replay viewer; the popup stays when it cannot be shown.
    void menuReviewCallback(engine::Ref* sender);

    [[nodiscard]] engine::Button* getContinueButton() const { return continueButton; }
    [[nodiscard]] engine::Button* getShareButton() const { return shareButton; }
    [[nodiscard]] engine::Button* getReviewButton() const { return reviewButton; }
    [[nodiscard]] engine::Sprite* getResultPicture() const { return resultPicture; }
    [[nodiscard]] engine::Label* getMeaningLine() const { return meaningLine; }
    // One row of the standings as shown, top to bottom.
    struct Row {
        engine::Label* place;
        engine::Label* name;
        engine::Label* total;
        bool user;
    };
    [[nodiscard]] const std::vector<Row>& getStandingRows() const { return rows; }

    // Places a button in the row at the panel's foot: the row is centred, in the order the buttons
    // were added (the confirming one first), mirrored in Arabic. The button becomes a child of the
    // popup.
    void addRowButton(engine::Button* button);

    static constexpr int kResultTag = 7;
    static constexpr float kRowStep = 40;
    // The standings' text and the band behind the user's row.
    static constexpr engine::Color4B kRowColour{59, 59, 59, 255};
    static constexpr engine::Color4B kPlaceColour{10, 86, 150, 255};
    static constexpr engine::Color4B kUserBand{240, 196, 64, 90};

  protected:
    ~ResultPopup() override = default;

  private:
    void addStandings();
    void layOutButtonRow();

    engine::Button* continueButton = nullptr;  // children; borrowed
    engine::Button* shareButton = nullptr;
    engine::Button* reviewButton = nullptr;
    engine::Sprite* resultPicture = nullptr;
    engine::Label* meaningLine = nullptr;
    std::vector<Row> rows;
    std::vector<engine::Button*> rowButtons;
};
