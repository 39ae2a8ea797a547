#pragma once
// The notice that signing in failed, with the reason, and two ways on: play an unranked game
// offline, or try to sign in again.

#include "shell/menu_dialog.h"

class AuthFailPopup : public MenuDialog {
  public:
    static AuthFailPopup* create();
    bool init() override;

    void menuPlayCallback(engine::Ref* sender);
    void menuRetryCallback(engine::Ref* sender);
    // 2 Google sign-in, 3 Facebook, anything else the Google API connection.
    void setMessage(int code);
    // The not-localized reason shown for a failure code.
    [[nodiscard]] static const char* messageForCode(int code);

    static constexpr float kButtonGap = 30;
    // The centre of a red button in the panel's coordinates.
    [[nodiscard]] static float buttonX(float panelWidth, float buttonWidth, bool second);

    [[nodiscard]] engine::Button* getPlayButton() const { return play_; }
    [[nodiscard]] engine::Button* getRetryButton() const { return retry_; }

  private:
    engine::Button* play_ = nullptr;  // children of the panel; borrowed
    engine::Button* retry_ = nullptr;
};
