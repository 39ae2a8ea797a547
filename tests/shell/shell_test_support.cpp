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
#include "shell/main_menu_route.h"
#include "table/scene_routes.h"

namespace shell_test {

bool RecordingJavaSide::callStaticVoidMethod(std::string_view classPath, std::string_view method,
                                             std::string_view, std::span<const engine::JavaArg> args) {
    calls.push_back({std::string(classPath), std::string(method), {args.begin(), args.end()}});
    return true;
}

int RecordingJavaSide::count(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const JavaCall& c) { return c.method == method; }));
}

int RecordingSoundPlayer::plays(const std::string& file) const {
    return static_cast<int>(std::count(events.begin(), events.end(), "play " + file));
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trix-shell-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

void expectLayout(const std::vector<LayoutRow>& rows) {
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.what);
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

    Game::init();
    AppService::partner = false;
    AppService::complex = false;
    AppService::mode = 0;
    AppService::speedMode = 0;
    Firebase::menuScene = nullptr;
    Firebase::gameScene = nullptr;
    Firebase::leaderboardScene = nullptr;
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
    engine::AutoreleasePool::drain();
    engine::JavaBridge::setJavaSide(nullptr);
    engine::Sound::setPlayer(nullptr);
    Firebase::menuScene = nullptr;
    Firebase::gameScene = nullptr;
    Firebase::leaderboardScene = nullptr;
    SceneRoutes::setMainMenu({});
}

void ShellTest::runScene(engine::Scene* scene) {
    auto& d = director();
    if (d.getRunningScene()) {
        d.replaceScene(scene);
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
