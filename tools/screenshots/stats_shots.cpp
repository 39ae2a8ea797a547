// Shots of the statistics screen: a new player's, and a player's of three hundred games on each of
// its pages, with the confirmation of a reset.

#include "engine/gfx/director.h"
#include "engine/gfx/scene.h"
#include "shell/stats_scene.h"
#include "shot_registry.h"
#include "stats/stats_filter.h"
#include "stats_history.h"

namespace {

// Registers the statistics shots, which differ in whether a history is played first and in what is
// opened afterwards. showPlayedStats() writes the history and hands over to showStats(), which
// creates the scene and returns its layer; the lambda then changes the filter, tab or dialog and
// steps one frame. The new player's shot relies on the session's empty database.
const std::vector<int> kBoth = {0, 1};

StatsScene* showStats(ShotStage& stage) {
    stage.show(StatsScene::createScene({}));
    // One frame is stepped before the layer is looked up. The shots here use step(1) and not
    // settle(), so they do not wait for an animation to end.
    stage.step(1);
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<StatsScene*>(child)) return screen;
    }
    return nullptr;
}

StatsScene* showPlayedStats(ShotStage& stage) {
    // Played before the scene is created, so the games are in the database when the screen is
    // built. The fixed seed gives the same deals in each language.
    StatsHistory::play({.games = 300, .seed = 11, .keptRecords = 8});
    return showStats(stage);
}

const ShotRegistry::Registrar newPlayer("statistics_new_player", kBoth,
                                        [](ShotStage& stage) { return showStats(stage) != nullptr; });

const ShotRegistry::Registrar overview("statistics_overview", kBoth,
                                       [](ShotStage& stage) { return showPlayedStats(stage) != nullptr; });

const ShotRegistry::Registrar partners("statistics_overview_partners", kBoth, [](ShotStage& stage) {
    StatsScene* screen = showPlayedStats(stage);
    if (!screen) return false;
    // The filter is changed on the open screen, so the frame after it is needed to show the new
    // figures.
    screen->setFilter(StatsFilter::Partners);
    stage.step(1);
    return true;
});

const ShotRegistry::Registrar contracts("statistics_contracts", kBoth, [](ShotStage& stage) {
    StatsScene* screen = showPlayedStats(stage);
    if (!screen) return false;
    screen->showTab(StatsScene::Tab::Contracts);
    stage.step(1);
    return true;
});

const ShotRegistry::Registrar recent("statistics_recent_games", kBoth, [](ShotStage& stage) {
    StatsScene* screen = showPlayedStats(stage);
    if (!screen) return false;
    screen->showTab(StatsScene::Tab::Recent);
    stage.step(1);
    return true;
});

const ShotRegistry::Registrar reset("statistics_reset_confirmation", kBoth, [](ShotStage& stage) {
    StatsScene* screen = showPlayedStats(stage);
    if (!screen) return false;
    screen->menuResetCallback(nullptr);
    stage.step(1);
    return true;
});

}  // namespace
