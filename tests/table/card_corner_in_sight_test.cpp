// What the table leaves in sight of a card under the others: the card faces put their index (rank
// and suit) in the top-left corner, 30% of the face's width and 35% of its height, and every card
// of the user's fan and the top card of every upper Trix pile must show that corner whole, on the
// screen and under no other card.

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/sprite.h"
#include "model/card.h"
#include "model/hand.h"
#include "services/accessibility_settings.h"
#include "services/game.h"
#include "support/cards.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/table_test_support.h"

namespace {

constexpr float kCornerWidth = 0.3f;
constexpr float kCornerHeight = 0.35f;
constexpr int kSamples = 8;  // points along each side of the corner

class CardCornerInSightTest : public TableTest {
  protected:
    GameScene* table() {
        GameScene* screen = showTable(0);
        if (screen) screen->unschedule(&GameScene::onStep);
        return screen;
    }

    // The face's points of the top-left corner, in the world.
    static std::vector<engine::Vec2> cornerPoints(const CardSprite* card) {
        const engine::Sprite* face = card->getFaceImage();
        const engine::Size size = face->getContentSize();
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= kSamples; ++i) {
            for (int j = 0; j <= kSamples; ++j) {
                const float x = size.width * kCornerWidth * static_cast<float>(i) / kSamples;
                const float y = size.height * (1 - kCornerHeight * static_cast<float>(j) / kSamples);
                points.push_back(face->convertToWorldSpace({x, y}));
            }
        }
        return points;
    }

    static bool covers(const CardSprite* card, engine::Vec2 world) {
        const engine::Sprite* face = card->getFaceImage();
        const engine::Size size = face->getContentSize();
        const engine::Vec2 local = face->convertToNodeSpace(world);
        // A hair inside the edge: two cards that only touch do not hide each other.
        return local.x > 0.5f && local.y > 0.5f && local.x < size.width - 0.5f &&
               local.y < size.height - 0.5f;
    }
};

TEST_F(CardCornerInSightTest, EveryCardOfTheFanShowsItsIndexCornerAtEverySizeAndCount) {
    const char* const hands[] = {"2H 5H 9H QH 3C 8C KC 4D TD AD 6S JS AS", "2H 9H 3C KC TD 6S AS", "QH AD"};
    for (const int percent : AccessibilitySettings::kCardScalePercents) {
        while (AccessibilitySettings::cardScalePercent() != percent)
            AccessibilitySettings::setNextCardScale();
        for (const char* cards : hands) {
            SCOPED_TRACE(testing::Message() << "cards at " << percent << "%, hand " << cards);
            GameScene* screen = table();
            ASSERT_NE(screen, nullptr);
            Hand hand = sortedHandFrom(cards);
            screen->onSetHand(0, &hand);
            passTime(6);
            PlayerObject* user = screen->getSeat(0);
            std::vector<const CardSprite*> fan;
            for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
                if (const CardSprite* card = user->getHandCard(slot)) fan.push_back(card);
            }
            ASSERT_EQ(static_cast<int>(fan.size()), Hand::kSlotCount - hand.countSuit(kNoSuit));
            const engine::Size window = engine::Director::instance().getVisibleSize();
            for (const CardSprite* card : fan) {
                for (const engine::Vec2 point : cornerPoints(card)) {
                    EXPECT_TRUE(point.x >= 0 && point.y >= 0 && point.x <= window.width &&
                                point.y <= window.height)
                        << "slot " << card->getHandIndex() << " off the screen at " << point.x << ","
                        << point.y;
                    for (const CardSprite* other : fan) {
                        if (other == card || other->getLocalZOrder() < card->getLocalZOrder()) continue;
                        EXPECT_FALSE(covers(other, point))
                            << "slot " << card->getHandIndex() << " under slot " << other->getHandIndex();
                    }
                }
            }
        }
    }
}

TEST_F(CardCornerInSightTest, TheUpperPilesOfTheTrixLayoutShowTheirIndexCorner) {
    GameScene* screen = table();
    ASSERT_NE(screen, nullptr);
    Game::setTrainingMode(kBidTrix);
    screen->getController()->shuffle();
    screen->getController()->processBid();
    ASSERT_TRUE(screen->isTrixBid());
    // The Jacks start the lower piles and the Queens the upper ones; each lower pile lies over the
    // foot of the upper one beside it.
    std::vector<const CardSprite*> lower;
    std::vector<const CardSprite*> upper;
    for (const Suit suit : {kHearts, kClubs, kDiamonds, kSpades}) {
        for (const int value : {11, 12}) {
            CardSprite* card =
                screen->getCardViews()[static_cast<std::size_t>(get_card_index(Card{suit, value}))].get();
            screen->getSeat(0)->placePlayedCard(card);
            (value == 11 ? lower : upper).push_back(card);
        }
    }
    const engine::Size window = engine::Director::instance().getVisibleSize();
    for (const CardSprite* card : upper) {
        for (const engine::Vec2 point : cornerPoints(card)) {
            EXPECT_TRUE(point.x >= 0 && point.y >= 0 && point.x <= window.width && point.y <= window.height);
            for (const CardSprite* over : lower) {
                ASSERT_GT(over->getLocalZOrder(), card->getLocalZOrder());
                EXPECT_FALSE(covers(over, point)) << "suit " << card->getSuit() << " under a lower pile";
            }
        }
    }
    Game::setTrainingMode(0);
}

}  // namespace
