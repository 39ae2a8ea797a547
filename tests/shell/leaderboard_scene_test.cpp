// The top ten: its frame, the rows from an answer (last record first, crowns on three, nameless
// records skipped but counted), and a board closed before its answer.

#include "shell/leaderboard_scene.h"

#include "engine/gfx/label.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "services/firebase.h"
#include "services/language_manager.h"
#include "shell/user_scene.h"
#include "shell_test_support.h"

namespace shell_test {
namespace {

// Opens the top ten from the profile scene, hands it score records and reads back its rows, labels
// and pictures. Answers come through Firebase::onTopScores, which finds the open board by the
// static Firebase::leaderboardScene, or in some tests straight through the board's onFirebase. The
// board therefore has to be registered while it is open and gone from there once it closes, and
// the last two tests check that for both ways of leaving.
class LeaderboardSceneTest : public ShellTest {
  protected:
    // Calls the button's callback directly instead of tapping. The result is null if the profile
    // has no board as a child afterwards, so the tests assert on it.
    LeaderboardScene* openBoard() {
        profile_ = show(UserScene::create());
        profile_->menuTopPlayersCallback(nullptr);
        return findChild<LeaderboardScene>(profile_);
    }
    UserScene* profile_ = nullptr;
};

// Looks at direct children only and matches a part of the texture's name, so it does not matter
// what path stands before the part.
int countSprites(const engine::Node* parent, const std::string& picturePart) {
    int n = 0;
    for (const engine::Node* child : parent->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        // A sprite may have no texture, so that is checked before its name is read.
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getName().find(picturePart) != std::string::npos)
            ++n;
    }
    return n;
}

TEST_F(LeaderboardSceneTest, OpensEmptyWithItsFrameAndColumnTitles) {
    LeaderboardScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Firebase::leaderboardScene, board);
    // An alpha of 0 leaves the fill fully transparent, so the board does not dim the scene behind
    // it.
    EXPECT_EQ(board->getFillColor().a, 0);
    const engine::Size panel = imageSize("popup/bg_blank.png");
    const engine::Size close = imageSize("Buttons/btn_close.png");
    const float bw = panel.width, bh = panel.height;
    std::vector<engine::MenuItemImage*> items;
    collectChildren(board, items);
    // The close button is the only picture item, which is why items[0] can stand for it below.
    ASSERT_EQ(items.size(), 1u);
    std::vector<LayoutRow> rows = {
        {"title", board->getChildByTag(LeaderboardScene::kTitleTag), {640, (800 - bh) / 2 + bh * 6 / 7}, 2},
        {"close item",
         items[0],
         {(1280 - bw) / 2 + bw - close.width / 2 - 20, (800 - bh) / 2 + bh - close.height / 2 - 20},
         0},
        {"close menu", items[0]->getParent(), {0, 0}, 2},
    };
    const char* keys[3] = {"rank", "name", "points"};
    const float xs[3] = {640 - 350, 640 - 50, 640 + 300};
    std::vector<engine::Label*> labels;
    collectChildren(board, labels);
    for (int i = 0; i < 3; ++i) {
        // The column titles are found by their text in the current language; a missing one stops
        // the test before the end iterator is dereferenced.
        const auto it = std::find_if(labels.begin(), labels.end(), [&](engine::Label* l) {
            return l->getString() == getString4Key(keys[i]);
        });
        ASSERT_NE(it, labels.end()) << keys[i];
        // Rank, name and points stand at x 290, 590 and 940, a quarter of the panel's height above
        // the window's middle.
        rows.push_back({keys[i], *it, {xs[i], 400 + bh / 4}, 4});
    }
    expectLayout(rows);
    EXPECT_EQ(countSprites(board, "popup/table_top.png"), 1);
    EXPECT_EQ(countSprites(board, "popup/bg_blank.png"), 1);
    EXPECT_TRUE(board->getRows().empty());
}

TEST_F(LeaderboardSceneTest, TenAscendingRecordsListTheLastFirstWithCrownsOnTheTopThree) {
    LeaderboardScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    std::vector<std::string> names;
    GameScore scores[10];
    // All names are made before the next loop takes pointers into them. Taking them while the
    // vector still grows would leave dangling pointers, since growing can move the strings.
    for (int i = 0; i < 10; ++i) names.push_back("player" + std::to_string(i));
    for (int i = 0; i < 10; ++i) {
        scores[i].userName = names[static_cast<std::size_t>(i)].c_str();
        scores[i].points = 100 * (i + 1);
    }
    Firebase::onTopScores(scores, 10);
    const auto& rows = board->getRows();
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].rank, std::to_string(i + 1));
        // Row i shows record 9 - i: the first row is player9 with 1000 points and the last is
        // player0 with 100.
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].name, "player" + std::to_string(9 - i));
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].points, std::to_string(100 * (10 - i)));
        // The rows start at 520 and go down by 46.5 each, so the fourth, with i = 3, stands at
        // 380.5.
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(i)].y, 520 - 46.5f * static_cast<float>(i));
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].crowned, i < 3);
    }
    EXPECT_EQ(countSprites(board, "popup/crown1.png"), 1);
    EXPECT_EQ(countSprites(board, "popup/crown2.png"), 1);
    EXPECT_EQ(countSprites(board, "popup/crown3.png"), 1);
}

TEST_F(LeaderboardSceneTest, InArabicTheRankColumnIsOnTheRightAndTheNumbersInArabicDigits) {
    // Set before the board opens, because the table picture and the column places are checked for
    // a board built in this language.
    setLanguage(1);
    LeaderboardScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(countSprites(board, "popup/table_top_rtl.png"), 1) << "the picture's column lines mirrored";
    GameScore scores[3];
    const char* names[3] = {"Adam", "Nour", "Maya"};
    for (int i = 0; i < 3; ++i) {
        scores[i].userName = names[i];
        scores[i].points = 1000 + i;
    }
    Firebase::onTopScores(scores, 3);
    ASSERT_EQ(board->getRows().size(), 3u);
    EXPECT_EQ(board->getRows().front().rank, "\u0661");
    // The digits read 1002, the points of the last record, which takes the first row.
    EXPECT_EQ(board->getRows().front().points, "\u0661\u0660\u0660\u0662");

    // The x of the label showing a text (a header or a cell of the first row).
    std::vector<engine::Label*> labels;
    // Collected after the answer, so the list holds the cells as well as the column titles.
    collectChildren(board, labels);
    // Compares the whole text, so the rank "1" is not mistaken for the points that begin with the
    // same digit. A text that is not found is reported and gives 0, and the test goes on.
    auto xOf = [&](const std::string& text) {
        for (const engine::Label* label : labels) {
            if (label->getString() == text) return label->getPosition().x;
        }
        ADD_FAILURE() << "no label " << text;
        return 0.0f;
    };
    EXPECT_GT(xOf(getString4Key("rank")), xOf(getString4Key("name")));
    EXPECT_GT(xOf(getString4Key("name")), xOf(getString4Key("points")));
    EXPECT_GT(xOf("\u0661"), 640) << "the rank on the right";
    EXPECT_LT(xOf("\u0661\u0660\u0660\u0662"), 640) << "the points on the left";
    for (const engine::Node* child : board->getChildren()) {
        const auto* crown = dynamic_cast<const engine::Sprite*>(child);
        if (crown && crown->getTexture() &&
            crown->getTexture()->getName().find("crown") != std::string::npos) {
            EXPECT_GT(crown->getPosition().x, 640) << "the crowns stay beside the ranks";
        }
    }
    setLanguage(0);
}

TEST_F(LeaderboardSceneTest, ANamelessRecordIsSkippedButUsesItsRank) {
    LeaderboardScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    GameScore scores[3];
    scores[0].userName = "Amal";
    scores[0].points = 40;
    // An empty name is what makes a record nameless here; its 50 points do not save it.
    scores[1].userName = "";
    scores[1].points = 50;
    scores[2].userName = "Sami";
    scores[2].points = 123456789;
    board->onFirebase(scores, 3);
    const auto& rows = board->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Sami");
    EXPECT_EQ(rows[0].rank, "1");
    EXPECT_EQ(rows[0].points, "123456789") << "a long number is shown whole";
    EXPECT_EQ(rows[1].name, "Amal");
    EXPECT_EQ(rows[1].rank, "3");
    // Ranks count records, but places count the rows shown: the record of rank 3 takes the second
    // place, at 473.5, and leaves no gap.
    EXPECT_FLOAT_EQ(rows[1].y, 520 - 46.5f);
    EXPECT_TRUE(rows[1].crowned) << "rank 3 still has its crown";
}

TEST_F(LeaderboardSceneTest, NamesOfOtherPlayersAreShownCutToOneLine) {
    LeaderboardScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    const std::string huge(100000, 'W');
    // Forty one-byte letters and one that takes two bytes in UTF-8, so the text is 41 characters
    // but 42 bytes long.
    const std::string arabic = std::string(40, 'a') + "\u0645";
    GameScore scores[3];
    scores[0].userName = huge.c_str();
    scores[1].userName = "two\nlines";
    scores[2].userName = arabic.c_str();
    board->onFirebase(scores, 3);
    const auto& rows = board->getRows();
    ASSERT_EQ(rows.size(), 3u);
    // The last record comes first, so this is scores[2]. A long name keeps 32 characters and ends
    // in an ellipsis.
    EXPECT_EQ(rows[0].name, std::string(32, 'a') + "\u2026");
    // A line break becomes a space, so a name cannot spill into the row below.
    EXPECT_EQ(rows[1].name, "two lines");
    EXPECT_EQ(rows[2].name, std::string(32, 'W') + "\u2026");
    // Goes over every label directly on the board, so the titles are held to the window's width as
    // well as the names.
    for (const engine::Node* child : board->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            EXPECT_LE(label->getContentSize().width, 1280) << label->getString();
        }
    }
}

TEST_F(LeaderboardSceneTest, ClosedBeforeTheAnswerItDropsTheAnswer) {
    LeaderboardScene* board = openBoard();
    ASSERT_NE(board, nullptr);
    std::vector<engine::MenuItemImage*> items;
    collectChildren(board, items);
    ASSERT_EQ(items.size(), 1u);
    // The tap closes the board, so the pointer board must not be used after this line.
    tap(items[0]);
    EXPECT_EQ(findChild<LeaderboardScene>(profile_), nullptr);
    // With the registration cleared, the late answer below finds no board to fill.
    EXPECT_EQ(Firebase::leaderboardScene, nullptr);
    EXPECT_FALSE(profile_->isPaused());
    GameScore late[1];
    late[0].userName = "Late";
    Firebase::onTopScores(late, 1);  // must not touch the freed board
    // Gives anything the answer might have put off to the next frame its chance to run before the
    // labels are searched.
    step();
    std::vector<engine::Label*> labels;
    collectChildren(profile_, labels);
    for (const engine::Label* label : labels) EXPECT_NE(label->getString(), "Late");
}

TEST_F(LeaderboardSceneTest, LeavingTheProfileWithTheBoardOpenUnregistersIt) {
    ASSERT_NE(openBoard(), nullptr);
    // Replaces the whole scene without a tap on the close item, so the board has to unregister
    // itself when it goes down with its parent and not only in the button's handler.
    runScene(engine::Scene::create());
    EXPECT_EQ(Firebase::leaderboardScene, nullptr);
}

}  // namespace
}  // namespace shell_test
