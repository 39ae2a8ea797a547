// The replay viewer on the table: all four hands face up as the record has them, stepping forward
// then back gives exactly the table shown before, stepping by deal lands on deal starts, the keys
// do what the buttons do, it plays on by itself, and it never writes the saved game; a damaged
// file gives its message and the way back.

#include "table/replay_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scene.h"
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
#include "table/result_popup.h"
#include "table/result_scene.h"
#include "table/scene_routes.h"
#include "table/table_test_support.h"

namespace {

// Everything the viewer shows that tells two tables apart.
std::string tableState(ReplayScene* viewer) {
    // The table is compared as text, so a failed comparison prints both tables and the differing
    // card or mark can be read off.
    std::string state = "stop " + std::to_string(viewer->getStop());
    for (int s = 0; s < 4; ++s) {
        PlayerObject* seat = viewer->getSeat(s);
        state += "\nseat " + std::to_string(s) + ":";
        // Cards are listed in slot order and empty slots add nothing, so the same cards held in
        // another order count as a different table.
        for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
            const CardSprite* card = seat->getHandCard(slot);
            if (!card) continue;
            const engine::Vec2 at = card->getPosition();
            // A face-up five at (412.6, 90.2) ends in "^@412,90": fractions are cut off, so
            // movement within one unit goes unseen.
            state += " " + cardNotation(Card{card->getSuit(), card->getValue()}) +
                     (card->isFaceUp() ? "^" : "v") + "@" + std::to_string(static_cast<int>(at.x)) + "," +
                     std::to_string(static_cast<int>(at.y));
        }
        // The tagged children are used without a null check, so this helper needs a viewer whose
        // seats already have their score label and marks.
        state += " score " + seat->getChildByTag<engine::Label>(PlayerObject::kScoreTag)->getString();
        state += seat->getChildByTag(PlayerObject::kCurrentTag)->isVisible() ? " current" : "";
        state += seat->getChildByTag(PlayerObject::kPassTag)->isVisible() ? " pass" : "";
        state += seat->getChildByTag(PlayerObject::kBidTag)->isVisible() ? " bid" : "";
    }
    state += "\ntable:";
    // Cards on the table are found as direct children of the viewer, in child order. The same
    // cards added in another order give another text.
    for (const engine::Node* child : viewer->getChildren()) {
        const auto* card = dynamic_cast<const CardSprite*>(child);
        if (!card) continue;
        state += " " + cardNotation(Card{card->getSuit(), card->getValue()}) + "@" +
                 std::to_string(static_cast<int>(card->getPosition().x)) + "," +
                 std::to_string(static_cast<int>(card->getPosition().y));
    }
    state += "\nboard:";
    // A score label that is not there is skipped, so a board with fewer than four lines still
    // gives a usable text.
    for (int k = 0; k < 4; ++k) {
        if (const engine::Label* label = viewer->getScoreLabel(k)) state += " " + label->getString();
    }
    // The last trick counts only by its number of children; which cards they are is not part of
    // the state.
    state += "\nlast trick: " +
             std::to_string(viewer->getChildByTag(ReplayScene::kLastRoundTag)->getChildrenCount());
    return state;
}

// Fixture that writes game records into the test's temporary folder, opens the viewer on them and
// drives it with keys. Each helper hands back null instead of a viewer when another scene is
// running, which the tests also use to see that the viewer was left.
class ReplaySceneTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // Leaving the viewer needs a menu to go to. This one is a scene without children, so
        // running() returns null once it is showing.
        SceneRoutes::setMainMenu([] { return engine::Scene::create(); });
    }
    void TearDown() override {
        // The route is set through a static call and would outlive this test, so it is emptied
        // before the base fixture is taken down.
        SceneRoutes::setMainMenu({});
        TableTest::TearDown();
    }

    // The folder path and the name are joined directly, so the path must end in a separator. Tests
    // that need two files at once give the second a name of its own.
    std::string writeRecord(const GameRecord& record, const std::string& name = "game.jsonl") {
        const std::string path = writable.path() + name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed to the viewer.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << formatRecord(record);
        return path;
    }
    // The file name is fixed, so a second call in the same test replaces the first text.
    std::string writeText(const std::string& text) {
        const std::string path = writable.path() + "damaged.jsonl";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }
    ReplayScene* open(const std::string& path) {
        engine::Scene* scene = ReplayScene::createScene(path);
        // An empty scene is refused before it runs; the viewer is expected as the scene's first
        // child.
        if (!scene || scene->getChildren().empty()) return nullptr;
        runScene(scene);
        return running();
    }
    // Looks at the director's scene afresh on each call, so it also finds a viewer that another
    // scene has opened. The cast gives null when the first child is something else.
    static ReplayScene* running() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<ReplayScene*>(scene->getChildren().front());
    }
    // Sends the press and its release with the same modifiers, so no key stays down for the next
    // call.
    static void press(engine::KeyCode key, engine::KeyModifiers modifiers = {}) {
        auto& director = engine::Director::instance();
        director.dispatchKeyPressed(key, modifiers);
        director.dispatchKeyReleased(key, modifiers);
    }
};

TEST_F(ReplaySceneTest, AllFourHandsAreFaceUpAsTheRecordDealtThem) {
    const GameRecord record = simulatorRecord(simSetup(31));
    ReplayScene* viewer = open(writeRecord(record));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->hasRecord()) << viewer->getError();
    // The hands are read from the first event, so the test stops at once if that event is not a
    // deal.
    const RecordEvent& deal = record.events.front();
    ASSERT_EQ(deal.kind, RecordEvent::Kind::Deal);
    for (int s = 0; s < 4; ++s) {
        std::vector<std::string> shown;
        for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
            const CardSprite* card = viewer->getSeat(s)->getHandCard(slot);
            // At the first stop nothing has been played, so each slot must hold a card; an empty
            // one would also crash the lines below.
            ASSERT_NE(card, nullptr) << "seat " << s << " slot " << slot;
            EXPECT_TRUE(card->isFaceUp()) << "seat " << s << " slot " << slot;
            EXPECT_FALSE(card->isTouchOn()) << "nothing is played from the viewer";
            shown.push_back(cardNotation(Card{card->getSuit(), card->getValue()}));
            // On the screen, whole.
            const engine::Vec2 centre = worldCentreOf(card);
            EXPECT_GT(centre.x, 0);
            EXPECT_LT(centre.x, 1280);
            EXPECT_GT(centre.y, 0);
            EXPECT_LT(centre.y, 800);
        }
        std::vector<std::string> dealt;
        for (const Card card : deal.hands[static_cast<std::size_t>(s)]) dealt.push_back(cardNotation(card));
        // A seat may arrange its cards in another order than the record lists them, so both sides
        // are sorted and only the set of cards is compared.
        std::sort(shown.begin(), shown.end());
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(shown, dealt) << "seat " << s;
    }
    saveScreenshot("replay_first_deal");
}

TEST_F(ReplaySceneTest, SteppingForwardThenBackShowsExactlyTheSameTable) {
    ReplayScene* viewer = open(writeRecord(simulatorRecord(simSetup(32, false, true))));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->hasRecord());
    // From a deal's start, from mid-trick, across a taken trick, and across the end of a deal.
    const ReplayTimeline& timeline = *viewer->getTimeline();
    const std::size_t secondDeal = timeline.nextDeal(0);
    // Six steps from three stops before the second deal run past its start, so stepping back has
    // to rebuild the nearly played hands of the first deal from the fresh hands of the second.
    for (const std::size_t from : {std::size_t{0}, std::size_t{2}, std::size_t{6}, secondDeal - 3}) {
        viewer->showStop(from);
        // One frame is run before each reading, here and after the steps, so the texts compared
        // are taken at the same point of a frame.
        stepFrames(1);
        const std::string before = tableState(viewer);
        for (int k = 0; k < 6; ++k) viewer->stepCard(1);
        stepFrames(1);
        // Without this check a viewer that ignored stepCard would pass, since its table would
        // never change.
        EXPECT_NE(tableState(viewer), before) << "from stop " << from;
        for (int k = 0; k < 6; ++k) viewer->stepCard(-1);
        stepFrames(1);
        EXPECT_EQ(tableState(viewer), before) << "from stop " << from;
    }
    EXPECT_TRUE(viewer->isPaused()) << "stepping pauses";
}

TEST_F(ReplaySceneTest, SteppingByDealLandsOnDealStartsWithNothingPlayed) {
    const GameRecord record = simulatorRecord(simSetup(33));
    ReplayScene* viewer = open(writeRecord(record));
    ASSERT_NE(viewer, nullptr);
    const ReplayTimeline& timeline = *viewer->getTimeline();
    // The stop shown on opening is the first deal's start; each later start is added as it is
    // reached, so the list can be walked back below.
    std::vector<std::size_t> starts = {viewer->getStop()};
    for (int d = 1; d < timeline.dealCount(); ++d) {
        // The two ways to step a deal take turns: deal 1 is reached with Shift and Right, deal 2
        // with PageDown, deal 3 with Shift and Right again.
        press(d % 2 == 0 ? engine::KeyCode::PageDown : engine::KeyCode::Right, {.shift = d % 2 != 0});
        starts.push_back(viewer->getStop());
        EXPECT_TRUE(timeline.isDealStart(viewer->getStop())) << "deal " << d;
        EXPECT_EQ(viewer->getFrame().dealOrdinal, d);
        // A full hand is 52 cards over 4 seats, 13 each, so any card already played would show
        // here.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(viewer->getSeat(s)->getLeftCount(), 13) << "deal " << d;
        EXPECT_TRUE(viewer->getFrame().table.onTable.empty());
    }
    // Back: from a card into the deal, to its start; from a start, to the start before.
    press(engine::KeyCode::Right);
    press(engine::KeyCode::Right);
    press(engine::KeyCode::PageUp);
    EXPECT_EQ(viewer->getStop(), starts.back());
    // Now the viewer stands on a start, so the same kind of step goes one deal further back. The
    // index below needs a record of at least two deals.
    press(engine::KeyCode::Left, {.shift = true});
    EXPECT_EQ(viewer->getStop(), starts[starts.size() - 2]);
}

TEST_F(ReplaySceneTest, ItPlaysOnAtTheGamesSpeedAndPausesWithSpace) {
    ReplayScene* viewer = open(writeRecord(simulatorRecord(simSetup(34))));
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->isPaused());
    // The half interval keeps the end of the wait away from a step's own moment, and asking for
    // only 3 stops leaves room for a late first step.
    passTime(viewer->getStepInterval() * 4.5);
    const std::size_t played = viewer->getStop();
    EXPECT_GE(played, 3u);
    press(engine::KeyCode::Space);
    EXPECT_TRUE(viewer->isPaused());
    // The cards that flew to the table lie where the table at this stop puts them.
    passTime(1.0);
    // The state is taken after a second's wait, when the cards have landed. showStop then lays out
    // the same stop directly, and both ways must give the same positions.
    const std::string flown = tableState(viewer);
    viewer->showStop(played);
    EXPECT_EQ(tableState(viewer), flown);
    // The button names what pressing it would do next, so it reads "Play" while the viewer is
    // paused.
    EXPECT_EQ(viewer->getControl(ReplayScene::Pause)->getTitleText(), "Play");
    passTime(viewer->getStepInterval() * 4);
    EXPECT_EQ(viewer->getStop(), played) << "paused";
    press(engine::KeyCode::Space);
    passTime(viewer->getStepInterval() * 2.5);
    EXPECT_GT(viewer->getStop(), played);
}

TEST_F(ReplaySceneTest, TheWholeRecordPlaysToItsEndWithoutWritingTheSavedGame) {
    // The unfinished game's own state file, looked at while it waits to be resumed.
    GameRecord record = simulatorRecord(simSetup(35, false, false, kBidTrix));
    record.setup.user = "human";
    record.setup.hasMode = true;
    // Cutting the last ten events leaves a game broken off partway, which the viewer must still
    // open and play up to its last stop.
    record.events.resize(record.events.size() - 10);
    // An output stream does not create missing folders, so the state file's folder has to exist
    // before the file is written.
    std::filesystem::create_directories(std::filesystem::path(SavedGames::statePath()).parent_path());
    const std::string state = SavedGames::statePath();
    std::ofstream(state, std::ios::binary | std::ios::trunc) << formatRecord(record);
    ReplayScene* viewer = open(state);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->hasRecord()) << viewer->getError();
    const std::size_t last = viewer->getTimeline()->size() - 1;
    // Each pass lasts one step interval. The bound of three times the last stop leaves ample time
    // to reach the end, yet ends the loop if the viewer never pauses.
    for (std::size_t k = 0; k < 3 * last && !viewer->isPaused(); ++k) passTime(viewer->getStepInterval());
    EXPECT_EQ(viewer->getStop(), viewer->getTimeline()->size() - 1);
    EXPECT_TRUE(viewer->isPaused()) << "it stops at the end";
    // The file is compared with the text written above, so any rewriting that changed even one
    // byte would fail.
    EXPECT_EQ(TempFolder::read(state), formatRecord(record)) << "the saved game is only read";
    EXPECT_TRUE(std::filesystem::is_empty(SavedGames::gamesFolder())) << "no game was kept";
    // Leaving goes through a scene change, so time must pass before the empty menu is the running
    // scene and running() gives null.
    press(engine::KeyCode::Back);
    passTime(1.0);
    EXPECT_EQ(running(), nullptr) << "Escape leaves the viewer";
}

TEST_F(ReplaySceneTest, ADamagedFileGivesItsMessageAndTheWayBack) {
    GameRecord record = simulatorRecord(simSetup(36));
    // The text stays a readable record, but event 5 now names the last card dealt to seat 3, so
    // only following the hands can show that it is wrong.
    record.events[5].card = record.events[0].hands[3][12];  // a card its seat does not hold
    // Three ways to fail: text that is not a record, a record that contradicts its own deal, and a
    // file that is not there. The two written files have different names, as both are made before
    // the loop starts.
    for (const std::string& path :
         {writeText("{\"event\":\"game\",\"seed\":1\nnot a record\n"), writeRecord(record, "altered.jsonl"),
          writable.path() + "missing.jsonl"}) {
        ReplayScene* viewer = open(path);
        ASSERT_NE(viewer, nullptr) << path;
        EXPECT_FALSE(viewer->hasRecord()) << path;
        // The error must name the file, so that the user can tell which saved game is meant.
        EXPECT_NE(viewer->getError().find(path), std::string::npos) << viewer->getError();
        auto* message = viewer->getChildByTag<engine::Label>(ReplayScene::kMessageTag);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getString(), "This game cannot be shown");
        EXPECT_FALSE(viewer->getControl(ReplayScene::NextCard)->isVisible());
        ASSERT_TRUE(viewer->getControl(ReplayScene::Leave)->isVisible());
        // Keys that step do nothing; the way back works.
        press(engine::KeyCode::Right);
        tap(worldCentreOf(viewer->getControl(ReplayScene::Leave)));
        passTime(1.0);
        EXPECT_EQ(running(), nullptr) << path;
    }
}

TEST_F(ReplaySceneTest, TheEndOfGamePopupReviewsTheGameJustPlayed) {
    // A game taken up before the user's last card: playing it ends the game.
    const GameRecord whole = simulatorRecord(simSetup(37, false, false, kBidKing));
    std::size_t last = 0;
    // Each user card overwrites the index, so the loop ends with the last one in the record.
    for (std::size_t i = 0; i < whole.events.size(); ++i)
        if (whole.events[i].isUserCard()) last = i;
    GameRecord record = whole;
    // The event at this index goes too: if the last user card is event 200, events 0 to 199 stay
    // and that card is the next thing to play.
    record.events.resize(last);
    engine::Scene* scene = GameScene::createResumedScene(record);
    ASSERT_NE(scene, nullptr);
    runScene(scene);
    auto* table = dynamic_cast<GameScene*>(scene->getChildren().front());
    ASSERT_NE(table, nullptr);
    passTime(1.0);
    const Hand& hand = *table->getController()->getPlayer(0)->hand;
    // The seat selects by position in the hand as it is now, so the recorded card is looked up in
    // the live hand first. Touching the table then plays the selected card.
    table->getSeat(0)->setSelectedCard(hand.getCardIndex(whole.events[last].card));
    table->getSeat(0)->onTouchedTable();
    // Waits up to 40 half seconds, 20 seconds in all, for the popup. A score sheet that comes up
    // meanwhile is closed through its own callback so the game can go on.
    for (int k = 0; k < 40 && !table->getChildByTag(GameScene::kDialogTag); ++k) {
        passTime(0.5);
        if (auto* sheet = dynamic_cast<ResultScene*>(table->getChildByTag(GameScene::kScoreSheetTag)))
            sheet->menuBackCallback(nullptr);
    }
    auto* popup = dynamic_cast<ResultPopup*>(table->getChildByTag(GameScene::kDialogTag));
    ASSERT_NE(popup, nullptr) << "the game is over";
    // The path is copied while the table still exists; after Review is tapped the viewer has
    // replaced it, and neither table nor popup may be used again.
    const std::string kept = table->getJournal()->archivedPath();
    ASSERT_FALSE(kept.empty());
    ASSERT_NE(popup->getReviewButton(), nullptr);
    EXPECT_EQ(popup->getReviewButton()->getTitleText(), "Review");

    tap(worldCentreOf(popup->getReviewButton()));
    passTime(1.0);
    ReplayScene* viewer = running();
    ASSERT_NE(viewer, nullptr) << "the viewer replaces the table";
    ASSERT_TRUE(viewer->hasRecord()) << viewer->getError();
    EXPECT_EQ(formatRecord(viewer->getTimeline()->record()), TempFolder::read(kept));
    // The resumed game played its remaining events itself, so an equal count shows that the kept
    // record holds the whole game and not just the part after resuming.
    EXPECT_EQ(viewer->getTimeline()->record().events.size(), whole.events.size());
    EXPECT_FALSE(std::filesystem::exists(SavedGames::statePath())) << "the viewer saves nothing";
}

}  // namespace
