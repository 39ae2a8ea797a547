// Frame time of the table screen in the offscreen software renderer: during the deal animation
// (52 cards moving and turning), and during play (computer cards flying, the user's cards tapped by
// the benchmark as soon as they are enabled, tricks cleared, the hand re-fanned).
//
//   SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy table_bench

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/gfx/director.h"
#include "engine/gfx/scene.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "model/card_deck.h"
#include "services/language_manager.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"
#include "table/result_scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool setUp() {
    static bool ready = false;
    if (ready) return true;
    engine::setLogLevel(engine::LogLevel::Error);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trix-table-bench";
    std::filesystem::create_directories(folder);
    engine::UserDefault::setFolder(folder.string() + "/");
    engine::FileUtils::setWritablePath(folder.string() + "/");
    engine::WindowOptions options;
    options.offscreen = true;
    if (!engine::Director::instance().createWindow(options)) return false;
    LanguageManager::setLanguageFile();
    CardDeck::setClock([] { return std::time_t{1700000000}; });
    ready = true;
    return true;
}

// A new table screen made the running scene; the first tick (after 0.5 s) deals.
GameScene* newTable() {
    auto& director = engine::Director::instance();
    engine::Scene* scene = GameScene::createScene(0);
    if (!scene) return nullptr;
    auto* screen = dynamic_cast<GameScene*>(scene->getChildren().front());
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    director.stepFrame(kFrame);
    return screen;
}

// Plays the user's first enabled card, as a tap would; false when none is enabled.
bool playForTheUser(GameScene* screen) {
    PlayerObject* user = screen->getSeat(0);
    for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
        CardSprite* card = user->getHandCard(slot);
        if (card && card->isTouchOn()) {
            user->setSelectedCard(slot);
            user->onTouchedTable();
            return true;
        }
    }
    return false;
}

// Answers an open dialog as the user would, at once; false when the game is over.
bool answerDialogs(GameScene* screen) {
    if (auto* sheet = screen->getChildByTag<ResultScene>(GameScene::kScoreSheetTag)) {
        sheet->menuBackCallback(nullptr);
        return true;
    }
    engine::Node* dialog = screen->getChildByTag(GameScene::kDialogTag);
    if (auto* bid = dynamic_cast<BidScene*>(dialog)) {
        for (int tag = BidScene::kKingTag; tag <= BidScene::kComplexTag; ++tag) {
            if (bid->getChildByTag(tag)) {
                bid->menuCallback(nullptr, 1 << (tag - BidScene::kKingTag));
                break;
            }
        }
        return true;
    }
    if (auto* doubling = dynamic_cast<DuplicateScene*>(dialog)) {
        doubling->menuBackCallback(nullptr);
        return true;
    }
    return dynamic_cast<ResultPopup*>(dialog) == nullptr;
}

// One frame of 1/60 s while the 52 cards are dealt.
void BM_TableFrameDuringDeal(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no offscreen window");
        return;
    }
    auto& director = engine::Director::instance();
    int frameInDeal = 0;
    GameScene* screen = nullptr;
    for (auto _ : state) {
        if (!screen || frameInDeal == 330) {
            state.PauseTiming();
            screen = newTable();
            director.stepFrame(0.5);  // the first tick: the deal starts
            frameInDeal = 0;
            state.ResumeTiming();
        }
        director.stepFrame(kFrame);
        ++frameInDeal;
    }
}
BENCHMARK(BM_TableFrameDuringDeal)->Unit(benchmark::kMillisecond)->Iterations(660);

// One frame of 1/60 s while the cards are played.
void BM_TableFrameDuringPlay(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no offscreen window");
        return;
    }
    auto& director = engine::Director::instance();
    GameScene* screen = nullptr;
    int userCards = 0;
    int tables = 0;
    for (auto _ : state) {
        if (!screen || !answerDialogs(screen)) {
            state.PauseTiming();
            // A table past its first deal; a finished game starts again on a fresh one.
            screen = newTable();
            for (int i = 0; i < 16; ++i) director.stepFrame(0.5);
            ++tables;
            state.ResumeTiming();
        }
        userCards += playForTheUser(screen) ? 1 : 0;
        director.stepFrame(kFrame);
    }
    state.counters["user_cards"] = userCards;
    state.counters["tables"] = tables;
}
BENCHMARK(BM_TableFrameDuringPlay)->Unit(benchmark::kMillisecond)->Iterations(3000);

// A whole training game of four kingdoms on the table screen, frames of 1/60 s, the user's cards
// and dialogs answered at once: about 44,000 frames, some minutes of wall time. Run it alone under
// /usr/bin/time -v for the game's peak memory: --benchmark_filter=WholeTrainingGame
void BM_WholeTrainingGameOnTheTable(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no offscreen window");
        return;
    }
    auto& director = engine::Director::instance();
    std::int64_t frames = 0;
    for (auto _ : state) {
        GameScene* screen = newTable();
        while (screen && answerDialogs(screen) && frames < 2000000) {
            playForTheUser(screen);
            director.stepFrame(kFrame);
            ++frames;
        }
        benchmark::DoNotOptimize(screen);
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_WholeTrainingGameOnTheTable)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
