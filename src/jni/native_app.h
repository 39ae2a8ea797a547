#pragma once
// The app's lifecycle as the phone's Java side drives it through libtrix: start the app on a
// surface of a given size, run a frame each time the display asks for one, pass touches and the back
// key on, pause and resume, stop. Each call is one step of GameApp or of the director; the exported
// Java_velmora_AppActivity_native... functions are adapters over these.
//
//   NativeApp::start(1280, 800, false);   // Activity.onCreate, once the surface exists
//   NativeApp::stepFrame(1.0f / 60);      // every frame of the display
//   NativeApp::touch(NativeApp::kTouchDown, x, y);

class NativeApp {
  public:
    NativeApp() = delete;

    static constexpr int kTouchDown = 0;
    static constexpr int kTouchMove = 1;
    static constexpr int kTouchUp = 2;

    // Opens a surface of width x height pixels (offscreen: hidden and drawn in software) and runs the
    // app's launch steps. False, with a log line, when the app runs already, for a size below 1 x 1,
    // or when no surface can be opened.
    static bool start(int width, int height, bool offscreen);
    [[nodiscard]] static bool isRunning();
    // One frame of the given seconds (timers, actions, drawing); nothing before start, and a
    // negative or not finite length is logged and ignored.
    static void stepFrame(float seconds);
    // A finger at (x, y) in the surface's pixels, origin at the top left; an unknown action is logged
    // and ignored.
    static void touch(int action, float x, float y);
    static void backKey();
    // The app leaves the screen (the frame loop stops, sound pauses) and comes back.
    static void pause();
    static void resume();
    // Ends the running scene, closes the surface and forgets the app; nothing before start.
    static void stop();
};
