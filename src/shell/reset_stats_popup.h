#pragma once
// Asks before the statistics are reset: "yes" forgets every game of the player's statistics (the
// kept records stay), "no" and the close item leave them as they are.

#include <functional>

#include "shell/menu_dialog.h"

class DialogHost;

class ResetStatsPopup : public MenuDialog {
  public:
    static ResetStatsPopup* create();
    bool init() override;

    // The screen to give control back to, and what "yes" does (after the dialog has closed).
    void setHost(DialogHost* host, std::function<void()> confirmed);

    void menuYesCallback(engine::Ref* sender);
    void menuNoCallback(engine::Ref* sender);
    void menuBackCallback(engine::Ref* sender) override;

    [[nodiscard]] engine::Button* getYesButton() const { return yes_; }
    [[nodiscard]] engine::Button* getNoButton() const { return no_; }

  private:
    // Closes and gives control back to the host; the dialog may be gone afterwards.
    void closeToHost();

    DialogHost* host_ = nullptr;
    std::function<void()> confirmed_;
    engine::Button* yes_ = nullptr;  // children of the panel; borrowed
    engine::Button* no_ = nullptr;
};
