// Shots of the replay viewer: a game played by taps into its second deal, then its saved record
// opened in the viewer at a trick, at a deal's start, and in a Trix layout; and a file it refuses.

#include <filesystem>
#include <functional>

#include "engine/gfx/director.h"
#include "engine/gfx/scene.h"
#include "record/replay_timeline.h"
#include "services/game_journal.h"
#include "services/saved_games.h"
#include "shot_registry.h"
#include "table/replay_scene.h"
#include "table_driver.h"

namespace {

const std::vector<int> kBoth = {0, 1};

ReplayScene* runningViewer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<ReplayScene*>(scene->getChildren().front());
}

// A training game played until `reached`, then its state file opened in the viewer, paused.
ReplayScene* viewerOfPlayedGame(ShotStage& stage, bool partner,
                                const std::function<bool(TableDriver&)>& reached) {
    TableDriver driver(stage);
    if (!driver.start(0, partner, false)) return nullptr;
    if (!driver.playUntil([&] { return reached(driver); })) return nullptr;
    stage.show(ReplayScene::createScene(SavedGames::statePath()));
    ReplayScene* viewer = runningViewer();
    if (viewer) viewer->setPaused(true);
    return viewer;
}

// The first stop at or after `from` that shows what `wanted` asks for.
bool seek(ReplayScene* viewer, std::size_t from, const std::function<bool(const ReplayFrame&)>& wanted) {
    const ReplayTimeline* timeline = viewer ? viewer->getTimeline() : nullptr;
    if (!timeline) return false;
    for (std::size_t stop = from; stop < timeline->size(); ++stop) {
        if (wanted(timeline->frame(stop))) {
            viewer->showStop(stop);
            return true;
        }
    }
    return false;
}

const ShotRegistry::Registrar midTrick("replay_mid_trick", kBoth, [](ShotStage& stage) {
    ReplayScene* viewer =
        viewerOfPlayedGame(stage, false, [](TableDriver& d) { return d.scoreSheetsSeen() >= 1; });
    // Three cards of a trick on the table, a trick already taken.
    const bool found = seek(viewer, 0, [](const ReplayFrame& f) {
        return f.table.onTable.size() == 3 && f.table.hasLastTrick && f.table.bid != kBidTrix;
    });
    stage.step(2);
    return found;
});

// The second deal under way: its first cards are in the record.
bool inSecondDeal(TableDriver& driver) {
    const GameScene* table = driver.table();
    if (!table || !table->getJournal()) return false;
    int deals = 0;
    int cards = 0;
    for (const RecordEvent& event : table->getJournal()->record().events) {
        deals += event.kind == RecordEvent::Kind::Deal ? 1 : 0;
        cards += deals >= 2 && event.kind == RecordEvent::Kind::Play ? 1 : 0;
    }
    return cards >= 4;
}

const ShotRegistry::Registrar dealStart("replay_deal_start_partners", kBoth, [](ShotStage& stage) {
    ReplayScene* viewer = viewerOfPlayedGame(stage, true, inSecondDeal);
    if (!viewer) return false;
    viewer->stepDeal(1);
    stage.step(2);
    return viewer->getTimeline()->isDealStart(viewer->getStop());
});

const ShotRegistry::Registrar trixLayout("replay_trix_layout", {0}, [](ShotStage& stage) {
    ReplayScene* viewer = viewerOfPlayedGame(stage, false, [](TableDriver& d) {
        GameScene* table = d.table();
        return table && table->isTrixBid() && table->getTrickCardCount() >= 14;
    });
    const bool found = seek(viewer, 0, [](const ReplayFrame& f) {
        return f.table.bid == kBidTrix && f.table.onTable.size() >= 12;
    });
    stage.step(2);
    return found;
});

const ShotRegistry::Registrar refused("replay_refused_file", kBoth, [](ShotStage& stage) {
    stage.show(
        ReplayScene::createScene((std::filesystem::temp_directory_path() / "no-such-game.jsonl").string()));
    stage.step(2);
    return runningViewer() != nullptr;
});

}  // namespace
