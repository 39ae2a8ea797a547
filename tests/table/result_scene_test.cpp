// The score sheet: its layout solo and with partners, the rows of every deal grouped by kingdom in
// the scrolling area (both variants), the totals, and what its close button gives back to the table.

#include "table/result_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/scroll_view.h"
#include "engine/gfx/sprite.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "flow/game_services.h"
#include "model/player.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "support/case_names.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

using FakeTable = RecordingTableScreen;

// The centre of the 1280 by 800 design area: half of 1280 is 640, half of 800 is 400. kCy enters
// the row area's expected position, and both place the felt in the screenshot test.
constexpr float kCx = 640, kCy = 400;
const engine::Color4B kGrey(59, 59, 59, 255);

// One row of the sheet as found in the scrolling area: its contract picture and its numbers.
struct Row {
    float y = 0;  // of the row's content (the row's height + 30)
    // Stays false when the row holds labels only, which is how a contract without a picture shows
    // up.
    bool picture = false;
    float pictureX = 0;
    // Keyed by position, so the order in which the sheet adds its labels does not matter. Two maps
    // are equal only if the float keys match exactly, so expected keys must come from the same
    // column arithmetic.
    std::map<float, std::string> numbers;  // right edge in the row area -> text
};

// Opens the sheet on a bare layer with a recording table behind it. Deals are put straight into
// the controller's GameResult, viewResult then turns them into rows, and rows() reads those back
// from the scrolling area for comparison.
class ResultSceneTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }

    // The sheet comes back with its frame, headers and zero totals but without rows; a test that
    // wants rows calls viewResult next. Tag 21 is what the close test looks up on the host to see
    // whether the sheet has gone.
    ResultScene* openSheet() {
        auto* sheet = ResultScene::create();
        sheet->setScreen(&table);
        host->addChild(sheet, 2000, 21);
        return sheet;
    }
    // Plays `rounds` deals into the game's score sheet, a kingdom every `perKingdom` deals.
    void fillSheet(int rounds, int perKingdom) {
        GameResult* result = table.controller->getGameResult();
        for (int r = 0; r < rounds; ++r) {
            // The first deal of each kingdom opens it, so a kingdom exists before any score is
            // added. With five deals a kingdom, deals 0, 5, 10 and 15 open kingdoms 0, 1, 2 and 3.
            if (r % perKingdom == 0) result->addKingdom((r / perKingdom) % 4);
            // Kingdoms of two deals use contract 16 throughout; otherwise the contract runs
            // through 1, 2, 4, 8 and 16, one for each deal of a five-deal kingdom. The scores
            // differ from deal to deal: deal 3 gives -30, 3, 6 and 103.
            result->addRoundScore(perKingdom == 2 ? 16 : 1 << (r % 5), -10 * r, r, 2 * r, 100 + r);
        }
    }
    // Rebuilds the rows from the loose children of the scrolling area: children at exactly the
    // same height belong to one row. A row's picture and numbers must therefore share one y value,
    // or they would come out as separate rows.
    static std::vector<Row> rows(ResultScene* sheet) {
        std::map<float, Row> byY;
        for (auto* child : sheet->getRowArea()->getInnerContainer()->getChildren()) {
            // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
            // method has to return one.
            EXPECT_EQ(child->getLocalZOrder(), 5);
            // The lookup makes an empty row for the first child found at a height and returns the
            // same row for the later ones.
            Row& row = byY[child->getPosition().y];
            row.y = child->getPosition().y;
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                row.numbers[label->getBoundingBox().maxX()] = label->getString();
                EXPECT_EQ(label->getFontFile(), getFont(1));
                EXPECT_EQ(label->getFontSize(), 28);
                EXPECT_EQ(label->getTextColor(), kGrey);
            } else {
                // Whatever is not a label counts as the contract's picture.
                row.picture = true;
                row.pictureX = child->getPosition().x;
            }
        }
        std::vector<Row> list;
        for (auto it = byY.rbegin(); it != byY.rend(); ++it) list.push_back(it->second);  // top first
        return list;
    }

    // Its controller holds the game result the sheet shows, and its list of calls shows what the
    // sheet asked of the table.
    FakeTable table;
    engine::Layer* host = nullptr;
};

TEST_F(ResultSceneTest, FrameTitleCloseAndRowAreaFollowThePictureSizes) {
    // The expected places are worked out from the pictures themselves, so artwork of another size
    // moves both sides of the comparison.
    const engine::Size bg = pictureSize("popup/bg_blank.png");
    const engine::Size close = pictureSize("Buttons/btn_close.png");
    // A picture without width would make every position below meaningless, so the test stops here.
    ASSERT_GT(bg.width, 0);
    ResultScene* sheet = openSheet();

    EXPECT_EQ(sheet->getFillColor(), TableDialog::kScrim);  // the veil over the table
    auto* title = sheet->getChildByTag<engine::Label>(ResultScene::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), getString4Key("score_sheet"));
    EXPECT_EQ(title->getFontFile(), getFont(0));
    EXPECT_EQ(title->getFontSize(), 60);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(15, 115, 195, 255));
    EXPECT_EQ(title->getLocalZOrder(), 2);
    // The frame is centred on the 800 high design, so its bottom edge is at (800 - height) / 2,
    // and the title stands six sevenths of the way up. A height of 700 gives 50 + 600 = 650.
    EXPECT_FLOAT_EQ(title->getPosition().y, (800 - bg.height) / 2 + 6 * bg.height / 7);

    // Without this flag a sheet that has no menu would pass, since the checks inside the loop
    // would not run.
    bool closeFound = false;
    for (auto* child : sheet->getChildren()) {
        auto* menu = dynamic_cast<engine::Menu*>(child);
        if (!menu) continue;
        EXPECT_EQ(menu->getLocalZOrder(), 2);
        auto* item = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().front());
        ASSERT_NE(item, nullptr);
        // The button's outer edges keep 20 from the frame's right and top edges. With a frame 1000
        // wide and a button 80 wide, the centre is at 140 + 1000 - 40 - 20 = 1080.
        EXPECT_FLOAT_EQ(item->getPosition().x, (1280 - bg.width) / 2 + bg.width - close.width / 2 - 20);
        EXPECT_FLOAT_EQ(item->getPosition().y, (800 - bg.height) / 2 + bg.height - close.height / 2 - 20);
        closeFound = true;
    }
    EXPECT_TRUE(closeFound);

    engine::ScrollView* area = sheet->getRowArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getLocalZOrder(), 4);
    EXPECT_TRUE(area->isTouchEnabled());
    EXPECT_EQ(area->getContentSize(), engine::Size(bg.width, bg.height / 2 + 20));
    // The area starts at the frame's left edge and 80 above its bottom edge. For a height of 700
    // the frame's bottom is at 50 and the area's at 400 + 80 - 350 = 130.
    EXPECT_EQ(area->getPosition(), engine::Vec2(640 - bg.width / 2, kCy + 80 - bg.height / 2));
}

// Solo and partners, in both languages: the table's columns, the headers and the totals.
struct ColumnCase {
    bool partner;
    // 0 for English, 1 for Arabic.
    int language;
    // The picture's name without its ending; the test adds ".png", or "_rtl.png" for Arabic.
    const char* table;
    // Text keys in reading order, without the contracts' column, which has no header among these.
    std::vector<const char*> headers;
    // Runs parallel to headers and is read with the same index, so both lists need the same
    // length.
    std::vector<int> headerTags;
};

class ResultColumnsTest : public ResultSceneTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ResultColumnsTest, NumbersStandRightAlignedUnderTheirHeadersAndArabicMirrorsTheTable) {
    const ColumnCase& c = GetParam();
    // Language and partnership are chosen before the sheet is opened, because columns, headers and
    // picture are already laid out when openSheet returns.
    useLanguage(c.language);
    const bool arabic = c.language == 1;
    AppService::setPartner(c.partner);
    const engine::Size bg = pictureSize("popup/bg_blank.png");
    ResultScene* sheet = openSheet();

    const engine::Sprite* picture = nullptr;
    std::vector<engine::Label*> headers;
    engine::Label* caption = nullptr;
    for (auto* child : sheet->getChildren()) {
        // The parts are told apart by drawing order: the table's picture at 3, the caption and
        // totals at 4, the headers at 10.
        if (child->getLocalZOrder() == 3 && dynamic_cast<engine::Sprite*>(child)) {
            picture = dynamic_cast<engine::Sprite*>(child);
        }
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            if (label->getLocalZOrder() == 10) headers.push_back(label);
            // The totals share this level but carry tags, so the label without a tag is the
            // caption.
            if (label->getLocalZOrder() == 4 && label->getTag() == engine::Node::kNoTag) caption = label;
        }
    }
    ASSERT_NE(picture, nullptr);
    // Arabic has the picture with the column lines mirrored.
    EXPECT_EQ(picture->getTexture()->getName(),
              arabic ? std::string(c.table) + "_rtl.png" : std::string(c.table) + ".png");
    const engine::Rect tableBox = picture->getBoundingBox();

    // The columns tile the table: the contracts' column first, on the left in English and on the
    // right in Arabic, then the seats (or the teams) in reading order.
    const auto& columns = sheet->getColumns();
    // One more column than headers, for the contracts. Header i and total i therefore belong to
    // column i + 1 throughout this test.
    ASSERT_EQ(columns.size(), c.headers.size() + 1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_LT(columns[i].left, columns[i].right);
        EXPECT_GE(columns[i].left, tableBox.minX() - 0.5f);
        EXPECT_LE(columns[i].right, tableBox.maxX() + 0.5f);
        // The first column has no neighbour before it; its outer edge is checked against the
        // table's edge after the loop.
        if (i == 0) continue;
        if (arabic) {
            EXPECT_FLOAT_EQ(columns[i].right, columns[i - 1].left) << "column " << i;
        } else {
            EXPECT_FLOAT_EQ(columns[i].left, columns[i - 1].right) << "column " << i;
        }
    }
    EXPECT_FLOAT_EQ(arabic ? columns.front().right : columns.front().left,
                    arabic ? tableBox.maxX() : tableBox.minX());

    ASSERT_EQ(headers.size(), c.headers.size());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const engine::Rect box = headers[i]->getBoundingBox();
        const auto& column = columns[i + 1];
        EXPECT_EQ(headers[i]->getString(), getString4Key(c.headers[i]));
        EXPECT_EQ(headers[i]->getTag(), c.headerTags[i]);
        EXPECT_EQ(headers[i]->getTextColor(), kGrey);
        EXPECT_FLOAT_EQ(box.maxX(), column.numberRight()) << c.headers[i] << " ends where its numbers end";
        // With the right edge fixed, a long header can only grow to the left, so this is the side
        // where it could leave its column.
        EXPECT_GE(box.minX(), column.left) << c.headers[i] << " stays inside its column";
    }

    const float totalY = (800 - bg.height) / 2 + 80;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), getString4Key("total"));
    EXPECT_FLOAT_EQ(caption->getPosition().x, columns.front().centre());
    for (std::size_t i = 0; i < c.headers.size(); ++i) {
        // Totals are tagged in a run from kFirstTotalTag, in the same order as the headers.
        auto* total = sheet->getChildByTag<engine::Label>(ResultScene::kFirstTotalTag + static_cast<int>(i));
        ASSERT_NE(total, nullptr) << "total " << i;
        // viewResult has not been called, so the totals show their starting zero, written in the
        // digits of the language in use.
        EXPECT_EQ(total->getString(), localNumber(0));
        EXPECT_FLOAT_EQ(total->getBoundingBox().maxX(), columns[i + 1].numberRight());
        EXPECT_FLOAT_EQ(total->getPosition().y, totalY);
        EXPECT_EQ(total->getLocalZOrder(), 4);
    }
    // The tag after the last total must be free: partners have two totals, and a third would mean
    // the solo layout was used.
    EXPECT_EQ(sheet->getChildByTag(ResultScene::kFirstTotalTag + static_cast<int>(c.headers.size())),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ResultColumnsTest,
    ::testing::Values(
        ColumnCase{false,
                   0,
                   "popup/table1",
                   {"you", "player1", "player2", "player3"},
                   {engine::Node::kNoTag, 21, 22, 23}},
        ColumnCase{false,
                   1,
                   "popup/table1",
                   {"you", "player1", "player2", "player3"},
                   {engine::Node::kNoTag, 21, 22, 23}},
        ColumnCase{true, 0, "popup/table2", {"us", "them"}, {engine::Node::kNoTag, engine::Node::kNoTag}},
        ColumnCase{true, 1, "popup/table2", {"us", "them"}, {engine::Node::kNoTag, engine::Node::kNoTag}}),
    [](const testing::TestParamInfo<ColumnCase>& p) {
        // GoogleTest accepts only letters, digits and underscores here and needs a different name
        // for each case, such as PartnersArabic.
        return std::string(p.param.partner ? "Partners" : "Solo") +
               (p.param.language == 1 ? "Arabic" : "English");
    });

// Answers one contract for every deal: each deal then closes a kingdom.
class OneContractServices final : public GameServices {
  public:
    [[nodiscard]] BidType singleContract() const override { return kBidKing; }
    void showAdvertisement() override {}
};

// Real deals run through the controller here, since the kingdom count has to advance with them.
// One deal closes a kingdom, so four turns of the loop take the game to its end.
TEST_F(ResultSceneTest, TheTitleSaysScoreSheetDuringTheGameAndFinalResultAtItsEnd) {
    OneContractServices services;
    table.controller->setServices(&services);
    table.controller->shuffle();
    for (int kingdom = 1; kingdom <= 4; ++kingdom) {
        // A deal of the one contract: the King taken by seat 1.
        table.controller->initRound();
        table.controller->processBid();
        // No cards are played; the score is written by hand between processBid and endRound, so
        // that the deal ends with the King's -75 on seat 1.
        table.controller->getPlayer(1)->score = -75;
        table.controller->endRound();
        // Confirms that the one-contract services took effect. If a kingdom needed more deals, the
        // titles below would be compared at the wrong moment.
        ASSERT_EQ(table.controller->getKingdomsDone(), kingdom);
        ResultScene* sheet = openSheet();
        sheet->viewResult(kingdom < 4 ? 1 : 0);
        auto* title = sheet->getChildByTag<engine::Label>(ResultScene::kTitleTag);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), getString4Key(kingdom < 4 ? "score_sheet" : "total_result"));
        // Each turn opens a fresh sheet, so the old one goes first and the host never holds two
        // under tag 21.
        sheet->removeFromParent();
    }
    // If both keys gave the same text, the title check above could not tell the two titles apart.
    EXPECT_NE(getString4Key("score_sheet"), getString4Key("total_result"));
    // The controller belongs to the fixture and outlives the local services object, so its pointer
    // is cleared before that object is destroyed.
    table.controller->setServices(nullptr);
}

struct SheetCase {
    const char* name;
    bool complex;
    // Equals the sum of rowsPerKingdom, since each deal makes one row.
    int rounds;
    float innerHeight;                // before the frame's minimum
    std::vector<int> rowsPerKingdom;  // rows of each block, top block first
};

class ResultRowsTest : public ResultSceneTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(ResultRowsTest, RowsAreGroupedByKingdomInsideTheScrollableArea) {
    const SheetCase& c = GetParam();
    AppService::setComplex(c.complex);
    const int perKingdom = c.complex ? 2 : 5;
    fillSheet(c.rounds, perKingdom);
    const engine::Size bg = pictureSize("popup/bg_blank.png");
    ResultScene* sheet = openSheet();
    sheet->viewResult(1);

    engine::ScrollView* area = sheet->getRowArea();
    // The height of the visible window. The content is at least this high, even when the rows need
    // less.
    const float frame = bg.height / 2 + 20;
    EXPECT_FLOAT_EQ(area->getInnerContainerSize().height, std::max(c.innerHeight, frame));
    EXPECT_FLOAT_EQ(area->getInnerContainerSize().width, bg.width);

    const auto list = rows(sheet);
    // A hard stop, because the loops below index the list by the expected number of rows.
    ASSERT_EQ(static_cast<int>(list.size()), c.rounds);
    // The first row sits where the layout puts it, moved down only as far as needed to show whole.
    const float y0 =
        std::min(std::max(bg.height - 380, c.innerHeight - 160), area->getInnerContainerSize().height - 50);
    // Counts rows over the whole sheet, while j starts again in each kingdom.
    std::size_t i = 0;
    for (std::size_t k = 0; k < c.rowsPerKingdom.size(); ++k) {
        for (int j = 0; j < c.rowsPerKingdom[k]; ++j, ++i) {
            // Blocks are 300 apart and rows within a block 40; the 30 is the offset of a row's
            // content. With y0 at 1120, the second kingdom's first row is at 850 and the fourth
            // kingdom's fifth row at 1120 - 900 - 160 + 30 = 90.
            const float expected = y0 - 300 * static_cast<float>(k) - 40 * static_cast<float>(j) + 30;
            EXPECT_FLOAT_EQ(list[i].y, expected) << "kingdom " << k << " row " << j;
            // Every row lies inside the content, so it can be scrolled to.
            EXPECT_GE(list[i].y - 20, 0) << "kingdom " << k << " row " << j;
            EXPECT_LE(list[i].y + 20, area->getInnerContainerSize().height)
                << "kingdom " << k << " row " << j;
        }
    }
    // The sheet opens with the deal just played (the lowest row) in sight, wheel or no wheel.
    const float shownY = list.back().y + area->getInnerContainer()->getPosition().y;
    // Adding the container's own position turns a height in the content into a height in the
    // window. A row at 90 with the container at 0 shows 90 above the window's bottom; the 20 on
    // either side is half the row step.
    EXPECT_GE(shownY - 20, 0) << "the latest deal is below the frame";
    EXPECT_LE(shownY + 20, frame) << "the latest deal is above the frame";
}

// The heights follow the number of kingdoms begun: 320 for each with five deals (four give 1280),
// and 300 for each plus 20 with two deals (four give 1220). Six deals and three complex deals each
// begin a second block with a single row.
INSTANTIATE_TEST_SUITE_P(Sheets, ResultRowsTest,
                         ::testing::Values(SheetCase{"FirstDeal", false, 1, 320, {1}},
                                           SheetCase{"OneKingdom", false, 5, 320, {5}},
                                           SheetCase{"SecondKingdomBegun", false, 6, 640, {5, 1}},
                                           SheetCase{"WholeGame", false, 20, 1280, {5, 5, 5, 5}},
                                           SheetCase{"ComplexFirstDeal", true, 1, 320, {1}},
                                           SheetCase{"ComplexSecondKingdom", true, 3, 620, {2, 1}},
                                           SheetCase{"ComplexWholeGame", true, 8, 1220, {2, 2, 2, 2}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ResultSceneTest, RowsShowEachSeatOrEachTeamRightAlignedInItsColumn) {
    for (bool partner : {false, true}) {
        AppService::setPartner(partner);
        // A new controller brings an empty result, so the solo pass does not add to the partners'
        // totals.
        table.controller = engine::RefPtr<GameController>(GameController::create());
        GameResult* result = table.controller->getGameResult();
        result->addKingdom(0);
        result->addRoundScore(kBidQueens, -50, -25, 0, -100);
        result->addRoundScore(kBidTrix, 200, 150, 100, 50);
        ResultScene* sheet = openSheet();
        sheet->viewResult(1);

        // Where a column's numbers end, in the row area's own x.
        const float areaLeft = sheet->getRowArea()->getPosition().x;
        // Columns are measured in the sheet's coordinates and labels in the row area's, so the
        // area's left edge is taken off.
        auto end = [&](std::size_t column) { return sheet->getColumns()[column].numberRight() - areaLeft; };
        const auto list = rows(sheet);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(list[0].picture);
        EXPECT_FLOAT_EQ(list[0].pictureX, sheet->getColumns()[0].centre() - areaLeft);
        if (partner) {
            // Seats 0 and 2 form one team, seats 1 and 3 the other: -50 + 0 = -50 and -25 - 100 =
            // -125. The second deal gives 300 and 200, so the totals are 250 and 75.
            EXPECT_EQ(list[0].numbers, (std::map<float, std::string>{{end(1), "-50"}, {end(2), "-125"}}));
            EXPECT_EQ(list[1].numbers, (std::map<float, std::string>{{end(1), "300"}, {end(2), "200"}}));
            EXPECT_EQ(sheet->getChildByTag<engine::Label>(31)->getString(), "250");
            EXPECT_EQ(sheet->getChildByTag<engine::Label>(32)->getString(), "75");
        } else {
            EXPECT_EQ(list[0].numbers,
                      (std::map<float, std::string>{
                          {end(1), "-50"}, {end(2), "-25"}, {end(3), "0"}, {end(4), "-100"}}));
            // Each seat's two deals added up: -50 + 200, -25 + 150, 0 + 100 and -100 + 50.
            const char* totals[] = {"150", "125", "100", "-50"};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(sheet->getChildByTag<engine::Label>(31 + i)->getString(), totals[i]);
        }
        sheet->removeFromParent();
    }
}

TEST_F(ResultSceneTest, UnknownContractShowsNumbersWithoutPicture) {
    GameResult* result = table.controller->getGameResult();
    result->addKingdom(0);
    // 64 is a contract value the sheet has no picture for. The four scores must still appear, one
    // in each seat's column.
    result->addRoundScore(64, 1, 2, 3, 4);
    ResultScene* sheet = openSheet();
    sheet->viewResult(1);
    const auto list = rows(sheet);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].picture);
    EXPECT_EQ(list[0].numbers.size(), 4u);
}

TEST_F(ResultSceneTest, ViewingAgainReplacesTheRows) {
    fillSheet(3, 5);
    ResultScene* sheet = openSheet();
    sheet->viewResult(1);
    // The second call reads the same three deals, so three rows are expected again.
    sheet->viewResult(1);
    EXPECT_EQ(rows(sheet).size(), 3u);
}

struct CloseCase {
    // Passed to viewResult before the sheet is closed.
    int mode;
    // The whole list of calls the table should receive, in order.
    std::vector<std::string> calls;
};

class ResultCloseTest : public ResultSceneTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ResultCloseTest, CloseStartsTheNextDealOnlyInMode1) {
    fillSheet(1, 5);
    ResultScene* sheet = openSheet();
    sheet->viewResult(GetParam().mode);
    engine::Node* closeMenu = nullptr;
    for (auto* child : sheet->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child)) closeMenu = child;
    }
    ASSERT_NE(closeMenu, nullptr);
    // A tap at the button's place on screen, so the touch has to reach the button through the
    // running scene.
    tap(worldCentreOf(closeMenu->getChildren().front()));

    // In mode 1 newRound comes before the table is enabled again; modes 0 and 2 only enable it.
    EXPECT_EQ(table.calls, GetParam().calls);
    EXPECT_EQ(host->getChildByTag(21), nullptr);
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
}

INSTANTIATE_TEST_SUITE_P(Modes, ResultCloseTest,
                         ::testing::Values(CloseCase{1, {"newRound", "setEnabled 1"}},
                                           CloseCase{0, {"setEnabled 1"}}, CloseCase{2, {"setEnabled 1"}}),
                         [](const testing::TestParamInfo<CloseCase>& p) {
                             return "Mode" + std::to_string(p.param.mode);
                         });

}  // namespace

namespace {

struct ShotCase {
    // Serves as the end of the screenshot's name and as the test's name, so it keeps to letters
    // and underscores.
    const char* name;
    int language;
    bool partner;
    bool complex;
};

class ResultSceneShotTest : public ResultSceneTest, public ::testing::WithParamInterface<ShotCase> {};

// The sheet after a whole kingdom (and a deal of the next), over the table's felt.
TEST_P(ResultSceneShotTest, SheetAfterAFullKingdom) {
    const ShotCase& c = GetParam();
    useLanguage(c.language);
    AppService::setPartner(c.partner);
    AppService::setComplex(c.complex);
    // One deal more than a kingdom holds, 2 + 1 or 5 + 1, so the picture shows a full block and
    // the start of the next.
    fillSheet(c.complex ? 3 : 6, c.complex ? 2 : 5);
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(kCx, kCy);
        host->addChild(felt, 0);
    }
    ResultScene* sheet = openSheet();
    sheet->viewResult(1);
    // A frame has to be drawn with the filled sheet before it can be captured.
    stepFrames(1);
    saveScreenshot(std::string("result_scene_") + c.name);
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    // Both points are given in the 1280 by 800 design: one high on the middle line, where the
    // sheet lies, the other near a corner.
    EXPECT_NE(frame.pixelAtDesign({kCx, 700}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}))
        << "the sheet is drawn over the felt";
}

INSTANTIATE_TEST_SUITE_P(Shots, ResultSceneShotTest,
                         ::testing::Values(ShotCase{"en_solo", 0, false, false},
                                           ShotCase{"en_partners", 0, true, false},
                                           ShotCase{"en_complex", 0, false, true},
                                           ShotCase{"ar_solo", 1, false, false},
                                           ShotCase{"ar_partners", 1, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
