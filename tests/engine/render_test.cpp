// What the engine draws, read back from the offscreen window (1280 x 800 pixels = design units).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gfx/clipping_node.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/loading_bar.h"
#include "engine/gfx/scroll_view.h"
#include "engine/gfx/sprite.h"
#include "engine_fixture.h"

namespace engine {
namespace {

// Draws flat colours and reads single pixels back, so each check point is chosen where exactly one
// answer is possible, usually a few units to either side of an edge.
class RenderTest : public test::EngineTest {
  protected:
    // Captures anew on each call, so a property changed on a node shows at the next check. The
    // point is in design units with y upwards, unlike FrameImage::pixel, which counts rows from
    // the top.
    Color3B at(float x, float y) { return director().captureFrame().pixelAtDesign({x, y}, {1280, 800}); }
    // The position is the square's lower left corner, as for any layer, so it covers position to
    // position plus side on both axes.
    LayerColor* square(Node* parent, Color4B color, Vec2 position, int z, float side = 100) {
        LayerColor* layer = LayerColor::create(color, side, side);
        layer->setPosition(position);
        parent->addChild(layer, z);
        return layer;
    }
};

TEST_F(RenderTest, HigherZIsDrawnOverLowerAndEqualZInInsertionOrder) {
    // Red covers x 0 to 100 and green 50 to 150, so they overlap at 75. Red is added first and
    // still wins there by its higher z. Blue and yellow cover the same square at the same z, where
    // only the order of adding decides.
    square(scene_, {255, 0, 0, 255}, {0, 0}, 5);
    square(scene_, {0, 255, 0, 255}, {50, 0}, 1);
    square(scene_, {0, 0, 255, 255}, {300, 0}, 2);
    square(scene_, {255, 255, 0, 255}, {300, 0}, 2);
    EXPECT_EQ(at(75, 50), Color3B(255, 0, 0));     // z 5 over z 1
    EXPECT_EQ(at(125, 50), Color3B(0, 255, 0));    // only the green one there
    EXPECT_EQ(at(350, 50), Color3B(255, 255, 0));  // the later of two at z 2
}

TEST_F(RenderTest, ColourLayersBlendWithOrdinaryAlpha) {
    square(scene_, {255, 255, 255, 255}, {0, 0}, 0, 200);
    square(scene_, {0, 0, 0, 128}, {0, 0}, 1, 100);
    const Color3B dimmed = at(50, 50);
    // Black at alpha 128 leaves 255 x (1 - 128/255) = 127 of the white below; the tolerance allows
    // for rounding in the blend.
    EXPECT_NEAR(dimmed.r, 127, 2);
    EXPECT_EQ(at(150, 150), Color3B(255, 255, 255));
    square(scene_, {0, 0, 0, 0}, {0, 0}, 2, 200);  // a fully transparent dialog layer hides nothing
    EXPECT_EQ(at(150, 150), Color3B(255, 255, 255));
}

TEST_F(RenderTest, OriginIsTheLowerLeftAndYPointsUp) {
    square(scene_, {255, 0, 0, 255}, {0, 0}, 0, 50);
    const FrameImage frame = director().captureFrame();
    // Row 790 of 800 is about ten rows above the bottom edge, inside the red square, which fills
    // the lowest 50 rows.
    EXPECT_EQ(frame.pixel(10, 790), Color3B(255, 0, 0));  // bottom rows of the window
    EXPECT_EQ(frame.pixel(10, 10), Color3B(0, 0, 0));
}

TEST_F(RenderTest, SpritesAreTintedFadedRotatedAndScaled) {
    // White, so that a tint shows as exactly its own colour. Centred on (640, 400), the bar covers
    // x 540 to 740 and y 390 to 410.
    test::writePicture("white.png", 200, 20, {255, 255, 255, 255});
    Sprite* bar = Sprite::create("white.png");
    ASSERT_NE(bar, nullptr);
    bar->setPosition(640, 400);
    bar->setColor({180, 180, 180});
    scene_->addChild(bar);
    EXPECT_EQ(at(640, 400), Color3B(180, 180, 180));
    EXPECT_EQ(at(720, 400), Color3B(180, 180, 180));
    // Turned about its centre it covers x 630 to 650 and y 300 to 500, so the point at 720 falls
    // outside and the one at height 480 inside.
    bar->setRotation(90);  // now 20 wide and 200 tall
    EXPECT_EQ(at(720, 400), Color3B(0, 0, 0));
    EXPECT_EQ(at(640, 480), Color3B(180, 180, 180));
    bar->setRotation(0);
    // Half the width covers x 590 to 690: 720 is now outside and 680 still inside.
    bar->setScale(0.5f, 1.0f);
    EXPECT_EQ(at(720, 400), Color3B(0, 0, 0));
    EXPECT_EQ(at(680, 400), Color3B(180, 180, 180));
    bar->setColor(Color3B::white());
    bar->setOpacity(0);
    EXPECT_EQ(at(640, 400), Color3B(0, 0, 0));
    // Opacity is restored before hiding the bar, so the last check depends on visibility alone.
    bar->setOpacity(255);
    bar->setVisible(false);
    EXPECT_EQ(at(640, 400), Color3B(0, 0, 0));
}

TEST_F(RenderTest, MirroredAndClippedPicturesKeepTheirOrientation) {
    // Left half red, right half blue, so that a mirror or a wrong turn shows.
    {
        // The surface is freed when the block ends, after the picture has been saved.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
        SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s.get(), (test::resourceFolder() / "halves.png").c_str());
    }
    // The two points are the centres of the red and blue halves, 25 units either side of (640,
    // 400). A mirror swaps them. A clockwise quarter turn carries the left half to the top, so red
    // is expected at y 425 and blue at 375.
    struct Case {
        const char* name;
        float scaleX;
        float rotation;
        // Draws the same picture through a clipping node, which must give the same result as
        // drawing it directly.
        bool clipped;
        Vec2 redAt;
        Vec2 blueAt;
    };
    const std::vector<Case> cases = {
        {"plain", 1, 0, false, {615, 400}, {665, 400}},
        {"mirrored", -1, 0, false, {665, 400}, {615, 400}},
        {"turned", 1, 90, false, {640, 425}, {640, 375}},
        {"clipped", 1, 0, true, {615, 400}, {665, 400}},
        {"clipped_turned", 1, 90, true, {640, 425}, {640, 375}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's sprite, which would otherwise be drawn at the same
        // place. It comes before scene_ is read below, so that the holder is the new scene.
        freshScene();
        Sprite* sprite = Sprite::create("halves.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setScale(c.scaleX, 1);
        sprite->setRotation(c.rotation);
        Node* holder = scene_;
        if (c.clipped) {
            auto* stencil = DrawNode::create();
            // At 400 x 400 the stencil is far larger than the 100 x 50 picture, so nothing is cut
            // and only the orientation is tested.
            stencil->drawSolidRect({-200, -200}, {200, 200}, Color4B(0, 255, 0, 255));
            auto* clip = ClippingNode::create(stencil);
            // The clipping node carries the position and the sprite stays at its origin. Either
            // way the picture's centre is at (640, 400), so both kinds of case share their check
            // points.
            clip->setPosition(640, 400);
            scene_->addChild(clip);
            holder = clip;
        } else {
            sprite->setPosition(640, 400);
        }
        holder->addChild(sprite);
        EXPECT_EQ(at(c.redAt.x, c.redAt.y), Color3B(255, 0, 0));
        EXPECT_EQ(at(c.blueAt.x, c.blueAt.y), Color3B(0, 0, 255));
    }
}

TEST_F(RenderTest, AClippingNodeShowsItsChildrenOnlyInsideTheCircle) {
    test::writePicture("photo.png", 100, 100, {255, 0, 0, 255});
    auto* stencil = DrawNode::create();
    // A radius of 50 just fits the 100 x 100 picture, which leaves only its corners to be cut.
    stencil->drawSolidCircle({0, 0}, 50, 0, 32, Color4B(0, 255, 0, 255));
    auto* clip = ClippingNode::create(stencil);
    clip->addChild(Sprite::create("photo.png"));
    clip->setPosition(400, 400);
    scene_->addChild(clip);
    EXPECT_EQ(at(400, 400), Color3B(255, 0, 0));
    EXPECT_EQ(at(440, 400), Color3B(255, 0, 0));  // inside the circle
    // 45 units off on both axes is about 64 from the centre, beyond the radius of 50 but still
    // within the picture, so only the clip can make it black.
    EXPECT_EQ(at(445, 445), Color3B(0, 0, 0));    // a corner of the picture, outside
    EXPECT_EQ(at(355, 357), Color3B(0, 0, 0));
    // The stencil's own colour is never drawn.
    EXPECT_NE(at(400, 449).g, 255);
}

TEST_F(RenderTest, ALoadingBarShowsItsPercentFromTheLeft) {
    test::writePicture("progress.png", 600, 28, {0, 200, 0, 255});
    auto* bar = LoadingBar::create("progress.png", 0);
    ASSERT_NE(bar, nullptr);
    bar->setPosition(640, 400);  // spans x 340..940
    scene_->addChild(bar);
    EXPECT_EQ(at(345, 400), Color3B(0, 0, 0));
    // Half of 600 fills x 340 to 640, so the points 5 units either side of 640 fall on opposite
    // sides of the edge.
    bar->setPercent(50);
    EXPECT_EQ(at(345, 400), Color3B(0, 200, 0));
    EXPECT_EQ(at(635, 400), Color3B(0, 200, 0));
    EXPECT_EQ(at(645, 400), Color3B(0, 0, 0));
    // Values above 100 are held at 100, and the bar then reaches almost to 940.
    bar->setPercent(150);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(at(935, 400), Color3B(0, 200, 0));
    EXPECT_EQ(LoadingBar::create("missing_bar.png"), nullptr);
}

TEST_F(RenderTest, AScrollViewDrawsOnlyInsideItsFrameAndDragsWithinItsContent) {
    auto* view = ScrollView::create();
    view->setContentSize({200, 100});
    // The content is 300 tall in a frame of 100, which leaves 200 to scroll. The view starts at
    // the top, showing content heights 200 to 300.
    view->setInnerContainerSize({200, 300});
    view->setPosition(100, 100);
    view->setTouchEnabled(true);
    scene_->addChild(view);
    // Content height 250 lies 50 above the frame's lower edge at first, so the blue square is
    // drawn at window heights 150 to 200. The red one starts 200 below that edge.
    square(view, {0, 0, 255, 255}, {0, 250}, 0, 50);  // near the top of the content
    square(view, {255, 0, 0, 255}, {0, 0}, 0, 50);    // at its bottom, hidden at first
    EXPECT_EQ(at(125, 175), Color3B(0, 0, 255));
    EXPECT_EQ(at(125, 75), Color3B(0, 0, 0)) << "content below the frame is cut";

    director().dispatchTouchBegan({150, 150});
    // The content follows the finger. A drag of 200 uses up the whole range, so the fraction is 1
    // and the red square sits at the frame's bottom, heights 100 to 150.
    director().dispatchTouchMoved({150, 350});  // drag up by 200: the bottom comes into view
    director().dispatchTouchEnded({150, 350});
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 1.0f);
    EXPECT_EQ(at(125, 125), Color3B(255, 0, 0));
    view->scrollBy(1000);  // held at the bottom of the content
    // At the bottom the inner container's lower edge meets the frame's, so its position is 0.
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getPosition().y, 0);
    view->scrollBy(-1000);
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.0f);
}

TEST_F(RenderTest, TheMouseWheelScrollsTheViewUnderThePointerButNotThroughADialog) {
    auto* view = ScrollView::create();
    view->setContentSize({200, 100});
    view->setInnerContainerSize({200, 300});
    view->setPosition(100, 100);
    view->setTouchEnabled(true);
    scene_->addChild(view);

    director().dispatchScroll({500, 500}, 50);  // beside the view: nothing moves
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.0f);
    // 100 of the 200 available gives 0.5. Positive amounts move towards the bottom of the content.
    director().dispatchScroll({150, 150}, 100);  // over it: halfway down the content
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.5f);
    director().dispatchScroll({150, 150}, -1000);  // held at the top
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.0f);

    // A dialog over the list keeps the wheel to itself.
    auto* dialog = Layer::create();
    TouchListener swallowAll;
    swallowAll.swallowTouches = true;
    // Claims a touch at any point, so the layer needs no size to cover the view. The wheel
    // respects this touch listener although no touch is sent.
    swallowAll.onTouchBegan = [](const Touch&) { return true; };
    dialog->addTouchListener(swallowAll);
    scene_->addChild(dialog, 10);
    director().dispatchScroll({150, 150}, 100);
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.0f);
    // The listener goes with its node, so the same scroll works again at once.
    dialog->removeFromParent();
    director().dispatchScroll({150, 150}, 100);
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.5f);

    // A view that is not touch-enabled does not scroll either.
    view->setTouchEnabled(false);
    // Starting from 0.5, another 100 would reach 1.0 if the view still scrolled.
    director().dispatchScroll({150, 150}, 100);
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0.5f);
}

}  // namespace
}  // namespace engine
