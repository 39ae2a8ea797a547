// The banner over the table: what is played, whose kingdom and which deal, in both languages, kept
// on the screen between the last-trick box and the scoreboard, and true to the game as it goes.

#include "table/table_banner.h"

#include <string>

#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_cache.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "services/app_service.h"
#include "table/bid_scene.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_scene.h"
#include "table/table_test_support.h"

namespace {

// Rectangles in these tests are compared in world coordinates, so a node's own position and its
// place in the tree are already counted in.
class TableBannerTest : public TableTest {
  protected:
    // The rectangle the banner's plate covers on the screen.
    static engine::Rect plateOf(const TableBanner* banner) {
        return engine::KeyboardNavigator::worldRect(banner);
    }
};

// textFor is called without a banner or a table on the screen: the wording depends on its four
// arguments and the language in force, nothing else.
TEST_F(TableBannerTest, TheTextNamesTheContractTheKingdomAndTheDealInEitherLanguage) {
    struct Case {
        int language;
        BidType contract;
        int owner;
        int deal;
        int deals;
        std::string text;
    };
    // Owner 0 is the user and reads as "Your kingdom"; owners 1 to 3 are named by number. With
    // kNoBid the contract and the separator after it both drop out, so {0, kNoBid, 3, 3, 8} begins
    // directly at "Player 3's kingdom". The Arabic rows also pin the Arabic comma as separator and
    // Arabic-Indic digits, as in ٧ من ٢٠ for 7 of 20.
    const Case cases[] = {
        {0, kBidQueens, 2, 7, 20, "Queens \u2014 Player 2's kingdom \u2014 deal 7 of 20"},
        {0, kBidKing, 0, 1, 20, "King of Hearts \u2014 Your kingdom \u2014 deal 1 of 20"},
        {0, kNoBid, 3, 3, 8, "Player 3's kingdom \u2014 deal 3 of 8"},
        {0, kBidComplex, 1, 8, 8, "Complex \u2014 Player 1's kingdom \u2014 deal 8 of 8"},
        {1, kBidQueens, 2, 7, 20, "البنات، مملكة اللاعب ٢، التوزيعة ٧ من ٢٠"},
        {1, kBidTrix, 0, 12, 20, "التركس، مملكتك، التوزيعة ١٢ من ٢٠"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        useLanguage(c.language);
        EXPECT_EQ(TableBanner::textFor(c.contract, c.owner, c.deal, c.deals), c.text);
    }
}

TEST_F(TableBannerTest, TheIconLeadsTheLineAndTheTextFitsThePlate) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        auto* banner = TableBanner::create(400);
        showOnEmptyScene(banner);
        banner->setPosition(640, 770);
        // The longest contract name and the largest numbers, in a plate narrower than they need.
        banner->show(kBidKing, 3, 20, 20);
        const engine::Rect plate = plateOf(banner);
        // The hundredth of a unit leaves room for float rounding in the world transform; a plate
        // that grew with its text would go well past it.
        EXPECT_LE(plate.size.width, 400.01f);
        const engine::Rect text = engine::KeyboardNavigator::worldRect(banner->getLabel());
        const engine::Rect icon = engine::KeyboardNavigator::worldRect(banner->getIcon());
        for (const engine::Rect& inner : {text, icon}) {
            EXPECT_GE(inner.minX(), plate.minX());
            EXPECT_LE(inner.maxX(), plate.maxX());
            EXPECT_GE(inner.minY(), plate.minY());
            EXPECT_LE(inner.maxY(), plate.maxY());
        }
        // The texture cache hands back one shared texture for a name, so comparing pointers is
        // enough to tell which picture the icon shows.
        EXPECT_EQ(banner->getIcon()->getTexture(), engine::TextureCache::instance().addImage("game/K.png"));
        // English begins at the left, Arabic at the right: the icon stands there.
        if (language == 0) {
            EXPECT_LT(icon.maxX(), text.minX());
        } else {
            EXPECT_GT(icon.minX(), text.maxX());
        }
    }
}

// Plays the game by calling the dialogs' callbacks and the user's seat directly, and compares the
// banner with the controller on frames where cards are being played. The second pass shows a new
// table in place of the first, so no pointer is carried from one mode to the other.
TEST_F(TableBannerTest, DuringAGameTheBannerTellsTheDealBeingPlayed) {
    for (const bool complex : {false, true}) {
        SCOPED_TRACE(complex);
        AppService::setComplex(complex);
        GameScene* screen = showTable(0);
        ASSERT_NE(screen, nullptr);
        GameController* game = screen->getController();
        auto* banner = screen->getChildByTag<TableBanner>(GameScene::kBannerTag);
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(banner->isVisible()) << "nothing is known before the first deal";
        int checked = 0;
        // The frame limit turns a stalled game into a failed count below instead of an endless
        // loop. Each pass draws a single frame half a second long.
        for (int frame = 0; frame < 4000 && checked < 30; ++frame) {
            passTime(0.5, 0.5);
            if (auto* sheet = dynamic_cast<ResultScene*>(screen->getChildByTag(GameScene::kScoreSheetTag))) {
                sheet->menuBackCallback(nullptr);
                // Closing a sheet or dialog changes the screen's children, so the pass ends here
                // and the next one looks them up afresh.
                continue;
            }
            engine::Node* dialog = screen->getChildByTag(GameScene::kDialogTag);
            if (auto* bid = dynamic_cast<BidScene*>(dialog)) {
                EXPECT_TRUE(banner->isVisible())
                    << "the kingdom and the deal are shown while the user chooses";
                EXPECT_EQ(banner->getContract(), kNoBid);
                // Takes the first contract still on offer, in this order. A null button means the
                // contract is not offered, so kBidComplex is reached only when none of the five
                // before it is.
                for (BidType c : {kBidKing, kBidQueens, kBidDiamonds, kBidLotosh, kBidTrix, kBidComplex}) {
                    if (bid->getContractButton(c)) {
                        bid->menuCallback(nullptr, c);
                        break;
                    }
                }
                continue;
            }
            if (auto* doubling = dynamic_cast<DuplicateScene*>(dialog)) {
                doubling->menuBackCallback(nullptr);
                continue;
            }
            // Between deals and during other steps the banner and the controller need not agree
            // yet, so those frames are not compared.
            if (game->getState() != GameController::PlayCard && !game->awaitsUserCard()) continue;
            const int deals = complex ? 8 : 20;
            // The round count covers finished deals only: with none finished the banner must say
            // deal 1, with six finished deal 7.
            const int deal = game->getGameResult()->getRoundCount() + 1;
            ASSERT_TRUE(banner->isVisible());
            EXPECT_EQ(banner->getText(),
                      TableBanner::textFor(game->getCurrentBid(), game->getKingdomOwner(), deal, deals));
            // Counts compared frames, not deals; one deal may add several.
            ++checked;
            if (game->awaitsUserCard()) {
                for (int slot = 0; slot < 13; ++slot) {
                    if (game->isPlayableUserCard(slot)) {
                        // The card is selected first, then the touch on the table plays the
                        // selection. One card per pass is enough, since playing it changes what
                        // the other slots may do.
                        screen->getSeat(0)->setSelectedCard(slot);
                        screen->getSeat(0)->onTouchedTable();
                        break;
                    }
                }
            }
        }
        EXPECT_GE(checked, 30);
        // On the screen, clear of the last-trick box and the scoreboard.
        const engine::Rect plate = plateOf(banner);
        EXPECT_GE(plate.minX(), 0);
        EXPECT_LE(plate.maxX(), 1280);
        EXPECT_LE(plate.maxY(), 800);
        for (int tag : {GameScene::kLastRoundTag, GameScene::kScoreboardTag}) {
            const engine::Rect other = engine::KeyboardNavigator::worldRect(screen->getChildByTag(tag));
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Shared edges pass: a plate ending at x = 300 beside a box starting at 300 does not
            // overlap it.
            EXPECT_TRUE(plate.maxX() <= other.minX() || plate.minX() >= other.maxX() ||
                        plate.maxY() <= other.minY() || plate.minY() >= other.maxY())
                << "the banner overlaps child " << tag;
        }
    }
}

}  // namespace
