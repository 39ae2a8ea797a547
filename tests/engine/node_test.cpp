/*
 * Checks the node tree: the order and tags of children, the mapping between node and world points,
 * and how timers and actions follow a node into and out of the running scene. Nodes are attached
 * to the fixture's scene when they need to run or to have a world position. Time passes only as
 * the tests step the director, and 60 frames make one second, so a one second move ends after 60
 * steps. A test that detaches a node and attaches it again holds its own reference meanwhile with
 * retain and release.
 */
#include "engine/gfx/node.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/layer.h"
#include "engine/gfx/move_by.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using test::EngineTest;

// Reads the children in the order the parent keeps them, so a list of tags is enough to compare a
// whole ordering.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

// Turning a point goes through sines and cosines in floating point, so results are compared within
// a thousandth of a unit and not exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTest : public EngineTest {};

TEST_F(NodeTest, ChildrenAreSortedByZAndStableForEqualZ) {
    Node* parent = Node::create();
    // Tags number the children in the order they are added. Sorted by z, tag 2 (z -1) comes first,
    // then tag 4 (z 0), then the three of z 5 in the order they came: 1, 3, 5.
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), 5, 5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 4, 1, 3, 5}));

    parent->getChildByTag(1)->setLocalZOrder(5);  // unchanged z keeps its place
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 4, 1, 3, 5}));
    parent->getChildByTag(2)->setLocalZOrder(5);  // re-inserted after the others of z 5
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 1, 3, 5, 2}));
}

TEST_F(NodeTest, TagsFindAndRemoveChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 81);
    EXPECT_EQ(parent->getChildByTag(81), child);
    EXPECT_EQ(parent->getChildByTag(80), nullptr);
    EXPECT_EQ(child->getParent(), parent);

    parent->removeChildByTag(80);  // no such child: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(81);
    EXPECT_EQ(parent->getChildByTag(81), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AChildWithAParentIsNotAddedTwice) {
    LogCapture log;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The second add is refused with a log line and changes neither parent: a child has to be
    // removed from one before another can take it.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("already has a parent"));
}

// One placement and a pair of points that must map onto each other. The anchor is a fraction of
// the size, and the world point is the position plus the turned and scaled distance of the local
// point from the anchor. For scale_about_anchor: (10, 10) less the anchor at (5, 5) is (5, 5),
// doubled is (10, 10), plus (50, 50) gives (60, 60).
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    // In degrees, positive clockwise.
    float rotation;
    Vec2 scale;
    // Measured from the node's lower left corner, before scale and rotation.
    Vec2 local;
    Vec2 world;
};

// Combines the engine fixture with the parameter access that TEST_P needs.
class NodeTransform : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransform, MapsNodePointsToTheParentAndBack) {
    const auto& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setRotation(c.rotation);
    node->setScale(c.scale.x, c.scale.y);
    // The scene adds no offset, so a world point here equals the point in the parent's space.
    scene_->addChild(node);
    expectNear(node->convertToWorldSpace(c.local), c.world);
    // The same pair is used backwards, so the inverse has to undo anchor, scale and rotation
    // together.
    expectNear(node->convertToNodeSpace(c.world), c.local);
}

// The last argument names each test after its case. Names must be unique and made of letters,
// digits or underscores, or the suite will not register.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    ::testing::Values(
        TransformCase{"origin_anchor", {100, 50}, {0, 0}, {40, 20}, 0, {1, 1}, {0, 0}, {100, 50}},
        TransformCase{"centre_anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 0, {1, 1}, {0, 0}, {80, 40}},
        TransformCase{
            "centre_lands_on_position", {100, 50}, {0.5f, 0.5f}, {40, 20}, 0, {1, 1}, {20, 10}, {100, 50}},
        // Clockwise with y up: the local +x axis turns to point down.
        TransformCase{"rotate_90_clockwise", {0, 0}, {0, 0}, {10, 10}, 90, {1, 1}, {10, 0}, {0, -10}},
        TransformCase{
            "rotate_about_anchor", {100, 100}, {0.5f, 0.5f}, {20, 20}, 90, {1, 1}, {20, 10}, {100, 90}},
        TransformCase{"independent_scales", {0, 0}, {0, 0}, {10, 10}, 0, {2, 3}, {5, 5}, {10, 15}},
        TransformCase{"scale_about_anchor", {50, 50}, {0.5f, 0.5f}, {10, 10}, 0, {2, 2}, {10, 10}, {60, 60}},
        TransformCase{"minus_90_turns_up", {0, 0}, {0, 0}, {10, 10}, -90, {1, 1}, {10, 0}, {0, 10}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(NodeTest, WorldTransformChainsParents) {
    Node* seat = Node::create();
    seat->setPosition(640, 0);
    seat->setRotation(90);
    Node* card = Node::create();
    card->setPosition(100, 0);  // 100 along the seat's x axis, which points down after the turn
    seat->addChild(card);
    scene_->addChild(seat);
    // The card's offset (100, 0) turned by the seat's 90 degrees becomes (0, -100), and adding the
    // seat's (640, 0) gives (640, -100).
    expectNear(card->convertToWorldSpace({0, 0}), {640, -100});
    expectNear(card->convertToNodeSpace({640, -100}), {0, 0});
}

TEST_F(NodeTest, LayerPositionIsItsLowerLeftCornerWhateverTheAnchor) {
    Layer* layer = Layer::create();
    layer->setContentSize({200, 100});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(10, 20);
    scene_->addChild(layer);
    // If the anchor counted, the corner would be at (10 - 100, 20 - 50) = (-90, -30).
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 200, 100));

    layer->setIgnoreAnchorPointForPosition(false);  // placed by its centre
    expectNear(layer->convertToWorldSpace({100, 50}), {10, 20});
}

TEST_F(NodeTest, BoundingBoxOfARotatedNodeIsItsAxisAlignedBounds) {
    Node* card = Node::create();
    card->setContentSize({100, 140});
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(0, 0);
    card->setRotation(90);
    const Rect box = card->getBoundingBox();
    // A quarter turn swaps the sides, so 100 x 140 becomes 140 x 100. The box stays centred on 0
    // because the node turns about its centre.
    EXPECT_NEAR(box.size.width, 140, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
    EXPECT_NEAR(box.midX(), 0, 1e-3);
}

TEST_F(NodeTest, RemovingFromParentStopsActionsAndTimers) {
    Node* card = Node::create();
    // The scene's reference goes away with the removal, so the test holds one of its own to keep
    // the card alive until it is added again.
    card->retain();
    scene_->addChild(card);
    card->runAction(MoveBy::create(1.0f, {100, 0}));
    int ticks = 0;
    // An interval of 0 ticks once every frame, hence one tick after one step.
    card->schedule([&](float) { ++ticks; }, 0, "tick");
    director().stepFrame();
    EXPECT_EQ(ticks, 1);
    card->removeFromParent();
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
    // The move had already run for one frame, so the position is read here and not assumed. If the
    // action had survived the removal, the five frames after the card returns would change it.
    const Vec2 where = card->getPosition();
    scene_->addChild(card);
    director().stepFrames(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(card->getPosition(), where);
    card->release();
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsActionsForTheNextParent) {
    Node* card = Node::create();
    card->retain();
    scene_->addChild(card);
    card->runAction(MoveBy::create(1.0f, {60, 0}));
    // Passing false leaves out the cleanup, so the move is kept but stands still while the card is
    // outside the scene. The ten detached frames do not count towards it, and it needs its full 60
    // once the card is back.
    card->removeFromParent(false);
    director().stepFrames(10);  // detached: nothing runs
    EXPECT_EQ(card->getPosition(), Vec2(0, 0));
    scene_->addChild(card);
    director().stepFrames(60);
    EXPECT_EQ(card->getPosition(), Vec2(60, 0));
    card->release();
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Having a parent is not enough: a node runs only while its topmost ancestor is the running
    // scene. Attaching or removing the parent changes the whole branch at once, without a frame
    // being stepped.
    EXPECT_FALSE(child->isRunning());
    scene_->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, PauseStopsTheNodesOwnTimersAndActionsButNotItsChildren) {
    Node* screen = Node::create();
    Node* child = Node::create();
    screen->addChild(child);
    scene_->addChild(screen);
    int ticks = 0;
    screen->schedule([&](float) { ++ticks; }, 0.5f, "step");
    screen->runAction(MoveBy::create(1.0f, {100, 0}));
    child->runAction(MoveBy::create(1.0f, {100, 0}));
    // Pausing acts on this node alone. Its child finishes a full move in the same 60 frames in
    // which the screen neither ticks nor moves.
    screen->pause();
    director().stepFrames(60);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(screen->getPosition(), Vec2(0, 0));
    EXPECT_EQ(child->getPosition(), Vec2(100, 0));
    screen->resume();
    director().stepFrames(60);
    // The paused second is not made up for. The second after resuming holds two ticks of 0.5 and
    // the complete move.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(screen->getPosition(), Vec2(100, 0));
}

TEST_F(NodeTest, MemberFunctionsCanBeScheduledAndCancelled) {
    struct Ticker : Node {
        int steps = 0;
        void onStep(float) { ++steps; }
    };
    // Ticker inherits create() from Node, and that would make a plain Node, so the object is built
    // through the template.
    auto* ticker = createObject<Ticker>();
    scene_->addChild(ticker);
    ticker->schedule(&Ticker::onStep, 0.5f);
    director().stepFrames(60);
    EXPECT_EQ(ticker->steps, 2);
    // No name was given when scheduling; the member function itself identifies the timer to
    // cancel.
    ticker->unschedule(&Ticker::onStep);
    director().stepFrames(60);
    EXPECT_EQ(ticker->steps, 2);
}

}  // namespace
}  // namespace engine
