/*
 * Keeps the signed-in user and their record in static fields. initGame restores the id and picture
 * path and leaves recordState at Awaited; setScore fills the counters. takeStake lowers the points
 * by gameMode and claimStake hands out the amount taken, while winGame and loseGame update the
 * counters and pass the whole record to OnlineAccount::saveRecord. Both read gameMode when they
 * run, so it must still hold the finished game's stake.
 */
#include "services/game.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/user_default.h"
#include "services/online_account.h"
#include "services/user_id.h"

std::string Game::userId;
std::string Game::userName;
std::string Game::photoUrl;
std::string Game::userPhoto;
std::string Game::lastSeen;
int Game::win = 0;
int Game::lose = 0;
int Game::streak = 0;
int Game::points = 0;
int Game::gameMode = 0;
int Game::trainingMode = 0;
int Game::stakeTaken = 0;
Game::RecordState Game::recordState = Game::RecordState::Missing;

namespace {

constexpr const char* kUserIdKey = "userid";
constexpr const char* kUserPhotoKey = "userphoto";

// The counters come from the online record; a value at the edge of int must not overflow.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Subtracts in 64 bits and stops at 0: 50 points with stake 20 give 30, 5 points with stake 20
// give 0.
int pointsAfterStake(int current, int stake) {
    return clampToInt(std::max<std::int64_t>(0, std::int64_t{current} - stake));
}

std::string textOrEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

}  // namespace

void Game::initGame() {
    if (!OnlineAccount::isSignedIn()) return;
    std::string storedId = engine::UserDefault::getString(kUserIdKey);
    if (!storedId.empty() && !isStorableUserId(storedId)) {
        ENGINE_LOG_ERROR("Game: the stored user id cannot be a user id; it is not taken");
        // Only the id is dropped; the picture path is still read and the record still awaited.
        storedId.clear();
    }
    userId = std::move(storedId);
    userPhoto = engine::UserDefault::getString(kUserPhotoKey);
    // The Java side reports a user still signed in by itself at start, then the record.
    recordState = RecordState::Awaited;
}

// Clears memory only: the id and picture path in the key-value store stay, and a later initGame
// with a signed-in user reads them again.
void Game::init() {
    userId.clear();
    userName.clear();
    photoUrl.clear();
    userPhoto.clear();
    lastSeen.clear();
    win = 0;
    lose = 0;
    streak = 0;
    points = 0;
    gameMode = 0;
    trainingMode = 0;
    stakeTaken = 0;
    recordState = RecordState::Missing;
}

void Game::setUser(std::string_view id, std::string_view name, std::string_view url) {
    userId = std::string(id);
    userName = std::string(name);
    photoUrl = std::string(url);
    engine::UserDefault::setString(kUserIdKey, userId);
}

void Game::setUser(const char* id, const char* name, const char* url) {
    // The explicit views select the other overload. They point into temporaries that live until
    // this call returns, which is enough because that overload copies them into strings.
    setUser(std::string_view(textOrEmpty(id)), std::string_view(textOrEmpty(name)),
            std::string_view(textOrEmpty(url)));
}

void Game::setScore(int newWin, int newLose, int newStreak, int newPoints) {
    win = newWin;
    lose = newLose;
    streak = newStreak;
    points = newPoints;
}

void Game::setLastSeen(const char* text) {
    lastSeen = textOrEmpty(text);
}

void Game::takeStake() {
    const int before = points;
    points = pointsAfterStake(points, gameMode);
    // Stores what was really taken, not gameMode: with 5 points and a stake of 20 the points fall
    // to 0 and stakeTaken is 5.
    stakeTaken = before - points;
}

int Game::claimStake() {
    // Reading also resets the field, so a second claim gives 0.
    return std::exchange(stakeTaken, 0);
}

void Game::winGame() {
    ENGINE_LOG_DEBUG("Call Game::winGame");
    // Widened before the addition, so a counter already at INT_MAX stays there instead of
    // overflowing.
    win = clampToInt(std::int64_t{win} + 1);
    streak = clampToInt(std::int64_t{streak} + 1);
    points = clampToInt(std::int64_t{points} + gameMode);
    OnlineAccount::saveRecord(userId, win, lose, streak, points);
}

void Game::loseGame() {
    ENGINE_LOG_DEBUG("Call Game::loseGame");
    streak = 0;
    points = pointsAfterStake(points, gameMode);
    lose = clampToInt(std::int64_t{lose} + 1);
    OnlineAccount::saveRecord(userId, win, lose, 0, points);
}

std::string Game::getUserImg() {
    return engine::UserDefault::getString(kUserPhotoKey);
}

bool isNormalMode() {
    return Game::getTrainingMode() != 0 && Game::gameMode == 0;
}

int getTrainingMode() {
    return Game::getTrainingMode();
}
