#pragma once
// The application object: what the app does when it has launched, when it goes to the background
// and when it comes back. Launch opens the window (unless one exists), fits the 1280 x 800 design
// area into it evenly scaled, remembers the window at quit, starts the online bridge, loads the language
// file, restores the signed-in user, registers the way back from the table to the main menu and shows the
// splash screen.
//
//   GameApp app({.title = "CardGame"});
//   app.initGLContextAttrs();
//   if (!app.applicationDidFinishLaunching()) return 1;
//   engine::Director::instance().mainLoop();

#include "engine/gfx/director.h"

class GameApp {
  public:
    // The Latin face that draws Latin names and numbers inside Arabic texts, whose faces have no
    // Latin letters.
    static constexpr const char* kLatinFallbackFont = "fonts/Vollkorn-SemiboldItalic.ttf";
    // What fills the window around the design area when their shapes differ: the table's felt.
    static constexpr const char* kLetterboxPicture = "game/bg.png";

    // What the app asks of the window's drawing surface.
    struct ContextAttributes {
        int redBits = 8;
        int greenBits = 8;
        int blueBits = 8;
        int alphaBits = 8;
        int depthBits = 24;
        int stencilBits = 8;
        int multisamplingCount = 0;
    };

    explicit GameApp(engine::WindowOptions window = {});
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Before the window exists: asks for the surface above.
    void initGLContextAttrs();
    [[nodiscard]] static ContextAttributes contextAttributes() { return {}; }

    // The launch steps; false, with a log line, when no window can be opened.
    bool applicationDidFinishLaunching();
    // Minimised: the frame loop stops, then sound pauses.
    void applicationDidEnterBackground();
    // Restored: the frame loop restarts, then sound resumes.
    void applicationWillEnterForeground();
    // The keys every screen shares: F11 and Alt+Enter fullscreen, Ctrl+Q quit. True when taken.
    static bool handleShortcut(engine::KeyCode key, engine::KeyModifiers modifiers);

  private:
    engine::WindowOptions window_;
};
