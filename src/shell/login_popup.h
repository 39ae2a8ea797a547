#pragma once
// The sign-in choice: Facebook or Google. Either button closes the dialog and asks the menu to sign
// in with that service.

#include "shell/menu_dialog.h"

class LoginPopup : public MenuDialog {
  public:
    static LoginPopup* create();
    bool init() override;

    void menuFBCallback(engine::Ref* sender);
    void menuGPCallback(engine::Ref* sender);
    [[nodiscard]] engine::MenuItemImage* getFacebookItem() const { return facebook_; }
    [[nodiscard]] engine::MenuItemImage* getGoogleItem() const { return google_; }

  private:
    void loginWith(int kind);

    engine::MenuItemImage* facebook_ = nullptr;  // borrowed
    engine::MenuItemImage* google_ = nullptr;
};
