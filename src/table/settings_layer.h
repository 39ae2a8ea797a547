#pragma once
// The table screen's settings panel. It is a child of the screen lying just beyond its right edge;
// the screen slides itself left to bring it into view. It switches sound effects, the language and
// the play speed, and offers to leave the game. Its content size is its background picture's size
// and it is placed by its centre.
//
//   auto* slide = SettingsLayer::create();
//   slide->setScreen(screen);
//   slide->setPosition(ox + W + slide->getContentSize().width / 2 - 22, cy);
//   screen->addChild(slide, 2500);

#include "engine/gfx/layer.h"

class TableScreen;

namespace engine {
class Button;
class MenuItemToggle;
}  // namespace engine

class SettingsLayer : public engine::Layer {
  public:
    static SettingsLayer* create();

    bool init() override;
    void setScreen(TableScreen* table) { screen = table; }

    void menuSoundCallback(engine::Ref* sender);
    void menuLanguageCallback(engine::Ref* sender);
    void menuSpeedCallback(engine::Ref* sender);
    void menuLeaveCallback(engine::Ref* sender);

    [[nodiscard]] engine::MenuItemToggle* getSoundSwitch() const { return soundSwitch; }

    static constexpr int kBackgroundTag = 0;
    static constexpr int kTitleTag = 7;
    static constexpr int kSoundMenuTag = 11;
    static constexpr int kLanguageTag = 14;
    static constexpr int kSpeedTag = 15;

  protected:
    ~SettingsLayer() override = default;

  private:
    void addCaption(const char* key, float y);
    void showSpeedName();
    engine::Button* addTitledButton(const char* normal, const char* pressed, const std::string& title,
                                    float fontSize, const engine::Color3B& colour, float y, int z, int tag);

    TableScreen* screen = nullptr;
    engine::MenuItemToggle* soundSwitch = nullptr;  // in the tree; borrowed
};
