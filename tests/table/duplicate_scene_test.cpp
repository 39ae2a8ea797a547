// The doubling dialog: its frame, the prompt, the row of toggles for every kind of offered mask and
// its order in Arabic, the captions that say whether each card is doubled, the toggles' bits, and
// the close and Done buttons (by tap and by keyboard) sending the chosen set to a real game waiting
// for it.

#include "table/duplicate_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/user_default.h"
#include "flow/game_controller.h"
#include "flow/recording_view.h"
#include "model/card_deck.h"
#include "model/player.h"
#include "services/app_service.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "support/case_names.h"
#include "support/contrast.h"
#include "support/title_rule.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

using FakeTable = RecordingTableScreen;

class DuplicateSceneTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        Game::gameMode = 10;
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }

    DuplicateScene* openDialog(int mask) {
        auto* dialog = DuplicateScene::create();
        dialog->setScreen(&table);
        dialog->setDuplicate(mask);
        host->addChild(dialog, 2000, 2000);
        return dialog;
    }
    // A tap on the middle of a node.
    void tap(engine::Node* node) { TableTest::tap(worldCentreOf(node)); }
    // The toggles of the row, left to right (each alone in a menu at z 1).
    static std::vector<engine::MenuItemToggle*> toggles(DuplicateScene* dialog) {
        std::vector<engine::MenuItemToggle*> row;
        for (auto* child : dialog->getChildren()) {
            if (!dynamic_cast<engine::Menu*>(child) || child->getLocalZOrder() != 1) continue;
            for (auto* item : child->getChildren()) {
                if (auto* toggle = dynamic_cast<engine::MenuItemToggle*>(item)) row.push_back(toggle);
            }
        }
        return row;
    }
    static engine::MenuItemImage* closeButton(DuplicateScene* dialog) {
        for (auto* child : dialog->getChildren()) {
            if (!dynamic_cast<engine::Menu*>(child) || child->getLocalZOrder() != 2) continue;
            for (auto* item : child->getChildren()) {
                if (auto* image = dynamic_cast<engine::MenuItemImage*>(item)) return image;
            }
        }
        return nullptr;
    }

    FakeTable table;
    engine::Layer* host = nullptr;
};

TEST_F(DuplicateSceneTest, FrameTitleAndCloseButtonFollowTheBackgroundSize) {
    const engine::Size bg = pictureSize("popup/bg_m.png");
    const engine::Size close = pictureSize("Buttons/btn_close.png");
    ASSERT_GT(bg.width, 0);
    DuplicateScene* dialog = openDialog(1);

    EXPECT_EQ(dialog->getFillColor(), TableDialog::kScrim);  // the veil over the table
    auto* title = dialog->getChildByTag<engine::Label>(DuplicateScene::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), getString4Key("double"));
    EXPECT_EQ(title->getFontFile(), getFont(0));
    EXPECT_EQ(title->getFontSize(), 60);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(15, 115, 195, 255));
    EXPECT_EQ(title->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(title->getPosition().x, 640);
    EXPECT_FLOAT_EQ(title->getPosition().y, (800 - bg.height) / 2 + 5 * bg.height / 6 - 20);

    auto* closeItem = closeButton(dialog);
    ASSERT_NE(closeItem, nullptr);
    EXPECT_EQ(closeItem->getParent()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(closeItem->getPosition().x, (1280 - bg.width) / 2 + bg.width - close.width / 2 - 20);
    EXPECT_FLOAT_EQ(closeItem->getPosition().y, (800 - bg.height) / 2 + bg.height - close.height / 2 - 20);
}

struct RowCase {
    int mask;
    std::vector<float> offsets;  // x from the window centre, left to right
};

class DuplicateRowTest : public DuplicateSceneTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DuplicateRowTest, TogglesLieInOneRowBelowTheWindowCentre) {
    const RowCase& c = GetParam();
    DuplicateScene* dialog = openDialog(c.mask);
    const auto row = toggles(dialog);
    ASSERT_EQ(row.size(), c.offsets.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->getParent()->getPosition(), engine::Vec2(640, 400));
        EXPECT_FLOAT_EQ(row[i]->getPosition().x, c.offsets[i]) << "toggle " << i;
        EXPECT_FLOAT_EQ(row[i]->getPosition().y, DuplicateScene::kRowOffsetY);
        EXPECT_EQ(row[i]->getSelectedIndex(), 0u);
        EXPECT_EQ(row[i]->getItemCount(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Masks, DuplicateRowTest,
    ::testing::Values(RowCase{1, {0}}, RowCase{1 | 16, {-187.5f, 187.5f}}, RowCase{2 | 4 | 8, {-250, 0, 250}},
                      RowCase{2 | 4 | 8 | 16, {-280.5f, -93.5f, 93.5f, 280.5f}},
                      RowCase{31, {-300, -150, 0, 150, 300}}, RowCase{0, {}},  // title and close button only
                      RowCase{32 | 256, {}},                                   // the 2s of Trix get no toggle
                      RowCase{1 | 64, {0}}),
    [](const testing::TestParamInfo<RowCase>& p) { return "Mask" + std::to_string(p.param.mask); });

TEST_F(DuplicateSceneTest, EachToggleShowsItsCardsPictures) {
    // The second toggle of a King and Queen of Spades offer is the queen's.
    DuplicateScene* dialog = openDialog(1 | 16);
    const auto row = toggles(dialog);
    ASSERT_EQ(row.size(), 2u);
    auto* off = dynamic_cast<engine::MenuItemImage*>(row[1]->getSelectedItem());
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getContentSize(), pictureSize("game/q_s.png"));
    tap(row[1]);
    auto* on = dynamic_cast<engine::MenuItemImage*>(row[1]->getSelectedItem());
    ASSERT_NE(on, nullptr);
    EXPECT_NE(on, off);
    // Background, title, close, prompt, Done, and a toggle menu and a caption per card.
    EXPECT_EQ(dialog->getChildrenCount(), 9u);
}

TEST_F(DuplicateSceneTest, TogglesAddAndRemoveTheirBits) {
    DuplicateScene* dialog = openDialog(1 | 2 | 8);
    const auto row = toggles(dialog);
    ASSERT_EQ(row.size(), 3u);
    tap(row[0]);
    EXPECT_EQ(dialog->getChosenMask(), 1);
    tap(row[2]);
    EXPECT_EQ(dialog->getChosenMask(), 1 | 8);
    tap(row[0]);  // on and off again leaves the King out
    EXPECT_EQ(dialog->getChosenMask(), 8);
    EXPECT_EQ(sounds.effects().size(), 3u);
    for (const auto& file : sounds.effects()) EXPECT_EQ(file, "sounds/button.mp3");
}

// A player sees what to do, and for every card whether it is doubled: a caption under each card
// that changes with its toggle, readable on the panel, and a Done button; nothing of it overlaps
// and all of it lies on the panel, in both languages and for the widest row.
class DuplicateLanguageTest : public DuplicateSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(DuplicateLanguageTest, PromptCaptionsAndDoneLieApartOnThePanel) {
    useLanguage(GetParam());
    DuplicateScene* dialog = openDialog(31);
    auto* prompt = dialog->getChildByTag<engine::Label>(DuplicateScene::kPromptTag);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getString(), getString4Key("tap_to_double"));
    EXPECT_FALSE(prompt->getString().empty());
    engine::Button* done = dialog->getDoneButton();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getTitleText(), getString4Key("r_done"));
    EXPECT_TRUE(done->isKeyboardFocusable());

    const engine::Size bg = pictureSize("popup/bg_m.png");
    // The panel's face, inside its shadow margin.
    const engine::Rect face((1280 - bg.width) / 2 + 18, (800 - bg.height) / 2 + 18, bg.width - 36,
                            bg.height - 36);
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    const auto textBox = [](const engine::Label* label) {
        const engine::Vec2 c = worldCentreOf(label);
        const engine::Size t = label->getTextSize();
        return engine::Rect(c.x - t.width / 2, c.y - t.height / 2, t.width, t.height);
    };
    const auto nodeBox = [](const engine::Node* node) {
        const engine::Vec2 c = worldCentreOf(node);
        const engine::Size s = node->getContentSize();
        return engine::Rect(c.x - s.width / 2, c.y - s.height / 2, s.width, s.height);
    };
    // The prompt stands under the title's rule (the title's own place is checked against the rule).
    auto* title = dialog->getChildByTag<engine::Label>(DuplicateScene::kTitleTag);
    ASSERT_NE(title, nullptr);
    engine::Director::instance().stepFrame();
    const float rule = test::ruleTopBelow(engine::Director::instance().captureFrame(), {1280, 800},
                                          title->getPosition(), 200);
    ASSERT_FALSE(std::isnan(rule));
    EXPECT_LE(textBox(prompt).maxY(), rule - 2) << "the prompt reaches the title's rule";
    boxes.emplace_back("prompt", textBox(prompt));
    boxes.emplace_back("done", nodeBox(done));
    boxes.emplace_back("close", nodeBox(closeButton(dialog)));
    for (const int bit : {1, 2, 4, 8, 16}) {
        engine::Node* toggle = dialog->getCardButton(bit);
        engine::Label* caption = dialog->getCardCaption(bit);
        ASSERT_NE(toggle, nullptr) << bit;
        ASSERT_NE(caption, nullptr) << bit;
        EXPECT_EQ(caption->getString(), getString4Key("double_off")) << bit;
        boxes.emplace_back("card " + std::to_string(bit), nodeBox(toggle));
        boxes.emplace_back("caption " + std::to_string(bit), textBox(caption));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const engine::Rect& a = boxes[i].second;
        EXPECT_TRUE(a.minX() >= face.minX() && a.maxX() <= face.maxX() && a.minY() >= face.minY() &&
                    a.maxY() <= face.maxY())
            << boxes[i].first << " leaves the panel";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const engine::Rect& b = boxes[j].second;
            const bool overlap =
                a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
            EXPECT_FALSE(overlap) << boxes[i].first << " overlaps " << boxes[j].first;
        }
    }

    // The captions say the state and read at 4.5 : 1 at least, on and off.
    tap(dialog->getCardButton(4));
    engine::Director::instance().stepFrame();
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    EXPECT_EQ(dialog->getCardCaption(4)->getString(), getString4Key("double_on"));
    EXPECT_NE(getString4Key("double_on"), getString4Key("double_off"));
    EXPECT_NE(dialog->getCardCaption(4)->getTextColor(), dialog->getCardCaption(2)->getTextColor());
    for (const int bit : {2, 4}) {
        EXPECT_GE(test::contrastBehind(frame, {1280, 800}, *dialog->getCardCaption(bit)), 4.5) << bit;
    }
    EXPECT_GE(test::contrastBehind(frame, {1280, 800}, *prompt), 4.5);
    tap(dialog->getCardButton(4));
    EXPECT_EQ(dialog->getCardCaption(4)->getString(), getString4Key("double_off"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DuplicateLanguageTest, ::testing::Values(0, 1), LanguageName());

// Arabic reads the row from the right: the King of Hearts, first in English, stands rightmost.
TEST_F(DuplicateSceneTest, ArabicMirrorsTheRowOfCards) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        DuplicateScene* dialog = openDialog(1 | 2 | 16);
        const float king = dialog->getCardButton(1)->getPosition().x;
        const float hearts = dialog->getCardButton(2)->getPosition().x;
        const float spades = dialog->getCardButton(16)->getPosition().x;
        if (language == 0) {
            EXPECT_LT(king, hearts);
            EXPECT_LT(hearts, spades);
        } else {
            EXPECT_GT(king, hearts);
            EXPECT_GT(hearts, spades);
        }
        dialog->removeFromParent();
    }
}

// A game in the King contract chosen by the user, who holds the King of Hearts, waiting for his
// doubling; false when no deal in the searched range gives that.
bool waitForUserDoubling(FakeTable& table, RecordingView& view) {
    for (std::time_t seed = 1; seed < 600; ++seed) {
        CardDeck::setClock([seed] { return seed; });
        table.controller = engine::RefPtr<GameController>(GameController::create());
        view.clear();
        table.controller->setScreen(&view);
        table.controller->setPlayMode(false, false);
        for (int tick = 0; tick < 20 && !view.saw("wantBid") && !view.saw("showBid"); ++tick) {
            table.controller->step();
        }
        if (!view.saw("wantBid")) continue;
        table.controller->setUserBid(kBidKing);
        for (int tick = 0; tick < 10 && !view.saw("wantDuplicate") && !view.saw("playTurn"); ++tick) {
            table.controller->step();
        }
        if (view.saw("wantDuplicate 1")) return true;
    }
    return false;
}

enum class Closer { CloseButton, Done, DoneByKeyboard };

struct CloseCase {
    const char* name;
    std::vector<int> taps;  // how often the King toggle is pressed before closing
    int sent;
    Closer closer = Closer::CloseButton;
};

class DuplicateCloseTest : public DuplicateSceneTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DuplicateCloseTest, CloseSendsTheChosenSetToTheGame) {
    RecordingView view;
    ASSERT_TRUE(waitForUserDoubling(table, view));
    DuplicateScene* dialog = openDialog(1);
    const auto row = toggles(dialog);
    ASSERT_EQ(row.size(), 1u);
    for (std::size_t i = 0; i < GetParam().taps.size(); ++i) tap(row[0]);
    sounds.events.clear();

    switch (GetParam().closer) {
        case Closer::CloseButton:
            tap(closeButton(dialog));
            break;
        case Closer::Done:
            tap(dialog->getDoneButton());
            break;
        case Closer::DoneByKeyboard: {
            // Tab round to Done, as every other button of the dialog, and press it with Enter.
            auto& keys = engine::Director::instance().getKeyboardNavigator();
            engine::Node* done = dialog->getDoneButton();
            const std::size_t round = keys.candidates().size() + 1;
            for (std::size_t i = 0; i <= round && !(keys.isShown() && keys.focused() == done); ++i) {
                keys.handleKey(engine::KeyCode::Tab, {});
            }
            ASSERT_EQ(keys.focused(), done) << "Tab never reaches Done";
            EXPECT_TRUE(keys.handleKey(engine::KeyCode::Enter, {}));
            keys.reset();  // no ring left shown for the tests after this one
            break;
        }
    }

    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    EXPECT_EQ(table.calls, std::vector<std::string>{"setEnabled 1"});
    EXPECT_TRUE(view.saw("showDuplicate 0 " + std::to_string(GetParam().sent)));
    EXPECT_EQ(table.controller->getPlayer(0)->duplicate, GetParam().sent);
    EXPECT_TRUE(sounds.effects().empty()) << "closing plays no sound";
}

INSTANTIATE_TEST_SUITE_P(Choices, DuplicateCloseTest,
                         ::testing::Values(CloseCase{"Untouched", {}, 0}, CloseCase{"On", {1}, 1},
                                           CloseCase{"OnAndOff", {1, 1}, 0},
                                           CloseCase{"DoneUntouched", {}, 0, Closer::Done},
                                           CloseCase{"DoneOn", {1}, 1, Closer::Done},
                                           CloseCase{"DoneByKeyboard", {1}, 1, Closer::DoneByKeyboard}),
                         [](const auto& param) { return std::string(param.param.name); });

struct DupShot {
    const char* name;
    int language;
    int mask;
    int on;  // toggles switched on, from the left
};

class DuplicateShotTest : public DuplicateSceneTest, public ::testing::WithParamInterface<DupShot> {};

TEST_P(DuplicateShotTest, DialogOverTheFelt) {
    const DupShot& c = GetParam();
    engine::UserDefault::setInt("Language", c.language);
    LanguageManager::setLanguageFile();
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(640, 400);
        host->addChild(felt, 0);
    }
    DuplicateScene* dialog = openDialog(c.mask);
    const auto row = toggles(dialog);
    for (int i = 0; i < c.on && i < static_cast<int>(row.size()); ++i) tap(row[static_cast<std::size_t>(i)]);
    engine::Director::instance().stepFrame();
    const std::string path = screenshotFolder() + "duplicate_scene_" + c.name + ".png";
    EXPECT_TRUE(engine::Director::instance().saveFrameAsPng(path)) << path;
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_NE(frame.pixelAtDesign({640, 600}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}));
}

INSTANTIATE_TEST_SUITE_P(Shots, DuplicateShotTest,
                         ::testing::Values(DupShot{"en_king", 0, 1, 1},
                                           DupShot{"en_queens", 0, 2 | 4 | 8 | 16, 2},
                                           DupShot{"en_all", 0, 31, 0}, DupShot{"ar_queens", 1, 2 | 16, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
