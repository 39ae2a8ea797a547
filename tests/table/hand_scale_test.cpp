// The user's hand drawn at the size the accessibility setting asks for: at every size and window
// shape the fan stays on the screen and clear of the avatar block and the buttons beside it, standing
// cards included; a card answers taps exactly where it is drawn; on the table it has its usual size.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/platform/user_default.h"
#include "services/accessibility_settings.h"
#include "support/cards.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/table_test_support.h"

namespace {

constexpr const char* kUserHand = "2H 5H 9H QH 3C 8C KC 4D TD AD 6S JS AS";

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

class HandScaleTest : public TableTest {
  protected:
    void TearDown() override {
        SDL_SetWindowSize(engine::Director::instance().getSdlWindow(), 1280, 800);
        TableTest::TearDown();
    }

    // A quiet table whose user has been dealt kUserHand at `percent` of the usual card size.
    GameScene* tableWithHand(int percent) {
        engine::UserDefault::setInt("cardScale", percent);
        GameScene* screen = showTable(0);
        if (!screen) return nullptr;
        screen->unscheduleAllCallbacks();
        hand = sortedHandFrom(kUserHand);
        screen->onSetHand(0, &hand);
        passTime(6);
        return screen;
    }

    // The rectangles on the screen the fan must keep clear of: the avatar block and the buttons.
    static std::vector<engine::Rect> neighbours(GameScene* screen) {
        std::vector<engine::Rect> rects;
        PlayerObject* user = screen->getSeat(0);
        if (engine::Node* frame = user->getChildByTag(PlayerObject::kCurrentTag))
            rects.push_back(engine::KeyboardNavigator::worldRect(frame));
        for (int tag : {GameScene::kHintMenuTag, GameScene::kUndoMenuTag}) {
            if (engine::Node* button = screen->getChildByTag(tag))
                rects.push_back(engine::KeyboardNavigator::worldRect(button));
        }
        return rects;
    }

    Hand hand;
};

TEST_F(HandScaleTest, TheFanStaysOnTheScreenAndClearOfItsNeighboursAtEverySize) {
    struct Window {
        int width;
        int height;
    };
    const engine::Size picture = pictureSize("cards/normal/h2.png");
    for (const Window window : {Window{1280, 800}, Window{800, 600}, Window{1920, 800}, Window{600, 1000}}) {
        SDL_SetWindowSize(engine::Director::instance().getSdlWindow(), window.width, window.height);
        for (int percent : AccessibilitySettings::kCardScalePercents) {
            SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " at " +
                         std::to_string(percent) + "%");
            GameScene* screen = tableWithHand(percent);
            ASSERT_NE(screen, nullptr);
            PlayerObject* user = screen->getSeat(0);
            const float scale = static_cast<float>(percent) / 100;
            // The part of the design area the window shows.
            auto& director = engine::Director::instance();
            const engine::Size pixels = director.getWindowSizeInPixels();
            const engine::Vec2 low = director.windowToDesign({0, pixels.height});
            const engine::Vec2 high = director.windowToDesign({pixels.width, 0});
            const engine::Rect shown(std::max(low.x, 0.0f), std::max(low.y, 0.0f),
                                     std::min(high.x, 1280.0f) - std::max(low.x, 0.0f),
                                     std::min(high.y, 800.0f) - std::max(low.y, 0.0f));
            // Lying in the fan, then standing up as on the user's turn.
            for (int enable : {0, 1}) {
                user->setEnableTouchCards(kAllSuitsMask, enable);
                passTime(0.5);
                for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
                    SCOPED_TRACE(slot);
                    CardSprite* card = user->getHandCard(slot);
                    ASSERT_NE(card, nullptr);
                    EXPECT_FLOAT_EQ(card->getScale(), scale);
                    const engine::Rect drawn = engine::KeyboardNavigator::worldRect(card);
                    EXPECT_GE(drawn.minX(), shown.minX());
                    EXPECT_LE(drawn.maxX(), shown.maxX());
                    EXPECT_LE(drawn.maxY(), shown.maxY());
                    // Only the lower part of a card may run off the bottom of the screen; the upper
                    // half, with the index, shows (the ends of the fan dip lowest).
                    EXPECT_GE(drawn.maxY() - shown.minY(), 0.5f * scale * picture.height);
                    for (const engine::Rect& other : neighbours(screen)) {
                        EXPECT_FALSE(overlap(drawn, other))
                            << "a card at " << drawn.minX() << "," << drawn.minY()
                            << " covers a neighbour at " << other.minX() << "," << other.minY();
                    }
                }
            }
        }
    }
}

TEST_F(HandScaleTest, TheUsersDoublingMarksStandClearOfTheHandTheBlockAndTheButtons) {
    for (int percent : AccessibilitySettings::kCardScalePercents) {
        SCOPED_TRACE(percent);
        GameScene* screen = tableWithHand(percent);
        ASSERT_NE(screen, nullptr);
        PlayerObject* user = screen->getSeat(0);
        user->setEnableTouchCards(kAllSuitsMask, 1);
        passTime(0.5);
        // The most marks a seat shows at once: the King of Hearts and the four queens, or four 2s.
        for (int mask : {0x1F, 0x1E0}) {
            user->showDuplicate(mask);
            std::vector<engine::Rect> others = neighbours(screen);
            for (int slot = 0; slot < PlayerObject::kSlots; ++slot)
                others.push_back(engine::KeyboardNavigator::worldRect(user->getHandCard(slot)));
            for (int bit = 0; bit < 9; ++bit) {
                if ((mask & (1 << bit)) == 0) continue;
                SCOPED_TRACE(bit);
                ASSERT_NE(user->getDoubleIcon(bit), nullptr);
                const engine::Rect mark = engine::KeyboardNavigator::worldRect(user->getDoubleIcon(bit));
                EXPECT_GE(mark.minY(), 0);
                EXPECT_LE(mark.maxX(), 1280 - GameScene::kSlideStrip) << "clear of the closed slide";
                for (const engine::Rect& other : others) EXPECT_FALSE(overlap(mark, other));
            }
        }
    }
}

TEST_F(HandScaleTest, ACardAnswersTapsWhereItIsDrawnAndLandsAtItsUsualSize) {
    for (int percent : AccessibilitySettings::kCardScalePercents) {
        SCOPED_TRACE(percent);
        GameScene* screen = tableWithHand(percent);
        ASSERT_NE(screen, nullptr);
        PlayerObject* user = screen->getSeat(0);
        user->setEnableTouchCards(kAllSuitsMask, 1);
        passTime(0.5);
        // The last card of the fan lies on top, so all of it is its own.
        CardSprite* last = user->getHandCard(12);
        const engine::Size face = last->getContentSize();
        // Just outside its top right corner, as drawn, nothing is played.
        tap(last->convertToWorldSpace({face.width / 2 + 3, face.height / 2 + 3}));
        EXPECT_EQ(user->getLeftCount(), 13);
        // Just inside it, where only a card drawn at this size reaches, it is.
        tap(last->convertToWorldSpace({face.width / 2 - 3, face.height / 2 - 3}));
        EXPECT_EQ(user->getLeftCount(), 12);
        EXPECT_EQ(last->getParent(), screen);
        EXPECT_FLOAT_EQ(last->getScale(), 1.0f);
        passTime(0.6);
        EXPECT_EQ(screen->getPlayedCard(0), last);
        // The rest of the hand keeps its size as it closes up.
        for (int slot = 0; slot < 12; ++slot)
            EXPECT_FLOAT_EQ(user->getHandCard(slot)->getScale(), percent / 100.0f);
        // A new deal gathers the cards at their usual size.
        screen->newRound();
        for (const auto& card : screen->getCardViews()) EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    }
}

}  // namespace
