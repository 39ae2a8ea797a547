#pragma once
// The leave-game confirmation, opened over the table screen by its home button, the back key and
// the settings panel's leave button. Yes leaves for the main menu; no and the close button give the
// table back. No, the safe answer, is the bright button and the keyboard's default (Enter presses
// it until a key moves the focus); yes is the quiet one. Arabic mirrors the two.
//
//   auto* confirm = ClosePopup::create();
//   confirm->setScreen(screen);
//   screen->addChild(confirm, 3001);

#include "engine/gfx/color.h"
#include "table/table_dialog.h"

namespace engine {
class Button;
}

class ClosePopup : public TableDialog {
  public:
    static ClosePopup* create();

    bool init() override;

    void menuYesCallback(engine::Ref* sender);
    void menuNoCallback(engine::Ref* sender);
    void menuBackCallback(engine::Ref* sender);

    // Yes starts a new training game instead of going to the menu (the confirmation Ctrl+N opens).
    void setStartsNewGame(bool startsNewGame) { startsNewGame_ = startsNewGame; }
    [[nodiscard]] bool startsNewGame() const { return startsNewGame_; }

    [[nodiscard]] engine::Button* getYesButton() const { return yesButton; }
    [[nodiscard]] engine::Button* getNoButton() const { return noButton; }

    static constexpr int kMessageTag = 4;
    // The least space between the two answer buttons.
    static constexpr float kButtonGap = 20;
    static constexpr const char* kYesPicture = "Buttons/btn_plain.png";
    static constexpr const char* kNoPicture = "Buttons/btn_blue.png";
    static constexpr engine::Color3B kYesTitleColour{59, 59, 59};

  protected:
    ~ClosePopup() override = default;

  private:
    engine::Button* addAnswer(engine::Node* panel, const char* picture, const char* pressed, const char* key,
                              const engine::Color3B& titleColour, float y, int z);

    engine::Button* yesButton = nullptr;  // children of the panel; borrowed
    engine::Button* noButton = nullptr;
    bool startsNewGame_ = false;
};
