// What the table shows once it has settled: the last trick's small cards wholly on the felt of their
// box, the Trix columns outlined where each opens before any card of it is played, and the
// score-change bubble held at full strength long enough to be read, its number on it.

#include <string>

#include "engine/gfx/draw_node.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/table_test_support.h"

namespace {

class SettledStatesTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        screen = showTable(0);
        ASSERT_NE(screen, nullptr);
        screen->unscheduleAllCallbacks();
    }
    GameScene* screen = nullptr;
};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST_F(SettledStatesTest, TheLastTricksCardsLieWhollyOnTheFeltAndApart) {
    const auto& cards = screen->getCardViews();
    const Card played[] = {Card{kSpades, 12}, Card{kHearts, 2}, Card{kClubs, 10}, Card{kDiamonds, 14}};
    for (int s = 0; s < 4; ++s)
        screen->onPlayed(s, cards[static_cast<std::size_t>(get_card_index(played[s]))].get());
    screen->showLastCards();
    engine::Node* box = screen->getChildByTag(GameScene::kLastRoundTag);
    const engine::Rect felt = GameScene::lastTrickFelt(box->getContentSize());
    // The felt lies inside the box, below its header.
    EXPECT_GE(felt.minX(), 0);
    EXPECT_LE(felt.maxX(), box->getContentSize().width);
    std::vector<engine::Rect> smalls;
    for (engine::Node* child : box->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            EXPECT_GE(label->getPosition().y - label->getContentSize().height / 2, felt.maxY())
                << "the header stands above the felt";
            continue;
        }
        smalls.push_back(child->getBoundingBox());
    }
    ASSERT_EQ(smalls.size(), 4u);
    for (std::size_t i = 0; i < smalls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(smalls[i].minX(), felt.minX());
        EXPECT_LE(smalls[i].maxX(), felt.maxX());
        EXPECT_GE(smalls[i].minY(), felt.minY());
        EXPECT_LE(smalls[i].maxY(), felt.maxY());
        for (std::size_t j = i + 1; j < smalls.size(); ++j) EXPECT_FALSE(overlap(smalls[i], smalls[j])) << j;
    }
    // Each seat's card on its own side: the user's lowest, the top seat's highest.
    const engine::Size small = smalls.front().size;
    const engine::Size size = box->getContentSize();
    EXPECT_LT(GameScene::lastTrickPlace(0, size, small).y, GameScene::lastTrickPlace(1, size, small).y);
    EXPECT_GT(GameScene::lastTrickPlace(2, size, small).y, GameScene::lastTrickPlace(3, size, small).y);
    EXPECT_LT(GameScene::lastTrickPlace(1, size, small).x, GameScene::lastTrickPlace(3, size, small).x);
}

TEST_F(SettledStatesTest, InTrixEachColumnIsOutlinedWhereItsJackOpensIt) {
    screen->onShowBid(1, kBidTrix);
    engine::Node* guides = screen->getChildByTag(GameScene::kTrixGuideTag);
    ASSERT_NE(guides, nullptr);
    EXPECT_TRUE(guides->isVisible());
    EXPECT_LT(guides->getLocalZOrder(), 60) << "under every card played to the layout";
    std::vector<engine::Rect> outlines;
    for (Suit suit : {kHearts, kClubs, kDiamonds, kSpades}) {
        SCOPED_TRACE(suit);
        auto* outline = dynamic_cast<engine::DrawNode*>(guides->getChildByTag(static_cast<int>(suit)));
        ASSERT_NE(outline, nullptr);
        const CardSprite* jack =
            screen->getCardViews()[static_cast<std::size_t>(get_card_index(Card{suit, kJack}))].get();
        // Exactly where the Jack lands, so the first card of the column covers it.
        EXPECT_EQ(outline->getPosition(), screen->getSeat(0)->trixCardPosition(jack));
        EXPECT_EQ(outline->getContentSize(), jack->getContentSize());
        const engine::Rect drawn = engine::KeyboardNavigator::worldRect(outline);
        EXPECT_GE(drawn.minX(), 0);
        EXPECT_LE(drawn.maxX(), 1280);
        for (const engine::Rect& other : outlines) EXPECT_FALSE(overlap(drawn, other));
        outlines.push_back(drawn);
    }
    // Another contract, and the next deal, have none.
    screen->newRound();
    EXPECT_EQ(screen->getChildByTag(GameScene::kTrixGuideTag), nullptr);
    screen->onShowBid(1, kBidKing);
    EXPECT_EQ(screen->getChildByTag(GameScene::kTrixGuideTag), nullptr);
}

TEST_F(SettledStatesTest, TheScoreBubbleStaysAtFullStrengthLongEnoughToReadAtEitherSpeed) {
    for (int speed : {0, 1}) {
        SCOPED_TRACE(speed);
        AppService::speedMode = speed;
        PlayerObject* seat = screen->getSeat(1);
        seat->setMove(150);
        engine::Node* bubble = seat->getChildByTag(PlayerObject::kMoveTag);
        auto* number = bubble->getChildByTag<engine::Label>(PlayerObject::kMoveNumberTag);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), "+150");
        // The number sits on the bubble's body.
        EXPECT_LT(number->getContentSize().width, bubble->getContentSize().width - 8);
        stepSeconds(0.3);
        EXPECT_EQ(bubble->getOpacity(), 255);
        EXPECT_EQ(number->getOpacity(), 255);
        stepSeconds(1.2);  // 1.5 s in: still at full strength
        EXPECT_EQ(bubble->getOpacity(), 255);
        stepSeconds(0.6);  // 2.1 s in: gone
        EXPECT_FALSE(bubble->isVisible());
    }
    // A loss shows its minus.
    screen->getSeat(2)->setMove(-25);
    EXPECT_EQ(screen->getSeat(2)
                  ->getChildByTag(PlayerObject::kMoveTag)
                  ->getChildByTag<engine::Label>(PlayerObject::kMoveNumberTag)
                  ->getString(),
              "-25");
}

}  // namespace
