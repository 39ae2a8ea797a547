// In partner games the seat across the table wears a plate naming it the user's partner: on that seat
// only, in the language of the game, with its text on the plate and clear of the cards the seat plays.

#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "support/cards.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/table_test_support.h"

namespace {

class PartnerMarkTest : public TableTest {};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST_F(PartnerMarkTest, OnlyThePartnersSeatIsMarkedAndOnlyInPartnerGames) {
    for (int language : {0, 1}) {
        for (bool partner : {false, true}) {
            SCOPED_TRACE(std::to_string(language) + (partner ? " partners" : " solo"));
            useLanguage(language);
            AppService::setPartner(partner);
            GameScene* screen = showTable(0);
            ASSERT_NE(screen, nullptr);
            screen->unscheduleAllCallbacks();
            for (int s = 0; s < 4; ++s) {
                const engine::Node* mark = screen->getSeat(s)->getChildByTag(PlayerObject::kPartnerTag);
                EXPECT_EQ(mark != nullptr && mark->isVisible(), partner && s == 2) << s;
            }
            if (!partner) continue;
            engine::Node* mark = screen->getSeat(2)->getChildByTag(PlayerObject::kPartnerTag);
            engine::Label* text = nullptr;
            for (engine::Node* child : mark->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) text = label;
            }
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), getString4Key("your_partner"));
            const engine::Rect plate = engine::KeyboardNavigator::worldRect(mark);
            const engine::Rect words = engine::KeyboardNavigator::worldRect(text);
            EXPECT_GE(words.minX(), plate.minX());
            EXPECT_LE(words.maxX(), plate.maxX());
            // The card the partner plays lands below the plate, not on it.
            CardSprite* card = screen->getCardViews().front().get();
            const engine::Vec2 landing = screen->getSeat(2)->playedCardPosition(card);
            const engine::Size size = card->getContentSize();
            const engine::Rect played(landing.x - size.width / 2, landing.y - size.height / 2, size.width,
                                      size.height);
            EXPECT_FALSE(overlap(plate, played));
        }
    }
}

}  // namespace
