// The busy wheel: hidden until it animates, one animation however often it is started, frozen and
// visible when told not to hide.

#include "shell/circular_indicator.h"

#include <algorithm>

#include "engine/gfx/frame_image.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/sprite.h"
#include "shell_test_support.h"
#include "support/contrast.h"

namespace shell_test {
namespace {

// Puts a busy wheel into a shown layer and checks its frames, place, visibility and running
// actions, and at the end the pixels it draws. Each test gets its wheel from addWheel, which shows
// a fresh layer and keeps it in layer_, so that a test can add further children beside the wheel.
// Time passes only through step, which makes the animation frame reached after a number of steps
// predictable.
class CircularIndicatorTest : public ShellTest {
  protected:
    // Returns null after reporting the failure when no wheel could be made, so callers assert on
    // the result before using it.
    CircularIndicator* addWheel() {
        layer_ = show(engine::Layer::create());
        auto* wheel = CircularIndicator::create();
        EXPECT_NE(wheel, nullptr);
        if (wheel) layer_->addChild(wheel, 2001, 31);
        return wheel;
    }
    engine::Layer* layer_ = nullptr;
};

TEST_F(CircularIndicatorTest, TwelveFramesOfTheSheetAndTheWheelAtTheWindowCentre) {
    CircularIndicator* wheel = addWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getFrames().size(), 12u);
    EXPECT_EQ(wheel->getWheel()->getPosition(), engine::Vec2(640, 400));
    EXPECT_TRUE(wheel->getHidesWhenStopped());
    EXPECT_FALSE(wheel->isAnimating());
    // The position goes to the inner wheel sprite and the node keeps its origin, so reading the
    // node's own position does not give back what was set.
    wheel->setPosition({100, 120});
    EXPECT_EQ(wheel->getWheel()->getPosition(), engine::Vec2(100, 120));
    EXPECT_EQ(wheel->getPosition(), engine::Vec2(0, 0)) << "the node itself stays";
}

TEST_F(CircularIndicatorTest, AddedBeforeStartingItShowsNothingUntilItAnimates) {
    CircularIndicator* wheel = addWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->getWheel()->isVisible());
    wheel->startAnimating();
    EXPECT_TRUE(wheel->getWheel()->isVisible());
}

TEST_F(CircularIndicatorTest, StartingTwiceRunsOneAnimationThatTurnsThroughTheFrames) {
    CircularIndicator* wheel = addWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->startAnimating();
    wheel->startAnimating();
    EXPECT_EQ(wheel->getWheel()->getNumberOfRunningActions(), 1u);
    const engine::SpriteFrame* first = wheel->getWheel()->getSpriteFrame();
    // Seven steps of a sixtieth of a second make about 0.117 s, still short of 0.2 s, so the
    // picture must be exactly index 1 and not merely a later one.
    step(7);  // past 0.1 s: the second frame
    EXPECT_NE(wheel->getWheel()->getSpriteFrame(), first);
    EXPECT_EQ(wheel->getWheel()->getSpriteFrame(), wheel->getFrames()[1].get());
}

TEST_F(CircularIndicatorTest, StoppingHidesOrFreezesTheWheel) {
    for (const bool hides : {true, false}) {
        SCOPED_TRACE(hides);
        CircularIndicator* wheel = addWheel();
        ASSERT_NE(wheel, nullptr);
        wheel->startAnimating();
        step(20);
        wheel->setHidesWhenStopped(hides);
        EXPECT_TRUE(wheel->getWheel()->isVisible()) << "changing the flag changes nothing shown";
        // Twenty steps are a third of a second, so the wheel has left its first frame by now. The
        // comparison after the stop therefore catches a wheel that jumps back to the start as well
        // as one that keeps turning.
        const engine::SpriteFrame* shown = wheel->getWheel()->getSpriteFrame();
        wheel->stopAnimating();
        EXPECT_FALSE(wheel->isAnimating());
        EXPECT_EQ(wheel->getWheel()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(wheel->getWheel()->isVisible(), !hides);
        step(20);
        EXPECT_EQ(wheel->getWheel()->getSpriteFrame(), shown);
    }
}

// The wheel shows over any screen: over white and over black its brightest spoke stands out from
// the middle of the wheel by 4.5 : 1 at least.
TEST_F(CircularIndicatorTest, TheWheelStandsOutOverALightAndADarkScreen) {
    for (const engine::Color4B background :
         {engine::Color4B(255, 255, 255, 255), engine::Color4B(0, 0, 0, 255)}) {
        SCOPED_TRACE(static_cast<int>(background.r));
        CircularIndicator* wheel = addWheel();
        ASSERT_NE(wheel, nullptr);
        // Added after the wheel but at depth 0, so it lies beneath the wheel's 2001.
        layer_->addChild(engine::LayerColor::create(background, 1280, 800), 0);
        wheel->startAnimating();
        step();
        const engine::FrameImage frame = director().captureFrame();
        const engine::Size design = director().getDesignSize();
        double brightest = 0;
        // Scans 32 units to each side of the window centre, where the wheel stands by default.
        for (float x = 608; x <= 672; x += 1) {
            for (float y = 368; y <= 432; y += 1) {
                brightest = std::max(brightest, test::relativeLuminance(frame.pixelAtDesign({x, y}, design)));
            }
        }
        const double middle = test::relativeLuminance(frame.pixelAtDesign({640, 400}, design));
        // The contrast ratio of WCAG, with the spoke as the lighter part. Over white this also
        // demands a dark middle: if white showed through there, both luminances would be 1 and the
        // ratio 1.05 / 1.05 = 1.
        EXPECT_GE((brightest + 0.05) / (middle + 0.05), 4.5);
    }
}

}  // namespace
}  // namespace shell_test
