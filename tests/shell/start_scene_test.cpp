// The splash screen: its layout from the loaded pictures, the logo of the current language, the
// progress bar's hundred ticks and the fade into the main menu.

#include "shell/start_scene.h"

#include "engine/gfx/loading_bar.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "shell/menu_scene.h"
#include "shell_test_support.h"

namespace shell_test {
namespace {

class StartSceneTest : public ShellTest {};

// The sprite child showing the picture of that name, or null.
const engine::Sprite* spriteShowing(const engine::Node* parent, const std::string& picture) {
    for (const engine::Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getName().find(picture) != std::string::npos) {
            return sprite;
        }
    }
    return nullptr;
}

TEST_F(StartSceneTest, LaysOutBackgroundLogoAndProgressFromThePictureSizes) {
    StartScene* splash = show(StartScene::create());
    const engine::Size bg = imageSize("bg_back.png");
    const auto* background = spriteShowing(splash, "bg_back.png");
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getScaleX(), 1280 / bg.width);
    EXPECT_FLOAT_EQ(background->getScaleY(), 800 / bg.height);
    const auto* bar = splash->getChildByTag(StartScene::kProgressBarTag);
    expectLayout({
        {"background", background, {640, 400}, 0},
        {"logo", spriteShowing(splash, "logo_en.png"), {640, 400 + 800.0f / 40}, 1},
        {"progress frame", spriteShowing(splash, "progress_bg.png"), {640, 800 / 5.6f}, 2},
        {"progress bar", bar, {640, 800 / 5.6f}, 3, StartScene::kProgressBarTag},
    });
    ASSERT_NE(dynamic_cast<const engine::LoadingBar*>(bar), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<const engine::LoadingBar*>(bar)->getPercent(), 0);
    EXPECT_TRUE(log_.contains("visibleSize(1280.000000, 800.000000), imgSize("));
}

TEST_F(StartSceneTest, ShowsTheArabicLogoInArabic) {
    setLanguage(1);
    StartScene* splash = show(StartScene::create());
    EXPECT_NE(spriteShowing(splash, "logo_ar.png"), nullptr);
    EXPECT_EQ(spriteShowing(splash, "logo_en.png"), nullptr);
}

TEST_F(StartSceneTest, BarReachesFullOnTheLastTickBeforeTheMenuOpens) {
    StartScene* splash = show(StartScene::create());
    auto* bar = splash->getChildByTag<engine::LoadingBar>(StartScene::kProgressBarTag);
    ASSERT_NE(bar, nullptr);
    for (int tick = 1; tick <= StartScene::kLastTick; ++tick) {
        splash->onStart(0.01f);
        ASSERT_FLOAT_EQ(bar->getPercent(), static_cast<float>(tick));
        ASSERT_FALSE(director().isSceneChangePending()) << "menu requested after tick " << tick;
    }
    splash->onStart(0.01f);
    EXPECT_TRUE(director().isSceneChangePending());
    // Its timer is gone: a further tick would ask for a second menu.
    EXPECT_EQ(splash->getTickCount(), StartScene::kLastTick);
}

TEST_F(StartSceneTest, FadesIntoTheMainMenuAfterAHundredTicksOfItsOwnTimer) {
    runScene(StartScene::createScene());
    // 100 ticks of 0.01 s are one second: 60 frames, then the request, then the 0.5 s fade.
    step(55);
    EXPECT_NE(shownLayer<StartScene>(), nullptr);
    EXPECT_LT(shownLayer<StartScene>()->getTickCount(), StartScene::kLastTick);
    EXPECT_NE(stepUntilShown<MenuScene>(120), nullptr);
}

}  // namespace
}  // namespace shell_test
