#pragma once
// The leave-game confirmation, opened over the table screen by its home button, the back key and
// the settings panel's leave button. Yes leaves for the main menu; no and the close button give the
// table back.
//
//   auto* confirm = ClosePopup::create();
//   confirm->setScreen(screen);
//   screen->addChild(confirm, 3001);

#include "table/table_dialog.h"

namespace engine {
class Button;
}

class ClosePopup : public TableDialog {
  public:
    static ClosePopup* create();

    bool init() override;

    // Yes starts a new training game instead of going to the menu (the confirmation Ctrl+N opens).
    void setStartsNewGame(bool startsNewGame) { startsNewGame_ = startsNewGame; }
    [[nodiscard]] bool startsNewGame() const { return startsNewGame_; }

    void menuYesCallback(engine::Ref* sender);
    void menuNoCallback(engine::Ref* sender);
    void menuBackCallback(engine::Ref* sender);

    [[nodiscard]] engine::Button* getYesButton() const { return yesButton; }
    [[nodiscard]] engine::Button* getNoButton() const { return noButton; }

    static constexpr int kMessageTag = 4;
    // The least space between the two answer buttons.
    static constexpr float kButtonGap = 20;

  protected:
    ~ClosePopup() override = default;

  private:
    engine::Button* addRedButton(engine::Node* panel, const char* key, float x, float y, int z);

    engine::Button* yesButton = nullptr;  // children of the panel; borrowed
    engine::Button* noButton = nullptr;
    bool startsNewGame_ = false;
};
