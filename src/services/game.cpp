#include "services/game.h"

int Game::gameMode = 0;
int Game::trainingMode = 0;

bool isNormalMode() { return Game::getTrainingMode() != 0 && Game::gameMode == 0; }

int getTrainingMode() { return Game::getTrainingMode(); }
