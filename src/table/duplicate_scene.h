#pragma once
// The dialog in which the user chooses which of his doubling cards (the King of Hearts, the queens)
// he doubles. One two-state button per offered card; the close button sends the chosen set, possibly
// empty, to the game. There is no cancel.
//
//   auto* dup = DuplicateScene::create();
//   dup->setScreen(screen);
//   dup->setDuplicate(mask);
//   screen->addChild(dup, 2000, 2000);

#include "table/table_dialog.h"

namespace engine {
class MenuItemToggle;
}

class DuplicateScene : public TableDialog {
  public:
    static DuplicateScene* create();

    bool init() override;

    // One toggle per bit of mask among 1 (King of Hearts) and 2, 4, 8, 16 (the queens by suit).
    void setDuplicate(int mask);
    [[nodiscard]] int getChosenMask() const { return chosenMask; }
    // The toggle of the card of doubling bit `bit`; null for a card not offered.
    [[nodiscard]] engine::Node* getCardButton(int bit) const;

    void menuDupCallback(engine::MenuItemToggle* toggle, int bit);
    // Closes the dialog and sends the chosen set.
    void menuBackCallback(engine::Ref* sender);

    // Below the window centre, where the row of toggles lies.
    static constexpr float kRowOffsetY = -64;

  protected:
    ~DuplicateScene() override = default;

  private:
    int chosenMask = 0;
    std::vector<std::pair<int, engine::Node*>> cardButtons;  // by doubling bit; children, borrowed
};
