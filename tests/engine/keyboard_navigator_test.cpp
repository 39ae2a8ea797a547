/*
 * Drives keyboard focus over on-screen controls with real key presses and checks which control is
 * focused, pressed or tapped. Each test puts controls into the scene, steps a frame, and sends
 * keys through the director or straight to the navigator. The focused control's name and the list
 * of pressed names then show the result. Stepping a frame matters after the scene changes as well:
 * that is when the focus moves into a new dialog or back out of it.
 */
#include "engine/gfx/keyboard_navigator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine_fixture.h"

namespace engine {
namespace {

class KeyboardNavigatorTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::writePicture("button.png", 100, 60, {200, 0, 0, 255});
        test::writePicture("button_s.png", 100, 60, {100, 0, 0, 255});
    }

    // A menu of buttons at the given centres under parent; pressing one records its name.
    Menu* buttons(Node* parent, const std::vector<std::pair<std::string, Vec2>>& places) {
        auto* menu = Menu::create();
        for (const auto& [name, at] : places) {
            auto* item = MenuItemImage::create("button.png", "button_s.png",
                                               [this, name](Ref*) { pressed.push_back(name); });
            item->setPosition(at);
            item->setName(name);
            menu->addItem(item);
        }
        parent->addChild(menu);
        return menu;
    }
    KeyboardNavigator& keys() { return director().getKeyboardNavigator(); }
    void press(KeyCode key, KeyModifiers modifiers = {}) { director().dispatchKeyPressed(key, modifiers); }
    // With no focus this gives "none", so a comparison fails with a readable text instead of
    // following a null pointer.
    std::string focusedName() { return keys().focused() ? keys().focused()->getName() : std::string("none"); }

    std::vector<std::string> pressed;
};

// The buttons are added as c, d, a, b, so the order a, b, c, d cannot come from insertion. b sits
// 5 units higher than a and c, yet counts as part of their row; sorted by height alone it would
// come first.
TEST_F(KeyboardNavigatorTest, TabGoesInReadingOrderAndArrowsToTheNearestInTheirDirection) {
    //   a   b   c        (row at y 600)
    //       d            (y 300)
    buttons(scene_, {{"c", {900, 600}}, {"d", {600, 300}}, {"a", {300, 600}}, {"b", {600, 605}}});
    director().stepFrame();
    EXPECT_FALSE(keys().isShown());
    press(KeyCode::Tab);  // the first key only shows the focus
    EXPECT_TRUE(keys().isShown());
    EXPECT_EQ(focusedName(), "a");
    std::vector<std::string> tabbed;
    for (int i = 0; i < 4; ++i) {
        press(KeyCode::Tab);
        tabbed.push_back(focusedName());
    }
    EXPECT_EQ(tabbed, (std::vector<std::string>{"b", "c", "d", "a"}));
    press(KeyCode::Tab, {.shift = true});
    EXPECT_EQ(focusedName(), "d");
    // From d at (600, 300), b lies 305 straight up, while a and c are 300 up and 300 to the side.
    press(KeyCode::Up);
    EXPECT_EQ(focusedName(), "b") << "straight up, not the nearer corner";
    press(KeyCode::Right);
    EXPECT_EQ(focusedName(), "c");
    press(KeyCode::Right);
    EXPECT_EQ(focusedName(), "c") << "nothing further right: the focus stays";
    press(KeyCode::Down);
    EXPECT_EQ(focusedName(), "d");
    EXPECT_TRUE(pressed.empty());
    press(KeyCode::Enter);
    // b shares d's x of 600, so a is the one button further left, although it is also 300 higher.
    press(KeyCode::Left);
    press(KeyCode::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"d", "a"}));
}

TEST_F(KeyboardNavigatorTest, ADialogKeepsTheFocusToItselfAndClosingItBringsItBack) {
    buttons(scene_, {{"table", {200, 200}}, {"menu", {1100, 700}}});
    director().stepFrame();
    press(KeyCode::Tab);
    // The menu button at y 700 is higher and comes first in reading order, so it takes a second
    // Tab to reach the table button.
    press(KeyCode::Tab);
    ASSERT_EQ(focusedName(), "table");

    auto* dialog = Layer::create();
    // Claiming every touch cuts off the controls underneath, and the navigator then leaves them
    // out of its candidates too.
    TouchListener swallowAll;
    swallowAll.swallowTouches = true;
    swallowAll.onTouchBegan = [](const Touch&) { return true; };
    dialog->addTouchListener(swallowAll);
    Menu* dialogMenu = buttons(dialog, {{"yes", {500, 400}}, {"no", {780, 400}}});
    scene_->addChild(dialog, 10);
    director().stepFrame();
    // From the table button at (200, 200), yes is about 361 away and no about 614.
    EXPECT_EQ(focusedName(), "yes") << "the nearest control the dialog leaves reachable";
    std::vector<std::string> reachable;
    for (Node* node : keys().candidates()) reachable.push_back(node->getName());
    EXPECT_EQ(reachable, (std::vector<std::string>{"yes", "no"}));
    press(KeyCode::Tab);
    EXPECT_EQ(focusedName(), "no");
    press(KeyCode::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"no"}));

    // A disabled menu is skipped, and the dialog gone, the screen's controls are back.
    dialogMenu->setEnabled(false);
    // The dialog still swallows touches while its own menu is disabled, so nothing at all is left
    // to focus.
    director().stepFrame();
    EXPECT_EQ(keys().candidates().size(), 0u);
    dialog->removeFromParent();
    director().stepFrame();
    EXPECT_EQ(focusedName(), "table");
}

TEST_F(KeyboardNavigatorTest, AFocusableNodeIsTappedWhereItsTapPointIsAndTheRingShows) {
    auto* card = Node::create();
    card->setContentSize({100, 140});
    card->setPosition(500, 300);
    Vec2 tapped{-1, -1};
    TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [&](const Touch& touch) {
        tapped = card->convertToNodeSpace(touch.getLocation());
        return true;
    };
    card->addTouchListener(listener);
    card->setKeyboardFocusable(true, Vec2(15, 120));  // the corner a fan leaves visible
    scene_->addChild(card);
    director().stepFrame();
    press(KeyCode::Right);
    ASSERT_EQ(keys().focused(), card);
    press(KeyCode::Enter);
    EXPECT_NEAR(tapped.x, 15, 1e-3);
    EXPECT_NEAR(tapped.y, 120, 1e-3);

    // The ring is drawn round the card: gold just outside its left edge, nothing further out.
    FrameImage frame = director().captureFrame();
    // Frame rows count from the top: 370 is the card's bottom at 300 plus half its height of 140,
    // which gives row 800 - 370 = 430.
    const int x = 500 - 2, y = 800 - 370;
    EXPECT_EQ(frame.pixel(x, y), Color3B(255, 196, 40));
    EXPECT_EQ(frame.pixel(500 - 30, y), Color3B(0, 0, 0));

    // A mouse press hides it until the next key.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 10;
    director().handleEvent(click);
    EXPECT_FALSE(keys().isShown());
    frame = director().captureFrame();
    EXPECT_EQ(frame.pixel(x, y), Color3B(0, 0, 0));
}

TEST_F(KeyboardNavigatorTest, KeysWithCtrlOrAltAndScreensWithoutControlsAreLeftToOthers) {
    EXPECT_FALSE(keys().handleKey(KeyCode::Tab, {}));
    buttons(scene_, {{"a", {300, 300}}});
    director().stepFrame();
    EXPECT_FALSE(keys().handleKey(KeyCode::Tab, {.ctrl = true}));
    // This also shows that the refused Ctrl+Tab did not bring up the focus, or Enter would have
    // had a button to press.
    EXPECT_FALSE(keys().handleKey(KeyCode::Enter, {}))
        << "Enter presses only a control the player can see focused";
    EXPECT_FALSE(keys().handleKey(KeyCode::Back, {}));
    EXPECT_TRUE(keys().handleKey(KeyCode::Tab, {}));
}

}  // namespace
}  // namespace engine
