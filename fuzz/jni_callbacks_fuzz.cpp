// The C++ handlers behind the JNI callbacks, fed what a Java side could send: any texts (NUL and
// invalid UTF-16 included) and any integers, in any order, followed by the ranked-game steps that
// use the record they set. With the JNI headers at hand, the UTF-16 / UTF-8 conversions of the JNI
// adapters run on the same texts.
//
// No sign-in answer carries a picture address: a download would send requests out of the process.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "fuzz_input.h"
#include "quiet_log.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/game_score.h"

#ifdef TRIX_FUZZ_JAVA_STRINGS
#include "jni/java_strings.h"
#endif

namespace {

class CountingScreens : public MenuSceneListener, public GameSceneListener, public LeaderboardListener {
  public:
    void showProgress(bool) override { ++events; }
    void gotoGame() override { ++events; }
    void showAuthFailPopup(int) override { ++events; }
    void refreshUserInfo(const std::string& name, const std::string& photo) override {
        events += name.size() + photo.size();
    }
    void onFirebase(GameScore* scores, int count) override {
        // Every row the listener is given must be readable, with a name that is never null.
        for (int i = 0; i < count; ++i) {
            if (!scores[i].userName) __builtin_trap();
            events += std::string_view(scores[i].userName).size();
        }
    }
    std::size_t events = 0;
};

std::optional<std::string_view> view(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

void setUpOnce() {
    static const bool done = [] {
        silenceLog();
        // The settings are written at every sign-in: in memory where the system offers it.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto folder = base / ("trix-fuzz-jni-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "settings");
        std::filesystem::create_directories(folder / "data");
        engine::UserDefault::setFolder((folder / "settings").string());
        engine::FileUtils::setWritablePath((folder / "data").string());
        static const std::filesystem::path made = folder;
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(made, error);
        });
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    CountingScreens screens;
    Firebase::menuScene = &screens;
    Firebase::gameScene = &screens;
    Firebase::leaderboardScene = &screens;
    Game::init();
    FuzzInput input(data, size);
    for (int step = 0; step < 32 && !input.empty(); ++step) {
        switch (input.byte() % 8) {
            case 0: {
                const auto id = input.optionalText(300);
                const auto name = input.optionalText(300);
                Firebase::onLogin(view(id), view(name), std::nullopt);
                break;
            }
            case 1: {
                const auto win = input.number<int>(), lose = input.number<int>();
                const auto streak = input.number<int>(), points = input.number<int>();
                const auto lastSeen = input.optionalText(100);
                Firebase::onUserData(win, lose, streak, points, view(lastSeen));
                break;
            }
            case 2:
                Firebase::onLoginFailed(input.number<int>());
                break;
            case 3: {
                const int count = input.byte() % 12;
                std::vector<std::string> names;
                std::vector<GameScore> rows(static_cast<std::size_t>(count));
                for (GameScore& row : rows) {
                    names.push_back(input.text(64));
                    row.win = input.number<int>();
                    row.lose = input.number<int>();
                    row.points = input.number<int>();
                    row.streak = input.number<int>();
                }
                for (std::size_t i = 0; i < rows.size(); ++i) rows[i].userName = names[i].c_str();
                // The adapter passes the rows it built and their number; fewer, none or a negative
                // number are what a caller may pass too, never more than there are.
                const int passed = input.byte() % 2 ? count : std::min(count, input.number<int>());
                Firebase::onTopScores(count > 0 ? rows.data() : nullptr, passed);
                break;
            }
            case 4: {
                // The ranked game that follows: its stake and its result on the record set above.
                Game::gameMode = (input.byte() % 3) * 10;
                Game::takeStake();
                if (input.byte() % 2) {
                    Game::winGame();
                } else {
                    Game::loseGame();
                }
                break;
            }
            case 5:
                Firebase::logout();
                break;
            case 6: {
                const auto id = input.text(300);
                (void)Firebase::pictureFilePath(id);
                break;
            }
            case 7: {
#ifdef TRIX_FUZZ_JAVA_STRINGS
                const std::string bytes = input.text(400);
                std::u16string utf16(bytes.size() / 2, u'\0');
                for (std::size_t i = 0; i < utf16.size(); ++i) {
                    utf16[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
                }
                const std::string utf8 = utf8FromUtf16(utf16);
                // What came from Java as UTF-8 goes back unchanged.
                if (utf8FromUtf16(utf16FromUtf8(utf8)) != utf8) __builtin_trap();
                (void)utf16FromUtf8(bytes);
#endif
                break;
            }
        }
    }
    Firebase::menuScene = nullptr;
    Firebase::gameScene = nullptr;
    Firebase::leaderboardScene = nullptr;
    return 0;
}
