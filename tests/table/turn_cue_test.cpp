// Whose turn it is, as the player sees it: the cue on the seat to play from the first card of a deal
// to the last and none while a dialog or the score sheet is up; on the user's turn the cards that may
// be played standing up and lit, the others dimmed, a "Your turn" prompt, and the keyboard's focus on
// exactly the cards standing up.

#include <algorithm>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu_item.h"
#include "flow/game_controller.h"
#include "services/language_manager.h"
#include "support/cards.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_scene.h"
#include "table/table_test_support.h"

namespace {

class TurnCueTest : public TableTest {
  protected:
    // The seats wearing the turn cue.
    std::vector<int> cuedSeats() const {
        std::vector<int> cued;
        for (int s = 0; s < 4; ++s) {
            if (screen->getSeat(s)->isCurrent()) cued.push_back(s);
        }
        return cued;
    }

    [[nodiscard]] bool promptShown() const {
        const engine::Node* prompt = screen->getChildByTag(GameScene::kYourTurnTag);
        return prompt && prompt->isVisible();
    }

    // Answers an open dialog the way a player would, with the first contract offered, no doubling and
    // the score sheet closed; false when none is open.
    bool answerDialog() {
        if (auto* sheet = dynamic_cast<ResultScene*>(screen->getChildByTag(GameScene::kScoreSheetTag))) {
            sheet->menuBackCallback(nullptr);
            return true;
        }
        engine::Node* dialog = screen->getChildByTag(GameScene::kDialogTag);
        if (auto* bid = dynamic_cast<BidScene*>(dialog)) {
            for (BidType contract : {kBidKing, kBidQueens, kBidDiamonds, kBidLotosh, kBidTrix, kBidComplex}) {
                if (bid->getContractButton(contract)) {
                    bid->menuCallback(nullptr, contract);
                    return true;
                }
            }
        }
        if (auto* doubling = dynamic_cast<DuplicateScene*>(dialog)) {
            doubling->menuBackCallback(nullptr);
            return true;
        }
        return false;
    }

    GameScene* screen = nullptr;
};

TEST_F(TurnCueTest, TheCueIsOnTheSeatToPlayFromTheFirstCardAndOffUnderEveryDialog) {
    engine::Director::instance().setDrawEvery(20);
    screen = showTable(0);
    ASSERT_NE(screen, nullptr);
    GameController* game = screen->getController();
    int dealsSeen = 0;
    int dialogsSeen = 0;
    int userTurns = 0;
    int leadsCued = 0;
    bool playing = false;  // the deal's play has begun
    for (int frame = 0; frame < 6000 && dealsSeen < 3; ++frame) {
        passTime(0.1, 0.1);
        const std::vector<int> cued = cuedSeats();
        ASSERT_LE(cued.size(), 1u) << "frame " << frame;
        const bool sheet = screen->getChildByTag(GameScene::kScoreSheetTag) != nullptr;
        const bool dialog = screen->getChildByTag(GameScene::kDialogTag) != nullptr;
        if (sheet || dialog) {
            EXPECT_TRUE(cued.empty()) << "a seat is cued under a dialog, frame " << frame;
            EXPECT_FALSE(promptShown());
            if (sheet) {
                ++dealsSeen;
                playing = false;
            }
            ++dialogsSeen;
            answerDialog();
            continue;
        }
        if (game->getState() == GameController::PlayCard) {
            ASSERT_EQ(cued, std::vector<int>{game->getTurn()}) << "frame " << frame;
            // The first seat to play in a deal is the kingdom's owner, cued before its first card.
            if (!playing && game->getTurn() == game->getKingdomOwner()) ++leadsCued;
            playing = true;
        }
        if (game->awaitsUserCard()) {
            ++userTurns;
            playing = true;
            EXPECT_EQ(cued, std::vector<int>{0});
            EXPECT_TRUE(promptShown());
            // Let the playable cards stand up, then play the first of them.
            passTime(0.2, 0.1);
            PlayerObject* user = screen->getSeat(0);
            CardSprite* playable = nullptr;
            for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
                CardSprite* card = user->getHandCard(slot);
                if (!card) continue;
                EXPECT_EQ(card->isDimmed(), !card->isTouchOn()) << slot;
                const float lift = card->getPosition().y - user->fanHome(slot).y;
                EXPECT_NEAR(lift, 0, 0.01) << "a card rests at its home in the fan";
                if (card->isTouchOn() && !playable) playable = card;
            }
            ASSERT_NE(playable, nullptr);
            user->setSelectedCard(playable->getHandIndex());
            user->onTouchedTable();
            EXPECT_FALSE(promptShown()) << "the prompt goes as the card leaves";
            EXPECT_EQ(cuedSeats(), std::vector<int>{0}) << "the user plays until the card lands";
            passTime(0.5, 0.1);  // the flight
            continue;
        }
        if (cued.empty()) {
            EXPECT_FALSE(promptShown());
        }
    }
    EXPECT_GE(dealsSeen, 2);
    EXPECT_GE(dialogsSeen, 2);
    EXPECT_GT(userTurns, 10);
    EXPECT_GE(leadsCued, 2) << "the leader of a deal is cued from its first card";
}

TEST_F(TurnCueTest, PlayableCardsStandUpLitAndTheFocusRingGoesOverExactlyThem) {
    screen = showTable(0);
    ASSERT_NE(screen, nullptr);
    screen->unscheduleAllCallbacks();
    Hand hand = sortedHandFrom("2H 5H 9H QH 3C 8C KC 4D TD AD 6S JS AS");
    screen->onSetHand(0, &hand);
    passTime(6);
    PlayerObject* user = screen->getSeat(0);
    const float cardHeight = pictureSize("cards/normal/h2.png").height;

    user->setEnableTouchCards(kClubs, 1);
    passTime(0.5);
    std::vector<engine::Node*> clubs;
    for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
        CardSprite* card = user->getHandCard(slot);
        const bool club = card->getSuit() == kClubs;
        const engine::Vec2 flat = PlayerObject::fanPosition(slot, 13, card->getContentSize());
        EXPECT_NEAR(card->getPosition().y - flat.y, club ? PlayerObject::kLiftShare * cardHeight : 0, 0.01);
        EXPECT_EQ(card->isDimmed(), !club) << slot;
        if (club) clubs.push_back(card);
    }

    auto& keys = engine::Director::instance().getKeyboardNavigator();
    keys.reset();
    std::vector<engine::Node*> reachable = keys.candidates();
    std::sort(reachable.begin(), reachable.end());
    std::sort(clubs.begin(), clubs.end());
    // The table's buttons are reachable too; of the cards, only the clubs.
    std::vector<engine::Node*> reachableCards;
    for (engine::Node* node : reachable) {
        if (dynamic_cast<CardSprite*>(node)) reachableCards.push_back(node);
    }
    EXPECT_EQ(reachableCards, clubs);

    // The ring lies over the card it is on, and Enter presses that card at a point of it no other
    // card covers: the card is played.
    ASSERT_TRUE(keys.handleKey(engine::KeyCode::Tab, {}));
    for (int tries = 0; tries < 20 && !dynamic_cast<CardSprite*>(keys.focused()); ++tries)
        keys.handleKey(engine::KeyCode::Tab, {});
    auto* focused = dynamic_cast<CardSprite*>(keys.focused());
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(keys.ring().has_value());
    const engine::Rect drawn = engine::KeyboardNavigator::worldRect(focused);
    EXPECT_TRUE(keys.ring()->containsPoint({drawn.midX(), drawn.midY()}));
    EXPECT_TRUE(keys.ring()->containsPoint(focused->convertToWorldSpace(focused->keyboardTapPoint())));
    ASSERT_TRUE(keys.handleKey(engine::KeyCode::Enter, {}));
    EXPECT_EQ(focused->getParent(), screen) << "the focused card is on its way to the table";
    EXPECT_EQ(user->getLeftCount(), 12);
}

TEST_F(TurnCueTest, InArabicThePromptReadsInArabic) {
    useLanguage(1);
    screen = showTable(0);
    ASSERT_NE(screen, nullptr);
    auto* prompt = screen->getChildByTag(GameScene::kYourTurnTag);
    ASSERT_NE(prompt, nullptr);
    engine::Label* text = nullptr;
    for (engine::Node* child : prompt->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) text = label;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), getString4Key("your_turn"));
    EXPECT_NE(text->getString(), "Your turn");
    // The text fits on its plate.
    EXPECT_LT(text->getContentSize().width, prompt->getContentSize().width);
}

}  // namespace
