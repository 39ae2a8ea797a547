/*
 * Turns SDL events and clock time into frames of one running scene. mainLoop reads events and
 * passes the elapsed time to stepFrame; tests call stepFrame directly and skip the clock. Scene
 * changes wait in pending_ until the next frame starts, so a scene is not replaced in the middle
 * of its own timers or actions. Drawing is skipped while the node tree's draw revision is
 * unchanged, so code here that alters the picture without touching a node sets forceDraw_. Mouse
 * positions pass from window units to pixels to design units before they are dispatched.
 */
#include "engine/gfx/director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/base/log.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/label.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/texture_cache.h"
#include "engine/gfx/transition_scene.h"
#include "engine/platform/http_client.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/sound.h"

namespace engine {
namespace {
// Folds several SDL keys into one KeyCode: Escape, Backspace and the system's back key all give
// Back, and the keypad's 1 to 5 equal the top row's. A key not listed gives None, which the key
// dispatch methods drop.
KeyCode keyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_RETURN:
            return KeyCode::Enter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_1:
        case SDLK_KP_1:
            return KeyCode::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return KeyCode::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return KeyCode::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return KeyCode::Digit4;
        case SDLK_5:
        case SDLK_KP_5:
            return KeyCode::Digit5;
        case SDLK_h:
            return KeyCode::H;
        case SDLK_n:
            return KeyCode::N;
        case SDLK_q:
            return KeyCode::Q;
        case SDLK_z:
            return KeyCode::Z;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        default:
            return KeyCode::None;
    }
}

// The KMOD masks cover the left and the right key, so either one counts. The values are
// positional: control, shift, alt.
KeyModifiers modifiersFromSdl(Uint16 mod) {
    return {(mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0};
}

// Lines of the mouse wheel to design units.
constexpr float kWheelStep = 60.0f;
}  // namespace

Director& Director::instance() {
    // The caches are made first so that they are destroyed after the director, whose shutdown at
    // exit still empties them.
    static const bool cachesFirst = [] {
        (void)TextureCache::instance();
        (void)SpriteFrameCache::instance();
        (void)FontCache::instance();
        return true;
    }();
    (void)cachesFirst;
    static Director director;
    return director;
}

Director::~Director() {
    shutdown();
}

// With a window already open this changes nothing and returns true, so new options need a shutdown
// first. After a failure window_ is null again and the call can be repeated.
bool Director::createWindow(const WindowOptions& requested) {
    if (window_) return true;
    WindowOptions options = requested;
    // Without a display there is no GPU to gain from: the software renderer draws the same pictures
    // with a fraction of the memory of a software GL stack.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "offscreen") options.offscreen = true;
    if (options.offscreen) {
        // Pure software drawing: no GL context behind the window surface (which also keeps the GL
        // drivers, and what they leak, out of the tests), and no screensaver bus.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ENGINE_LOG_ERROR("Director: cannot start video: %s", SDL_GetError());
            return false;
        }
        // Set only when video was started here, so that shutdown does not stop a video subsystem
        // that other code had started.
        sdlVideoStarted_ = true;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    // A window on a desktop is never smaller than the smallest size; an offscreen one (tests, image
    // output) takes the size it is given.
    const bool limited = options.resizable && !options.offscreen;
    // With the default minimum a resizable window asked for at 500 wide opens at 640. Otherwise
    // the lower bound is 1, which keeps zero or negative sizes from SDL.
    const int width = std::max(options.width, limited ? options.minWidth : 1);
    const int height = std::max(options.height, limited ? options.minHeight : 1);
    window_ = SDL_CreateWindow(options.title.c_str(), options.x.value_or(SDL_WINDOWPOS_CENTERED),
                               options.y.value_or(SDL_WINDOWPOS_CENTERED), width, height, flags);
    if (!window_) {
        ENGINE_LOG_ERROR("Director: cannot open a window: %s", SDL_GetError());
        return false;
    }
    if (limited) SDL_SetWindowMinimumSize(window_, options.minWidth, options.minHeight);
    // Taken before any switch to fullscreen, so there is a windowed size and place to report even
    // if the player never leaves fullscreen.
    rememberWindowedGeometry();
    // renderer_ is still null here, so setFullscreen leaves the pixel scale alone; applyPixelScale
    // below sets it once the renderer exists.
    if (options.fullscreen) setFullscreen(true);
    const Uint32 rendererFlags = options.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    // A machine without a usable GPU driver still gets a picture through the software renderer.
    if (!sdlRenderer_ && !options.offscreen)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        ENGINE_LOG_ERROR("Director: cannot create a renderer: %s", SDL_GetError());
        // The window goes again, because a later createWindow would take a non-null window_ for
        // success.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, designSize_);
    applyPixelScale();
    forceDraw_ = true;
    return true;
}

void Director::destroyWindow() {
    // Textures go before the renderer that owns them.
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    // The wrapper draws through sdlRenderer_, so it goes first, then the SDL renderer, then the
    // window that renderer was made for.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    sdlRenderer_ = nullptr;
    window_ = nullptr;
}

// Takes things down from the users to what they use: scenes, then pooled objects, actions, timers
// and listeners, and last the window with its textures. It runs a second time when the destructor
// follows mainLoop, so each step has to cope with having nothing left to do.
void Director::shutdown() {
    // A scene still waiting has not been entered by the director, so it is released without
    // onExit.
    pending_.reset();
    if (running_) {
        RefPtr<Scene> old = std::move(running_);
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    AutoreleasePool::drain();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    eventDispatcher_.removeAllListeners();
    keyboard_.reset();
    frameHooks_.clear();
    // The callbacks may have captured objects that end with the game, so they are dropped while
    // the rest is still being taken down.
    onShortcut = nullptr;
    onWillQuit = nullptr;
    letterboxPicture_.clear();
    destroyWindow();
    FontCache::instance().clear();
    if (sdlVideoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdlVideoStarted_ = false;
    }
    // The loop state returns to its starting values, so a new createWindow and mainLoop can
    // follow; a quit_ left true would end that loop at once.
    quit_ = false;
    animating_ = true;
    frames_ = 0;
    totalTime_ = 0;
}

// Rejects an empty or negative size and keeps the old one, since the design area is scaled to fit
// the window. The Renderer is built with the design size, so it is made anew around the same SDL
// renderer.
void Director::setDesignResolution(Size size) {
    if (size.width <= 0 || size.height <= 0) {
        ENGINE_LOG_ERROR("Director: design size %.0f x %.0f ignored", size.width, size.height);
        return;
    }
    designSize_ = size;
    if (sdlRenderer_) {
        renderer_ = std::make_unique<Renderer>(sdlRenderer_, designSize_);
        applyPixelScale();
    }
    forceDraw_ = true;
}

// Without a renderer the design size stands in, as if one design unit were one pixel.
Size Director::getWindowSizeInPixels() const {
    if (!sdlRenderer_) return designSize_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Works out the fit anew from the current output size on each call, so it also follows a resize
// that no event has reported yet.
Vec2 Director::windowToDesign(Vec2 pixel) const {
    const Size window = getWindowSizeInPixels();
    if (window.width <= 0 || window.height <= 0) return pixel;
    return Viewport::fit(designSize_, static_cast<int>(window.width), static_cast<int>(window.height))
        .pixelToDesign(pixel);
}

Vec2 Director::windowPointToPixel(Vec2 point) const {
    if (!window_) return point;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Size pixels = getWindowSizeInPixels();
    if (w <= 0 || h <= 0) return point;
    // On a high-DPI screen with a window 1280 units wide and 2560 pixels wide, x = 100 becomes 100
    // * 2560 / 1280 = 200.
    return {point.x * pixels.width / static_cast<float>(w), point.y * pixels.height / static_cast<float>(h)};
}

// An empty name takes the picture away and leaves the clear colour around the design area.
void Director::setLetterboxPicture(const std::string& name) {
    letterboxPicture_ = name;
    forceDraw_ = true;
}

// Needs a renderer_, so callers check for it or have just made it. It has to follow each change of
// the output size or the design size, or text and pictures keep the old scale.
void Director::applyPixelScale() {
    // Text and pictures both follow the window's real pixels, so neither is blown up.
    Label::setPixelScale(renderer_->scale());
    TextureCache::instance().setWindowPixelScale(renderer_->scale());
}

void Director::drawLetterbox() {
    if (letterboxPicture_.empty() || !renderer_) return;
    const Viewport& view = renderer_->viewport();
    if (view.offsetX < 0.5f && view.offsetY < 0.5f) return;  // the design area fills the window
    Texture* texture = TextureCache::instance().addImage(letterboxPicture_);
    if (!texture) return;
    // Scaled to cover the whole window, centred; its middle lies under the design area anyway.
    const float ow = static_cast<float>(renderer_->outputWidth());
    const float oh = static_cast<float>(renderer_->outputHeight());
    const float tw = static_cast<float>(texture->pixelsWide());
    const float th = static_cast<float>(texture->pixelsHigh());
    if (tw <= 0 || th <= 0) return;
    // The larger ratio covers both directions. A 1280 x 800 picture in a 1600 x 800 window gives
    // max(1.25, 1) = 1.25, so it is drawn 1600 x 1000 from y = -100, and 100 pixels are cut off at
    // the top and at the bottom.
    const float cover = std::max(ow / tw, oh / th);
    const SDL_FRect dst{(ow - tw * cover) / 2, (oh - th * cover) / 2, tw * cover, th * cover};
    // SDL keeps tint and alpha on the texture itself, and this one comes from a shared cache, so
    // both are reset before the copy.
    SDL_SetTextureColorMod(texture->sdlTexture(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture->sdlTexture(), 255);
    SDL_RenderCopyF(sdlRenderer_, texture->sdlTexture(), nullptr, &dst);
}

// Drawn after the scene in design coordinates, so it lies on top of the nodes. Without a ring from
// the navigator nothing is drawn.
void Director::drawFocusRing() {
    const std::optional<Rect> ring = keyboard_.ring();
    if (!ring || !renderer_) return;
    // A dark edge outside a gold one, so the ring shows on felt, cream cards and white panels.
    const AffineTransform world = AffineTransform::identity();
    // Draws four bars just inside the ring's rectangle grown by outset on each side; the bars
    // overlap in the corners.
    const auto frame = [&](float outset, float width, Color4B colour) {
        const Rect r(ring->minX() - outset, ring->minY() - outset, ring->size.width + 2 * outset,
                     ring->size.height + 2 * outset);
        renderer_->fillRect(world, Rect(r.minX(), r.minY(), r.size.width, width), colour);
        renderer_->fillRect(world, Rect(r.minX(), r.maxY() - width, r.size.width, width), colour);
        renderer_->fillRect(world, Rect(r.minX(), r.minY(), width, r.size.height), colour);
        renderer_->fillRect(world, Rect(r.maxX() - width, r.minY(), width, r.size.height), colour);
    };
    // The dark frame covers the distance from 7 to 4 units outside the ring and the gold one from
    // 4 to 0, so they meet without a gap.
    frame(7, 3, Color4B(20, 24, 40, 230));
    frame(4, 4, Color4B(255, 196, 40, 255));
}

// Does nothing without a window or when the window is already in the wanted state. On failure
// SDL's mode stays as it was, and so does the renderer's size.
void Director::setFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == isFullscreen()) return;
    // This must come before the switch, because rememberWindowedGeometry ignores a fullscreen
    // window.
    if (fullscreen) rememberWindowedGeometry();
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        ENGINE_LOG_WARN("Director: cannot %s fullscreen: %s", fullscreen ? "enter" : "leave", SDL_GetError());
        return;
    }
    if (renderer_) {
        const Size size = getWindowSizeInPixels();
        renderer_->setOutputSize(static_cast<int>(size.width), static_cast<int>(size.height));
        applyPixelScale();
    }
    forceDraw_ = true;
}

bool Director::isFullscreen() const {
    // The desktop flag is made of more than one bit and shares one with plain fullscreen, so the
    // whole mask is compared instead of testing for non-zero.
    return window_ &&
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Joins the remembered windowed size and place with the live fullscreen state, so a window closed
// in fullscreen still reports where to go back to.
WindowGeometry Director::getWindowGeometry() const {
    WindowGeometry geometry = windowed_;
    geometry.fullscreen = isFullscreen();
    return geometry;
}

// Called on moves and resizes as well as before fullscreen. Minimised, maximised and fullscreen
// sizes are skipped, so windowed_ keeps the last ordinary one.
void Director::rememberWindowedGeometry() {
    if (!window_ || isFullscreen()) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

// Enters the first scene at once instead of between frames. With a scene already running it
// becomes a replaceScene, which waits for the next frame.
void Director::runWithScene(Scene* scene) {
    if (running_) {
        ENGINE_LOG_WARN("Director: runWithScene with a scene already running; replacing it");
        replaceScene(scene);
        return;
    }
    if (!scene) {
        ENGINE_LOG_ERROR("Director: runWithScene without a scene");
        return;
    }
    // Set before onEnter, so code run by the entering scene already finds it through
    // getRunningScene.
    running_.reset(scene);
    scene->onEnter();
    forceDraw_ = true;
}

// The last request before the next frame wins; an earlier one still waiting is released without
// being entered.
void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_LOG_ERROR("Director: replaceScene without a scene; the running scene stays");
        return;
    }
    pending_.reset(scene);
    // Clears a mark left by finishTransition, so this scene is entered in the ordinary way.
    pendingFromTransition_ = false;
}

// Ignored when the transition is no longer the running scene or when another change is waiting, so
// a replaceScene made during the fade wins over the fade's own end.
void Director::finishTransition(Scene* transition, Scene* incoming) {
    if (running_.get() != transition || pending_) return;
    pending_.reset(incoming);
    pendingFromTransition_ = true;
}

// Handles three cases: a transition that ends and hands over its incoming scene, a transition that
// starts and takes in the old scene, and a plain change in which the old scene leaves before the
// new one enters.
void Director::applyPendingScene() {
    if (!pending_) return;
    // Both scenes move into locals, so pending_ is free again: a replaceScene called from an
    // onEnter below waits for the next frame. The local also keeps the old scene alive through its
    // exit.
    RefPtr<Scene> next = std::move(pending_);
    RefPtr<Scene> old = std::move(running_);
    const bool fromTransition = pendingFromTransition_;
    pendingFromTransition_ = false;
    // A press begun in the old scene must not end in the new one. Touch 0 is the mouse, and with
    // mouseDown_ cleared the later button release is ignored.
    eventDispatcher_.dispatchTouchCancelled(0);
    mouseDown_ = false;

    // The cast in this branch relies on finishTransition being called by a TransitionScene, since
    // that call checks only that the caller is the running scene. No onEnter follows here; a
    // second one would start the incoming scene twice.
    if (fromTransition) {
        // The incoming scene has been running since the fade began; only the transition leaves.
        static_cast<TransitionScene*>(old.get())->handOverIncoming();
        running_ = next;
        old->onExit();
        old->cleanup();
    } else if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        transition->setOutgoingScene(old.get());  // stays on screen, and running, during the fade
        running_ = next;
        next->onEnter();
    } else {
        if (old) {
            if (old->isRunning()) old->onExit();
            old->cleanup();
        }
        running_ = next;
        next->onEnter();
    }
    forceDraw_ = true;
    // old is released here: the previous scene and all in it go unless something else holds them.
}

// Forces a draw as well, as the window may have lost its contents while frames were stopped.
void Director::startAnimation() {
    animating_ = true;
    forceDraw_ = true;
}

// Ids count up from 1 and are not reused, so an old id cannot remove a newer hook.
Director::FrameHookId Director::addFrameHook(std::function<void()> hook) {
    frameHooks_.push_back(FrameHook{nextHookId_, std::move(hook)});
    return nextHookId_++;
}

// An id that is not in the list is ignored.
void Director::removeFrameHook(FrameHookId id) {
    std::erase_if(frameHooks_, [id](const FrameHook& h) { return h.id == id; });
}

void Director::stepFrame() {
    stepFrame(fixedStep_);
}

// Runs one whole frame in a fixed order, with drawing after the timers and actions so that it
// shows what they changed. A negative dt becomes 0.
void Director::stepFrame(double dt) {
    // A stalled frame (a debugger, a slow disk) must not make every timer fire a burst of calls.
    dt = std::clamp(dt, 0.0, longestFrame_);
    applyPendingScene();
    HttpClient::poll();
    Images::poll();
    // Working on the copy also means that a hook removed by an earlier one still runs in this
    // frame, and that a hook added now first runs in the next.
    const auto hooks = frameHooks_;  // a hook may remove itself
    for (const auto& hook : hooks) {
        if (hook.hook) hook.hook();
    }
    scheduler_.update(static_cast<float>(dt));
    actionManager_.update(static_cast<float>(dt));
    keyboard_.update();
    drawFrame();
    // Counted after drawing, so the first frame has number 0. The total adds the clamped steps:
    // with the default limit a stall of 2 s adds 0.1 s.
    ++frames_;
    totalTime_ += dt;
    // Drained last, so an autoreleased object made during the frame lives to its end unless
    // something retains it.
    AutoreleasePool::drain();
}

void Director::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

void Director::drawFrame() {
    lastFrameDrawn_ = false;
    // With drawEvery_ at 10, frames 0, 10, 20 and so on may draw. forceDraw_ and drawnRevision_
    // are left alone on the others, so a change made between them shows at the next drawing frame.
    if (!renderer_ || !running_ || frames_ % static_cast<std::uint64_t>(drawEvery_) != 0) return;
    if (!forceDraw_ && Node::drawRevision() == drawnRevision_) {
        return;  // the previous frame is still on screen
    }
    renderer_->beginFrame(clearColor_);
    drawLetterbox();
    running_->visit(*renderer_, AffineTransform::identity());
    drawFocusRing();
    renderer_->endFrame();
    SDL_RenderPresent(sdlRenderer_);
    // Read after the visit, so changes that nodes mark while being drawn do not cause another
    // draw.
    drawnRevision_ = Node::drawRevision();
    forceDraw_ = false;
    lastFrameDrawn_ = true;
}

// Draws without asking whether anything changed, and without a running scene gives just the
// background. The image gets its width and height only after the pixels have been read.
FrameImage Director::captureFrame() {
    FrameImage frame;
    if (!renderer_) return frame;
    renderer_->beginFrame(clearColor_);
    drawLetterbox();
    if (running_) running_->visit(*renderer_, AffineTransform::identity());
    drawFocusRing();
    renderer_->endFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    // Three bytes a pixel with no padding between rows, matching the pitch of w * 3 below: 1280 x
    // 800 takes 3,072,000 bytes.
    frame.rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    // Read before the present, since SDL does not promise the back buffer's contents after it.
    if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB24, frame.rgb.data(), w * 3) != 0) {
        ENGINE_LOG_ERROR("Director: cannot read the frame back: %s", SDL_GetError());
        return {};
    }
    frame.width = w;
    frame.height = h;
    SDL_RenderPresent(sdlRenderer_);
    // The captured picture is now on screen too, so the next drawFrame can skip an unchanged tree.
    drawnRevision_ = Node::drawRevision();
    forceDraw_ = false;
    return frame;
}

bool Director::saveFrameAsPng(const std::string& path) {
    if (!renderer_) {
        ENGINE_LOG_ERROR("Director: no window, cannot save a frame to %s", path.c_str());
        return false;
    }
    FrameImage frame = captureFrame();
    if (frame.empty()) return false;
    // The surface borrows the pixels of frame.rgb instead of copying them. frame is declared first
    // and so outlives it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(frame.rgb.data(), frame.width, frame.height, 24, frame.width * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        ENGINE_LOG_ERROR("Director: cannot save the frame to %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

void Director::mainLoop() {
    if (!window_) {
        ENGINE_LOG_ERROR("Director: mainLoop without a window");
        return;
    }
    // last is the clock at the start of the latest frame. It stays put while the loop sleeps, so
    // dt grows until the interval is reached.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_) {
        pollEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / frequency;
        if (!animating_) {
            // Moving last along while stopped keeps the pause out of the first step after it. The
            // short sleep keeps events flowing, so the restore event can start the frames again.
            last = now;
            SDL_Delay(50);
            continue;
        }
        if (dt < interval_) {
            // Sleep to the next frame, never spin: a frame up to a millisecond late is not seen, a
            // core kept busy polling is (an idle screen cost several percent of a core).
            const double waitMs = (interval_ - dt) * 1000.0;
            // With an interval of 16.67 ms and 10 ms gone it sleeps 6 ms and reads events again;
            // with less than 1 ms then left, the frame runs at once.
            if (waitMs >= 1.0) {
                SDL_Delay(static_cast<Uint32>(waitMs));
                continue;
            }
        }
        last = now;
        // The time scale applies before stepFrame clamps: at scale 10 a frame of 16.67 ms asks for
        // 0.167 s and gets 0.1 s by default.
        stepFrame(dt * timeScale_);
    }
    // Must come before shutdown, which clears this callback and closes the window.
    if (onWillQuit) onWillQuit();
    shutdown();
}

void Director::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

// Only the left button acts as a touch, always with the default id 0. mouseDown_ pairs press and
// release, so movement without a press is not sent on.
void Director::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            end();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                // A mouse press puts the keyboard's focus ring away before the touch is
                // dispatched.
                keyboard_.hide();
                dispatchTouchBegan(windowToDesign(windowPointToPixel(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                dispatchTouchMoved(windowToDesign(windowPointToPixel(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                dispatchTouchEnded(windowToDesign(windowPointToPixel(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})));
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // The precise value carries fractions of a line from trackpads; where it is 0 the
            // whole-line count is used. One line away from the player gives dy = -60, a quarter
            // line -15. A flipped wheel reports the opposite sign, so it is turned back.
            const float lines =
                event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The wheel turned away from the player shows what lies above.
            dispatchScroll(windowToDesign(windowPointToPixel({static_cast<float>(x), static_cast<float>(y)})),
                           -lines * direction * kWheelStep);
            break;
        }
        case SDL_KEYDOWN:
            // A held key counts as one press; the system's repeats are dropped.
            if (!event.key.repeat) {
                dispatchKeyPressed(keyFromSdl(event.key.keysym.sym), modifiersFromSdl(event.key.keysym.mod));
            }
            break;
        case SDL_KEYUP:
            dispatchKeyReleased(keyFromSdl(event.key.keysym.sym), modifiersFromSdl(event.key.keysym.mod));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // A callback set here replaces the default entirely, so it has to stop the
                    // frames and the sound itself if that is wanted.
                    if (onEnterBackground) {
                        onEnterBackground();
                    } else {
                        stopAnimation();
                        Sound::pauseAllEffects();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (onEnterForeground) {
                        onEnterForeground();
                    } else {
                        startAnimation();
                        Sound::resumeAllEffects();
                    }
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    rememberWindowedGeometry();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // SDL can send both events for one resize; doing this twice gives the same
                    // result.
                    rememberWindowedGeometry();
                    if (renderer_) {
                        const Size size = getWindowSizeInPixels();
                        renderer_->setOutputSize(static_cast<int>(size.width), static_cast<int>(size.height));
                        applyPixelScale();
                    }
                    forceDraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The system may have lost the window's contents, so the picture is presented
                    // again though no node changed.
                    forceDraw_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// While a transition runs, new touches, keys and scrolling do not reach a scene, so a button on
// the fading scene cannot be pressed again.
static bool transitionBlocksInput(Scene* scene) {
    return dynamic_cast<TransitionScene*>(scene) != nullptr;
}

void Director::dispatchTouchBegan(Vec2 designPoint, int touchId) {
    if (!running_ || transitionBlocksInput(running_.get())) return;
    eventDispatcher_.dispatchTouchBegan(running_.get(), touchId, designPoint);
}

// Moves and ends pass even during a transition, so a touch that had already begun can still be
// finished.
void Director::dispatchTouchMoved(Vec2 designPoint, int touchId) {
    eventDispatcher_.dispatchTouchMoved(touchId, designPoint);
}

void Director::dispatchTouchEnded(Vec2 designPoint, int touchId) {
    eventDispatcher_.dispatchTouchEnded(touchId, designPoint);
}

// Skips onShortcut and the navigator, so a scene can hear a release whose press one of them took.
void Director::dispatchKeyReleased(KeyCode key, KeyModifiers modifiers) {
    if (key == KeyCode::None || !running_ || transitionBlocksInput(running_.get())) return;
    // The modifiers are kept just for the length of the dispatch, where handlers read them through
    // keyModifiers(); outside it they are empty.
    modifiers_ = modifiers;
    eventDispatcher_.dispatchKeyReleased(running_.get(), key);
    modifiers_ = {};
}

// Offers the key to onShortcut, then to the keyboard navigator, then to the scene's handlers, and
// stops at the first that takes it. The shortcut comes before the scene checks, so it also works
// during a transition or without a scene.
void Director::dispatchKeyPressed(KeyCode key, KeyModifiers modifiers) {
    if (key == KeyCode::None) return;
    if (onShortcut && onShortcut(key, modifiers)) return;
    if (!running_ || transitionBlocksInput(running_.get())) return;
    if (keyboard_.handleKey(key, modifiers)) return;
    modifiers_ = modifiers;
    eventDispatcher_.dispatchKeyPressed(running_.get(), key);
    modifiers_ = {};
}

void Director::dispatchScroll(Vec2 designPoint, float dy) {
    if (!running_ || transitionBlocksInput(running_.get())) return;
    eventDispatcher_.dispatchScroll(running_.get(), designPoint, dy);
}

}  // namespace engine
