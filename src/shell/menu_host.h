#pragma once
// What the main menu's dialogs and its training picker ask of the menu: besides taking input again,
// to start the chosen game, to sign in, and to open the sign-in dialog or the help. MenuScene
// implements it; the dialogs hold a borrowed pointer set by the menu as it opens them.

#include "shell/dialog_host.h"

class MenuHost : public DialogHost {
  public:
    // Takes the stake of the chosen game mode and opens the table screen in that mode.
    virtual void gotoGame() = 0;
    // Asks the Java side to sign in: 2 Google, 3 the unused third kind, anything else Facebook.
    virtual void login(int kind) = 0;
    virtual void showLoginPopup() = 0;
    virtual void showHelp() = 0;
    virtual void showAccessibility() = 0;
};
