/*
 * Checks the engine's timed actions by stepping the director a known number of frames and then
 * reading the node's position, rotation, opacity or count of running actions. A test attaches a
 * node to the fixture's scene, gives it an action and moves the clock by hand, so the results do
 * not depend on real time. A plain step is a sixtieth of a second, which makes 30 of them half a
 * second. Many checks stop one frame before an event and then take that frame, to pin down when it
 * happens.
 */
#include "engine/gfx/action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/call_func.h"
#include "engine/gfx/delay_time.h"
#include "engine/gfx/fade_in.h"
#include "engine/gfx/fade_out.h"
#include "engine/gfx/fade_to.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/move_to.h"
#include "engine/gfx/repeat.h"
#include "engine/gfx/repeat_forever.h"
#include "engine/gfx/rotate_by.h"
#include "engine/gfx/rotate_to.h"
#include "engine/gfx/sequence.h"
#include "engine/gfx/spawn.h"
#include "engine/gfx/transition_fade.h"
#include "engine/platform/motion.h"
#include "engine_fixture.h"

namespace engine {
namespace {

TEST(ActionProgress, IsAPureFunctionOfElapsedTime) {
    EXPECT_FLOAT_EQ(actionProgress(0.0, 0.5), 0.0f);
    EXPECT_FLOAT_EQ(actionProgress(0.25, 0.5), 0.5f);
    EXPECT_FLOAT_EQ(actionProgress(0.5, 0.5), 1.0f);
    EXPECT_FLOAT_EQ(actionProgress(0.7, 0.5), 1.0f);
    EXPECT_FLOAT_EQ(actionProgress(1.0, 0.0), 1.0f);  // no duration: done at once
    // Thirty steps of 1/60 s in float fall short of 0.5 by rounding, and still complete it.
    float sum = 0;
    for (int i = 0; i < 30; ++i) sum += 1.0f / 60.0f;
    EXPECT_FLOAT_EQ(actionProgress(sum, 0.5), 1.0f);
    double shortSum = 0;
    // Twenty-nine steps make about 0.483 s, or 0.967 of the way: the allowance for rounding must
    // stay well below one frame.
    for (int i = 0; i < 29; ++i) shortSum += 1.0 / 60.0;
    EXPECT_LT(actionProgress(shortSum, 0.5), 1.0f);
}

class ActionTest : public test::EngineTest {
  protected:
    // The tests do not delete the node; they use the pointer while it hangs in the scene.
    Node* addNode() {
        Node* node = Node::create();
        scene_->addChild(node);
        return node;
    }
};

// One row of the end state table. The action is given as a function because the rows are built
// when the tests are registered, before the fixture is set up; calling make inside the test
// creates the action at the right time.
struct EndStateCase {
    const char* name;
    std::function<Action*()> make;
    int framesToEnd;  // at 60 frames a second
    Vec2 position;
    float rotation;
    std::uint8_t opacity;
};

class ActionEndState : public ActionTest, public ::testing::WithParamInterface<EndStateCase> {};

TEST_P(ActionEndState, EndsExactlyOnItsTargetAtTheLastFrame) {
    const auto& c = GetParam();
    Node* node = addNode();
    node->setPosition(10, 20);
    node->setRotation(0);
    // A fade in starts from 0 here, because a node that is already at 255 would pass without any
    // fading.
    node->setOpacity(std::string(c.name) == "fade_in" ? 0 : 255);
    node->runAction(c.make());
    // Stops one frame short, so an action that ends too soon is caught before the last frame is
    // taken.
    director().stepFrames(c.framesToEnd - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
    director().stepFrame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running";
    EXPECT_EQ(node->getPosition(), c.position);
    EXPECT_FLOAT_EQ(node->getRotation(), c.rotation);
    EXPECT_EQ(node->getOpacity(), c.opacity);
}

// Frame counts are durations times 60: 0.3 s is 18 frames, and the sequence of 0.3 s and 0.5 s
// takes 48. The spawn lasts as long as its longer part, 60 frames. Relative moves count from the
// start at (10, 20), so three rounds of (1, 0) end at (13, 20). Rotations are kept as reached and
// not brought into one turn: 360 and -180 are expected as such.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndState,
    ::testing::Values(
        EndStateCase{"move_to",
                     [] {
                         return MoveTo::create(0.5f, {640.3f, 100.7f});
                     },
                     30,
                     {640.3f, 100.7f},
                     0,
                     255},
        EndStateCase{"move_by",
                     [] {
                         return MoveBy::create(0.2f, {0, 30});
                     },
                     12,
                     {10, 50},
                     0,
                     255},
        EndStateCase{"rotate_to", [] { return RotateTo::create(0.5f, 90); }, 30, {10, 20}, 90, 255},
        EndStateCase{
            "rotate_to_short_way", [] { return RotateTo::create(0.5f, 350); }, 30, {10, 20}, 350, 255},
        EndStateCase{"rotate_by", [] { return RotateBy::create(0.25f, -180); }, 15, {10, 20}, -180, 255},
        EndStateCase{"fade_in", [] { return FadeIn::create(1.0f); }, 60, {10, 20}, 0, 255},
        EndStateCase{"fade_out", [] { return FadeOut::create(1.0f); }, 60, {10, 20}, 0, 0},
        EndStateCase{"delay", [] { return DelayTime::create(0.3f); }, 18, {10, 20}, 0, 255},
        EndStateCase{"sequence_adds_durations",
                     [] {
                         return Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.5f, {0, 0}));
                     },
                     48,
                     {0, 0},
                     0,
                     255},
        EndStateCase{"spawn_takes_the_longest",
                     [] {
                         return Spawn::create(MoveTo::create(0.5f, {5, 5}), RotateTo::create(1.0f, 30));
                     },
                     60,
                     {5, 5},
                     30,
                     255},
        EndStateCase{"repeat_runs_each_round",
                     [] { return Repeat::create(RotateBy::create(0.25f, 180), 2); },
                     30,
                     {10, 20},
                     360,
                     255},
        EndStateCase{"repeat_restarts_relative_moves",
                     [] {
                         return Repeat::create(MoveBy::create(0.1f, {1, 0}), 3);
                     },
                     18,
                     {13, 20},
                     0,
                     255}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ActionTest, MoveIsHalfWayAtHalfTime) {
    Node* node = addNode();
    node->runAction(MoveTo::create(0.5f, {600, 300}));
    // The node starts at (0, 0), and 15 frames are 0.25 s of 0.5 s, so half of (600, 300) is due.
    director().stepFrames(15);
    EXPECT_NEAR(node->getPosition().x, 300, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 150, 1e-3);
}

// Reduced motion: moves, turns and fades show their end at once, but still take their time, so a
// callback after a flight comes exactly when it would have; a scene change does without its fade.
TEST_F(ActionTest, UnderReducedMotionThingsJumpToTheirEndAndKeepTheirPace) {
    // The setting is shared by the whole process, so it is switched back at the end. The checks in
    // between use EXPECT, which lets the test run on to that point after a failure.
    Motion::setReduced(true);
    Node* node = addNode();
    node->setOpacity(255);
    bool landed = false;
    node->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, {600, 300}),
                                                   RotateBy::create(0.5f, 90), FadeTo::create(0.5f, 100)),
                                     CallFunc::create([&] { landed = true; })));
    director().stepFrame();
    EXPECT_EQ(node->getPosition(), Vec2(600, 300));
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getOpacity(), 100);
    // With the frame already taken this makes 29, about 0.483 s; the callback is due on the 30th.
    director().stepFrames(28);
    EXPECT_FALSE(landed) << "the flight still lasts its half second";
    director().stepFrame();
    EXPECT_TRUE(landed);

    Scene* next = Scene::create();
    director().replaceScene(TransitionFade::create(0.5f, next));
    // Three frames are 0.05 s, far less than the 30 frames the fade would otherwise take.
    director().stepFrames(3);
    EXPECT_EQ(director().getRunningScene(), next);
    Motion::setReduced(false);
}

TEST_F(ActionTest, RotateToTakesTheShortWayRound) {
    Node* node = addNode();
    node->setRotation(10);
    node->runAction(RotateTo::create(1.0f, 350));  // -20 degrees, not +340
    // Half of -20 degrees from 10 is 0. Going the long way round would have brought the node to
    // 180 by now.
    director().stepFrames(30);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
}

// The callbacks take no time of their own. The first runs on frame 1, the second at the end of the
// 0.5 s move on frame 30, and the third after another 0.25 s on frame 45. The last one also shows
// that a callback may take the node the action runs on.
TEST_F(ActionTest, SequenceRunsCallbacksInOrderAndOnTheFrameTheyAreDue) {
    Node* node = addNode();
    std::vector<std::string> events;
    node->runAction(Sequence::create(
        CallFunc::create([&] { events.push_back("start"); }), MoveBy::create(0.5f, {100, 0}),
        CallFunc::create([&] { events.push_back("moved"); }), DelayTime::create(0.25f),
        CallFunc::create([&](Node* target) { events.push_back(target == node ? "node" : "other"); })));
    director().stepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    director().stepFrames(29);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "moved"}));
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    // This reaches frame 44, one before the delay is over, so no third event may have been added
    // yet.
    director().stepFrames(14);
    EXPECT_EQ(events.size(), 2u);
    director().stepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "moved", "node"}));
}

TEST_F(ActionTest, LeftOverTimePassesToTheNextActionOfASequence) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.05f, {10, 0}), MoveBy::create(0.05f, {0, 10})));
    // The first move uses 0.05 s and leaves 0.025 s, half of the second move's duration, hence 5
    // of its 10 units. Without passing the rest on, y would still be 0.
    director().stepFrame(0.075);  // the whole first move and half the second
    EXPECT_NEAR(node->getPosition().x, 10, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 5, 1e-3);
}

TEST_F(ActionTest, SpawnStartsAllActionsTogether) {
    Node* node = addNode();
    int called = 0;
    node->runAction(Spawn::create(MoveTo::create(0.5f, {50, 0}), CallFunc::create([&] { ++called; })));
    director().stepFrame();
    EXPECT_EQ(called, 1);
    EXPECT_GT(node->getPosition().x, 0);
    // The spawn counts as one running action for the node, and it goes on until its move is done
    // although the callback has already run.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverKeepsGoingUntilStopped) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }))));
    // A round of 0.1 s is 6 frames, so 60 frames give 10 calls.
    director().stepFrames(60);
    EXPECT_EQ(calls, 10);
    node->stopAllActions();
    director().stepFrames(60);
    EXPECT_EQ(calls, 10);
}

// The inner action has no duration, so repeating it for as long as time is left in a frame would
// never come to an end. One round per step is the rule.
TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    director().stepFrames(5);
    EXPECT_EQ(calls, 5);
}

// The node leaves the scene while its own sequence is being stepped. The engine has to cope with
// that in the middle of the update, and the second callback must not run. Afterwards the test
// looks at the counter and the scene, and no longer at the node.
TEST_F(ActionTest, ACallbackThatRemovesItsNodeEndsTheSequenceSafely) {
    Node* node = addNode();
    int after = 0;
    node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; })));
    director().stepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionTest, StopAllActionsFreezesTheNodeWhereItIs) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1.0f, {60, 0}));
    director().stepFrames(30);
    node->stopAllActions();
    director().stepFrames(30);
    // Half of the 60 units were covered in the first 30 frames. Stopping neither finishes the move
    // nor takes it back.
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
}

TEST_F(ActionTest, StopByTagStopsOnlyThatAction) {
    Node* node = addNode();
    Action* move = MoveBy::create(1.0f, {60, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(RotateBy::create(1.0f, 60));
    // Stopped before the first frame, the move leaves no trace, while the untagged rotation runs
    // its full second and reaches 60.
    node->stopActionByTag(7);
    director().stepFrames(60);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(node->getRotation(), 60);
}

}  // namespace
}  // namespace engine
