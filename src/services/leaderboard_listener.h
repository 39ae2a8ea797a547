#pragma once
// What the leaderboard screen offers the online bridge: it registers itself as
// Firebase::leaderboardScene while it is open, and receives the top scores.

struct GameScore;

class LeaderboardListener {
  public:
    virtual ~LeaderboardListener() = default;
    // The rows are valid only during this call; copy what is kept. Never called with no rows.
    virtual void onFirebase(GameScore* scores, int count) = 0;
};
