// The end-of-game popup: its layout, the result and points lines for won, lost, training and ranked
// games, and where each button takes the user.

#include "table/result_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/transition_scene.h"
#include "flow/game_controller.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

// A table whose continue button finds a new game to go to.
class FakeTable : public RecordingTableScreen {
  public:
    FakeTable() { nextGame.reset(engine::Scene::create()); }
};

constexpr float kCx = 640, kCy = 400;

class ResultPopupTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }
    ResultPopup* openPopup(bool win) {
        auto* popup = ResultPopup::create();
        popup->setScreen(&table);
        popup->viewResult(win, Game::getWin(), Game::getLose());
        host->addChild(popup, 2000, 2000);
        return popup;
    }
    static engine::MenuItemImage* closeItem(ResultPopup* popup) {
        for (auto* child : popup->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                return dynamic_cast<engine::MenuItemImage*>(menu->getChildren().front());
            }
        }
        return nullptr;
    }
    // The label at z 3 without a tag: the points line.
    static engine::Label* pointsLine(ResultPopup* popup) {
        for (auto* child : popup->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getLocalZOrder() == 3 && label->getTag() == engine::Node::kNoTag)
                return label;
        }
        return nullptr;
    }

    FakeTable table;
    engine::Layer* host = nullptr;
};

TEST_F(ResultPopupTest, ButtonsFollowTheBackgroundSize) {
    const engine::Size bg = pictureSize("popup/bg_result.png");
    const engine::Size close = pictureSize("Buttons/btn_close.png");
    ASSERT_GT(bg.width, 0);
    ResultPopup* popup = openPopup(true);

    engine::Sprite* background = nullptr;
    for (auto* child : popup->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) background = sprite;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 2);
    EXPECT_EQ(background->getPosition(), engine::Vec2(kCx, kCy));
    EXPECT_EQ(background->getContentSize(), bg);

    auto* closeButton = closeItem(popup);
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->getParent()->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(closeButton->getPosition().x, (1280 - bg.width) / 2 + bg.width - close.width / 2 - 95);
    EXPECT_FLOAT_EQ(closeButton->getPosition().y, (800 - bg.height) / 2 + bg.height - close.height / 2 - 20);

    engine::Button* next = popup->getContinueButton();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getParent(), background);
    EXPECT_EQ(next->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(next->getPosition().x, bg.width / 2);
    EXPECT_FLOAT_EQ(next->getPosition().y, 1.55f * bg.height / 4);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->isTouchEnabled());
    EXPECT_EQ(next->getTitleText(), getString4Key("r_continue"));
    EXPECT_EQ(next->getTitleLabel()->getFontFile(), getFont(0));
    EXPECT_EQ(next->getTitleLabel()->getFontSize(), 45);

    engine::Button* share = popup->getShareButton();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getParent(), background);
    EXPECT_EQ(share->getLocalZOrder(), 8);
    EXPECT_EQ(share->getPosition(), engine::Vec2(bg.width / 2, bg.height / 4));
    EXPECT_FALSE(share->isVisible());
    EXPECT_EQ(share->getTitleText(), getString4Key("r_share"));
}

struct OutcomeCase {
    const char* name;
    bool win;
    int gameMode;
    int points;
    const char* resultKey;
    std::string pointsText;
};

class ResultOutcomeTest : public ResultPopupTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ResultOutcomeTest, ResultAndPointsLines) {
    const OutcomeCase& c = GetParam();
    Game::gameMode = c.gameMode;
    Game::points = c.points;
    ResultPopup* popup = openPopup(c.win);

    auto* result = popup->getChildByTag<engine::Label>(ResultPopup::kResultTag);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getString(), getString4Key(c.resultKey));
    EXPECT_EQ(result->getLocalZOrder(), 3);
    EXPECT_EQ(result->getPosition(), engine::Vec2(kCx, kCy + 800.0f / 4));
    EXPECT_EQ(result->getTextColor(), engine::Color4B(15, 115, 195, 255));
    EXPECT_EQ(result->getFontSize(), 60);

    auto* points = pointsLine(popup);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getString(), c.pointsText);
    EXPECT_EQ(points->getPosition(), engine::Vec2(kCx, kCy + 800.0f / 8));
    EXPECT_EQ(points->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(points->getFontFile(), getFont(0));
}

INSTANTIATE_TEST_SUITE_P(Games, ResultOutcomeTest,
                         ::testing::Values(OutcomeCase{"TrainingWon", true, 0, 150, "you_win", ""},
                                           OutcomeCase{"TrainingLost", false, 0, 150, "you_lose", ""},
                                           OutcomeCase{"PublicWon", true, 10, 160, "you_win", "160"},
                                           OutcomeCase{"ExpertLost", false, 20, 0, "you_lose", "0"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ResultPopupTest, CloseGoesBackToTheMainMenu) {
    ResultPopup* popup = openPopup(true);
    tap(worldCentreOf(closeItem(popup)));
    EXPECT_EQ(table.calls, std::vector<std::string>{"backMainMenu"});
    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
}

TEST_F(ResultPopupTest, ContinueFadesToANewTableInTheSameModeWithoutAStake) {
    Game::gameMode = 10;
    Game::points = 40;
    ResultPopup* popup = openPopup(false);
    engine::Scene* next = table.nextGame.get();
    tap(worldCentreOf(popup->getContinueButton()));

    EXPECT_EQ(table.calls, std::vector<std::string>{"createGameScene 10"});
    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    EXPECT_EQ(Game::points, 40);
    auto& director = engine::Director::instance();
    stepFrames(1);
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(director.getRunningScene()), nullptr) << "a fade";
    stepSeconds(0.6);
    EXPECT_EQ(director.getRunningScene(), next);
}

TEST_F(ResultPopupTest, ContinueWithoutANewTableGoesBackToTheMenu) {
    table.nextGame.reset();
    ResultPopup* popup = openPopup(true);
    tap(worldCentreOf(popup->getContinueButton()));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"createGameScene 0", "backMainMenu"}));
}

TEST_F(ResultPopupTest, ShareGivesTheTableBackAndKeepsThePopup) {
    ResultPopup* popup = openPopup(true);
    popup->menuShareCallback(nullptr);
    EXPECT_EQ(table.calls, std::vector<std::string>{"setEnabled 1"});
    EXPECT_EQ(host->getChildByTag(2000), popup);
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
}

struct PopupShot {
    const char* name;
    int language;
    bool win;
    int gameMode;
};

class ResultPopupShotTest : public ResultPopupTest, public ::testing::WithParamInterface<PopupShot> {};

TEST_P(ResultPopupShotTest, PopupOverTheFelt) {
    const PopupShot& c = GetParam();
    useLanguage(c.language);
    Game::gameMode = c.gameMode;
    Game::points = 130;
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(kCx, kCy);
        host->addChild(felt, 0);
    }
    openPopup(c.win);
    stepFrames(1);
    saveScreenshot(std::string("result_popup_") + c.name);
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_NE(frame.pixelAtDesign({kCx, kCy}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}));
}

INSTANTIATE_TEST_SUITE_P(Shots, ResultPopupShotTest,
                         ::testing::Values(PopupShot{"en_training_won", 0, true, 0},
                                           PopupShot{"en_public_lost", 0, false, 10},
                                           PopupShot{"ar_training_won", 1, true, 0},
                                           PopupShot{"ar_expert_lost", 1, false, 20}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
