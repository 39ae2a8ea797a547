#pragma once
// An image button: a normal picture, one shown while pressed, and an optional one when disabled
// (without it a disabled item shows its normal picture).
//
//   auto* home = engine::MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png",
//                                               [this](engine::Ref* sender) { menuHomeCallback(sender); });
//   auto* menu = engine::Menu::create(home);
//   addChild(menu, 2200, 80);

#include <string>

#include "engine/gfx/menu_item.h"
#include "engine/gfx/sprite.h"

namespace engine {

class MenuItemImage : public MenuItem {
  public:
    // Null, with a log line, when the normal picture is missing. A missing selected or disabled
    // picture is logged and left out.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback = {});
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback = {});
    bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage, Callback callback);

    // Each returns false and keeps the old picture when the new one cannot be loaded.
    bool setNormalImage(const std::string& image);
    bool setSelectedImage(const std::string& image);
    bool setDisabledImage(const std::string& image);
    [[nodiscard]] Sprite* getNormalImage() const { return normal_; }
    [[nodiscard]] Sprite* getSelectedImage() const { return selected_; }
    [[nodiscard]] Sprite* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    ~MenuItemImage() override = default;

  private:
    bool replace(Sprite*& slot, const std::string& image);
    void showState();

    // Children of the item; borrowed pointers into the tree.
    Sprite* normal_ = nullptr;
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace engine
