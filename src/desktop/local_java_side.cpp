#include "desktop/local_java_side.h"

#include <vector>

#include "desktop/desktop_user.h"
#include "engine/base/log.h"
#include "engine/platform/file_utils.h"
#include "services/firebase.h"
#include "services/game_score.h"

namespace {

constexpr std::string_view kVoid = "()V";
constexpr std::string_view kSaveScore = "(Ljava/lang/String;IIII)V";
constexpr int kTopScoreRows = 10;

}  // namespace

LocalJavaSide::Options LocalJavaSide::defaultOptions() {
    return Options{engine::FileUtils::getWritablePath() + "records.db", DesktopUser::name(),
                   &DesktopUser::today, &DesktopUser::newProfileId};
}

LocalJavaSide::LocalJavaSide(Options options) : options_(std::move(options)), store_(options_.databasePath) {}

bool LocalJavaSide::callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                         std::string_view signature, std::span<const engine::JavaArg> args) {
    if (classPath == FBManagerClassName) {
        if (signature == kVoid && (method == "nativeLoginFacebook" || method == "nativeLoginGoogle")) {
            answers_.emplace_back([this] { signIn(); });
            return true;
        }
        if (signature == kVoid && method == "nativeLogOut") {
            ENGINE_LOG_INFO("Local Java side: signed out");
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
    due.swap(answers_);
    for (auto& answer : due) answer();
}

void LocalJavaSide::signIn() {
    const std::optional<PlayerRecord> profile =
        store_.localProfile(options_.userName, options_.newId, options_.today());
    if (!profile) {
        // Without the database the user still signs in, under an id that is the same every time.
        const std::string fallbackId = "local-" + std::to_string(std::hash<std::string>{}(options_.userName));
        ENGINE_LOG_WARN("Local Java side: no record database, signing in without a record");
        Firebase::onLogin(fallbackId.c_str(), options_.userName.c_str(), nullptr);
        return;
    }
    Firebase::onLogin(std::string_view(profile->id), std::string_view(profile->name), std::nullopt);
    const std::string id = profile->id;
    answers_.emplace_back([this, id] {
        const std::optional<PlayerRecord> record = store_.load(id);
        if (!record) return;
        Firebase::onUserData(record->win, record->lose, record->streak, record->points,
                             std::string_view(record->lastSeen));
    });
}

void LocalJavaSide::saveScore(std::span<const engine::JavaArg> args) {
    const bool wellFormed = args.size() == 5 && std::holds_alternative<std::string>(args[0]) &&
                            std::holds_alternative<int>(args[1]) && std::holds_alternative<int>(args[2]) &&
                            std::holds_alternative<int>(args[3]) && std::holds_alternative<int>(args[4]);
    if (!wellFormed) {
        ENGINE_LOG_ERROR("Local Java side: nativeSaveScore needs an id and four numbers, nothing saved");
        return;
    }
    const std::string& id = std::get<std::string>(args[0]);
    if (id.empty()) {
        ENGINE_LOG_ERROR("Local Java side: a score without a user id is not saved");
        return;
    }
    store_.save(id, std::get<int>(args[1]), std::get<int>(args[2]), std::get<int>(args[3]),
                std::get<int>(args[4]), options_.today());
}

void LocalJavaSide::sendTopScores() {
    const std::optional<std::vector<PlayerRecord>> rows = store_.topScores(kTopScoreRows);
    if (!rows) return;
    std::vector<GameScore> scores;
    scores.reserve(rows->size());
    for (const PlayerRecord& row : *rows) {
        scores.push_back(GameScore{row.name.c_str(), row.win, row.lose, row.points, row.streak});
    }
    Firebase::onTopScores(scores.data(), static_cast<int>(scores.size()));
}
