/*
 * Builds and clears away the engine around each test: SetUp chooses headless drivers, points file
 * lookup at a temporary folder, opens the window, fixes the frame time and starts an empty scene;
 * TearDown shuts the director down and empties the autorelease pool. The folder is shared by the
 * whole process, and writePicture fills it with PNGs that tests then load by name.
 */
#include "engine_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/file_utils.h"

namespace engine::test {

const std::filesystem::path& resourceFolder() {
    // Created once per process; the process id in the name keeps test programs running at the same
    // time apart.
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("trix_engine_tests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string writePicture(const std::string& name, int width, int height, Color4B color) {
    const auto path = resourceFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    IMG_SavePNG(surface.get(), path.c_str());
    return name;
}

void EngineTest::SetUp() {
    // No display and no sound card in CI: draw offscreen, play into SDL's dummy device (unless the
    // environment already chose drivers).
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    FileUtils::setSearchPaths({resourceFolder().string()});
    Director& d = Director::instance();
    ASSERT_TRUE(d.createWindow(WindowOptions{.offscreen = true})) << "needs SDL_VIDEODRIVER=offscreen";
    d.setFixedTimeStep(1.0 / 60.0);
    freshScene();
}

Scene* EngineTest::freshScene() {
    Director& d = Director::instance();
    scene_ = Scene::create();
    if (d.getRunningScene()) {
        d.replaceScene(scene_);
        // A step of 0 seconds applies the pending replacement without moving time on.
        d.stepFrame(0);
    } else {
        d.runWithScene(scene_);
    }
    return scene_;
}

void EngineTest::TearDown() {
    Director::instance().shutdown();
    AutoreleasePool::drain();
}

}  // namespace engine::test
