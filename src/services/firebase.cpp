/*
 * Sends requests to the Java side by method name and puts its answers into Game and OnlineAccount
 * before telling the screen concerned. A sign-in passes through onLogin, which resets Game and
 * marks the record as awaited; onUserData then brings the scores, or onLoginFailed marks the
 * record missing. The picture has its own chain, downloadImage, onPictureDownloaded and
 * onPictureSaved, which carries the id of the user it was asked for. A listener pointer may be
 * null whenever an answer comes, so each use checks it first.
 */
#include "services/firebase.h"

#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/user_default.h"
#include "services/firebase_sdk.h"
#include "services/game.h"
#include "services/online_account.h"
#include "services/safe_file_name.h"
#include "services/user_id.h"

MenuSceneListener* Firebase::menuScene = nullptr;
GameSceneListener* Firebase::gameScene = nullptr;
LeaderboardListener* Firebase::leaderboardScene = nullptr;

namespace {

constexpr const char* kUserPhotoKey = "userphoto";
constexpr const char* kPictureTag = "profile_image";

void callJava(const char* method) {
    engine::JavaBridge::callStaticVoidMethod(FBManagerClassName, method, "()V");
}

std::optional<std::string_view> textOrNull(const char* text) {
    // Building a string_view from a null pointer is undefined behaviour, so null becomes nullopt
    // before any text is read.
    return text ? std::optional<std::string_view>(text) : std::nullopt;
}

bool stillSignedIn(const std::string& askedId) {
    // The signed-in flag alone is not enough: another user may have signed in while the request
    // was under way, so the ids are compared too.
    return Firebase::isLogined() && Game::userId == askedId;
}

// Last step of the picture chain. The user is checked a second time because a sign-out can happen
// while the picture is being decoded and saved.
void onPictureSaved(const std::string& askedId, const std::string& path, bool saved) {
    if (!saved) {
        ENGINE_LOG_ERROR("downloadImage error: the picture could not be saved as %s", path.c_str());
        return;
    }
    // The file is the asking user's own either way; only that user is shown it.
    if (!stillSignedIn(askedId)) return;
    Game::userPhoto = path;
    engine::UserDefault::setString(kUserPhotoKey, path);
    if (Firebase::gameScene) Firebase::gameScene->refreshUserInfo(Game::userName, Game::userPhoto);
}

// The picture asked for askedId: saved only while that user is still the one signed in.
void onPictureDownloaded(const std::string& askedId, const engine::HttpResponse& response) {
    // Comes before every check, so the progress display that onLogin opened also closes when the
    // picture fails or is dropped.
    if (Firebase::menuScene) Firebase::menuScene->showProgress(false);
    if (!response.succeeded) {
        ENGINE_LOG_ERROR("downloadImage error");
        return;
    }
    if (!stillSignedIn(askedId)) {
        ENGINE_LOG_INFO("downloadImage: the picture came for a user no longer signed in; it is dropped");
        return;
    }
    // Named after the asking id rather than Game::userId, so a late save cannot land on another
    // user's picture.
    const std::optional<std::string> path = Firebase::pictureFilePath(askedId);
    if (!path) {
        ENGINE_LOG_ERROR("downloadImage error: the user id has no picture file name");
        return;
    }
    // Decoded on a worker thread: a picture from outside never holds up a frame.
    engine::Images::saveAsPngInBackground(
        response.body, *path, Firebase::kPictureSide,
        [askedId, saved = *path](bool ok) { onPictureSaved(askedId, saved, ok); });
}

}  // namespace

void Firebase::initFirebase() {
    FirebaseSdk::createApp();
    FirebaseSdk::initializeAnalytics();
    FirebaseSdk::logEvent("Trix", "Firebase analytics test", 1030);
}

bool Firebase::isLogined() {
    return OnlineAccount::isSignedIn();
}

void Firebase::loginWithFB() {
    callJava("nativeLoginFacebook");
}

void Firebase::loginWithGP() {
    callJava("nativeLoginGoogle");
}

void Firebase::logout() {
    callJava("nativeLogOut");
    // Once the flag is cleared, a picture still on its way fails stillSignedIn and is not shown.
    OnlineAccount::setSignedIn(false);
    Game::init();
}

void Firebase::saveScore(int, int, int, int) {
    // The arguments are ignored and Game's fields are sent, so Game must be up to date before the
    // call.
    OnlineAccount::saveRecord(Game::userId, Game::win, Game::lose, Game::streak, Game::points);
}

void Firebase::loadTopScores() {
    callJava("nativeGetTopScores");
}

void Firebase::showAds() {
    callJava("nativeShowAds");
}

void Firebase::downloadImage(const char* url) {
    if (!url) return;
    ENGINE_LOG_INFO("downloadImage - %s", url);
    // The id is copied into the callback now, because Game::userId may have changed by the time
    // the response arrives.
    engine::HttpClient::get(url, kPictureTag, [askedId = Game::userId](const engine::HttpResponse& response) {
        onPictureDownloaded(askedId, response);
    });
}

std::optional<std::string> Firebase::pictureFilePath(std::string_view userId) {
    const std::optional<std::string> name = safeFileName(userId);
    if (!name) return std::nullopt;
    return engine::FileUtils::getWritablePath() + *name + ".png";
}

void Firebase::onLogin(std::optional<std::string_view> id, std::optional<std::string_view> name,
                       std::optional<std::string_view> photoUrl) {
    ENGINE_LOG_DEBUG("Call Firebase::onLogin s");
    // Checked before Game::init(), so a refused answer leaves the current user and scores as they
    // were.
    if (!id || !isStorableUserId(*id)) {
        ENGINE_LOG_ERROR("Firebase: a sign-in answer %s is refused",
                         id ? "with a user id that cannot be stored whole" : "without a user id");
        onLoginFailed(kRefusedAnswerCode);
        return;
    }
    // Copied before Game::init(), in case a caller passes Game's own strings.
    const std::string idText(*id);
    const std::string nameText(name.value_or(""));
    const std::string address(photoUrl.value_or(""));
    // The menu chose the kind of game before it asked for the sign-in; the game that this answer
    // starts keeps it instead of falling back to an unranked training game.
    const int chosenGameMode = Game::gameMode;
    const int chosenTrainingMode = Game::trainingMode;
    Game::init();
    Game::gameMode = chosenGameMode;
    Game::trainingMode = chosenTrainingMode;
    Game::setUser(idText, nameText, address);
    // Awaited lasts until onUserData sets Arrived or onLoginFailed sets Missing.
    Game::recordState = Game::RecordState::Awaited;
    OnlineAccount::setSignedIn(true);
    if (photoUrl) {
        // Has to follow setUser and setSignedIn: downloadImage takes the id from Game, and the
        // later stillSignedIn checks compare against both.
        downloadImage(address.c_str());
        if (menuScene) menuScene->showProgress(true);
    }
    // Comes last, so the game starts with the user, the kept mode and the signed-in flag in place.
    // The scores may still be on their way.
    if (menuScene) menuScene->gotoGame();
    ENGINE_LOG_DEBUG("Call Firebase::onLogin e");
}

void Firebase::onLogin(const char* id, const char* name, const char* photoUrl) {
    onLogin(textOrNull(id), textOrNull(name), textOrNull(photoUrl));
}

void Firebase::onUserData(int win, int lose, int streak, int points,
                          std::optional<std::string_view> lastSeen) {
    Game::lastSeen = std::string(lastSeen.value_or(""));
    Game::setScore(win, lose, streak, points);
    Game::recordState = Game::RecordState::Arrived;
    // The menu is told after the scores and the state are set, so it can read both from Game at
    // once.
    if (menuScene) menuScene->onUserRecord();
}

void Firebase::onUserData(int win, int lose, int streak, int points, const char* lastSeen) {
    onUserData(win, lose, streak, points, textOrNull(lastSeen));
}

void Firebase::onLoginFailed(int code) {
    ENGINE_LOG_WARN("Firebase: sign-in failed with code %d", code);
    // Only an awaited record becomes missing; one that has already arrived stays valid after a
    // later failed sign-in.
    if (Game::recordState == Game::RecordState::Awaited) Game::recordState = Game::RecordState::Missing;
    if (menuScene) menuScene->showAuthFailPopup(code);
}

void Firebase::onTopScores(GameScore* scores, int count) {
    // An empty or null list is dropped here, so the leaderboard gets no call at all rather than a
    // count of 0.
    if (!scores || count < 1) return;
    if (leaderboardScene) leaderboardScene->onFirebase(scores, count);
}
