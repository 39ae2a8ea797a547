/*
 * Lays the stored window size, place and fullscreen flag over the caller's defaults at launch, and
 * writes them back from the window's geometry. Both directions share the same five keys, so a key
 * renamed for one alone loses its stored value.
 */
#include "shell/window_settings.h"

#include <algorithm>

#include "engine/platform/user_default.h"

namespace {

constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kFullscreen = "windowFullscreen";
// No real window stands this far off the desktop: the mark of a place never stored.
constexpr int kUnset = -1000000;

}  // namespace

namespace WindowSettings {

engine::WindowOptions restore(engine::WindowOptions defaults) {
    using engine::UserDefault;
    const int width = UserDefault::getInt(kWidth, 0);
    const int height = UserDefault::getInt(kHeight, 0);
    // Size counts only as a pair: one missing half keeps both defaults. A stored width of 300
    // under a minWidth of 640 gives 640.
    if (width > 0 && height > 0) {
        defaults.width = std::max(width, defaults.minWidth);
        defaults.height = std::max(height, defaults.minHeight);
    }
    const int x = UserDefault::getInt(kX, kUnset);
    const int y = UserDefault::getInt(kY, kUnset);
    if (x != kUnset && y != kUnset) {
        defaults.x = x;
        defaults.y = y;
    }
    defaults.fullscreen = UserDefault::getBool(kFullscreen, defaults.fullscreen);
    return defaults;
}

void save(const engine::WindowGeometry& geometry) {
    using engine::UserDefault;
    // A geometry without a size keeps the earlier size and place; the fullscreen flag is still
    // written.
    if (geometry.width > 0 && geometry.height > 0) {
        UserDefault::setInt(kWidth, geometry.width);
        UserDefault::setInt(kHeight, geometry.height);
        UserDefault::setInt(kX, geometry.x);
        UserDefault::setInt(kY, geometry.y);
    }
    UserDefault::setBool(kFullscreen, geometry.fullscreen);
}

}  // namespace WindowSettings
