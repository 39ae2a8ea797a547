// Undo on the table: in a training game the user's last cards of the deal are taken back one by one,
// with the computer seats' answers after them, and the table is exactly as it stood before; ranked
// games and the cards of a deal already over are never taken back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scene.h"
#include "flow/game_controller.h"
#include "model/hand.h"
#include "model/player.h"
#include "record/card_notation.h"
#include "record/record_format.h"
#include "record/sim_records.h"
#include "services/game_journal.h"
#include "services/saved_games.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/table_test_support.h"

namespace {

using Kind = RecordEvent::Kind;

// What the user sees of the game and what the game holds: enough to tell two tables apart.
struct TableState {
    std::vector<std::string> hands;  // per seat: the controller's hand, then the seat's card views
    std::vector<std::string> played;
    std::vector<std::string> scores;
    int turn = -1;
    int state = -1;
    std::string record;

    bool operator==(const TableState&) const = default;
};

std::string cardText(const CardSprite* card) {
    return card ? cardNotation(Card{card->getSuit(), card->getValue()}) : "--";
}

TableState stateOf(GameScene* screen) {
    TableState state;
    GameController* game = screen->getController();
    for (int s = 0; s < 4; ++s) {
        const Hand& hand = *game->getPlayer(s)->hand;
        std::string held;
        std::string shown;
        for (int slot = 0; slot < 13; ++slot) {
            held += cardNotation(Card{hand.cardSuit(slot), hand.cardValue(slot)});
            shown += cardText(screen->getSeat(s)->getHandCard(slot));
        }
        state.hands.push_back(held + "|" + shown + "|" + std::to_string(screen->getSeat(s)->getLeftCount()));
        state.played.push_back(cardText(screen->getPlayedCard(s)));
        state.scores.push_back(std::to_string(game->getPlayerScore(s)) + "/" +
                               screen->getScoreLabel(s)->getString());
    }
    state.turn = game->getTurn();
    state.state = game->getState();
    state.record = formatRecord(screen->getJournal()->record());
    return state;
}

std::vector<std::size_t> userCards(const GameRecord& record) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < record.events.size(); ++i)
        if (record.events[i].isUserCard()) found.push_back(i);
    return found;
}

GameRecord cutAt(GameRecord record, std::size_t count) {
    record.events.resize(count);
    return record;
}

class UndoTest : public TableTest {
  protected:
    GameScene* resume(const GameRecord& record) {
        engine::Scene* scene = GameScene::createResumedScene(record);
        if (!scene || scene->getChildren().empty()) return nullptr;
        runScene(scene);
        // Past the controller's next tick: it settles to wait for the user.
        passTime(1.5);
        return running();
    }
    static GameScene* running() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<GameScene*>(scene->getChildren().front());
    }
};

TEST_F(UndoTest, EachUndoRestoresTheTableAsItStoodBeforeTheUsersCard) {
    // A training game of queens: the user's third card is about to be played.
    const GameRecord game = simulatorRecord(simSetup(94, false, false, kBidQueens));
    const std::vector<std::size_t> cards = userCards(game);
    ASSERT_GE(cards.size(), 3u);
    std::vector<TableState> before;
    for (int k = 0; k < 2; ++k) {
        GameScene* screen = resume(cutAt(game, cards[static_cast<std::size_t>(k)]));
        ASSERT_NE(screen, nullptr);
        before.push_back(stateOf(screen));
    }
    GameScene* screen = resume(cutAt(game, cards[2]));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getChildByTag(GameScene::kUndoMenuTag), nullptr) << "a training game has the button";
    ASSERT_EQ(screen->undoableMove(), cards[1]);

    ASSERT_TRUE(screen->undoLastMove());
    passTime(1.5);
    GameScene* undone = running();
    ASSERT_NE(undone, nullptr);
    ASSERT_NE(undone, screen) << "the table is rebuilt";
    EXPECT_EQ(stateOf(undone), before[1]);
    EXPECT_EQ(TempFolder::read(SavedGames::statePath()), formatRecord(cutAt(game, cards[1])));

    // A plain Z is no undo; Ctrl+Z is, once more back.
    engine::Director::instance().dispatchKeyReleased(engine::KeyCode::Z);
    passTime(1.5);
    EXPECT_EQ(running(), undone);
    engine::Director::instance().dispatchKeyReleased(engine::KeyCode::Z, engine::KeyModifiers{.ctrl = true});
    passTime(1.5);
    GameScene* first = running();
    ASSERT_NE(first, undone);
    EXPECT_EQ(stateOf(first), before[0]);

    // Before the user's first card of the deal there is nothing to take back.
    const TableState start = stateOf(first);
    EXPECT_FALSE(first->undoLastMove());
    passTime(1.5);
    EXPECT_EQ(running(), first);
    EXPECT_EQ(stateOf(first), start);
    EXPECT_EQ(TempFolder::read(SavedGames::statePath()), formatRecord(cutAt(game, cards[0])));
}

TEST_F(UndoTest, NoUndoInARankedGameNorBackOverTheEndOfADeal) {
    // A whole kingdom, cut at the user's first card of its second deal.
    GameRecord game = simulatorRecord(simSetup(95));
    std::size_t cut = 0;
    int deals = 0;
    for (std::size_t i = 0; i < game.events.size() && !cut; ++i) {
        deals += game.events[i].kind == Kind::Deal ? 1 : 0;
        if (deals == 2 && game.events[i].isUserCard()) cut = i;
    }
    ASSERT_GT(cut, 0u);
    struct Case {
        const char* what;
        int stake;
        std::size_t cut;
    };
    for (const Case& c :
         {Case{"a public game", 10, userCards(game)[2]}, Case{"an expert game", 20, userCards(game)[3]},
          Case{"a training game at the start of a deal", 0, cut}}) {
        GameRecord record = cutAt(game, c.cut);
        record.setup.stake = c.stake;
        record.setup.hasMode = true;
        GameScene* screen = resume(record);
        ASSERT_NE(screen, nullptr) << c.what;
        EXPECT_EQ(screen->getChildByTag(GameScene::kUndoMenuTag) != nullptr, c.stake == 0) << c.what;
        const TableState state = stateOf(screen);
        EXPECT_FALSE(screen->undoLastMove()) << c.what;
        engine::Director::instance().dispatchKeyReleased(engine::KeyCode::Z,
                                                         engine::KeyModifiers{.ctrl = true});
        passTime(1.5);
        EXPECT_EQ(running(), screen) << c.what;
        EXPECT_EQ(stateOf(screen), state) << c.what;
    }
}

}  // namespace
