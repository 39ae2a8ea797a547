#pragma once
// Offered by the main menu at launch when a game was left unfinished: take it up again where it
// stopped, or start anew (the unfinished game is kept among the games, marked unfinished).

#include "shell/menu_dialog.h"

class ResumePopup : public MenuDialog {
  public:
    static ResumePopup* create();
    bool init() override;

    void menuResumeCallback(engine::Ref* sender);
    void menuNewGameCallback(engine::Ref* sender);

    [[nodiscard]] engine::Button* getResumeButton() const { return resume_; }
    [[nodiscard]] engine::Button* getNewGameButton() const { return newGame_; }

  protected:
    // The close item starts anew too: the dialog is not shown again.
    void menuBackCallback(engine::Ref* sender) override;

  private:
    engine::Button* resume_ = nullptr;  // children of the panel; borrowed
    engine::Button* newGame_ = nullptr;
};
