/*
 * Checks that the window's size, place and fullscreen state go into UserDefault and come back as
 * the options for the next window. The tests save() values, reload the store as a new launch
 * would, and restore() over a set of defaults. One test lets a whole GameApp run to its end to
 * show that quitting saves the window, and the last one covers the application's keyboard
 * shortcuts.
 */
#include "shell/window_settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/user_default.h"
#include "shell/game_app.h"
#include "shell_test_support.h"

namespace shell_test {
namespace {

using engine::UserDefault;

class WindowSettingsTest : public ShellTest {};

TEST_F(WindowSettingsTest, NothingStoredKeepsTheDefaults) {
    const engine::WindowOptions options = WindowSettings::restore({.width = 1280, .height = 800});
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 800);
    // The place stays unset rather than becoming 0, which would be a real position on the screen.
    EXPECT_FALSE(options.x.has_value());
    EXPECT_FALSE(options.y.has_value());
    EXPECT_FALSE(options.fullscreen);
}

TEST_F(WindowSettingsTest, SizePlaceAndFullscreenSurviveARestart) {
    WindowSettings::save({.x = 40, .y = 60, .width = 1000, .height = 700, .fullscreen = true});
    UserDefault::reload();  // what the next launch reads
    const engine::WindowOptions options = WindowSettings::restore({.width = 1280, .height = 800});
    EXPECT_EQ(options.width, 1000);
    EXPECT_EQ(options.height, 700);
    EXPECT_EQ(options.x, 40);
    EXPECT_EQ(options.y, 60);
    EXPECT_TRUE(options.fullscreen);
}

// Each side is raised on its own limit: 200 becomes 640 and 120 becomes 400.
TEST_F(WindowSettingsTest, AStoredSizeBelowTheSmallestIsRaisedToIt) {
    WindowSettings::save({.x = 0, .y = 0, .width = 200, .height = 120, .fullscreen = false});
    UserDefault::reload();
    const engine::WindowOptions options =
        WindowSettings::restore({.width = 1280, .height = 800, .minWidth = 640, .minHeight = 400});
    EXPECT_EQ(options.width, 640);
    EXPECT_EQ(options.height, 400);
}

// The app remembers the window it had when the loop ended, and opens the next one so.
TEST_F(WindowSettingsTest, TheAppRemembersItsWindowAtQuit) {
    // The app starts up on the same director that the fixture uses, so the fixture's run is shut
    // down first.
    director().shutdown();
    {
        GameApp app(WindowSettings::restore({.width = 320, .height = 200, .offscreen = true}));
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        SDL_SetWindowSize(director().getSdlWindow(), 800, 500);
        // The resize event is handed over directly, because no loop is running at this point to
        // fetch it from SDL.
        SDL_Event resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        director().handleEvent(resized);
        // end() comes before mainLoop(), so the loop finishes at once instead of blocking the
        // test.
        director().end();
        director().mainLoop();  // ends at once, remembering the window
    }
    UserDefault::reload();
    const engine::WindowOptions next =
        WindowSettings::restore({.width = 320, .height = 200, .offscreen = true});
    EXPECT_EQ(next.width, 800);
    EXPECT_EQ(next.height, 500);
    EXPECT_FALSE(next.fullscreen);
}

TEST_F(WindowSettingsTest, SharedShortcutsTakeTheirKeysAndLeaveTheRest) {
    EXPECT_FALSE(GameApp::handleShortcut(engine::KeyCode::Enter, {}));
    EXPECT_FALSE(GameApp::handleShortcut(engine::KeyCode::Q, {}));
    EXPECT_FALSE(GameApp::handleShortcut(engine::KeyCode::Back, {}));
    // Checked before Ctrl+Q, to show that the plain keys did not start the ending.
    EXPECT_FALSE(director().isEnding());
    EXPECT_TRUE(GameApp::handleShortcut(engine::KeyCode::Q, {.ctrl = true}));
    EXPECT_TRUE(director().isEnding());
}

}  // namespace
}  // namespace shell_test
