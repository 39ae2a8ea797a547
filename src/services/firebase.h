#pragma once
// The library's door to the online services of the app's Java side: sign-in, the user's stored
// record, the leaderboard, score saving and advertisements. Calls go out through the engine's Java
// bridge (a static method looked up by class path, name and signature; a missing one is a no-op);
// answers come back through the on...() handlers below, which the exported JNI callbacks and the
// desktop's local Java side call on the main thread.
//
// Three screens receive answers through the references below. Each screen sets its reference and
// clears it when it goes away; an answer that finds no screen does nothing for that screen.

#include <optional>
#include <string>
#include <string_view>

#include "services/game_scene_listener.h"
#include "services/game_score.h"
#include "services/java_classes.h"
#include "services/leaderboard_listener.h"
#include "services/menu_scene_listener.h"

class Firebase {
  public:
    Firebase() = delete;

    static MenuSceneListener* menuScene;           // receives sign-in answers
    static GameSceneListener* gameScene;           // receives the refreshed user picture
    static LeaderboardListener* leaderboardScene;  // receives the top scores

    // At launch: the SDK's app object and analytics, with the launch event.
    static void initFirebase();
    // "isLogined": true from a successful sign-in until sign-out, across launches.
    [[nodiscard]] static bool isLogined();

    static void loginWithFB();
    static void loginWithGP();
    static void loginWithAS() {}
    // Signs out on the Java side, then forgets the user here ("userid" and "userphoto" stay stored).
    static void logout();
    // Sends Game's record as it is at the time of the call: id, win, lose, streak, points. The
    // arguments are what the caller just computed, which is always Game's own state.
    static void saveScore(int win, int lose, int streak, int points);
    static void loadTopScores();
    static void showAds();
    static void postStatus() {}
    static void fetchUser(const char*) {}
    // Fetches the picture of the user signed in now and saves it as pictureFilePath of that user's
    // id, scaled down to cover kPictureSide; only PNG and JPEG of at most 2048 x 2048 are taken. A
    // picture that arrives after that user has signed out, or another has signed in, is dropped.
    static void downloadImage(const char* url);
    // The side of the profile's avatar frame, the largest place the user's picture is drawn.
    static constexpr int kPictureSide = 180;

    // Where the picture of a user is saved: the writable folder + the id's file name + ".png";
    // nullopt for an id without a file name of its own (see safeFileName).
    [[nodiscard]] static std::optional<std::string> pictureFilePath(std::string_view userId);

    // The code a refused sign-in answer reports to the menu (its failure dialog's general message).
    static constexpr int kRefusedAnswerCode = 0;

    // Answers of the Java side. Texts come with their length, as they may hold NUL; nullopt stands
    // for a null Java string. A sign-in answer whose id isStorableUserId refuses is refused whole:
    // a log line, nothing changes, and the menu hears of a failed sign-in (kRefusedAnswerCode).
    static void onLogin(std::optional<std::string_view> id, std::optional<std::string_view> name,
                        std::optional<std::string_view> photoUrl);
    static void onUserData(int win, int lose, int streak, int points,
                           std::optional<std::string_view> lastSeen);
    // The same for texts without NUL; a null pointer is a null Java string.
    static void onLogin(const char* id, const char* name, const char* photoUrl);
    static void onUserData(int win, int lose, int streak, int points, const char* lastSeen);
    static void onLoginFailed(int code);
    static void onTopScores(GameScore* scores, int count);
};
