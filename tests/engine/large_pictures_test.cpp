// Pictures for large windows: every picture may have a twin drawn at twice the size under hidpi/.
// A window showing a design unit on more than 1.25 pixels draws the twins, at the standard
// picture's content size, and pictures already loaded are swapped in place when the window
// crosses that line.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/scroll_view.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_cache.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kBlue{0, 0, 255};
constexpr Color3B kWhite{255, 255, 255};

// A square picture of `side` pixels in four colours: red top left, green top right, blue bottom
// left, white bottom right (rows run downwards in the file).
void writeQuadrants(const std::string& name, int side) {
    const auto path = test::resourceFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    const int half = side / 2;
    const auto fill = [&](int x, int y, Color3B c) {
        const SDL_Rect rect{x, y, half, half};
        SDL_FillRect(surface.get(), &rect, SDL_MapRGBA(surface->format, c.r, c.g, c.b, 255));
    };
    fill(0, 0, kRed);
    fill(half, 0, kGreen);
    fill(0, half, kBlue);
    fill(half, half, kWhite);
    IMG_SavePNG(surface.get(), path.c_str());
}

class LargePicturesTest : public test::EngineTest {
  protected:
    void openWindow(int width, int height) {
        director().shutdown();
        ASSERT_TRUE(
            director().createWindow(WindowOptions{.width = width, .height = height, .offscreen = true}));
        director().setFixedTimeStep(1.0 / 60.0);
        freshScene();
    }
    // The colour drawn at a design point, the design area being `size`.
    Color3B at(Vec2 point, Size size) {
        director().stepFrame();
        return director().captureFrame().pixelAtDesign(point, size);
    }
};

TEST_F(LargePicturesTest, ALargeWindowDrawsTheTwinWholeAtTheStandardSize) {
    writeQuadrants("quads.png", 40);
    writeQuadrants("hidpi/quads.png", 80);
    openWindow(2560, 1600);
    ASSERT_TRUE(TextureCache::instance().usesHighResolution());
    Sprite* picture = Sprite::create("quads.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture()->pixelScale(), 2.0f);
    EXPECT_EQ(picture->getTexture()->pixelsWide(), 80);
    EXPECT_EQ(picture->getContentSize(), Size(40, 40)) << "laid out as the standard picture";
    picture->setPosition(200, 200);
    scene_->addChild(picture);
    // All four quarters, each where it belongs: not the twin's top left quarter blown up.
    const Size window{1280, 800};  // the design size
    EXPECT_EQ(at({190, 210}, window), kRed);
    EXPECT_EQ(at({210, 210}, window), kGreen);
    EXPECT_EQ(at({190, 190}, window), kBlue);
    EXPECT_EQ(at({210, 190}, window), kWhite);

    // A part of the picture (design units), drawn turned: the same part of the twin.
    Sprite* right = Sprite::create("quads.png");
    ASSERT_NE(right, nullptr);
    right->setTextureRect(Rect(20, 0, 20, 40));
    right->setPosition(400, 200);
    right->setRotation(180);
    scene_->addChild(right);
    EXPECT_EQ(right->getContentSize(), Size(20, 40));
    EXPECT_EQ(at({400, 190}, window), kGreen) << "the top of the right half, turned to the bottom";
    EXPECT_EQ(at({400, 210}, window), kWhite);
}

TEST_F(LargePicturesTest, CrossingTheLineSwapsTheLoadedPicturesInPlace) {
    writeQuadrants("swap.png", 40);
    writeQuadrants("hidpi/swap.png", 80);
    test::writePicture("only_small.png", 30, 20, {10, 20, 30, 255});
    Texture* swapped = TextureCache::instance().addImage("swap.png");
    Texture* alone = TextureCache::instance().addImage("only_small.png");
    ASSERT_NE(swapped, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(swapped->pixelScale(), 1.0f) << "a 1280 x 800 window takes the standard pictures";

    struct Step {
        float windowPixelsPerUnit;
        float scale;
        int pixels;
    };
    for (const Step& step : {Step{1.25f, 1, 40}, Step{1.5f, 2, 80}, Step{3.0f, 2, 80}, Step{1.0f, 1, 40}}) {
        TextureCache::instance().setWindowPixelScale(step.windowPixelsPerUnit);
        EXPECT_EQ(TextureCache::instance().addImage("swap.png"), swapped) << "the same texture";
        EXPECT_EQ(swapped->pixelScale(), step.scale) << step.windowPixelsPerUnit;
        EXPECT_EQ(swapped->pixelsWide(), step.pixels) << step.windowPixelsPerUnit;
        EXPECT_EQ(swapped->getContentSize(), Size(40, 40));
        EXPECT_EQ(alone->pixelScale(), 1.0f) << "without a twin, the standard picture at every size";
        EXPECT_EQ(alone->getContentSize(), Size(30, 20));
    }
}

TEST_F(LargePicturesTest, ATwinOfTheWrongSizeIsNotSwappedIn) {
    writeQuadrants("odd.png", 40);
    writeQuadrants("hidpi/odd.png", 50);
    Texture* odd = TextureCache::instance().addImage("odd.png");
    ASSERT_NE(odd, nullptr);
    LogCapture log;
    TextureCache::instance().setWindowPixelScale(2.0f);
    EXPECT_EQ(odd->pixelScale(), 1.0f);
    EXPECT_EQ(odd->getContentSize(), Size(40, 40));
    EXPECT_TRUE(log.contains("odd.png"));
    TextureCache::instance().setWindowPixelScale(1.0f);
}

// The help page's text in a large window: a picture thousands of pixels tall, clipped by a scroll
// view. SDL's software triangles fault on such a picture; the clipped copy draws it.
TEST_F(LargePicturesTest, ATallPictureInAScrollViewOfALargeWindowIsDrawnClipped) {
    // As a label is: its pixels at the window's scale, drawn at half their size.
    test::writePicture("tall.png", 1000, 14000, {250, 200, 40, 255});
    openWindow(2560, 1600);
    auto* view = ScrollView::create();
    view->setContentSize({500, 400});
    view->setPosition(100, 200);
    Sprite* text = Sprite::create("tall.png");
    ASSERT_NE(text, nullptr);
    text->setAnchorPoint({0, 0});
    text->setScale(0.5f);
    view->addChild(text);
    view->setInnerContainerSize({500, 7000});
    scene_->addChild(view);
    const Size design{1280, 800};
    EXPECT_EQ(at({300, 400}, design), Color3B(250, 200, 40));
    EXPECT_EQ(at({300, 650}, design), Color3B(0, 0, 0)) << "cut above the view";
    EXPECT_EQ(at({300, 150}, design), Color3B(0, 0, 0)) << "cut below the view";
    view->scrollBy(3000);
    EXPECT_EQ(at({300, 400}, design), Color3B(250, 200, 40));
}

}  // namespace
}  // namespace engine
