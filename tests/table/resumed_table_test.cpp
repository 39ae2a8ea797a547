// A saved game taken up again on the table: the table is rebuilt at once as the game stood after
// its last decision (hands, the trick on the table, scores, the contract, the last trick) and waits
// for what the game waits for; the game goes on being saved from there.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/label.h"
#include "flow/game_controller.h"
#include "model/hand.h"
#include "model/player.h"
#include "record/record_format.h"
#include "record/record_reader.h"
#include "record/sim_records.h"
#include "record/table_snapshot.h"
#include "services/computer_level_setting.h"
#include "services/game.h"
#include "services/game_journal.h"
#include "services/saved_games.h"
#include "services/statistics.h"
#include "table/card_sprite.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"
#include "table/result_scene.h"
#include "table/table_test_support.h"

namespace {

using Kind = RecordEvent::Kind;

class ResumedTableTest : public TableTest {
  protected:
    GameScene* resume(const GameRecord& record) {
        engine::Scene* scene = GameScene::createResumedScene(record);
        if (!scene || scene->getChildren().empty()) return nullptr;
        auto* screen = dynamic_cast<GameScene*>(scene->getChildren().front());
        runScene(scene);
        return screen;
    }
};

TEST_F(ResumedTableTest, TheTableIsRebuiltAsTheGameStoodMidTrick) {
    GameRecord record = simulatorRecord(simSetup(90));
    // Cut where the user is to play after two or three cards of a trick, past the first deal.
    std::size_t cut = 0;
    int deals = 0;
    for (std::size_t i = 2; i < record.events.size() && !cut; ++i) {
        deals += record.events[i].kind == Kind::Deal ? 1 : 0;
        if (deals >= 2 && record.events[i].isUserCard() && record.events[i - 1].kind == Kind::Play &&
            record.events[i - 2].kind == Kind::Play)
            cut = i;
    }
    ASSERT_GT(cut, 0u);
    record.events.resize(cut);
    const TableSnapshot table = snapshotOfDeal(record.events);
    ASSERT_GE(table.onTable.size(), 2u);
    ASSERT_LE(table.onTable.size(), 3u);

    GameScene* screen = resume(record);
    ASSERT_NE(screen, nullptr);
    passTime(1.0);
    GameController* game = screen->getController();
    EXPECT_EQ(game->getTurn(), 0);
    for (int s = 0; s < 4; ++s) {
        const Hand& hand = *game->getPlayer(s)->hand;
        PlayerObject* seat = screen->getSeat(s);
        int held = 0;
        for (int slot = 0; slot < 13; ++slot) {
            CardSprite* view = seat->getHandCard(slot);
            ASSERT_EQ(view != nullptr, hand.cardSuit(slot) != kNoSuit) << "seat " << s << " slot " << slot;
            if (!view) continue;
            ++held;
            EXPECT_EQ(view->getSuit(), hand.cardSuit(slot));
            EXPECT_EQ(view->getValue(), hand.cardValue(slot));
            EXPECT_EQ(view->getParent(), seat) << "a dealt card belongs to its seat";
            if (s == 0) {
                EXPECT_TRUE(view->isVisible());
            }
        }
        EXPECT_EQ(seat->getLeftCount(), held);
        EXPECT_EQ(screen->getScoreLabel(s)->getString(), std::to_string(game->getPlayerScore(s)));
    }
    // The cards of the trick lie where their flights end, the user's cards wait for a touch.
    for (const auto& [seatIndex, card] : table.onTable) {
        CardSprite* view = screen->getPlayedCard(seatIndex);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getSuit(), card.suit);
        EXPECT_EQ(view->getValue(), card.value);
        EXPECT_EQ(view->getParent(), screen);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->getPosition(), screen->getSeat(seatIndex)->playedCardPosition(view));
    }
    int touchable = 0;
    for (int slot = 0; slot < 13; ++slot) {
        CardSprite* view = screen->getSeat(0)->getHandCard(slot);
        if (view && view->isTouchOn() && view->isTapEnabled()) {
            ++touchable;
            EXPECT_TRUE(game->isPlayableUserCard(slot)) << "slot " << slot;
        }
    }
    EXPECT_GT(touchable, 0);
    saveScreenshot("table_resumed_mid_trick");

    // The state file is the record again, and what follows is appended to it.
    EXPECT_EQ(TempFolder::read(SavedGames::statePath()), formatRecord(record));
}

TEST_F(ResumedTableTest, AGameCutOnTheScoreSheetReopensTheSheet) {
    GameRecord record = simulatorRecord(simSetup(91, false, true));
    std::size_t cut = 0;
    for (std::size_t i = 0; i < record.events.size() && !cut; ++i)
        if (record.events[i].kind == Kind::Round) cut = i + 1;
    record.events.resize(cut);
    GameScene* screen = resume(record);
    ASSERT_NE(screen, nullptr);
    passTime(0.5);
    auto* sheet = dynamic_cast<ResultScene*>(screen->getChildByTag(GameScene::kScoreSheetTag));
    ASSERT_NE(sheet, nullptr) << "the score sheet waits to be closed";
    EXPECT_EQ(screen->getController()->getGameResult()->getRoundCount(), 1);
    sheet->menuBackCallback(nullptr);
    passTime(8.0);
    EXPECT_GT(screen->getJournal()->record().events.size(), record.events.size()) << "the next deal is saved";
}

TEST_F(ResumedTableTest, TheComputerSeatsKeepTheLevelsTheGameWasPlayedAt) {
    struct Case {
        int strongSeats;    // in the record
        LevelKind setting;  // the level chosen in the settings now
    };
    for (const Case c : {Case{0b1110, LevelKind::Standard}, Case{0, LevelKind::Strong}}) {
        ComputerLevelSetting::setLevel(c.setting);
        GameRecord record = simulatorRecord(simSetup(93, false, false, kBidKing, false, c.strongSeats));
        // Cut after the user's second card.
        std::size_t cut = 0;
        int cards = 0;
        for (std::size_t i = 0; i < record.events.size() && !cut; ++i)
            if (record.events[i].isUserCard() && ++cards == 2) cut = i + 1;
        ASSERT_GT(cut, 0u);
        record.events.resize(cut);
        GameScene* screen = resume(record);
        ASSERT_NE(screen, nullptr) << "strong seats " << c.strongSeats;
        if (c.strongSeats != 0) {
            EXPECT_NE(screen->getStrongThinker(), nullptr);
        }
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_EQ(screen->getController()->isStrongSeat(seat), c.strongSeats != 0) << "seat " << seat;
        EXPECT_EQ(screen->getJournal()->record().setup.strongSeats, c.strongSeats);
        engine::AutoreleasePool::drain();
    }
    ComputerLevelSetting::setLevel(LevelKind::Standard);
}

TEST_F(ResumedTableTest, AGameTakenUpAgainCountsItsEarlierDealsInTheStatistics) {
    GameRecord record = simulatorRecord(simSetup(93));
    // Cut after the user's last card: the computer seats finish the game by themselves.
    std::size_t cut = 0;
    for (std::size_t i = 0; i < record.events.size(); ++i)
        if (record.events[i].isUserCard()) cut = i + 1;
    ASSERT_GT(cut, 0u);
    const SeatScores totals = record.events.back().totals;
    record.events.resize(cut);
    GameScene* screen = resume(record);
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 120 && !screen->getChildByTag<ResultPopup>(GameScene::kDialogTag); ++i) passTime(0.5);
    ASSERT_NE(screen->getChildByTag<ResultPopup>(GameScene::kDialogTag), nullptr) << "the game did not end";
    const auto games = Statistics::games();
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->front().deals.size(), 20u);
    EXPECT_EQ(games->front().totals, totals);
    int sum = 0;
    for (const DealStats& deal : games->front().deals) sum += deal.score;
    EXPECT_EQ(sum, totals[0]);
    // The game's kept record is named with it, for the recent games list.
    EXPECT_FALSE(games->front().record.empty());
    EXPECT_TRUE(std::filesystem::exists(SavedGames::gamesFolder() + games->front().record));
}

TEST_F(ResumedTableTest, ARecordThatDoesNotPlayBackBuildsNoTable) {
    GameRecord record = simulatorRecord(simSetup(92));
    record.events.resize(30);
    record.events[0].srand += 1;
    EXPECT_EQ(GameScene::createResumedScene(record), nullptr);
}

}  // namespace
