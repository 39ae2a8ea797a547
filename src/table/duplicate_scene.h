#pragma once
// The dialog in which the user chooses which of his doubling cards (the King of Hearts, the queens)
// he doubles. A prompt says what to do; one two-state button per offered card, each with a caption
// under it that says whether the card is doubled; the Done button and the close button both send
// the chosen set, possibly empty, to the game. There is no cancel. In Arabic the row of cards reads
// from the right.
//
//   auto* dup = DuplicateScene::create();
//   dup->setScreen(screen);
//   dup->setDuplicate(mask);
//   screen->addChild(dup, 2000, 2000);

#include <vector>

#include "table/table_dialog.h"

namespace engine {
class Button;
class Label;
class MenuItemToggle;
}  // namespace engine

class DuplicateScene : public TableDialog {
  public:
    static DuplicateScene* create();

    bool init() override;

    // One toggle per bit of mask among 1 (King of Hearts) and 2, 4, 8, 16 (the queens by suit).
    void setDuplicate(int mask);
    [[nodiscard]] int getChosenMask() const { return chosenMask; }
    // The toggle of the card of doubling bit `bit`; null for a card not offered.
    [[nodiscard]] engine::Node* getCardButton(int bit) const;
    // The caption under that card ("Doubled" or "Not doubled"); null for a card not offered.
    [[nodiscard]] engine::Label* getCardCaption(int bit) const;
    [[nodiscard]] engine::Button* getDoneButton() const { return doneButton; }

    void menuDupCallback(engine::MenuItemToggle* toggle, int bit);
    // Closes the dialog and sends the chosen set.
    void menuBackCallback(engine::Ref* sender);

    // Below the window centre, where the row of toggles lies.
    static constexpr float kRowOffsetY = -22;
    // Below the centre of the row, where the captions lie.
    static constexpr float kCaptionBelowRow = 118;
    static constexpr int kPromptTag = 4;
    // The colours of the captions: a doubled card's in red, the others' in grey.
    static constexpr engine::Color4B kOnColour{178, 28, 36, 255};
    static constexpr engine::Color4B kOffColour{105, 105, 105, 255};

  protected:
    ~DuplicateScene() override = default;

  private:
    struct CardButton {
        int bit;
        engine::MenuItemToggle* toggle;  // children, borrowed
        engine::Label* caption;
    };
    void showState(const CardButton& card) const;

    int chosenMask = 0;
    std::vector<CardButton> cardButtons;   // by doubling bit
    engine::Button* doneButton = nullptr;  // child; borrowed
};
