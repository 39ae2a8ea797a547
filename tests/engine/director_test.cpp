/*
 * Steps the shared director frame by frame and checks when scene changes take effect, how long
 * scenes live, what reaches the screen, and how SDL events become touches and keys. The fixture
 * fixes the step at 1/60 s, so frame counts stand for durations: a 0.5 s fade is 30 frames.
 * replaceScene only records a request that a later step applies, so a test has to step before it
 * looks at the new scene. SDL events are built by hand and given straight to handleEvent.
 */
#include "engine/gfx/director.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/gfx/layer_color.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/transition_fade.h"
#include "engine/gfx/viewport.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Tells the test when it is freed.
class Watched : public Scene {
  public:
    explicit Watched(bool* freed) : freed_(freed) {}
    bool init() override { return Scene::init(); }

  protected:
    // Protected, so a test cannot delete a Watched or put one on the stack; it dies when its last
    // reference is released.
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
    // The fade is itself a scene wrapped round next. Until a step applies it, old is still the
    // running scene.
    director().replaceScene(TransitionFade::create(0.5f, next));
    EXPECT_EQ(director().getRunningScene(), old) << "the change waits for the next frame";
    director().stepFrames(30);  // the fade itself
    EXPECT_FALSE(oldFreed);
    // All 30 fade frames have run, yet old lives on: the hand-over to next is one more
    // replacement, which the 31st step carries out.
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
    // An interval of 0 runs the callback in every frame, so the next step enters it while current
    // is the running scene.
    current->schedule(
        [&, current](float) {
            // Only queues the change. Freeing current here would destroy the scene, and this
            // lambda with it, while the lambda is still running.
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
    // 10 + 21 = 31 steps: 30 for the fade and one to make next the running scene, after which the
    // same touch gets through.
    director().stepFrames(21);
    director().dispatchTouchBegan({5, 5});
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, TheFadeCoversTheScreenAtItsMiddle) {
    // White has full red and blue, the new scene has no red: red tells the old scene at the start,
    // and both being low at the middle means that neither shows.
    scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    director().replaceScene(TransitionFade::create(0.5f, next));
    director().stepFrames(2);
    EXPECT_GT(director().captureFrame().pixel(640, 400).r, 200);  // the old scene, barely darkened
    director().stepFrames(14);
    // Step 16 of 30, just past the middle. The cover may have begun to lift by about a fifteenth,
    // so a small remainder is allowed instead of exact black.
    EXPECT_LT(director().captureFrame().pixel(640, 400).r, 20);
    EXPECT_LT(director().captureFrame().pixel(640, 400).b, 20);
    director().stepFrames(20);
    const Color3B end = director().captureFrame().pixel(640, 400);
    EXPECT_EQ(end, Color3B(0, 0, 255));
}

TEST_F(DirectorTest, TheAutoreleasePoolFreesWhatNobodyKept) {
    bool dropped = false, kept = false, child = false;
    // A new object belongs to the autorelease pool alone, so the drain during the next step takes
    // its only reference.
    createObject<Watched>(&dropped);
    auto* retained = createObject<Watched>(&kept);
    retained->retain();
    auto* added = createObject<Watched>(&child);
    scene_->addChild(added);
    director().stepFrame();
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(child);
    // The pool's reference went with the step, so this gives up the last one and the object is
    // freed at once, without another frame. The same holds for the child when its parent lets go.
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

// Resizes the offscreen window and tells the director, as SDL would.
void resizeWindow(Director& director, int width, int height) {
    SDL_SetWindowSize(director.getSdlWindow(), width, height);
    // The width and height fields of the event stay 0, so the size the director reports afterwards
    // has to come from the window itself.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    director.handleEvent(resized);
}

TEST_F(DirectorTest, TheDesignAreaIsScaledEvenlyAndCentredInAnyWindow) {
    // The scale is the smaller of width / 1280 and height / 800, and the space left over is split
    // in two. For 600 x 1000 that is min(0.46875, 1.25) = 0.46875; the area is 375 pixels high, so
    // offsetY is (1000 - 375) / 2 = 312.5.
    const struct {
        int width, height;
        float scale, offsetX, offsetY;
    } cases[] = {
        {1280, 800, 1.0f, 0, 0},           // the design size itself
        {640, 800, 0.5f, 0, 200},          // tall: bars above and below
        {800, 600, 0.625f, 0, 50},         // 4:3
        {2560, 800, 1.0f, 640, 0},         // wide: bars left and right
        {2560, 1600, 2.0f, 0, 0},          // twice the size
        {600, 1000, 0.46875f, 0, 312.5f},  // portrait
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Viewport view = Viewport::fit({1280, 800}, c.width, c.height);
        EXPECT_FLOAT_EQ(view.scale, c.scale);
        EXPECT_FLOAT_EQ(view.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(view.offsetY, c.offsetY);
        // The corners land inside the window and a point goes there and back unchanged.
        const Vec2 lowerLeft = view.designToPixel({0, 0});
        // Design y grows upwards and pixel y downwards, so the lower left corner has the larger
        // pixel y: at 640 x 800 the corners land on (0, 600) and (640, 200).
        const Vec2 upperRight = view.designToPixel({1280, 800});
        EXPECT_GE(lowerLeft.x, 0);
        EXPECT_LE(lowerLeft.y, static_cast<float>(c.height));
        EXPECT_LE(upperRight.x, static_cast<float>(c.width));
        EXPECT_GE(upperRight.y, 0);
        const Vec2 back = view.pixelToDesign(view.designToPixel({321, 123}));
        EXPECT_NEAR(back.x, 321, 1e-3);
        EXPECT_NEAR(back.y, 123, 1e-3);
    }
}

TEST_F(DirectorTest, ATallWindowShowsTheWholeDesignAreaWithTheLetterboxAroundIt) {
    ASSERT_NE(director().getSdlWindow(), nullptr);
    resizeWindow(director(), 640, 800);
    ASSERT_EQ(director().getWindowSizeInPixels(), Size(640, 800));
    // Half the scale on both axes, the design area in the middle 400 rows.
    EXPECT_EQ(director().windowToDesign({0, 200}), Vec2(0, 800));
    // With the bars taking 200 rows each, x is px / 0.5 and y is (600 - py) / 0.5, so the window's
    // centre (320, 400) gives (640, 400).
    EXPECT_EQ(director().windowToDesign({320, 400}), Vec2(640, 400));
    EXPECT_EQ(director().windowToDesign({640, 600}), Vec2(1280, 0));

    // A mouse press at window pixels becomes a touch in design units, through the same mapping.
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
    press.button.y = 500;
    director().handleEvent(press);
    // 160 / 0.5 = 320 and (600 - 500) / 0.5 = 200.
    EXPECT_EQ(touched, Vec2(320, 200));

    // The scene fills the design area; the bars show the clear colour, or the letterbox picture.
    scene_->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    director().setClearColor(Color4B(255, 0, 0, 255));
    FrameImage frame = director().captureFrame();
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.pixel(639, 400), Color3B(0, 255, 0));
    // Rows 200 to 599 hold the design area; row 201 is just inside its top edge, and rows 100 and
    // 700 lie in the bars.
    EXPECT_EQ(frame.pixel(0, 201), Color3B(0, 255, 0));
    EXPECT_EQ(frame.pixel(320, 100), Color3B(255, 0, 0));
    EXPECT_EQ(frame.pixel(320, 700), Color3B(255, 0, 0));
    director().setLetterboxPicture(test::writePicture("felt.png", 16, 10, Color4B(0, 0, 255, 255)));
    frame = director().captureFrame();
    EXPECT_EQ(frame.pixel(320, 100), Color3B(0, 0, 255));
    EXPECT_EQ(frame.pixel(320, 700), Color3B(0, 0, 255));
    EXPECT_EQ(frame.pixel(320, 400), Color3B(0, 255, 0));
    director().setLetterboxPicture("");
    director().setClearColor(Color4B(0, 0, 0, 255));
    resizeWindow(director(), 1280, 800);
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
    // A key the game has no use for reaches nobody.
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Back}));
    // Checks the number itself, so a change in the order of KeyCode that moves Back is caught.
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(DirectorTest, KeysCarryTheirModifiersAndShortcutsAreHeardFirst) {
    std::vector<std::pair<KeyCode, KeyModifiers>> heard;
    KeyListener listener;
    listener.onKeyPressed = [&](KeyCode key) { heard.emplace_back(key, director().keyModifiers()); };
    scene_->addKeyListener(listener);
    std::vector<KeyCode> shortcuts;
    director().onShortcut = [&](KeyCode key, KeyModifiers modifiers) {
        // F11 counts with or without modifiers, Enter only with Alt. Returning false passes the
        // key on to the listeners; true keeps it from them.
        if (key != KeyCode::F11 && !(key == KeyCode::Enter && modifiers.alt)) return false;
        shortcuts.push_back(key);
        return true;
    };
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
    } presses[] = {{SDLK_z, KMOD_LCTRL},     {SDLK_TAB, KMOD_LSHIFT}, {SDLK_F11, KMOD_NONE},
                   {SDLK_RETURN, KMOD_LALT}, {SDLK_3, KMOD_NONE},     {SDLK_h, KMOD_NONE}};
    for (const auto& press : presses) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = press.sym;
        down.key.keysym.mod = press.mod;
        director().handleEvent(down);
    }
    // The hook refers to the local shortcuts, so it is dropped before that goes away.
    director().onShortcut = nullptr;
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].first, KeyCode::Z);
    EXPECT_EQ(heard[0].second, (KeyModifiers{.ctrl = true}));
    EXPECT_EQ(heard[1].first, KeyCode::Tab);
    EXPECT_EQ(heard[1].second, (KeyModifiers{.shift = true}));
    EXPECT_EQ(heard[2].first, KeyCode::Digit3);
    EXPECT_EQ(heard[3].first, KeyCode::H);
    EXPECT_EQ(shortcuts, (std::vector<KeyCode>{KeyCode::F11, KeyCode::Enter}));
    EXPECT_EQ(director().keyModifiers(), KeyModifiers{}) << "modifiers last only while a key is heard";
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
    // The hook takes id by reference, as its value is known only when addFrameHook returns; the
    // first call comes later, in a step.
    id = director().addFrameHook([&] {
        if (++calls == 2) director().removeFrameHook(id);
    });
    director().stepFrames(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(DirectorTest, TheRealClockLoopRunsFramesUntilEnded) {
    int frames = 0;
    director().addFrameHook([&] {
        // Ends the loop from inside a frame; mainLoop blocks until then and starts no fourth
        // frame.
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
    // Loads the file back to prove that it is a readable picture of the window's full size. The
    // caller owns the surface and frees it.
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 1280);
    EXPECT_EQ(saved->h, 800);
    SDL_FreeSurface(saved);
}

}  // namespace
}  // namespace engine
