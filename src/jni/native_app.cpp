/*
 * Keeps the single running GameApp and passes the phone's events on to it. Starting fills the
 * holder, stopping empties it, and in between frames, touches and the back key go to the director
 * while pause and resume go to the app. While the holder is empty, the calls other than start and
 * isRunning do nothing, so events that come too early or too late are harmless.
 */
#include "jni/native_app.h"

#include <cmath>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/gfx/director.h"
#include "engine/gfx/key_code.h"
#include "shell/game_app.h"

namespace {

std::unique_ptr<GameApp>& runningApp() {
    static std::unique_ptr<GameApp> app;
    return app;
}

}  // namespace

bool NativeApp::start(int width, int height, bool offscreen) {
    if (runningApp()) {
        ENGINE_LOG_ERROR("NativeApp: the app runs already; a second start is ignored");
        return false;
    }
    if (width < 1 || height < 1) {
        ENGINE_LOG_ERROR("NativeApp: a surface of %d x %d cannot hold the app", width, height);
        return false;
    }
    auto app = std::make_unique<GameApp>(engine::WindowOptions{
        .title = "CardGame", .width = width, .height = height, .resizable = false, .offscreen = offscreen});
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        // The director is shut down while the app still exists; the local pointer destroys the app
        // on return.
        engine::Director::instance().shutdown();
        return false;
    }
    // The app is stored only after its launch succeeded. A failed start leaves the holder empty,
    // so start can be tried again.
    runningApp() = std::move(app);
    return true;
}

bool NativeApp::isRunning() {
    return runningApp() != nullptr;
}

void NativeApp::stepFrame(float seconds) {
    if (!runningApp()) return;
    // NaN compares false with everything, so the test for negative values alone would let it
    // through.
    if (!std::isfinite(seconds) || seconds < 0) {
        ENGINE_LOG_ERROR("NativeApp: a frame of %f seconds is ignored", static_cast<double>(seconds));
        return;
    }
    engine::Director::instance().stepFrame(seconds);
}

void NativeApp::touch(int action, float x, float y) {
    if (!runningApp()) return;
    auto& director = engine::Director::instance();
    // The director's touch handlers take design coordinates, so the surface's pixels are converted
    // first.
    const engine::Vec2 point = director.windowToDesign({x, y});
    switch (action) {
        case kTouchDown:
            director.dispatchTouchBegan(point);
            break;
        case kTouchMove:
            director.dispatchTouchMoved(point);
            break;
        case kTouchUp:
            director.dispatchTouchEnded(point);
            break;
        default:
            ENGINE_LOG_ERROR("NativeApp: touch action %d is none of down, move, up; ignored", action);
    }
}

void NativeApp::backKey() {
    if (!runningApp()) return;
    engine::Director::instance().dispatchKeyReleased(engine::KeyCode::Back);
}

void NativeApp::pause() {
    if (runningApp()) runningApp()->applicationDidEnterBackground();
}

void NativeApp::resume() {
    if (runningApp()) runningApp()->applicationWillEnterForeground();
}

void NativeApp::stop() {
    if (!runningApp()) return;
    // The order matters: the director ends the scene, the pool then drops the objects still
    // waiting for release, and the app goes last.
    engine::Director::instance().shutdown();
    engine::AutoreleasePool::drain();
    runningApp().reset();
}
