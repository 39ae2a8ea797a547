#pragma once
// The dialog in which the user, owning the kingdom, chooses the next contract. The table screen
// opens it with the contracts still open to the user; one button per open contract, spread evenly
// across the dialog, sends the pressed one to the game.
//
//   auto* bid = BidScene::create();
//   bid->setScreen(screen);
//   bid->setEnabledBids(mask);
//   if (bid->getButtonCount() > 1) screen->addChild(bid, 2000, 2000);

#include <vector>

#include "engine/gfx/menu_item_image.h"
#include "model/card.h"
#include "table/table_dialog.h"

class BidScene : public TableDialog {
  public:
    static BidScene* create();

    bool init() override;

    // Removes the buttons of the contracts not in mask, then lays out the rest.
    void setEnabledBids(int mask);
    // The contracts on offer, as the row shows them from the left; the number keys 1 to 5 choose
    // among them.
    [[nodiscard]] std::vector<BidType> offeredInOrder() const;
    // The number of contract buttons left after setEnabledBids.
    [[nodiscard]] int getButtonCount() const { return buttonCount; }
    [[nodiscard]] float getButtonWidth() const { return buttonWidth; }
    // The button of a contract still offered; null for any other.
    [[nodiscard]] engine::Node* getContractButton(BidType bid) const;

    // The press of a contract button: closes the dialog and sends the contract.
    void menuCallback(engine::Ref* sender, BidType bid);

    // Menu tags by contract; the button inside a menu has the menu's tag + 100.
    static constexpr int kKingTag = 11;
    static constexpr int kQueensTag = 12;
    static constexpr int kDiamondsTag = 13;
    static constexpr int kLotoshTag = 14;
    static constexpr int kTrixTag = 15;
    static constexpr int kComplexTag = 16;
    static constexpr int kButtonTagOffset = 100;

  protected:
    ~BidScene() override = default;

  private:
    void initKingdom();
    void initComplex();
    void refreshUI();
    // Adds the contract's button alone in a menu at z 2; null (logged) when its picture is missing.
    engine::MenuItemImage* addBidButton(BidType bid);

    int buttonCount = 0;
    float buttonWidth = 0;
    bool complexLayout = false;
};
