#pragma once
// One row of the leaderboard, as the Java side's score object gives it.
// An array of these is valid only during the call that hands it over: the receiver copies what it keeps.

struct GameScore {
    const char* userName = "";  // UTF-8; never null (a missing name is empty)
    int win = 0;
    int lose = 0;
    int points = 0;
    int streak = 0;
};
