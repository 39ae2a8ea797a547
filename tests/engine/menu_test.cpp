/*
 * Drives buttons, image items, toggles and menus the way a player does, sending touches to the
 * director and then checking callbacks, item state and drawn pixels. The fixture first writes flat
 * pictures, each in its own colour, so a single pixel of a captured frame tells which picture an
 * item is showing. Most tests put the items into a menu or straight into the running scene, touch
 * a design point and look at counters captured by the callbacks. The callbacks have run by the
 * time a dispatch call returns, so no frame needs stepping before the checks.
 */
#include "engine/gfx/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

class MenuTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The home pictures share one size and differ only in colour: 200 red is normal, 100 red
        // pressed, grey 90 disabled. The switch pictures are 120 x 60, which also lets a test see
        // an item's size change with its picture.
        test::writePicture("Buttons/home.png", 72, 72, {200, 0, 0, 255});
        test::writePicture("Buttons/home_s.png", 72, 72, {100, 0, 0, 255});
        test::writePicture("Buttons/home_d.png", 72, 72, {90, 90, 90, 255});
        test::writePicture("Buttons/switch_on.png", 120, 60, {0, 200, 0, 255});
        test::writePicture("Buttons/switch_off.png", 120, 60, {200, 200, 200, 255});
        test::writePicture("Buttons/btn_red.png", 300, 90, {220, 30, 30, 255});
    }
    // Press and lift at the same point with no move between, which is the shortest complete click.
    // Tests that look at the pressed state send the two halves themselves.
    void tap(Vec2 p) {
        director().dispatchTouchBegan(p);
        director().dispatchTouchEnded(p);
    }
    // Captures a new frame on each call, so a check sees changes made just before it.
    Color3B at(float x, float y) { return director().captureFrame().pixelAtDesign({x, y}, {1280, 800}); }
};

TEST_F(MenuTest, AButtonsTitleStaysInsideItsPicture) {
    auto* button = Button::create("Buttons/btn_red.png");
    ASSERT_NE(button, nullptr);
    // The same button takes both titles in turn. At size 45 the second would be far wider than the
    // 300 pixel picture, so it has to be fitted.
    for (const char* title : {"OK", "A title far too long for a button of three hundred"}) {
        SCOPED_TRACE(title);
        ASSERT_TRUE(button->setTitle(title, test::kLatinFont, 45, Color3B::white()));
        const Size own = button->getContentSize();
        const Size text = button->getTitleLabel()->getContentSize();
        EXPECT_LE(text.width, own.width);
        EXPECT_LE(text.height, own.height);
        // Changing only the text keeps the font and size given earlier, and the label has to be
        // fitted again by this call too.
        button->setTitleText("Leave the game now, or stay and finish the deal");
        EXPECT_LE(button->getTitleLabel()->getContentSize().width, own.width) << "a changed title fits too";
    }
}

TEST_F(MenuTest, AnImageButtonCallsBackWhenTheFingerLiftsOnIt) {
    int presses = 0;
    Ref* sender = nullptr;
    auto* home = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png", [&](Ref* s) {
        ++presses;
        sender = s;
    });
    ASSERT_NE(home, nullptr);
    // Half of 72 is 36, so the item covers x 1208 to 1280 and y 364 to 436, ending exactly at the
    // right edge of the design area.
    home->setPosition(1244, 400);  // centred there, 72 x 72
    auto* menu = Menu::create(home);
    scene_->addChild(menu, 2200, 80);

    // Sent as two halves so that the selected state and its picture can be seen while the finger
    // is still down.
    director().dispatchTouchBegan({1244, 400});
    EXPECT_TRUE(home->isSelected());
    EXPECT_EQ(at(1244, 400), Color3B(100, 0, 0)) << "the pressed picture shows";
    director().dispatchTouchEnded({1244, 400});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sender, home);
    EXPECT_EQ(at(1244, 400), Color3B(200, 0, 0));

    // A press counts only when the lift is on the item as well, so the count stays at 1 here.
    director().dispatchTouchBegan({1244, 400});
    director().dispatchTouchEnded({600, 400});  // lifted elsewhere: no press
    EXPECT_EQ(presses, 1);
    tap({1100, 400});  // beside the button
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, ADisabledMenuOrItemLetsTouchesPassToWhatIsBelow) {
    int presses = 0, below = 0;
    Node* table = Node::create();
    table->setContentSize({1280, 800});
    scene_->addChild(table, 0);
    TouchListener listener;
    // Counts the touch and returns true to claim it. The table fills the design area at z 0,
    // behind the menu at z 1, so it is reached only by touches the menu lets through.
    listener.onTouchBegan = [&](const Touch&) { return ++below > 0; };
    table->addTouchListener(listener);

    auto* home = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png", "Buttons/home_d.png",
                                       [&](Ref*) { ++presses; });
    home->setPosition(100, 100);
    auto* menu = Menu::create(home);
    scene_->addChild(menu, 1);

    // The menu and the item are switched off one at a time. Each tap then reaches the table,
    // taking the count to 1 and 2; with both on, the item takes the third tap and the count stays
    // at 2.
    menu->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(below, 1);
    menu->setEnabled(true);
    home->setEnabled(false);
    EXPECT_EQ(at(100, 100), Color3B(90, 90, 90)) << "the disabled picture shows";
    tap({100, 100});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(below, 2);
    home->setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(below, 2) << "a pressed button swallows the touch";
}

TEST_F(MenuTest, ACallbackMayRemoveItsOwnDialog) {
    Node* dialog = Node::create();
    scene_->addChild(dialog, 2000, 2000);
    // The callback removes the dialog that holds the menu and the very item being pressed, so the
    // dispatch has to survive losing its own target half way.
    auto* close = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png",
                                        [dialog](Ref*) { dialog->removeFromParent(); });
    close->setPosition(300, 300);
    dialog->addChild(Menu::create(close), 2);
    tap({300, 300});
    // Looked up by tag, because the dialog pointer may no longer be valid after the removal. The
    // frame stepped afterwards runs the scene without it.
    EXPECT_EQ(scene_->getChildByTag(2000), nullptr);
    director().stepFrame();
}

TEST_F(MenuTest, ItemImagesCanBeSwappedAndAMissingOneIsRefused) {
    auto* record = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->setNormalImage("Buttons/switch_on.png"));
    // The item takes the size of its new normal picture, from 72 x 72 to 120 x 60, which also
    // changes the area that can be touched.
    EXPECT_EQ(record->getContentSize(), Size(120, 60));
    LogCapture log;
    // A picture that cannot be loaded gives false and a log line naming it; when creating an item
    // it gives null instead.
    EXPECT_FALSE(record->setSelectedImage("Buttons/absent.png"));
    EXPECT_TRUE(log.contains("Buttons/absent.png"));
    EXPECT_EQ(MenuItemImage::create("Buttons/absent.png", "Buttons/home_s.png"), nullptr);
}

TEST_F(MenuTest, AToggleMovesToTheNextStateBeforeItsCallback) {
    std::vector<std::size_t> seen;
    auto* on = MenuItemImage::create("Buttons/switch_on.png", "Buttons/switch_on.png");
    auto* off = MenuItemImage::create("Buttons/switch_off.png", "Buttons/switch_off.png");
    MenuItemToggle* toggle = nullptr;
    // The sender is the toggle and not the item showing, which is what makes the cast in the
    // callback valid.
    toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        {on, off});
    ASSERT_NE(toggle, nullptr);
    toggle->setPosition(640, 400);
    scene_->addChild(Menu::create(toggle), 10, 11);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(at(640, 400), Color3B(0, 200, 0));
    tap({640, 400});
    tap({640, 400});
    tap({640, 400});
    // With two items the index wraps: it starts at 0 and the three taps give 1, 0 and 1. The
    // callback reads the index already advanced, and the last state shows the grey picture.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0, 1}));
    EXPECT_EQ(at(640, 400), Color3B(200, 200, 200));
    toggle->setSelectedIndex(0);  // set from outside: no callback
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    LogCapture log;
    // Only 0 and 1 are valid here. An index past the end leaves the selection as it was and writes
    // to the log.
    toggle->setSelectedIndex(5);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(MenuTest, ATitledButtonClicksAndShowsItsTitle) {
    Button* leave = Button::create("Buttons/btn_red.png", "");
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->setTitle("Leave", test::kLatinFont, 45, Color3B::white()));
    int clicks = 0;
    // A wrong sender would add 100, so the later check for exactly 1 proves both the number of
    // clicks and who sent them.
    leave->addClickEventListener([&](Ref* sender) { clicks += sender == leave ? 1 : 100; });
    leave->setPosition(640, 200);
    scene_->addChild(leave, 8);
    EXPECT_EQ(leave->getTitleText(), "Leave");

    // The 300 x 90 picture centred on (640, 200) covers x 490 to 790 and y 155 to 245. This point
    // and (760, 180) below are near its ends, so the whole picture must react, not just the title.
    director().dispatchTouchBegan({520, 200});
    EXPECT_TRUE(leave->isHighlighted());
    director().dispatchTouchMoved({100, 600});  // slid off: released without a click
    EXPECT_FALSE(leave->isHighlighted());
    director().dispatchTouchEnded({100, 600});
    EXPECT_EQ(clicks, 0);
    tap({760, 180});
    EXPECT_EQ(clicks, 1);

    // Touch is turned back on before the button is disabled, so each of the two taps tests one
    // switch alone.
    leave->setTouchEnabled(false);
    tap({640, 200});
    leave->setTouchEnabled(true);
    leave->setEnabled(false);
    tap({640, 200});
    EXPECT_EQ(clicks, 1);
    leave->setEnabled(true);
    leave->setTitleText("Quit");
    EXPECT_EQ(leave->getTitleText(), "Quit");
}

}  // namespace
}  // namespace engine
