#pragma once
// The director owns the window, the frame loop and the running scene.
//
//   auto& director = engine::Director::instance();
//   director.createWindow({.title = "CardGame"});
//   director.runWithScene(StartScene::createScene());
//   director.mainLoop();                                    // until end()
//   director.replaceScene(engine::TransitionFade::create(0.5f, MenuScene::createScene()));
//
// Tests drive it by hand: no real clock, no waiting.
//
//   director.createWindow({.offscreen = true});   // with SDL_VIDEODRIVER=offscreen
//   director.runWithScene(scene);
//   director.stepFrames(30);                       // 0.5 s at the fixed step of 1/60 s
//   director.dispatchTouchBegan({640, 400});
//   director.saveFrameAsPng("frame.png");
//
// One frame: apply a scene change requested during the previous frame, poll the HTTP client and the
// pictures saved in the background, run the per-frame hooks, timers, actions, draw (skipped when
// nothing changed), then drain the autorelease pool.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/scheduler.h"
#include "engine/gfx/action_manager.h"
#include "engine/gfx/color.h"
#include "engine/gfx/event_dispatcher.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/keyboard_navigator.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Renderer;
class Scene;

struct WindowOptions {
    std::string title = "CardGame";
    int width = 1280;  // window size; the design area is fitted into it, evenly scaled
    int height = 800;
    // The window's position on the desktop; centred when unset.
    std::optional<int> x = std::nullopt;
    std::optional<int> y = std::nullopt;
    bool fullscreen = false;
    bool resizable = true;
    // The smallest size a resizable window may take.
    int minWidth = 640;
    int minHeight = 400;
    // Hidden window and the software renderer, for tests and image output.
    bool offscreen = false;
};

// The window as the player left it: its size and place when not fullscreen, and whether it was.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

class Director {
  public:
    static Director& instance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- window ---------------------------------------------------------------------------------
    // Returns false, with a log line, when SDL cannot open a window or a renderer.
    bool createWindow(const WindowOptions& options);
    // Ends the running scene and closes the window.
    void shutdown();
    [[nodiscard]] Renderer* getRenderer() const { return renderer_.get(); }
    [[nodiscard]] bool hasWindow() const { return window_ != nullptr; }
    [[nodiscard]] SDL_Window* getSdlWindow() const { return window_; }

    // Fullscreen on the desktop's own resolution, or back to the window it was.
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }
    [[nodiscard]] bool isFullscreen() const;
    [[nodiscard]] WindowGeometry getWindowGeometry() const;

    void setDesignResolution(Size size);
    [[nodiscard]] Size getDesignSize() const { return designSize_; }
    // The design area is fitted whole into the window (the letterbox around it shows this picture,
    // scaled to cover the window; the clear colour without one), so all of it is visible.
    [[nodiscard]] Size getVisibleSize() const { return designSize_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0, 0}; }
    [[nodiscard]] Size getWinSize() const { return designSize_; }
    [[nodiscard]] Size getWindowSizeInPixels() const;
    // Window pixels (origin top left, y down) to design units (origin lower left, y up).
    [[nodiscard]] Vec2 windowToDesign(Vec2 pixel) const;
    // A point of the window in its own units (mouse events) to pixels: they differ on high-DPI screens.
    [[nodiscard]] Vec2 windowPointToPixel(Vec2 point) const;
    void setLetterboxPicture(const std::string& name);

    // --- scenes ---------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Takes effect between frames; the old scene is released once it has left (after the fade when
    // the new scene is a transition).
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const { return running_.get(); }
    [[nodiscard]] bool isSceneChangePending() const { return static_cast<bool>(pending_); }

    // --- loop -----------------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return interval_; }
    // Runs frames on the real clock until end(); returns at once without a window.
    void mainLoop();
    void end() { quit_ = true; }
    [[nodiscard]] bool isEnding() const { return quit_; }
    // Stops and restarts frames around the background; events are still read while stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    [[nodiscard]] bool isAnimating() const { return animating_; }
    // Called once when mainLoop ends, while the window still exists (to remember it, say).
    std::function<void()> onWillQuit;
    // What minimising and restoring the window do; by default stop the loop and pause sound.
    std::function<void()> onEnterBackground;
    std::function<void()> onEnterForeground;

    // Called at the start of every frame, after the HTTP client's poll and before timers.
    using FrameHookId = std::uint64_t;
    FrameHookId addFrameHook(std::function<void()> hook);
    void removeFrameHook(FrameHookId id);

    // --- driven by hand -------------------------------------------------------------------------
    void setFixedTimeStep(double seconds) { fixedStep_ = seconds; }
    // The main loop's game time runs this many times as fast as the clock (1 by default): a demo or
    // a scripted run of whole games in less time.
    void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 1.0; }
    [[nodiscard]] double getFixedTimeStep() const { return fixedStep_; }
    // The longest step one frame takes (0.1 s by default: a stalled frame must not make every timer
    // fire a burst); tests that pass long stretches of game time in coarse frames raise it.
    void setLongestFrame(double seconds) { longestFrame_ = seconds; }
    // Draws one frame in `frames` (1 by default: every frame that changed); tests that step through
    // thousands of frames nobody looks at draw fewer. saveFrameAsPng and captureFrame always draw.
    void setDrawEvery(int frames) { drawEvery_ = frames > 1 ? frames : 1; }
    // One frame with the given step (the fixed step by default), drawn when a window exists.
    void stepFrame();
    void stepFrame(double dt);
    void stepFrames(int count);
    [[nodiscard]] std::uint64_t getFrameCount() const { return frames_; }
    [[nodiscard]] double getTotalTime() const { return totalTime_; }
    // Draws the current state (even when unchanged) and saves it; false with a log line on failure.
    bool saveFrameAsPng(const std::string& path);
    // Draws the current state and reads it back; empty without a window.
    [[nodiscard]] FrameImage captureFrame();
    // Whether the last frame was drawn or skipped because nothing had changed.
    [[nodiscard]] bool lastFrameDrawn() const { return lastFrameDrawn_; }
    void setClearColor(Color4B color) { clearColor_ = color; }

    // --- input ----------------------------------------------------------------------------------
    void handleEvent(const SDL_Event& event);
    void pollEvents();
    void dispatchTouchBegan(Vec2 designPoint, int touchId = 0);
    void dispatchTouchMoved(Vec2 designPoint, int touchId = 0);
    void dispatchTouchEnded(Vec2 designPoint, int touchId = 0);
    void dispatchKeyReleased(KeyCode key, KeyModifiers modifiers = {});
    void dispatchKeyPressed(KeyCode key, KeyModifiers modifiers = {});
    // Scrolls the scroll view under the point (design units); dy > 0 shows what lies below.
    void dispatchScroll(Vec2 designPoint, float dy);
    // The modifiers held with the key being dispatched.
    [[nodiscard]] KeyModifiers keyModifiers() const { return modifiers_; }
    // Heard before the scene's handlers for every key pressed (fullscreen, quit); true keeps the key
    // from the scene.
    std::function<bool(KeyCode, KeyModifiers)> onShortcut;

    [[nodiscard]] KeyboardNavigator& getKeyboardNavigator() { return keyboard_; }
    [[nodiscard]] Scheduler& getScheduler() { return scheduler_; }
    [[nodiscard]] ActionManager& getActionManager() { return actionManager_; }
    [[nodiscard]] EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // Used by transitions when their fade is over.
    void finishTransition(Scene* transition, Scene* incoming);

  private:
    // Tells the labels and the picture cache how many window pixels a design unit covers now.
    void applyPixelScale();
    Director() = default;
    ~Director();
    void applyPendingScene();
    void drawFrame();
    void destroyWindow();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    KeyboardNavigator keyboard_{*this};

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool sdlVideoStarted_ = false;

    Size designSize_{1280, 800};
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    bool pendingFromTransition_ = false;

    double interval_ = 1.0 / 60.0;
    double fixedStep_ = 1.0 / 60.0;
    double timeScale_ = 1.0;
    double longestFrame_ = 0.1;
    int drawEvery_ = 1;
    bool animating_ = true;
    bool quit_ = false;
    bool mouseDown_ = false;
    KeyModifiers modifiers_;
    WindowGeometry windowed_;  // the last size and place outside fullscreen
    std::string letterboxPicture_;
    void drawLetterbox();
    void drawFocusRing();
    void rememberWindowedGeometry();
    std::uint64_t frames_ = 0;
    double totalTime_ = 0;
    std::uint64_t drawnRevision_ = 0;
    bool forceDraw_ = true;
    bool lastFrameDrawn_ = false;
    Color4B clearColor_{0, 0, 0, 255};

    struct FrameHook {
        FrameHookId id;
        std::function<void()> hook;
    };
    std::vector<FrameHook> frameHooks_;
    FrameHookId nextHookId_ = 1;
};

}  // namespace engine
