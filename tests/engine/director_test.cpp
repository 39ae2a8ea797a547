#include "engine/gfx/director.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/gfx/layer_color.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/transition_fade.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Tells the test when it is freed.
class Watched : public Scene {
  public:
    explicit Watched(bool* freed) : freed_(freed) {}
    bool init() override { return Scene::init(); }

  protected:
    ~Watched() override { *freed_ = true; }

  private:
    bool* freed_;
};

class DirectorTest : public test::EngineTest {};

TEST_F(DirectorTest, ReplacingThroughAFadeReleasesTheOldSceneAfterTheFade) {
    bool oldFreed = false;
    bool newFreed = false;
    auto* old = createObject<Watched>(&oldFreed);
    director().replaceScene(old);
    director().stepFrame();
    auto* next = createObject<Watched>(&newFreed);
    director().replaceScene(TransitionFade::create(0.5f, next));
    EXPECT_EQ(director().getRunningScene(), old) << "the change waits for the next frame";
    director().stepFrames(30);  // the fade itself
    EXPECT_FALSE(oldFreed);
    EXPECT_TRUE(old->isRunning());
    director().stepFrame();  // applied between frames
    EXPECT_TRUE(oldFreed);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(newFreed);
}

TEST_F(DirectorTest, ASceneReplacedFromItsOwnCallbackIsNotFreedWhileItsCodeRuns) {
    bool freed = false;
    auto* current = createObject<Watched>(&freed);
    director().replaceScene(current);
    director().stepFrame();
    bool ranToTheEnd = false;
    current->schedule(
        [&, current](float) {
            director().replaceScene(Scene::create());
            EXPECT_FALSE(freed);
            EXPECT_EQ(director().getRunningScene(), current);
            ranToTheEnd = true;
            current->unscheduleAllCallbacks();
        },
        0, "leave");
    director().stepFrame();
    EXPECT_TRUE(ranToTheEnd);
    EXPECT_FALSE(freed);
    director().stepFrame();
    EXPECT_TRUE(freed);
}

TEST_F(DirectorTest, BothScenesRunDuringTheFadeAndInputWaitsForItsEnd) {
    Scene* next = Scene::create();
    int ticks = 0;
    next->schedule([&](float) { ++ticks; }, 0, "tick");
    int touches = 0;
    TouchListener listener;
    listener.onTouchBegan = [&](const Touch&) { return ++touches > 0; };
    next->addTouchListener(listener);
    director().replaceScene(TransitionFade::create(0.5f, next));
    director().stepFrames(10);
    EXPECT_EQ(ticks, 10);
    director().dispatchTouchBegan({5, 5});
    EXPECT_EQ(touches, 0);
    director().stepFrames(21);
    director().dispatchTouchBegan({5, 5});
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, TheFadeCoversTheScreenAtItsMiddle) {
    scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    director().replaceScene(TransitionFade::create(0.5f, next));
    director().stepFrames(2);
    EXPECT_GT(director().captureFrame().pixel(640, 400).r, 200);  // the old scene, barely darkened
    director().stepFrames(14);
    EXPECT_LT(director().captureFrame().pixel(640, 400).r, 20);
    EXPECT_LT(director().captureFrame().pixel(640, 400).b, 20);
    director().stepFrames(20);
    const Color3B end = director().captureFrame().pixel(640, 400);
    EXPECT_EQ(end, Color3B(0, 0, 255));
}

TEST_F(DirectorTest, TheAutoreleasePoolFreesWhatNobodyKept) {
    bool dropped = false, kept = false, child = false;
    createObject<Watched>(&dropped);
    auto* retained = createObject<Watched>(&kept);
    retained->retain();
    auto* added = createObject<Watched>(&child);
    scene_->addChild(added);
    director().stepFrame();
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(child);
    retained->release();
    EXPECT_TRUE(kept);
    added->removeFromParent();
    EXPECT_TRUE(child);
}

TEST_F(DirectorTest, AnUnchangedSceneIsNotDrawnAgain) {
    Node* node = LayerColor::create(Color4B(10, 20, 30, 255), 100, 100);
    scene_->addChild(node);
    director().stepFrame();
    EXPECT_TRUE(director().lastFrameDrawn());
    director().stepFrame();
    EXPECT_FALSE(director().lastFrameDrawn());
    node->setPosition(5, 0);
    director().stepFrame();
    EXPECT_TRUE(director().lastFrameDrawn());
    node->runAction(MoveBy::create(0.1f, {10, 0}));
    director().stepFrame();
    EXPECT_TRUE(director().lastFrameDrawn());
}

TEST_F(DirectorTest, WindowPixelsMapToDesignUnitsWithIndependentScales) {
    SDL_Window* window = director().getSdlWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 640, 800);  // half as wide: x doubles, y stays
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    director().handleEvent(resized);
    const Size pixels = director().getWindowSizeInPixels();
    ASSERT_EQ(pixels, Size(640, 800));
    EXPECT_EQ(director().windowToDesign({0, 0}), Vec2(0, 800));
    EXPECT_EQ(director().windowToDesign({320, 200}), Vec2(640, 600));
    EXPECT_EQ(director().windowToDesign({640, 800}), Vec2(1280, 0));

    // A mouse press at window pixels becomes a touch in design units.
    Vec2 touched;
    Node* pad = Node::create();
    pad->setContentSize({1280, 800});
    scene_->addChild(pad);
    TouchListener listener;
    listener.onTouchBegan = [&](const Touch& t) {
        touched = t.getLocation();
        return true;
    };
    pad->addTouchListener(listener);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 160;
    press.button.y = 600;
    director().handleEvent(press);
    EXPECT_EQ(touched, Vec2(320, 200));

    // The design area still fills the whole window: the right edge shows the scene.
    scene_->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    const FrameImage frame = director().captureFrame();
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.pixel(639, 400), Color3B(0, 255, 0));
}

TEST_F(DirectorTest, EscapeAndBackspaceAreTheBackKey) {
    std::vector<KeyCode> keys;
    KeyListener listener;
    listener.onKeyReleased = [&](KeyCode key) { keys.push_back(key); };
    scene_->addKeyListener(listener);
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.sym = code;
        director().handleEvent(up);
    }
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Back, KeyCode::None}));
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(DirectorTest, MinimisingStopsTheLoopAndRestoringRestartsIt) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    director().handleEvent(event);
    EXPECT_FALSE(director().isAnimating());
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    director().handleEvent(event);
    EXPECT_TRUE(director().isAnimating());

    int background = 0;
    director().onEnterBackground = [&] { ++background; };
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    director().handleEvent(event);
    EXPECT_EQ(background, 1);
    director().onEnterBackground = nullptr;
}

TEST_F(DirectorTest, FrameHooksRunOncePerFrameAndMayRemoveThemselves) {
    int calls = 0;
    Director::FrameHookId id = 0;
    id = director().addFrameHook([&] {
        if (++calls == 2) director().removeFrameHook(id);
    });
    director().stepFrames(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(DirectorTest, TheRealClockLoopRunsFramesUntilEnded) {
    int frames = 0;
    director().addFrameHook([&] {
        if (++frames == 3) director().end();
    });
    director().mainLoop();
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(director().hasWindow()) << "the loop closes the window when it ends";
}

TEST_F(DirectorTest, AFrameIsSavedAsPng) {
    scene_->addChild(LayerColor::create(Color4B(200, 10, 10, 255)));
    const auto path = test::resourceFolder() / "frame.png";
    ASSERT_TRUE(director().saveFrameAsPng(path.string()));
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 1280);
    EXPECT_EQ(saved->h, 800);
    SDL_FreeSurface(saved);
}

}  // namespace
}  // namespace engine
