// The layout checker against small scenes built to show one fault each, and one built to show
// none: each check finds its fault and names the node, and a clean screen passes them all.

#include "layout_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/touch_listener.h"
#include "scene_motion.h"
#include "services/language_manager.h"
#include "shot_session.h"
#include "support/temp_folder.h"

namespace {

class LayoutCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(session_.open()); }

    // A running scene on a dark felt-green background; the nodes go on its layer.
    engine::Node* table() {
        engine::Scene* scene = engine::Scene::create();
        auto* felt = engine::LayerColor::create(engine::Color4B(20, 90, 50, 255), 1280, 800);
        scene->addChild(felt);
        engine::Director::instance().runWithScene(scene);
        return felt;
    }
    static engine::Label* label(engine::Node* parent, const std::string& text, engine::Vec2 at,
                                engine::Color3B colour = engine::Color3B::white()) {
        auto* made = engine::Label::createWithTTF(text, getFont(0), 30);
        made->setTextColor(engine::Color4B(colour, 255));
        made->setPosition(at);
        parent->addChild(made, 5);
        return made;
    }
    static engine::Sprite* plate(engine::Node* parent, engine::Vec2 at) {
        auto* made = engine::Sprite::create("Buttons/btn_red.png");  // 300 x 90
        made->setPosition(at);
        parent->addChild(made, 1);
        return made;
    }
    static engine::MenuItemImage* button(engine::Node* parent, engine::Vec2 at) {
        auto* item = engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
                                                   [](engine::Ref*) {});
        item->setPosition(at);
        parent->addChild(engine::Menu::create(item), 3);
        return item;
    }
    // The faults of the frame as drawn now, as "check: what" lines.
    static std::vector<std::string> faults() {
        engine::Director::instance().stepFrame();
        std::vector<std::string> lines;
        for (const LayoutFault& fault : checkLayout(engine::Director::instance().captureFrame()))
            lines.push_back(fault.check + ": " + fault.what);
        return lines;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& check,
                    const std::string& part) {
        for (const std::string& line : lines) {
            if (line.rfind(check + ": ", 0) == 0 && line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    TempFolder scratch_;
    ShotSession session_{scratch_.path(), 0, {1280, 800}};
};

TEST_F(LayoutCheckerTest, AWellMadeScreenHasNoFault) {
    engine::Node* screen = table();
    plate(screen, {640, 400});
    label(screen, "Continue", {640, 400});
    button(screen, {1100, 700});
    label(screen, "Score: 10", {200, 700}, engine::Color3B(250, 240, 200));
    EXPECT_EQ(faults(), std::vector<std::string>());
    EXPECT_EQ(motionInNextFrame(), "");
}

TEST_F(LayoutCheckerTest, EachCheckFindsItsFault) {
    engine::Node* screen = table();
    // A label running over its plate's right edge, and one that leaves the screen.
    plate(screen, {300, 650});
    label(screen, "Straddling the plate", {440, 650});
    label(screen, "Off the edge", {1270, 400});
    // Two buttons one over the other, and one half outside the screen.
    button(screen, {700, 700});
    button(screen, {720, 710});
    button(screen, {1275, 100});
    // Dark green on the felt: hardly readable.
    label(screen, "Faint", {640, 300}, engine::Color3B(30, 110, 60));
    // An Arabic paragraph in a wide box, aligned left.
    auto* paragraph = engine::Label::createWithTTF("هذه فقرة عربية طويلة تلتف على عدة أسطر داخل صندوقها",
                                                   "fonts/Hacen Beirut.ttf", 30, engine::Size(300, 0),
                                                   engine::TextHAlignment::Left);
    paragraph->setPosition(300, 300);
    screen->addChild(paragraph, 5);
    // A letter neither font has (a private-use code point).
    label(screen, "Blank \xee\x80\x80", {640, 150});
    // A picture drawn over a label.
    label(screen, "Hidden name", {1000, 500});
    auto* icon = engine::Sprite::create("Buttons/btn_close.png");
    icon->setPosition(1000, 500);
    screen->addChild(icon, 9);

    const std::vector<std::string> found = faults();
    EXPECT_TRUE(has(found, "inside-plate", "\"Straddling the plate\"")) << ::testing::PrintToString(found);
    EXPECT_TRUE(has(found, "inside-screen", "\"Off the edge\""));
    EXPECT_TRUE(has(found, "overlap", "btn_close.png"));
    EXPECT_TRUE(has(found, "inside-screen", "MenuItemImage Buttons/btn_close.png"));
    EXPECT_TRUE(has(found, "contrast", "\"Faint\""));
    EXPECT_TRUE(has(found, "arabic-align", "هذه فقرة"));
    EXPECT_TRUE(has(found, "blank-label", "\"Blank"));
    EXPECT_TRUE(has(found, "covered", "\"Hidden name\""));
}

TEST_F(LayoutCheckerTest, WhatLiesUnderADialogIsNeitherPressedNorRead) {
    engine::Node* screen = table();
    button(screen, {640, 400});
    label(screen, "Faint", {640, 300}, engine::Color3B(30, 110, 60));
    // A dialog's full-screen layer over the screen, with its own button where the screen's is.
    auto* dialog = engine::LayerColor::create(engine::Color4B(0, 0, 0, 141), 1280, 800);
    screen->getParent()->addChild(dialog, 10);
    auto* menu =
        engine::Menu::create(engine::MenuItemImage::create("Buttons/btn_close.png", "", [](engine::Ref*) {}));
    menu->getChildren().front()->setPosition(900, 400);
    dialog->addChild(menu);
    // The screen's menu takes no touch under a dialog that swallows them.
    engine::TouchListener guard;
    guard.swallowTouches = true;
    guard.onTouchBegan = [](const engine::Touch&) { return true; };
    dialog->addTouchListener(guard);
    EXPECT_EQ(faults(), std::vector<std::string>());
}

TEST_F(LayoutCheckerTest, APictureOfTheScreenOverADialogIsFound) {
    engine::Node* screen = table();
    label(screen, "Score: 10", {200, 700}, engine::Color3B(250, 240, 200));
    auto* dialog = engine::LayerColor::create(engine::Color4B(0, 0, 0, 141), 1280, 800);
    screen->addChild(dialog, 10);
    plate(dialog, {640, 400});
    // The screen's button drawn above the dialog's layer.
    auto* above = engine::Sprite::create("Buttons/home.png");
    above->setPosition(1200, 400);
    screen->addChild(above, 20);
    const std::vector<std::string> found = faults();
    EXPECT_TRUE(has(found, "dialog-on-top", "Buttons/home.png")) << ::testing::PrintToString(found);
    EXPECT_FALSE(has(found, "dialog-on-top", "btn_red.png"));
}

TEST_F(LayoutCheckerTest, AMovingCardIsNotASettledScreen) {
    engine::Node* screen = table();
    auto* card = engine::Sprite::create("Buttons/btn_close.png");
    card->setPosition(100, 100);
    screen->addChild(card);
    card->runAction(engine::MoveBy::create(1.0f, {500, 0}));
    EXPECT_NE(motionInNextFrame(), "");
    EXPECT_TRUE(settleScene(2.0));
    EXPECT_EQ(motionInNextFrame(), "");
}

}  // namespace
