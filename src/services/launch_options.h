#pragma once
// What the command line asks of the game for the whole run: resume the saved game at launch
// without asking, or let the computer play the user's seat too (a demo that starts training games
// by itself, game after game), or open a game's record in the replay viewer instead of the menu.
// Set once by the program before the app launches.

#include <string>

class LaunchOptions {
  public:
    LaunchOptions() = delete;

    static bool resume;
    static bool autoplay;
    // The record to play back at launch (--replay); empty for none.
    static std::string replay;
};
