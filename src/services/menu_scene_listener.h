#pragma once
// What the main menu offers the online bridge: it registers itself as Firebase::menuScene while a
// sign-in is under way or a ranked game waits for the user's record, and receives the answers.

class MenuSceneListener {
  public:
    virtual ~MenuSceneListener() = default;
    // Shows or hides the busy indicator while the user's picture downloads.
    virtual void showProgress(bool visible) = 0;
    // Starts a game with the Game::gameMode of that moment (after a successful sign-in).
    virtual void gotoGame() = 0;
    // Sign-in failed: 2 Google sign-in, 3 Facebook, anything else the Google API connection.
    virtual void showAuthFailPopup(int code) = 0;
    // The signed-in user's record has arrived (Game::recordState is Arrived); a listener that
    // waits for nothing lets it pass.
    virtual void onUserRecord() {}
};
