/*
 * Gives each shell test a private environment and drives the screens through the engine's single
 * director. SetUp redirects storage and installs the fakes before it resets the services and opens
 * the window, and TearDown takes this apart again because the director, services and settings are
 * shared by the whole process. A simulated tap goes from a node's centre to a world point, then
 * through touch began and ended, and ends with one frame so that its effects can be checked at
 * once.
 */
#include "shell_test_support.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/ref.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/launch_options.h"
#include "services/statistics.h"
#include "shell/main_menu_route.h"
#include "support/service_state.h"
#include "table/scene_routes.h"

namespace shell_test {

void expectLayout(const std::vector<LayoutRow>& rows) {
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A missing node ends the whole check, since ASSERT returns from this function: later rows
        // are not compared, and the calling test carries on.
        ASSERT_NE(row.node, nullptr) << row.what << " is missing";
        EXPECT_NEAR(row.node->getPosition().x, row.position.x, 0.01f) << row.what;
        EXPECT_NEAR(row.node->getPosition().y, row.position.y, 0.01f) << row.what;
        EXPECT_EQ(row.node->getLocalZOrder(), row.z) << row.what;
        if (row.tag != engine::Node::kNoTag) {
            EXPECT_EQ(row.node->getTag(), row.tag) << row.what;
        }
    }
}

engine::Size imageSize(const std::string& name) {
    const engine::Sprite* sprite = engine::Sprite::create(name);
    EXPECT_NE(sprite, nullptr) << "picture " << name << " is missing";
    // A missing picture is recorded as a failure, and the zero size lets the test go on without
    // dereferencing null.
    return sprite ? sprite->getContentSize() : engine::Size();
}

void ShellTest::SetUp() {
    engine::UserDefault::setFolder(folder_.path() + "config/");
    engine::FileUtils::setWritablePath(folder_.path() + "data/");
    engine::FileUtils::setStatePath(folder_.path() + "state/");
    LaunchOptions::resume = false;
    LaunchOptions::autoplay = false;
    engine::FileUtils::setSearchPaths(engine::FileUtils::defaultSearchPaths());
    engine::JavaBridge::setJavaSide(&java_);
    engine::Sound::setPlayer(&sound_);

    resetServiceState();
    LanguageManager::setLanguageFile();
    MainMenuRoute::install();

    auto& d = director();
    ASSERT_TRUE(d.createWindow(engine::WindowOptions{.offscreen = true}))
        << "needs SDL_VIDEODRIVER=offscreen";
    d.setDesignResolution({1280, 800});
    d.setFixedTimeStep(1.0 / 60.0);
}

void ShellTest::TearDown() {
    director().shutdown();
    director().setLongestFrame(0.1);
    director().setDrawEvery(1);
    engine::AutoreleasePool::drain();
    // The fakes are members of the test and die with it, so the bridge and the player must let go
    // of them. This comes after shutdown and drain, so nodes destroyed there can still reach them.
    engine::JavaBridge::setJavaSide(nullptr);
    engine::Sound::setPlayer(nullptr);
    forgetServiceScreens();
    SceneRoutes::setMainMenu({});
    Statistics::close();  // its database lives in this test's writable folder
}

void ShellTest::runScene(engine::Scene* scene) {
    auto& d = director();
    if (d.getRunningScene()) {
        d.replaceScene(scene);
        // A frame of zero length carries out the replacement without moving any timer or
        // animation.
        d.stepFrame(0);
    } else {
        d.runWithScene(scene);
    }
}

void ShellTest::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void ShellTest::tapAt(engine::Vec2 worldPoint) {
    director().dispatchTouchBegan(worldPoint);
    director().dispatchTouchEnded(worldPoint);
    step();
}

void ShellTest::pressBack() {
    director().dispatchKeyReleased(engine::KeyCode::Back);
    step();
}

void ShellTest::setLanguage(int id) {
    engine::UserDefault::setInt("Language", id);
    LanguageManager::setLanguageFile();
}

void ShellTest::signIn(int points) {
    engine::UserDefault::setBool("isLogined", true);
    Game::userId = "local-test";
    Game::userName = "Test Player";
    Game::points = points;
    Game::recordState = Game::RecordState::Arrived;
}

}  // namespace shell_test
