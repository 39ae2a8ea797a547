#pragma once
// Holds buttons (menu items) and turns touches into presses: a touch that begins on an enabled item
// is claimed and swallowed, the item shows pressed while the finger stays on it, and lifting the
// finger on it calls its callback. A disabled menu lets every touch pass. The menu sits at (0, 0)
// of its parent by default, so its items' positions are the parent's coordinates.
//
//   auto* close = engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
//                                                [this](engine::Ref*) { menuBackCallback(); });
//   close->setPosition(x, y);
//   auto* menu = engine::Menu::create(close);
//   addChild(menu, 2);
//   menu->setEnabled(false);

#include <vector>

#include "engine/gfx/menu_item.h"

namespace engine {

class Menu : public Node {
  public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;

    void addItem(MenuItem* item, int zOrder = 0, int tag = kNoTag) { addChild(item, zOrder, tag); }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    void onExit() override;

  protected:
    ~Menu() override = default;

  private:
    MenuItem* itemAt(const Vec2& worldPoint) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();

    bool enabled_ = true;
    RefPtr<MenuItem> pressed_;
};

}  // namespace engine
