// The training picker: the row of six contract buttons laid out from their widths, and what each
// button starts.

#include "shell/train_mode_menu.h"

#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "services/app_service.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "shell/menu_scene.h"
#include "shell_test_support.h"
#include "table/game_scene.h"

namespace shell_test {
namespace {

class TrainModeMenuTest : public ShellTest {};

TEST_F(TrainModeMenuTest, LaysOutTheTitleAndTheRowOfContractsFromTheirWidths) {
    TrainModeMenu* picker = show(TrainModeMenu::create());
    EXPECT_TRUE(log_.contains(" Call TrainModeMenu::init()"));
    const char* letters[6] = {"k", "q", "d", "l", "t", "c"};
    std::vector<LayoutRow> rows;
    const auto* title = picker->getChildByTag<engine::Label>(TrainModeMenu::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), getString4Key("play_favourite"));
    rows.push_back({"title", title, {1280 / 3.5f, 400 + 800.0f / 7 + 14}, 2, TrainModeMenu::kTitleTag});
    float x = 0;
    float previousWidth = 0;
    std::vector<std::string> names;
    // The rows keep c_str() pointers into these strings, so the vector must not reallocate: that
    // would move the strings and leave the pointers dangling. Six contracts with two names each
    // need exactly 12 places.
    names.reserve(12);
    for (int i = 0; i < 6; ++i) {
        const float width = imageSize(std::string("Buttons/mode_") + letters[i] + ".png").width;
        // The row starts left of the centre and each button follows at the previous one's width
        // plus a gap of 10. With all widths 100, the first x is 640 - 10 - 250 = 380 and the
        // others are 490, 600, 710, 820 and 930.
        x = i == 0 ? 640 - 10 - 2.5f * width : x + previousWidth + 10;
        previousWidth = width;
        names.push_back(std::string("menu of ") + letters[i]);
        names.push_back(std::string("button ") + letters[i]);
        const engine::Node* menu = picker->getChildByTag(TrainModeMenu::kFirstMenuTag + i);
        // The menu's name was pushed just before the button's, so it is the last but one.
        rows.push_back({names[names.size() - 2].c_str(), menu, {0, 0}, 2, TrainModeMenu::kFirstMenuTag + i});
        rows.push_back({names.back().c_str(),
                        picker->getContractButton(i),
                        {x, 380},
                        0,
                        TrainModeMenu::kFirstItemTag + i});
    }
    expectLayout(rows);
}

TEST_F(TrainModeMenuTest, EachContractStartsAnUnrankedTrainingGameOfThatContract) {
    struct Case {
        int index;
        int contract;
        bool complexAfter;
    };
    // The contract value is a single bit, 1 shifted left by the button's index, and only the last
    // one, 32, is played as a complex game.
    for (const Case c : {Case{0, 1, false}, Case{1, 2, false}, Case{2, 4, false}, Case{3, 8, false},
                         Case{4, 16, false}, Case{5, 32, true}}) {
        SCOPED_TRACE(c.contract);
        signIn(120);
        Game::win = 3;
        // A value other than 0, so that the check for mode 0 after the tap proves the button has
        // reset it.
        Game::gameMode = 20;
        // The four-mode cycle may have chosen a complex mode before.
        AppService::mode = 2;
        AppService::complex = true;
        AppService::partner = true;
        MenuScene* menu = show(MenuScene::create());
        tap(menu->getArrow(MenuScene::kNextArrowTag));
        // 24 frames of 1/60 s give the menu 0.4 s to bring in the picker before one of its buttons
        // is tapped.
        step(24);
        TrainModeMenu* picker = menu->getTrainModeMenu();
        ASSERT_NE(picker, nullptr);
        tap(picker->getContractButton(c.index));
        // The log gathers the messages of all passes, and the closing bracket keeps them apart:
        // "(1)" does not match "(16)".
        EXPECT_TRUE(log_.contains("Set sub mode 4 training val (" + std::to_string(c.contract) + ")"));
        EXPECT_EQ(Game::gameMode, 0);
        EXPECT_EQ(Game::getTrainingMode(), c.contract);
        EXPECT_TRUE(isNormalMode());
        EXPECT_EQ(AppService::complex, c.complexAfter);
        EXPECT_TRUE(AppService::partner) << "the seating stays as the user set it";
        EXPECT_EQ(Game::points, 120) << "no stake";
        EXPECT_EQ(Game::win, 3);
        auto* table = stepUntilShown<GameScene>(60);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getMode(), 0);
    }
}

// The names on the buttons are the strings' names, the ones the help page uses, in the screen's
// language only, and each stays inside its button.
TEST_F(TrainModeMenuTest, EachButtonNamesItsContractAsTheStringsAndTheHelpDo) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        auto* picker = show(TrainModeMenu::create());
        ASSERT_NE(picker, nullptr);
        const std::string help = getString4Key("help_content");
        const auto* title = picker->getChildByTag<engine::Label>(TrainModeMenu::kTitleTag);
        ASSERT_NE(title, nullptr);
        // The title lies left of the centre in English and right of it in Arabic, where reading
        // starts on the right.
        EXPECT_EQ(title->getPosition().x > 640, language == 1) << "the title over the row's reading start";
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const engine::MenuItemImage* button = picker->getContractButton(i);
            ASSERT_NE(button, nullptr);
            const auto* name = button->getChildByTag<engine::Label>(TrainModeMenu::kNameTag);
            ASSERT_NE(name, nullptr);
            const std::string key = TrainModeMenu::kNameKeys[i];
            EXPECT_EQ(name->getString(), getString4Key(key.c_str()));
            EXPECT_FALSE(name->getString().empty());
            EXPECT_NE(help.find(name->getString()), std::string::npos) << "the help calls it so too";
            EXPECT_EQ(name->missingLetterCount(), 0);
            // The label is a child of the button, so its box is in the button's coordinates and
            // can be compared directly with 0 and the tile's size.
            const engine::Rect box = name->getBoundingBox();
            const engine::Size tile = button->getContentSize();
            EXPECT_GE(box.minX(), 0);
            EXPECT_LE(box.maxX(), tile.width);
            EXPECT_GE(box.minY(), 0);
            // y grows upwards, so the lower band ends at half the height: on a tile 200 high the
            // name's top edge may reach 100.
            EXPECT_LE(box.maxY(), tile.height / 2) << "in the band under the picture";
        }
    }
    setLanguage(0);
}

TEST_F(TrainModeMenuTest, DisabledButtonsIgnoreTaps) {
    TrainModeMenu* picker = show(TrainModeMenu::create());
    picker->setEnabled(false);
    tap(picker->getContractButton(0));
    EXPECT_EQ(Game::getTrainingMode(), 0);
    EXPECT_EQ(sound_.plays("sounds/button.mp3"), 0);
    picker->setEnabled(true);
    // The same tap now selects contract 1, which shows that the first one was aimed correctly and
    // was ignored only because the picker was disabled.
    tap(picker->getContractButton(0));
    EXPECT_EQ(Game::getTrainingMode(), 1);
}

}  // namespace
}  // namespace shell_test
