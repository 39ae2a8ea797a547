#pragma once
// The services keep their state in statics that live for the process; a test that uses them starts
// from the state a fresh launch of the app finds, and leaves no screen of its own registered.
//
//   void SetUp() override { resetServiceState(); }
//   void TearDown() override { forgetServiceScreens(); }

#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"

// The screens the services report to (set by the screens, and by tests).
inline void forgetServiceScreens() {
    Firebase::menuScene = nullptr;
    Firebase::gameScene = nullptr;
    Firebase::leaderboardScene = nullptr;
}

// Nobody signed in, whole kingdoms solo in the classic variant, the fast speed, English, no screens.
inline void resetServiceState() {
    Game::init();
    AppService::partner = false;
    AppService::complex = false;
    AppService::mode = 0;
    AppService::speedMode = 0;
    LanguageManager::currentLanguageId = 0;
    forgetServiceScreens();
}
