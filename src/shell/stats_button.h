#pragma once
// A titled plate that a menu presses: the statistics screen's tabs, filters and rows. The chosen one
// (the tab shown, the filter in force) is filled blue; pressed, it darkens. Its title shrinks to fit.
//
//   auto* tab = StatsButton::create(getString4Key("stats_tab_contracts"), {220, 50}, [this](engine::Ref*) {
//       showTab(Tab::Contracts);
//   });
//   menu->addItem(tab);

#include <string>

#include "engine/gfx/menu_item.h"

namespace engine {
class Label;
}
class StatsPlate;

class StatsButton : public engine::MenuItem {
  public:
    static StatsButton* create(const std::string& title, const engine::Size& size, Callback callback,
                               float fontSize = 28);
    bool initWithTitle(const std::string& title, const engine::Size& size, Callback callback, float fontSize);

    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return chosen_; }
    [[nodiscard]] StatsPlate* getPlate() const { return plate_; }
    [[nodiscard]] engine::Label* getTitleLabel() const { return title_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    ~StatsButton() override = default;

  private:
    void showState();

    StatsPlate* plate_ = nullptr;  // children; borrowed
    engine::Label* title_ = nullptr;
    bool chosen_ = false;
};
