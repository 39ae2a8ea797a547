#pragma once
// Shared set-up of the engine tests: an offscreen window of 1280 x 800 with the software renderer,
// resources in a temporary folder made of pictures drawn by the tests, a scene running under the
// director (log lines are caught with LogCapture, in tests/support).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/color.h"
#include "engine/gfx/director.h"
#include "engine/gfx/scene.h"

namespace engine::test {

inline const char* kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline const char* kArabicFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";

// Writes a solid-colour PNG of the given size into the resource folder; returns its name.
std::string writePicture(const std::string& name, int width, int height, Color4B color);
[[nodiscard]] const std::filesystem::path& resourceFolder();

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces the running scene at once by a fresh one and returns it.
    Scene* freshScene();
    Director& director() { return Director::instance(); }

    Scene* scene_ = nullptr;
};

}  // namespace engine::test
