/*
 * Puts listeners on overlapping nodes, sends touches and keys through the director, and compares
 * the names logged by the handlers to learn who was asked and in what order. Touches go from the
 * top of the drawing order downwards until a handler both claims and swallows one, and claimants
 * alone hear how it ends. The asked and ended lists belong to the test fixture, so they add up
 * over repeated taps unless cleared.
 */
#include "engine/gfx/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/key_listener.h"
#include "engine/gfx/touch_listener.h"
#include "engine_fixture.h"

namespace engine {
namespace {

class TouchDispatchTest : public test::EngineTest {
  protected:
    // A 100 x 100 node at the lower left whose handler logs its name and claims when told to.
    Node* addPad(Node* parent, const std::string& name, int z, bool claims = true, bool swallows = true) {
        Node* pad = Node::create();
        pad->setContentSize({100, 100});
        parent->addChild(pad, z);
        TouchListener listener;
        listener.swallowTouches = swallows;
        listener.onTouchBegan = [this, name, claims](const Touch&) {
            asked.push_back(name);
            return claims;
        };
        listener.onTouchEnded = [this, name](const Touch&) { ended.push_back(name); };
        pad->addTouchListener(listener);
        return pad;
    }
    void tap(Vec2 p = {50, 50}) {
        director().dispatchTouchBegan(p);
        director().dispatchTouchEnded(p);
    }

    std::vector<std::string> asked;
    std::vector<std::string> ended;
};

TEST_F(TouchDispatchTest, TopOfTheDrawingOrderIsAskedFirstAndSwallows) {
    addPad(scene_, "low", 1);
    addPad(scene_, "high", 5);
    // Added last but between the others in z, so the order of insertion alone would give the wrong
    // pad.
    addPad(scene_, "middle", 3);
    tap();
    EXPECT_EQ(asked, (std::vector<std::string>{"high"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"high"}));
}

TEST_F(TouchDispatchTest, EqualZIsAskedInReverseInsertionOrder) {
    addPad(scene_, "first", 2, false);
    addPad(scene_, "second", 2, false);
    tap();
    EXPECT_EQ(asked, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TouchDispatchTest, ChildrenAreAboveTheirParentUnlessBelowZero) {
    Node* parent = addPad(scene_, "parent", 1, false);
    addPad(parent, "front", 1, false);
    addPad(parent, "back", -1, false);
    tap();
    // Drawn from the bottom up the order is back (z -1), parent, front (z 1); touches are asked in
    // reverse.
    EXPECT_EQ(asked, (std::vector<std::string>{"front", "parent", "back"}));
}

TEST_F(TouchDispatchTest, AHandlerThatDeclinesLetsTheTouchThrough) {
    addPad(scene_, "below", 1);
    addPad(scene_, "above", 2, false);
    tap();
    EXPECT_EQ(asked, (std::vector<std::string>{"above", "below"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"below"}));  // only a claimant hears the end
}

TEST_F(TouchDispatchTest, AClaimThatDoesNotSwallowStillReachesThoseBelow) {
    addPad(scene_, "below", 1);
    // Claims without swallowing, so both pads are claimants and both hear the end.
    addPad(scene_, "above", 2, true, false);
    tap();
    EXPECT_EQ(asked, (std::vector<std::string>{"above", "below"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"above", "below"}));
}

TEST_F(TouchDispatchTest, PausedHiddenAndRemovedNodesHearNothing) {
    struct Case {
        const char* name;
        std::function<void(Node*)> disable;
    };
    const std::vector<Case> cases = {
        {"paused", [](Node* n) { n->pause(); }},
        {"input paused", [](Node* n) { n->pauseInput(); }},
        {"hidden", [](Node* n) { n->setVisible(false); }},
        {"parent hidden", [](Node* n) { n->getParent()->setVisible(false); }},
        {"removed", [](Node* n) { n->removeFromParent(); }},
        {"handlers removed", [](Node* n) { n->removeAllListeners(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case breaks its own tree, so the next one starts from a new scene and an empty log.
        freshScene();
        asked.clear();
        addPad(scene_, "below", 1);
        Node* holder = Node::create();
        scene_->addChild(holder, 2);
        Node* top = addPad(holder, "top", 0);
        c.disable(top);
        tap();
        // top would claim and swallow if it still heard anything, so the log would then read "top"
        // alone.
        EXPECT_EQ(asked, (std::vector<std::string>{"below"}));
    }
}

TEST_F(TouchDispatchTest, PausingThenResumingInputKeepsOnlyTheHandlers) {
    Node* screen = addPad(scene_, "screen", 1);
    int ticks = 0;
    screen->schedule([&](float) { ++ticks; }, 0, "tick");
    screen->pause();
    screen->resumeInput();  // what a screen does to keep its back key while a dialog is open
    director().stepFrames(3);
    tap();
    // pause stopped the schedule and the input; resumeInput brought back the input alone, so three
    // frames give no tick while the tap is heard.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"screen"}));
}

TEST_F(TouchDispatchTest, AHandlerMayRemoveItselfAndOthersDuringDispatch) {
    Node* below = addPad(scene_, "below", 1, false);
    Node* top = Node::create();
    top->setContentSize({100, 100});
    scene_->addChild(top, 2);
    ListenerId self = 0;
    TouchListener listener;
    // self is taken by reference because the id exists only after addTouchListener returns below;
    // top and below are copied pointers.
    listener.onTouchBegan = [&, top, below](const Touch&) {
        asked.push_back("top");
        top->removeListener(self);
        below->removeAllListeners();
        return false;
    };
    self = top->addTouchListener(listener);
    tap();
    // The handler declined, so below was next in line; with its listeners gone in mid-dispatch it
    // is not asked. The second tap adds nothing, as top has lost its own listener too.
    EXPECT_EQ(asked, (std::vector<std::string>{"top"}));
    tap();
    EXPECT_EQ(asked, (std::vector<std::string>{"top"}));
}

TEST_F(TouchDispatchTest, AHandlerMayRemoveItsOwnNodeFromTheScene) {
    Node* dialog = addPad(scene_, "dialog", 2);
    TouchListener closer;
    closer.swallowTouches = true;
    closer.onTouchBegan = [dialog](const Touch&) {
        dialog->removeFromParent();  // frees the node and its handlers while they run
        return true;
    };
    dialog->addTouchListener(closer);
    tap();
    // tap also sends the end of the touch after the dialog has left the scene, so that path is run
    // as well.
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(TouchDispatchTest, MovesAndEndsCarryTheTouchPoints) {
    Node* pad = Node::create();
    pad->setContentSize({100, 100});
    scene_->addChild(pad);
    std::vector<Vec2> deltas;
    Vec2 start;
    TouchListener listener;
    listener.onTouchBegan = [](const Touch&) { return true; };
    listener.onTouchMoved = [&](const Touch& t) { deltas.push_back(t.getDelta()); };
    listener.onTouchEnded = [&](const Touch& t) { start = t.startLocation; };
    pad->addTouchListener(listener);
    director().dispatchTouchBegan({10, 10});
    director().dispatchTouchMoved({10, 30});
    director().dispatchTouchMoved({15, 60});
    director().dispatchTouchEnded({15, 60});
    // Each delta is measured from the previous point, not the start: (10, 30) - (10, 10) = (0,
    // 20), then (15, 60) - (10, 30) = (5, 30).
    EXPECT_EQ(deltas, (std::vector<Vec2>{{0, 20}, {5, 30}}));
    EXPECT_EQ(start, Vec2(10, 10));
}

TEST_F(TouchDispatchTest, KeyReleasesReachEveryActiveHandler) {
    std::vector<std::string> heard;
    auto addKeys = [&](const std::string& name, int z) {
        Node* node = Node::create();
        scene_->addChild(node, z);
        KeyListener keys;
        keys.onKeyReleased = [&heard, name](KeyCode key) {
            if (key == KeyCode::Back) heard.push_back(name);
        };
        node->addKeyListener(keys);
        return node;
    };
    addKeys("menu", 1);
    Node* paused = addKeys("paused", 2);
    addKeys("dialog", 3);
    paused->pause();
    director().dispatchKeyReleased(KeyCode::Back);
    director().dispatchKeyReleased(KeyCode::Enter);
    // Keys have no claim: dialog hears Back first for its higher z and menu still gets it. paused
    // is skipped, and the handlers leave Enter out of the log.
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog", "menu"}));
}

}  // namespace
}  // namespace engine
