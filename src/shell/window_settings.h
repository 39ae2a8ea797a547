#pragma once
// The window as the player left it, kept in the settings store across launches: its size and place
// outside fullscreen, and whether it was fullscreen.
//
//   GameApp app(WindowSettings::restore({.title = "CardGame", .width = 1280, .height = 800}));
//   ... at quit: WindowSettings::save(director.getWindowGeometry());

#include "engine/gfx/director.h"

namespace WindowSettings {

// The options with the stored size, place and fullscreen state laid over them (a size never under
// the options' smallest size; the defaults where nothing was stored).
[[nodiscard]] engine::WindowOptions restore(engine::WindowOptions defaults);
void save(const engine::WindowGeometry& geometry);

}  // namespace WindowSettings
