// The whole app as a user meets it: launched through GameApp with the desktop's local Java side,
// driven only by taps. Splash, main menu, a training game of one contract played to its end-of-game
// popup, back to the menu; then a public game after signing in through the sign-in dialog, whose
// result lands in the local record store and shows on the profile and in the top ten. And a player
// who wins a public game, quits and starts the game again finds the record on the profile and
// builds the next game on it. In English and in Arabic.

#include <memory>

#include "desktop/local_java_side.h"
#include "desktop/record_store.h"
#include "engine/base/ref.h"
#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"
#include "flow/computer_user.h"
#include "flow/game_controller.h"
#include "model/card_deck.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/number_text.h"
#include "shell/command_line.h"
#include "shell/game_app.h"
#include "shell/leaderboard_scene.h"
#include "shell/login_popup.h"
#include "shell/menu_scene.h"
#include "shell/start_scene.h"
#include "shell/train_mode_menu.h"
#include "shell/user_scene.h"
#include "shell_test_support.h"
#include "support/service_state.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"
#include "table/result_scene.h"

namespace shell_test {
namespace {

// The first enabled, visible menu item under node (drawing order), or null.
engine::MenuItem* firstActiveItem(const engine::Node* node) {
    std::vector<engine::MenuItem*> items;
    collectChildren(node, items);
    for (engine::MenuItem* item : items) {
        const auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
        if (item->isVisible() && item->isEnabled() && menu && menu->isEnabled()) return item;
    }
    return nullptr;
}

class AppEndToEndTest : public ShellTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::UserDefault::setInt("Language", GetParam());
        launch(kSeed);
    }
    void TearDown() override {
        quit();
        CardDeck::setClock({});
        ShellTest::TearDown();
    }

    // What starting the program does: the local Java side first, then the app, which opens its own
    // window as the program does. A small one keeps software drawing cheap, and frames of half a
    // second (the table's tick), one in ten of them drawn, keep a whole game to a few hundred
    // drawings; the game's timers and flights depend only on elapsed time.
    void launch(std::time_t seed) {
        director().shutdown();
        CommandLine::installSeededClock(seed);
        LocalJavaSide::Options options;
        options.databasePath = databasePath();
        options.userName = "Layla";
        options.today = [] { return std::string("2024-05-01"); };
        options.newId = [] { return std::string("local-e2e"); };
        javaSide_ = std::make_unique<LocalJavaSide>(options);
        engine::JavaBridge::setJavaSide(javaSide_.get());
        app_ =
            std::make_unique<GameApp>(engine::WindowOptions{.width = 320, .height = 200, .offscreen = true});
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        engine::Sound::setPlayer(&sound_);
        director().addFrameHook([this] { javaSide_->update(); });
        director().setFixedTimeStep(0.5);
        director().setLongestFrame(0.5);
        director().setDrawEvery(10);
    }
    // What quitting the program does: everything goes but the files, and the library's state is
    // what a new process starts with.
    void quit() {
        director().shutdown();
        app_.reset();
        engine::JavaBridge::setJavaSide(nullptr);
        javaSide_.reset();
        engine::AutoreleasePool::drain();
        resetServiceState();
        engine::UserDefault::reload();
    }
    static std::string databasePath() { return engine::FileUtils::getWritablePath() + "records.db"; }
    static constexpr std::time_t kSeed = 1700000000;

    // Plays the running table to its end-of-game popup with taps on what a user would tap.
    ResultPopup* playToTheEnd(int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            GameScene* table = shownLayer<GameScene>();
            if (!table) {
                step();
                continue;
            }
            if (auto* popup = findChild<ResultPopup>(table)) return popup;
            if (auto* bid = findChild<BidScene>(table)) {
                if (engine::MenuItem* item = bidItem(table, bid)) tap(item);
                ++bids_;
            } else if (auto* doubling = findChild<DuplicateScene>(table)) {
                // Close: no doubling this time.
                std::vector<engine::MenuItemImage*> items;
                collectChildren(doubling, items);
                for (engine::MenuItemImage* item : items) {
                    if (item->getNormalImage() && item->getNormalImage()->getTexture()->getName().find(
                                                      "btn_close") != std::string::npos) {
                        tap(item);
                        break;
                    }
                }
            } else if (auto* sheet = findChild<ResultScene>(table)) {
                if (engine::MenuItem* item = firstActiveItem(sheet)) tap(item);
                ++sheets_;
            } else if (CardSprite* card = playableCard(table)) {
                tap(card->getFaceImage());
                ++cardsPlayed_;
            } else {
                step();
            }
        }
        return nullptr;
    }
    // The contract to tap: the first one offered, or, when thinking for the user, the computer's.
    engine::MenuItem* bidItem(GameScene* table, const BidScene* bid) const {
        engine::MenuItem* first = firstActiveItem(bid);
        if (!thinkForTheUser_ || !table->getController() || !first) return first;
        std::vector<engine::MenuItem*> items;
        collectChildren(bid, items);
        int offered = 0;
        for (engine::MenuItem* item : items) {
            if (item->isVisible() && item->isEnabled())
                offered |= 1 << (item->getTag() - BidScene::kButtonTagOffset - BidScene::kKingTag);
        }
        const BidType chosen = ComputerUser::chooseBid(*table->getController(), offered);
        for (engine::MenuItem* item : items) {
            if (item->isVisible() && item->isEnabled() &&
                (1 << (item->getTag() - BidScene::kButtonTagOffset - BidScene::kKingTag)) == chosen)
                return item;
        }
        return first;
    }

    // The card to tap: the first one the user may play, or, when thinking for the user, the one the
    // computer would play from the user's seat (asked once per turn, as the computer seats are).
    CardSprite* playableCard(GameScene* table) const {
        if (!table->isEnabled()) return nullptr;
        std::vector<CardSprite*> playable;
        for (const auto& card : table->getCardViews()) {
            if (card->getOwner() == table->getSeat(0) && card->isTapEnabled() && card->isTouchOn() &&
                card->isFaceUp() && !card->isDimmed()) {
                playable.push_back(card.get());
            }
        }
        if (playable.empty()) return nullptr;
        if (!thinkForTheUser_ || !table->getController()) return playable.front();
        const Card chosen = ComputerUser::chooseCard(*table->getController());
        for (CardSprite* card : playable) {
            if (card->getSuit() == chosen.suit && card->getValue() == chosen.value) return card;
        }
        return playable.front();
    }

    std::unique_ptr<LocalJavaSide> javaSide_;
    std::unique_ptr<GameApp> app_;
    int bids_ = 0;
    int sheets_ = 0;
    int cardsPlayed_ = 0;
    bool thinkForTheUser_ = false;
};

TEST_P(AppEndToEndTest, TrainingThenAPublicGameAfterSigningIn) {
    // Splash first, then the menu.
    ASSERT_NE(shownLayer<StartScene>(), nullptr);
    MenuScene* menu = stepUntilShown<MenuScene>(60);
    ASSERT_NE(menu, nullptr);

    // A training game of the King of Hearts through the picker.
    tap(menu->getArrow(MenuScene::kNextArrowTag));
    step(5);
    ASSERT_NE(menu->getTrainModeMenu(), nullptr);
    tap(menu->getTrainModeMenu()->getContractButton(0));
    ASSERT_NE(stepUntilShown<GameScene>(20), nullptr);
    ResultPopup* popup = playToTheEnd(20000);
    ASSERT_NE(popup, nullptr) << "the training game did not end";
    EXPECT_GT(cardsPlayed_, 0);
    EXPECT_EQ(Game::win + Game::lose, 0) << "training changes no statistic";
    std::vector<engine::MenuItemImage*> items;
    collectChildren(popup, items);
    ASSERT_FALSE(items.empty());
    tap(items.front());  // the popup's close item: back to the menu
    menu = stepUntilShown<MenuScene>(20);
    ASSERT_NE(menu, nullptr);

    // A public game: the sign-in dialog, then the game the answer starts.
    tap(menu->getGameButton(MenuScene::kPublicTag));
    auto* login = menu->getChildByTag<LoginPopup>(MenuScene::kLoginPopupTag);
    ASSERT_NE(login, nullptr);
    tap(login->getFacebookItem());
    GameScene* table = stepUntilShown<GameScene>(20);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getMode(), 10);
    EXPECT_TRUE(Firebase::isLogined());
    EXPECT_EQ(Game::userName, "Layla");
    const int pointsAtStart = Game::points;
    cardsPlayed_ = 0;
    popup = playToTheEnd(60000);
    ASSERT_NE(popup, nullptr) << "the public game did not end";
    const bool won = Game::win == 1;
    EXPECT_EQ(Game::win + Game::lose, 1);
    EXPECT_EQ(Game::points, won ? pointsAtStart + 10 : std::max(0, pointsAtStart - 10));

    // The record store has it.
    RecordStore store(engine::FileUtils::getWritablePath() + "records.db");
    const std::optional<PlayerRecord> saved = store.load(Game::userId);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->win, Game::win);
    EXPECT_EQ(saved->lose, Game::lose);
    EXPECT_EQ(saved->points, Game::points);

    // Back to the menu, the profile shows it, the top ten lists it.
    collectChildren(popup, items);
    tap(items.back());
    menu = stepUntilShown<MenuScene>(20);
    ASSERT_NE(menu, nullptr);
    tap(menu->getItemMenu(MenuScene::kUserTag)->getChildren().front());
    UserScene* profile = stepUntilShown<UserScene>(20);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getChildByTag<engine::Label>(UserScene::kNameTag)->getString(), "Layla");
    EXPECT_EQ(profile->getChildByTag<engine::Label>(UserScene::kWinTag)->getString(),
              localNumber(saved->win));
    EXPECT_EQ(profile->getChildByTag<engine::Label>(UserScene::kLoseTag)->getString(),
              localNumber(saved->lose));
    tap(profile->getTopTenButton());
    step(2);  // the answer comes on a later frame
    auto* board = findChild<LeaderboardScene>(profile);
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->getRows().empty());
    EXPECT_EQ(board->getRows().front().name, "Layla");
    EXPECT_EQ(board->getRows().front().points, localNumber(saved->points));
}

TEST_P(AppEndToEndTest, ARecordWonBeforeARestartIsShownAndTheNextGameBuildsOnIt) {
    // A player with a record of 21 wins and 150 points, signed out.
    {
        RecordStore store(databasePath());
        ASSERT_TRUE(store.signInLocalProfile(
            "Layla", [] { return std::string("local-e2e"); }, "2024-04-30"));
        ASSERT_TRUE(store.save("local-e2e", 21, 4, 3, 150, "2024-04-30"));
        ASSERT_TRUE(store.setSignedIn(false));
    }
    thinkForTheUser_ = true;                     // a player good enough to win
    CommandLine::installSeededClock(kSeed + 1);  // whose first public game, as partners, is a win
    MenuScene* menu = stepUntilShown<MenuScene>(60);
    ASSERT_NE(menu, nullptr);

    // Partners, so the first game can be won with the seat across.
    for (int i = 0; i < 4 && !(AppService::isPartner() && !AppService::isComplex()); ++i) {
        tap(menu->getItemMenu(MenuScene::kModeTag)->getChildren().front());
    }
    ASSERT_TRUE(AppService::isPartner() && !AppService::isComplex());

    // Signs in through the dialog; the game waits for the record and stakes 10 of its 150 points.
    tap(menu->getGameButton(MenuScene::kPublicTag));
    auto* login = menu->getChildByTag<LoginPopup>(MenuScene::kLoginPopupTag);
    ASSERT_NE(login, nullptr);
    tap(login->getFacebookItem());
    GameScene* table = stepUntilShown<GameScene>(20);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getMode(), 10);
    EXPECT_EQ(Game::points, 140);
    ResultPopup* popup = playToTheEnd(60000);
    ASSERT_NE(popup, nullptr) << "the first public game did not end";
    ASSERT_EQ(Game::win, 22) << "this seed's first public game is a win";
    EXPECT_EQ(Game::points, 150) << "a win gives the stake back";

    quit();
    launch(kSeed + 1000);
    menu = stepUntilShown<MenuScene>(60);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getGameButton(MenuScene::kExpertTag)->isEnabled()) << "150 points open expert games";

    // The profile shows the record kept across the restart.
    tap(menu->getItemMenu(MenuScene::kUserTag)->getChildren().front());
    UserScene* profile = stepUntilShown<UserScene>(20);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getChildByTag<engine::Label>(UserScene::kNameTag)->getString(), "Layla");
    EXPECT_EQ(profile->getChildByTag<engine::Label>(UserScene::kWinTag)->getString(), localNumber(22));
    EXPECT_EQ(profile->getChildByTag<engine::Label>(UserScene::kLoseTag)->getString(), localNumber(4));
    EXPECT_NE(
        profile->getChildByTag<engine::Label>(UserScene::kPointsTag)->getString().find(localDigits("0150")),
        std::string::npos);
    pressBack();
    menu = stepUntilShown<MenuScene>(20);
    ASSERT_NE(menu, nullptr);

    // The next public game starts at once, stakes 10 of the 150 stored points and adds to the record.
    tap(menu->getGameButton(MenuScene::kPublicTag));
    EXPECT_EQ(menu->getChildByTag(MenuScene::kLoginPopupTag), nullptr) << "still signed in";
    table = stepUntilShown<GameScene>(20);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Game::points, 140);
    popup = playToTheEnd(60000);
    ASSERT_NE(popup, nullptr) << "the second public game did not end";
    const bool won = Game::win == 23;
    EXPECT_EQ(Game::win + Game::lose, 22 + 4 + 1);
    EXPECT_EQ(Game::points, won ? 150 : 130);
    const std::optional<PlayerRecord> saved = RecordStore(databasePath()).load("local-e2e");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->win, Game::win);
    EXPECT_EQ(saved->lose, Game::lose);
    EXPECT_EQ(saved->points, Game::points);
}

std::string languageName(const ::testing::TestParamInfo<int>& language) {
    return language.param == 0 ? "English" : "Arabic";
}

INSTANTIATE_TEST_SUITE_P(Languages, AppEndToEndTest, ::testing::Values(0, 1), languageName);

}  // namespace
}  // namespace shell_test
