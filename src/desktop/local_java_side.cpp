/*
 * Serves the library's Java calls from a local record database. Calls that need an answer put a
 * closure on a queue, and update() runs it on a later frame and reports through the Firebase
 * handlers; signing out and saving a score act at once and only log a failure. Signing in takes
 * two turns of the queue, first the login, then the record. Database calls report failure by an
 * empty or false result, and the cause is then asked of the store.
 */
#include "desktop/local_java_side.h"

#include <vector>

#include "desktop/desktop_user.h"
#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "services/firebase.h"
#include "services/game_score.h"
#include "services/statistics.h"
#include "services/user_id.h"
#include "stats/stats_store.h"

namespace {

constexpr std::string_view kVoid = "()V";
// In JNI notation: one String, then four ints, returning nothing. saveScore() checks the arguments
// against the same shape.
constexpr std::string_view kSaveScore = "(Ljava/lang/String;IIII)V";
constexpr int kTopScoreRows = 10;
// The failure codes of the sign-in kinds (the failure dialog names them), and of the report at start.
constexpr int kFacebookFailed = 3;
constexpr int kGoogleFailed = 2;
constexpr int kStartFailed = 0;

}  // namespace

// The date and id are passed as functions, so the date is taken when a record is written and not
// when the game started.
LocalJavaSide::Options LocalJavaSide::defaultOptions() {
    return Options{engine::FileUtils::getWritablePath() + "records.db", DesktopUser::name(),
                   &DesktopUser::today, &DesktopUser::newProfileId};
}

// store_ is built from options_, so options_ must stay declared before it. The start report is
// only queued here; it reaches the handlers with the first update().
LocalJavaSide::LocalJavaSide(Options options)
    : options_(std::move(options)), store_(options_.databasePath, options_.busyTimeoutMs) {
    answers_.emplace_back([this] { reportAtStart(); });
}

// True means the call was handled, even if its work fails later; an unknown class, method or
// signature gives false.
bool LocalJavaSide::callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                         std::string_view signature, std::span<const engine::JavaArg> args) {
    if (classPath == FBManagerClassName) {
        if (signature == kVoid && (method == "nativeLoginFacebook" || method == "nativeLoginGoogle")) {
            // Both kinds sign in to the same local profile and differ only in the code sent on
            // failure.
            const int failureCode = method == "nativeLoginFacebook" ? kFacebookFailed : kGoogleFailed;
            answers_.emplace_back([this, failureCode] { signIn(failureCode); });
            return true;
        }
        if (signature == kVoid && method == "nativeLogOut") {
            signOut();
            return true;
        }
        if (signature == kSaveScore && method == "nativeSaveScore") {
            saveScore(args);
            return true;
        }
        if (signature == kVoid && method == "nativeGetTopScores") {
            answers_.emplace_back([this] { sendTopScores(); });
            return true;
        }
        if (signature == kVoid && method == "nativeShowAds") {
            ENGINE_LOG_INFO("Local Java side: an advertisement is due (none is shown on the desktop)");
            return true;
        }
    } else if (classPath == ActivityClassName && signature == kVoid) {
        if (method == "nativeStartRecording") {
            ENGINE_LOG_INFO("Local Java side: screen recording started (not recorded on the desktop)");
            return true;
        }
        if (method == "nativeStopRecording") {
            ENGINE_LOG_INFO("Local Java side: screen recording stopped");
            return true;
        }
    }
    return false;
}

void LocalJavaSide::update() {
    std::deque<std::function<void()>> due;
    // An answer may queue another one while it runs, as signIn() does. Taking the queue out first
    // keeps the loop's iterators valid and leaves the new answer for the next update().
    due.swap(answers_);
    for (auto& answer : due) answer();
}

// Tells three cases apart: an unreadable state is reported as a failed login, signed out sends
// nothing, and signed in goes on to signIn(), which runs directly as this is already a queued
// answer.
void LocalJavaSide::reportAtStart() {
    const std::optional<bool> signedIn = store_.isSignedIn();
    if (!signedIn) {
        logFailure("reporting the signed-in player at start");
        Firebase::onLoginFailed(kStartFailed);
        return;
    }
    if (*signedIn) signIn(kStartFailed);
}

void LocalJavaSide::signIn(int failureCode) {
    const std::optional<PlayerRecord> profile = store_.signInLocalProfile(
        options_.userName, [this] { return idForNewProfile(); }, options_.today());
    if (!profile) {
        logFailure("signing in");
        Firebase::onLoginFailed(failureCode);
        return;
    }
    Firebase::onLogin(std::string_view(profile->id), std::string_view(profile->name), std::nullopt);
    // The id is copied into the closure because `profile` is gone when it runs. If the record
    // cannot be read then, the failure callback follows a login that was already reported.
    answers_.emplace_back([this, id = profile->id, failureCode] {
        const std::optional<PlayerRecord> record = store_.load(id);
        if (!record) {
            logFailure("reading the record");
            Firebase::onLoginFailed(failureCode);
            return;
        }
        Firebase::onUserData(record->win, record->lose, record->streak, record->points,
                             std::string_view(record->lastSeen));
    });
}

void LocalJavaSide::signOut() {
    if (!store_.setSignedIn(false)) {
        logFailure("signing out");
        return;
    }
    ENGINE_LOG_INFO("Local Java side: signed out");
}

// Reusing the stored id keeps a new profile under the id the game already knows.
std::string LocalJavaSide::idForNewProfile() const {
    const std::string stored = engine::UserDefault::getString("userid");
    return isStorableUserId(stored) ? stored : options_.newId();
}

// Reads the cause from the store, so call it right after the failed operation.
void LocalJavaSide::logFailure(const char* what) const {
    if (store_.lastFailure() == RecordStore::Failure::Busy) {
        ENGINE_LOG_WARN("Local Java side: the record database is busy (another copy of the game?); %s failed",
                        what);
    } else {
        ENGINE_LOG_ERROR("Local Java side: no record database; %s failed", what);
    }
}

void LocalJavaSide::saveScore(std::span<const engine::JavaArg> args) {
    const bool wellFormed = args.size() == 5 && std::holds_alternative<std::string>(args[0]) &&
                            std::holds_alternative<int>(args[1]) && std::holds_alternative<int>(args[2]) &&
                            std::holds_alternative<int>(args[3]) && std::holds_alternative<int>(args[4]);
    // The type checks above must pass before the std::get calls below, which throw on a wrong
    // type. A malformed call returns before the pending game is taken.
    if (!wellFormed) {
        ENGINE_LOG_ERROR("Local Java side: nativeSaveScore needs an id and four numbers, nothing saved");
        return;
    }
    // The finished game's statistics go into the same transaction as its result: kept with it, or
    // not at all.
    const std::optional<Statistics::PendingGame> game = Statistics::takePendingGame();
    const std::string& id = std::get<std::string>(args[0]);
    if (id.empty()) {
        ENGINE_LOG_ERROR("Local Java side: a score without a user id is not saved");
        return;
    }
    const std::optional<std::string> profileId = store_.localProfileId();
    if (!profileId) {
        // An empty id with no failure means that the database was read and holds no local profile;
        // otherwise the read itself failed.
        if (store_.lastFailure() == RecordStore::Failure::None) {
            ENGINE_LOG_ERROR("Local Java side: there is no local profile, the score is not saved");
        } else {
            logFailure(game ? "saving a score and its game's statistics" : "saving a score");
        }
        return;
    }
    if (*profileId != id) {
        ENGINE_LOG_ERROR(
            "Local Java side: a score for a user id that is not the local profile's is not saved");
        return;
    }
    // Handed to save() to add the statistics to its transaction. Without a finished game it
    // reports success and inserts nothing. It refers to the local `game`, so it must not be kept
    // beyond this call.
    const auto withStatistics = [&game](sqlite3* db) {
        return !game || StatsStore::insert(db, game->player, game->game);
    };
    if (!store_.save(id, std::get<int>(args[1]), std::get<int>(args[2]), std::get<int>(args[3]),
                     std::get<int>(args[4]), options_.today(), options_.userName, withStatistics)) {
        logFailure(game ? "saving a score and its game's statistics" : "saving a score");
    }
}

void LocalJavaSide::sendTopScores() {
    const std::optional<std::vector<PlayerRecord>> rows = store_.topScores(kTopScoreRows);
    // A failed read sends no answer, while a list without rows is still sent, with count 0.
    if (!rows) return;
    std::vector<GameScore> scores;
    scores.reserve(rows->size());
    for (const PlayerRecord& row : *rows) {
        // The name is passed as a pointer into `rows`, which therefore has to stay alive and
        // unchanged until onTopScores() returns.
        scores.push_back(GameScore{row.name.c_str(), row.win, row.lose, row.points, row.streak});
    }
    Firebase::onTopScores(scores.data(), static_cast<int>(scores.size()));
}
