#pragma once
// Something a Menu can press: it is selected while a finger is on it and activated when the finger
// lifts on it. Disabled items ignore touches. Subclasses show the states.
//
//   item->setCallback([this](engine::Ref* sender) { menuHomeCallback(sender); });

#include <functional>

#include "engine/gfx/node.h"

namespace engine {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    bool init() override;
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    // The item's area in its parent's (the menu's) coordinates.
    [[nodiscard]] Rect rect() const { return getBoundingBox(); }

  protected:
    ~MenuItem() override = default;

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
