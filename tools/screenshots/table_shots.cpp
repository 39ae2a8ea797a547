// Shots of the table screen after the first deal, solo and partners, classic and complex.

#include "engine/gfx/scene.h"
#include "services/app_service.h"
#include "shot_registry.h"
#include "table/game_scene.h"

namespace {

bool dealtTable(ShotStage& stage, bool partner, bool complex) {
    AppService::partner = partner;
    AppService::complex = complex;
    AppService::mode = (complex ? 2 : 0) + (partner ? 1 : 0);
    engine::Scene* scene = GameScene::createScene(10);
    if (!scene) return false;
    stage.show(scene);
    stage.step(480);  // the deal animation and the first steps of the game
    return true;
}

const ShotRegistry::Registrar soloClassic("table_solo_classic", {0, 1},
                                          [](ShotStage& stage) { return dealtTable(stage, false, false); });
const ShotRegistry::Registrar partnersClassic("table_partners_classic", {0, 1}, [](ShotStage& stage) {
    return dealtTable(stage, true, false);
});
const ShotRegistry::Registrar soloComplex("table_solo_complex", {0},
                                          [](ShotStage& stage) { return dealtTable(stage, false, true); });
const ShotRegistry::Registrar partnersComplex("table_partners_complex", {1},
                                              [](ShotStage& stage) { return dealtTable(stage, true, true); });

}  // namespace
