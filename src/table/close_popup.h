#pragma once
// The leave-game confirmation, opened over the table screen by its home button, the back key and
// the settings panel's leave button. Yes leaves for the main menu; no and the close button give the
// table back.
//
//   auto* confirm = ClosePopup::create();
//   confirm->setScreen(screen);
//   screen->addChild(confirm, 3001);

#include "engine/gfx/layer_color.h"

class TableScreen;

namespace engine {
class Button;
}

class ClosePopup : public engine::LayerColor {
  public:
    static ClosePopup* create();

    bool init() override;
    void setScreen(TableScreen* table) { screen = table; }

    void menuYesCallback(engine::Ref* sender);
    void menuNoCallback(engine::Ref* sender);
    void menuBackCallback(engine::Ref* sender);

    [[nodiscard]] engine::Button* getYesButton() const { return yesButton; }
    [[nodiscard]] engine::Button* getNoButton() const { return noButton; }

    static constexpr int kTitleTag = 7;
    static constexpr int kMessageTag = 4;
    // The least space between the two answer buttons.
    static constexpr float kButtonGap = 20;

  protected:
    ~ClosePopup() override = default;

  private:
    engine::Button* addRedButton(engine::Node* panel, const char* key, float x, float y, int z);

    TableScreen* screen = nullptr;
    engine::Button* yesButton = nullptr;  // children of the panel; borrowed
    engine::Button* noButton = nullptr;
};
