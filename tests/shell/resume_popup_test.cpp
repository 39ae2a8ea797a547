// The dialog that offers an unfinished game back at launch, in both languages: it appears when the
// state file holds an unfinished game and not otherwise, Resume rebuilds the table as the game stood,
// New game (or the close item, or the back key) keeps the game among the kept games marked
// unfinished, and in Arabic its buttons read from the right.

#include "shell/resume_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "flow/game_controller.h"
#include "model/hand.h"
#include "model/player.h"
#include "record/record_format.h"
#include "record/sim_records.h"
#include "services/game.h"
#include "services/game_journal.h"
#include "services/language_manager.h"
#include "services/saved_games.h"
#include "shell/menu_scene.h"
#include "shell/resume_offer.h"
#include "shell/shell_test_support.h"
#include "table/game_scene.h"
#include "table/player_object.h"

namespace {

using shell_test::ShellTest;

class ResumePopupTest : public ShellTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ResumeOffer::clear();
        setLanguage(GetParam());
    }
    void TearDown() override {
        ResumeOffer::clear();
        ShellTest::TearDown();
    }

    // An unfinished game of the desktop in its state file: a training game of the whole kingdom,
    // cut in its second deal where the user is to play.
    GameRecord saveUnfinishedGame() {
        GameRecord record = simulatorRecord(simSetup(41));
        record.setup.user = "human";
        record.setup.hasMode = true;
        int deals = 0;
        std::size_t cut = 0;
        for (std::size_t i = 0; i < record.events.size() && cut == 0; ++i) {
            deals += record.events[i].kind == RecordEvent::Kind::Deal ? 1 : 0;
            if (deals == 2 && record.events[i].isUserCard()) cut = i;
        }
        record.events.resize(cut);
        std::filesystem::create_directories(std::filesystem::path(SavedGames::statePath()).parent_path());
        std::ofstream(SavedGames::statePath(), std::ios::binary | std::ios::trunc) << formatRecord(record);
        return record;
    }

    // The app's launch: the state file read, then the main menu.
    ResumePopup* launch() {
        ResumeOffer::checkAtLaunch();
        runScene(MenuScene::createScene());
        step(30);
        MenuScene* menu = shownLayer<MenuScene>();
        if (!menu) return nullptr;
        return dynamic_cast<ResumePopup*>(menu->getChildByTag(MenuScene::kResumePopupTag));
    }

    static std::vector<std::string> keptGames() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(SavedGames::gamesFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_P(ResumePopupTest, ItIsOfferedOnlyForAnUnfinishedGame) {
    EXPECT_EQ(launch(), nullptr) << "no saved game, no dialog";
    saveUnfinishedGame();
    ResumePopup* popup = launch();
    ASSERT_NE(popup, nullptr);
    const auto* message = popup->getChildByTag<engine::Label>(MenuDialog::kMessageTag);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), getString4Key("resume_text"));
    ASSERT_NE(popup->getResumeButton(), nullptr);
    ASSERT_NE(popup->getNewGameButton(), nullptr);
    EXPECT_EQ(popup->getResumeButton()->getTitleText(), getString4Key("r_resume"));
    EXPECT_EQ(popup->getNewGameButton()->getTitleText(), getString4Key("r_new_game"));
    EXPECT_NE(getString4Key("r_resume"), "r_resume") << "the text is in the language file";
}

TEST_P(ResumePopupTest, TheConfirmingButtonComesFirstInTheLanguagesReadingOrder) {
    saveUnfinishedGame();
    ResumePopup* popup = launch();
    ASSERT_NE(popup, nullptr);
    const float resumeX = popup->getResumeButton()->getPosition().x;
    const float newGameX = popup->getNewGameButton()->getPosition().x;
    if (GetParam() == 1) {
        EXPECT_GT(resumeX, newGameX) << "Arabic reads from the right: Resume on the right";
    } else {
        EXPECT_LT(resumeX, newGameX) << "Resume on the left";
    }
    // Mirrored about the panel's middle, the same distance from it either way.
    const float middle = popup->getPanel()->getContentSize().width / 2;
    EXPECT_NEAR(resumeX - middle, -(newGameX - middle), 0.5f);
}

TEST_P(ResumePopupTest, ResumeRebuildsTheTableAsTheGameStood) {
    const GameRecord record = saveUnfinishedGame();
    ResumePopup* popup = launch();
    ASSERT_NE(popup, nullptr);
    tap(popup->getResumeButton());
    GameScene* table = stepUntilShown<GameScene>(120);
    ASSERT_NE(table, nullptr) << "the table replaces the menu";
    step(90);
    // The game goes on from its last decision: the same record, the user to play, every hand as the
    // record leaves it.
    EXPECT_EQ(formatRecord(table->getJournal()->record()), formatRecord(record));
    GameController* game = table->getController();
    EXPECT_EQ(game->getTurn(), 0);
    EXPECT_TRUE(game->awaitsUserCard());
    int held = 0;
    for (int slot = 0; slot < 13; ++slot) held += game->getPlayer(0)->hand->cardSuit(slot) != kNoSuit ? 1 : 0;
    EXPECT_EQ(table->getSeat(0)->getLeftCount(), held);
    EXPECT_EQ(ResumeOffer::pending(), nullptr) << "answered once";
    EXPECT_TRUE(keptGames().empty()) << "nothing is kept while the game goes on";
}

TEST_P(ResumePopupTest, StartingAnewKeepsTheGameMarkedUnfinished) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "new game");
        std::filesystem::remove_all(SavedGames::gamesFolder());
        const GameRecord record = saveUnfinishedGame();
        ResumePopup* popup = launch();
        ASSERT_NE(popup, nullptr);
        if (byBackKey) {
            pressBack();
        } else {
            tap(popup->getNewGameButton());
        }
        step(30);
        MenuScene* menu = shownLayer<MenuScene>();
        ASSERT_NE(menu, nullptr) << "the menu stays";
        EXPECT_EQ(menu->getChildByTag(MenuScene::kResumePopupTag), nullptr) << "the dialog is closed";
        EXPECT_EQ(ResumeOffer::pending(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(SavedGames::statePath()));
        const std::vector<std::string> kept = keptGames();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(kept.front().find("-unfinished.jsonl"), std::string::npos) << kept.front();
        EXPECT_EQ(TempFolder::read(SavedGames::gamesFolder() + kept.front()), formatRecord(record));
        // Not offered again at the next launch.
        EXPECT_EQ(launch(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ResumePopupTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& language) {
                             return language.param == 0 ? std::string("English") : std::string("Arabic");
                         });

}  // namespace
