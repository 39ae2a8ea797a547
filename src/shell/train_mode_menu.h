#pragma once
// The panel that slides into the main menu to practise one contract: six contract buttons under a
// title, each with the contract's name as the strings and the help page call it. Pressing one
// starts an unranked training game of that contract only. The panel is placed by its centre.

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"
#include "shell/menu_host.h"

namespace engine {
class MenuItemImage;
}

class TrainModeMenu : public engine::Layer {
  public:
    static constexpr int kTitleTag = 7;
    // The contracts in button order with their BidType values; item tags 111.., menu tags 11...
    static constexpr int kContracts[6] = {1, 2, 4, 8, 16, 32};
    static constexpr int kFirstItemTag = 111;
    static constexpr int kFirstMenuTag = 11;
    // The name's label on each button, in the lower band its picture leaves for it.
    static constexpr int kNameTag = 5;
    static constexpr float kNameHeightShare = 0.21f;
    static constexpr const char* kNameKeys[6] = {"table_contract_king",     "table_contract_queens",
                                                 "table_contract_diamonds", "table_contract_lotosh",
                                                 "table_contract_trix",     "table_contract_complex"};

    static TrainModeMenu* create();
    bool init() override;
    void initUI();

    void menuCallback(engine::Ref* sender, int contract);
    void setEnabled(bool on);

    // The menu that opened the panel; not owned, cleared when the panel closes.
    void setMenu(MenuHost* menu) { menu_ = menu; }
    [[nodiscard]] MenuHost* getMenu() const { return menu_; }
    // The button of the i-th contract (0 King .. 5 Complex), or null.
    [[nodiscard]] engine::MenuItemImage* getContractButton(int index) const;

  private:
    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Vec2 centre_;
    MenuHost* menu_ = nullptr;
};
