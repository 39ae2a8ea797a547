#pragma once
// A button with states, each shown by its own item; a press moves to the next state and then calls
// the callback, which reads the new index.
//
//   auto* on = engine::MenuItemImage::create("Buttons/switch_on.png", "Buttons/switch_on.png");
//   auto* off = engine::MenuItemImage::create("Buttons/switch_off.png", "Buttons/switch_off.png");
//   auto* sound = engine::MenuItemToggle::createWithCallback(
//       [this](engine::Ref* sender) { menuSoundCallback(sender); }, {on, off});
//   sound->setSelectedIndex(isMute ? 1 : 0);

#include <vector>

#include "engine/gfx/menu_item.h"

namespace engine {

class MenuItemToggle : public MenuItem {
  public:
    // Null, with a log line, without any item.
    static MenuItemToggle* createWithCallback(Callback callback, const std::vector<MenuItem*>& items);

    // Out-of-range indices are logged and ignored.
    void setSelectedIndex(std::size_t index);
    [[nodiscard]] std::size_t getSelectedIndex() const { return index_; }
    [[nodiscard]] MenuItem* getSelectedItem() const;
    [[nodiscard]] std::size_t getItemCount() const { return items_.size(); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    ~MenuItemToggle() override = default;

  private:
    std::vector<RefPtr<MenuItem>> items_;
    std::size_t index_ = 0;
};

}  // namespace engine
