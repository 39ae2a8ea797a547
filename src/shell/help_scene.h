#pragma once
// The help page: the rules of the game in a scrolling text on a large panel. The close item and the
// back key close it.

#include "shell/menu_dialog.h"

namespace engine {
class ScrollView;
}

class HelpScene : public MenuDialog {
  public:
    static HelpScene* create();
    bool init() override;

    [[nodiscard]] engine::ScrollView* getScrollView() const { return scroll_; }
    [[nodiscard]] engine::Label* getTextLabel() const { return text_; }

  private:
    engine::ScrollView* scroll_ = nullptr;  // borrowed
    engine::Label* text_ = nullptr;
};
