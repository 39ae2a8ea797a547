#pragma once
// The signed-in user's identity and record, and the kind of game being played.
// A class of static members that lives for the process.

class Game {
public:
    Game() = delete;

    // 0 training (unranked), 10 public, 20 expert; also the stake in points.
    static int gameMode;
    // 0 for a whole kingdom, otherwise the BidType of the one contract chosen for training.
    static int trainingMode;

    static void setTrainingMode(int mode) { trainingMode = mode; }
    static int getTrainingMode() { return trainingMode; }
};

// True during a training game restricted to one contract.
bool isNormalMode();
// The training contract (Game::getTrainingMode()).
int getTrainingMode();
