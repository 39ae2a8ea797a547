/*
 * Gives each table test a fresh offscreen game and the means to drive it. SetUp points the engine
 * at the test's own folders, opens the window, then resets the services and fixes clock, language
 * and random seed; TearDown undoes the shared settings, because the director and the services
 * outlive a test. In between, the helpers put a scene on the director, advance time by whole
 * frames and send touches or keys as a player would. Time moves only when a test steps it.
 */
#include "table/table_test_support.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/base/ref.h"
#include "engine/gfx/director.h"
#include "engine/gfx/key_code.h"
#include "engine/gfx/node.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "model/card_deck.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/launch_options.h"
#include "services/statistics.h"
#include "support/service_state.h"
#include "table/game_scene.h"

std::string screenshotFolder() {
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots" / "table";
    std::error_code error;
    // The error code overload keeps a failure from throwing here; it shows up later, when the
    // picture cannot be saved.
    std::filesystem::create_directories(folder, error);
    return folder.string() + "/";
}

void TableTest::SetUp() {
    // The folders come first so that settings and state read or written by the later steps stay
    // within this test.
    engine::UserDefault::setFolder(settings.path());
    engine::FileUtils::setWritablePath(writable.path());
    engine::FileUtils::setStatePath(writable.path() + "state/");
    LaunchOptions::resume = false;
    LaunchOptions::autoplay = false;
    engine::FileUtils::setSearchPaths(engine::FileUtils::defaultSearchPaths());

    auto& director = engine::Director::instance();
    engine::WindowOptions options;
    options.offscreen = true;
    ASSERT_TRUE(director.createWindow(options))
        << "an offscreen window is needed (SDL_VIDEODRIVER=offscreen)";
    director.setFixedTimeStep(1.0 / 60.0);
    engine::Sound::setPlayer(&sounds);

    resetServiceState();
    useLanguage(0);
    // Every shuffle seeds with the same clock, so the deals are the same in every run.
    CardDeck::setClock([] { return std::time_t{1700000000}; });
    std::srand(7);
}

void TableTest::TearDown() {
    auto& director = engine::Director::instance();
    // An empty scene replaces whatever the test showed, so its nodes are freed before the next test.
    director.replaceScene(engine::Scene::create());
    director.stepFrames(2);
    director.setLongestFrame(0.1);
    director.setDrawEvery(1);
    engine::AutoreleasePool::drain();
    engine::Sound::setPlayer(nullptr);
    CardDeck::setClock({});
    Firebase::gameScene = nullptr;
    Firebase::menuScene = nullptr;
    Statistics::close();  // its database lives in the writable folder of this test
    forgetServiceScreens();
}

// The loader takes no argument, so the setting has to be stored before it runs.
void TableTest::useLanguage(int id) {
    engine::UserDefault::setInt("Language", id);
    LanguageManager::setLanguageFile();
}

// Only the first scene of the process can start the director; later ones replace the running
// scene. The frame stepped at the end lets the change take hold before the caller touches
// anything.
void TableTest::runScene(engine::Scene* scene) {
    auto& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    director.stepFrame();
}

void TableTest::showOnEmptyScene(engine::Node* node) {
    auto* scene = engine::Scene::create();
    scene->addChild(node);
    runScene(scene);
}

void TableTest::stepSeconds(double seconds) {
    auto& director = engine::Director::instance();
    // Adding a half rounds to the nearest frame: 0.3 s at 1/60 s is 18 frames, even if the
    // division comes out just under 18 and would be cut to 17.
    const int frames = static_cast<int>(seconds / director.getFixedTimeStep() + 0.5);
    director.stepFrames(frames);
}

void TableTest::stepFrames(int frames) {
    engine::Director::instance().stepFrames(frames);
}

void TableTest::passTime(double seconds, double step) {
    auto& director = engine::Director::instance();
    // Rounds up so that no frame is longer than the step, then shares the time equally: 1 s in
    // steps of 0.3 gives 4 frames of 0.25 s. The tiny subtraction stops a quotient a hair above 3
    // from becoming 4, and zero seconds still draws one frame.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-9)));
    for (int i = 0; i < frames; ++i) director.stepFrame(seconds / frames);
}

// Takes a world point. No frame passes between press and release, so whatever the tap starts moves
// only once the caller steps time.
void TableTest::tap(engine::Vec2 point) {
    auto& director = engine::Director::instance();
    director.dispatchTouchBegan(point);
    director.dispatchTouchEnded(point);
}

void TableTest::pressBack() {
    auto& director = engine::Director::instance();
    director.dispatchKeyPressed(engine::KeyCode::Back);
    director.dispatchKeyReleased(engine::KeyCode::Back);
}

engine::Vec2 TableTest::worldCentreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::string TableTest::saveScreenshot(const std::string& name) {
    const std::string path = screenshotFolder() + name + ".png";
    // A failed save marks the test but lets it go on; ASSERT would not compile in a function that
    // returns a value.
    EXPECT_TRUE(engine::Director::instance().saveFrameAsPng(path)) << path;
    return path;
}

GameScene* TableTest::showTable(int mode) {
    Game::gameMode = mode;
    engine::Scene* scene = GameScene::createScene(mode);
    // Callers must check for null: it is returned when there is no scene, when the scene is empty,
    // or when its first child is not a GameScene.
    if (!scene || scene->getChildren().empty()) return nullptr;
    auto* screen = dynamic_cast<GameScene*>(scene->getChildren().front());
    runScene(scene);
    return screen;
}

engine::Size TableTest::pictureSize(const std::string& name) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(name);
    return texture ? texture->getContentSize() : engine::Size();
}
