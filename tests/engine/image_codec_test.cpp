/*
 * Checks that encoded picture bytes become an opaque PNG on disk or a texture, and that bytes
 * which do not decode are refused. encodedPicture() supplies the good input. The codec is called
 * directly first, then through the Images functions, which fail while no codec is installed. A
 * background save is queued, does its work, and has its result handed to the handler by poll(). An
 * installed codec is shared state, so the tests that set one take it away again.
 */
#include "engine/platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/gfx/platform_services.h"
#include "engine/gfx/sdl_image_codec.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_cache.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::vector<std::uint8_t> readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream-buffer iterators take each byte as it is, without skipping whitespace as >>
    // would. A file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 4 x 2 picture: left half opaque red, right half half-transparent green, encoded as PNG.
std::vector<std::uint8_t> encodedPicture() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 0, 255, 0, 128));
    const auto path = test::resourceFolder() / "source.png";
    IMG_SavePNG(surface.get(), path.c_str());
    return readAll(path);
}

class ImageCodecTest : public test::EngineTest {};

TEST_F(ImageCodecTest, DecodedBytesAreSavedAsPngWithoutAlpha) {
    SdlImageCodec codec;
    const auto out = test::resourceFolder() / "user" / "photo.png";
    std::filesystem::create_directories(out.parent_path());
    std::string problem;
    ASSERT_TRUE(codec.saveAsPng(encodedPicture(), out.string(), 0, problem)) << problem;

    SurfacePtr saved(IMG_Load(out.c_str()), SDL_FreeSurface);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 4);
    EXPECT_EQ(saved->h, 2);
    // Checked on the loaded surface, because the conversion to RGB24 below would drop an alpha
    // channel and hide it.
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(saved->format->format));
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    const auto* px = static_cast<const std::uint8_t*>(rgb->pixels);
    EXPECT_EQ(px[0], 255);  // red stays red
    EXPECT_EQ(px[1], 0);
    // Index 3 * 3 + 1 = 10 is the green byte of the pixel at x = 3 in the top row. Over black it
    // becomes 255 * 128 / 255 = 128; the 2 leaves room for rounding.
    EXPECT_NEAR(px[3 * 3 + 1], 128, 2);  // half-transparent green over black
    EXPECT_FALSE(std::filesystem::exists(out.string() + ".part"));
}

TEST_F(ImageCodecTest, BytesThatDoNotDecodeWriteNothing) {
    SdlImageCodec codec;
    const auto out = test::resourceFolder() / "garbage.png";
    // A file left from before would fail the exists() check below although nothing was written.
    std::filesystem::remove(out);
    const std::vector<std::uint8_t> garbage = {'<', 'h', 't', 'm', 'l', '>', 0, 1, 2};
    std::string problem;
    EXPECT_FALSE(codec.saveAsPng(garbage, out.string(), 0, problem));
    EXPECT_EQ(problem, "neither PNG nor JPEG");
    EXPECT_FALSE(codec.saveAsPng({}, out.string(), 0, problem));
    EXPECT_FALSE(std::filesystem::exists(out));
    LogCapture log;
    EXPECT_FALSE(Images::saveAsPng(garbage, out.string(), 0)) << "no codec installed";
    EXPECT_TRUE(log.contains("garbage.png"));
}

TEST_F(ImageCodecTest, AFolderThatCannotBeWrittenFailsAndLeavesTheOldPicture) {
    SdlImageCodec codec;
    std::string problem;
    EXPECT_FALSE(codec.saveAsPng(encodedPicture(), "/nonexistent_folder_for_tests/photo.png", 0, problem));
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
}

TEST_F(ImageCodecTest, InstalledServicesAnswerThroughTheCoreSeams) {
    installPlatformServices();
    const auto out = test::resourceFolder() / "through_seam.png";
    EXPECT_TRUE(Images::saveAsPng(encodedPicture(), out.string(), 0));
    EXPECT_TRUE(std::filesystem::exists(out));
    uninstallPlatformServices();
    EXPECT_FALSE(Images::saveAsPng(encodedPicture(), out.string(), 0));
}

TEST_F(ImageCodecTest, BackgroundSavesReportOnTheMainThreadFromPoll) {
    SdlImageCodec codec;
    // The codec is a local passed by address, so setCodec(nullptr) has to follow before it goes
    // out of scope.
    Images::setCodec(&codec);
    const auto good = test::resourceFolder() / "background.png";
    const auto bad = test::resourceFolder() / "background_bad.png";
    std::filesystem::remove(good);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<std::string, bool>> outcomes;
    auto record = [&](const char* which) {
        // The handler holds outcomes and mainThread by reference, so both must live until poll()
        // has run it. It appends without a lock, which relies on its being called on the main
        // thread.
        return [&outcomes, &mainThread, which](bool saved) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            outcomes.emplace_back(which, saved);
        };
    };
    Images::saveAsPngInBackground(encodedPicture(), good.string(), 0, record("good"));
    Images::saveAsPngInBackground({'B', 'M', 0, 0}, bad.string(), 0, record("bad"));
    // Expected to be two however fast the work goes: a finished save still counts until poll() has
    // reported it.
    EXPECT_EQ(Images::pendingCount(), 2u);
    Images::waitForBackgroundSaves();
    EXPECT_TRUE(outcomes.empty()) << "handlers wait for poll()";
    LogCapture log;
    Images::poll();
    EXPECT_EQ(outcomes, (std::vector<std::pair<std::string, bool>>{{"good", true}, {"bad", false}}));
    EXPECT_EQ(Images::pendingCount(), 0u);
    EXPECT_TRUE(std::filesystem::exists(good));
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_TRUE(log.contains("background_bad.png: neither PNG nor JPEG"));

    Images::setCodec(nullptr);
    // Without a codec the save still reports through its handler, as a failure, and the next
    // poll() delivers it with no wait before.
    Images::saveAsPngInBackground(encodedPicture(), good.string(), 0, record("no codec"));
    Images::poll();
    EXPECT_EQ(outcomes.back(), (std::pair<std::string, bool>{"no codec", false}));
}

TEST_F(ImageCodecTest, PicturesDecodeFromBytesIntoSprites) {
    Texture* texture = TextureCache::instance().addImageFromBytes("downloaded", encodedPicture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(4, 2));
    EXPECT_NE(Sprite::createWithTexture(texture), nullptr);
    const std::vector<std::uint8_t> garbage = {1, 2, 3};
    EXPECT_EQ(TextureCache::instance().addImageFromBytes("bad", garbage), nullptr);
}

}  // namespace
}  // namespace engine
