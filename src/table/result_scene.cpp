/*
 * Builds a scrolling score table once, then fills it from the running game's result. Setup fixes
 * the column edges in screen coordinates, and headers, totals and rows all take their x from them,
 * so they stay aligned whether mirrored or not. viewResult then reads kingdoms, deals and totals
 * through the screen's controller, sizes the scroll content, draws the deals downwards and scrolls
 * to the newest. The screen must be set before that call. Closing re-enables the table screen,
 * after starting a new round if the stored mode is 1.
 */
#include "table/result_scene.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scroll_view.h"
#include "engine/gfx/sprite.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "flow/round_score.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "table/table_screen.h"

namespace {

const engine::Color4B kTextColour(59, 59, 59, 255);

// Deals per kingdom in the two variants.
constexpr int kClassicRounds = 5;
constexpr int kComplexRounds = 2;

engine::Label* textLabel(const std::string& text, int font, float size, const engine::Color4B& colour) {
    auto* label = engine::Label::createWithTTF(text, getFont(font), size);
    if (label) label->setTextColor(colour);
    return label;
}

// A number's label, its right end at x: numbers of a column line up by their last digit.
engine::Label* numberLabel(const std::string& text, float size, float x, float y) {
    auto* label = textLabel(text, 1, size, kTextColour);
    if (!label) return nullptr;
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(x, y);
    return label;
}

// The column lines of the two tables, as shares of the picture's width from its left edge.
constexpr float kPictureWidth = 940;
// Shares rather than pixels, so the columns follow the width of the picture that was loaded. Six
// edges bound five columns, the contracts and four seats, and initSingle indexes columns 1 to 4,
// so the edge count must match.
const std::vector<float> kSoloEdges = {
    0, 320 / kPictureWidth, 464 / kPictureWidth, 608 / kPictureWidth, 752 / kPictureWidth, 1};
const std::vector<float> kPartnerEdges = {0, 320 / kPictureWidth, 608 / kPictureWidth, 1};

bool rightToLeft() {
    return LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
}

}  // namespace

ResultScene* ResultScene::create() {
    return engine::createObject<ResultScene>();
}

bool ResultScene::init() {
    if (!initDialog("ResultScene")) return false;
    ENGINE_LOG_DEBUG(" Call ResultScene::init()");
    addPanel("popup/bg_blank.png", 1);
    // The sheet's tall panel carries its title higher than the small panels do.
    addTitle("score_sheet", panelBottom() + 6 * backgroundSize.height / 7, 2);
    addCloseItem(20, 2, [this](engine::Ref* sender) { menuBackCallback(sender); });

    // Read once and kept: the columns built here, the rows and the totals must all agree on two
    // teams or four seats.
    partner = AppService::isPartner();
    if (partner) {
        initPartner();
    } else {
        initSingle();
    }

    auto* rows = engine::ScrollView::create();
    rows->setContentSize({backgroundSize.width, backgroundSize.height / 2 + 20});
    // With no deals yet this gives 320, since (0 - 1) / 5 truncates to 0; viewResult sets the real
    // height later.
    rows->setInnerContainerSize({backgroundSize.width, innerHeight(0, 0, AppService::isComplex())});
    rows->setTouchEnabled(true);
    // Columns are in screen coordinates while rows are children of the scroll area, so
    // addScoreField subtracts this offset from every x.
    rowAreaLeft = visibleSize.width / 2 - backgroundSize.width / 2;
    rows->setPosition(rowAreaLeft, centre.y + 80 - backgroundSize.height / 2);
    addChild(rows, 4, kRowAreaTag);
    return true;
}

void ResultScene::addHeader(const char* key, const Column& column, float y, int tag) {
    auto* label = engine::Label::createWithTTF(getString4Key(key), getFont(0), 30, engine::Size(0, 0),
                                               engine::TextHAlignment::Right);
    if (!label) return;
    label->setTextColor(kTextColour);
    // The text is fitted between the paddings, so a long translation stays inside its column: a
    // column 144 wide leaves 144 - 2 * 22 = 100.
    label->setFitSize({column.right - column.left - 2 * kCellPadding, 0});
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(column.numberRight(), y);
    addChild(label, 10, tag);
}

void ResultScene::addTotalNumber(const Column& column, int tag) {
    // The totals' line lies 80 above the bottom of the centred panel. The caption in
    // addTableAndTotals uses the same formula, so change both together.
    const float y = visibleOrigin.y + (visibleSize.height - backgroundSize.height) / 2 + 80;
    // Starts at zero and is found again by its tag when setTotalField writes the real value. The
    // right-hand anchor makes longer numbers grow to the left.
    if (auto* number = numberLabel(localNumber(0), 30, column.numberRight(), y)) addChild(number, 4, tag);
}

void ResultScene::addTableAndTotals(const char* tablePicture, const std::vector<float>& edges) {
    // Arabic reads the table from the right: its picture has the column lines mirrored.
    const bool mirrored = rightToLeft();
    auto* table = engine::Sprite::create(mirrored ? std::string(tablePicture) + "_rtl.png"
                                                  : std::string(tablePicture) + ".png");
    // Without the picture the nominal width still yields usable columns, so headers and numbers
    // keep their places.
    const float tableWidth = table ? table->getContentSize().width : kPictureWidth;
    if (table) {
        table->setPosition(centre.x, centre.y - 60);
        addChild(table, 3);
    }
    const float tableLeft = centre.x - tableWidth / 2;
    columns.clear();
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        Column column{tableLeft + edges[i] * tableWidth, tableLeft + edges[i + 1] * tableWidth};
        // Reflects the column about the screen centre; left and right swap so that left stays the
        // smaller. With the centre at 960 and a table 940 wide, the first seat's column 810..954
        // becomes 966..1110, and its numbers end at 1088.
        if (mirrored) column = {2 * centre.x - column.right, 2 * centre.x - column.left};
        columns.push_back(column);
    }
    const float y = visibleOrigin.y + (visibleSize.height - backgroundSize.height) / 2 + 80;
    if (auto* caption = textLabel(getString4Key("total"), 1, 30, kTextColour)) {
        caption->setPosition(columns.front().centre(), y);
        addChild(caption, 4);
    }
}

void ResultScene::initPartner() {
    addTableAndTotals("popup/table2", kPartnerEdges);
    const float y = centre.y + backgroundSize.height / 4 - 30;
    addHeader("us", columns[1], y, engine::Node::kNoTag);
    addHeader("them", columns[2], y, engine::Node::kNoTag);
    addTotalNumber(columns[1], kFirstTotalTag);
    addTotalNumber(columns[2], kFirstTotalTag + 1);
}

void ResultScene::initSingle() {
    addTableAndTotals("popup/table1", kSoloEdges);
    const float y = centre.y + backgroundSize.height / 4 - 25;
    const char* keys[] = {"you", "player1", "player2", "player3"};
    const int tags[] = {engine::Node::kNoTag, 21, 22, 23};
    for (std::size_t i = 0; i < 4; ++i) {
        // Column 0 belongs to the contracts, so seat i uses column i + 1. Its total gets tag 31 +
        // i, the order in which setTotalField looks the labels up.
        addHeader(keys[i], columns[i + 1], y, tags[i]);
        addTotalNumber(columns[i + 1], kFirstTotalTag + static_cast<int>(i));
    }
}

engine::ScrollView* ResultScene::getRowArea() const {
    return getChildByTag<engine::ScrollView>(kRowAreaTag);
}

float ResultScene::innerHeight(int roundCount, int kingdomCount, bool complex) {
    // 320 for every five deals begun; the complex variant lays out its kingdoms of two deals 300
    // apart, so it also needs 300 per kingdom (and the top margin) to keep the last block inside.
    const int q = (roundCount - 1) / 5;
    // Deals 1 to 5 give 320 and the sixth gives 640. In the complex variant five deals in three
    // kingdoms give max(320, 3 * 300 + 20) = 920.
    const float classic = 320.0f * static_cast<float>(q) + 320.0f;
    if (!complex) return classic;
    return std::max(classic, kKingdomSpacing * static_cast<float>(kingdomCount) + 20.0f);
}

void ResultScene::viewResult(int mode) {
    // Stored before the early return below, so the close button obeys the mode even when there is
    // no result to show.
    closeMode = mode;
    GameController* controller = screen ? screen->getController() : nullptr;
    GameResult* result = controller ? controller->getGameResult() : nullptr;
    if (!result) {
        ENGINE_LOG_ERROR("ResultScene::viewResult: no score sheet to show");
        return;
    }
    const int kingdoms = result->getKingdomCount();
    const int rounds = result->getRoundCount();
    const int q = (rounds - 1) / 5;
    ENGINE_LOG_DEBUG("result kingdom count = %i", kingdoms);
    ENGINE_LOG_DEBUG("result round count = %i", rounds);
    ENGINE_LOG_DEBUG("result tmpCount = %i", q + 1);

    // The last kingdom over, the sheet is the game's final result.
    if (auto* title = getChildByTag<engine::Label>(kTitleTag)) {
        title->setString(getString4Key(
            controller && controller->getKingdomsDone() >= kSeatCount ? "total_result" : "score_sheet"));
    }

    const bool complex = AppService::isComplex();
    const float height = innerHeight(rounds, kingdoms, complex);
    if (auto* rows = getRowArea()) {
        // Old rows go first, which lets the sheet be filled again without drawing deals twice.
        rows->removeAllChildren();
        rows->setInnerContainerSize({backgroundSize.width, height});
    }

    // Cuts the flat list of deals into kingdom blocks: index 6 is the second row of the second
    // kingdom in the classic variant, but the first row of the fourth in the complex one.
    const int perKingdom = complex ? kComplexRounds : kClassicRounds;
    if (kingdoms >= 1) {
        // The top row would stick out of a content no taller than the frame (the first kingdom),
        // cutting its top off; it moves down just enough to show whole.
        float contentHeight = height;
        // Read back from the scroll area, because the cap below must use the height it actually
        // holds.
        if (auto* rows = getRowArea()) contentHeight = rows->getInnerContainerSize().height;
        // A content height of 640 gives 480 from the second term and a cap of 640 - 30 - 20 = 590,
        // so y0 is 480 unless the panel term is larger.
        const float y0 = std::min(std::max(backgroundSize.height - 380, height - 160),
                                  contentHeight - kRowLift - kRowHalfHeight);
        int next = 0;
        // Starting from y0 gives showRow a valid target even if no row is drawn.
        float latest = y0;
        // Both loops also stop at the last deal, so an unfinished kingdom leaves its remaining
        // rows blank. With seven classic deals the last row lies at y0 - 300 - 40.
        for (int k = 0; k < kingdoms && next < rounds; ++k) {
            const float top = y0 - kKingdomSpacing * static_cast<float>(k);
            for (int j = 0; j < perKingdom && next < rounds; ++j, ++next) {
                latest = top - kRowSpacing * static_cast<float>(j);
                addScoreField(latest, result->getRoundScore(next));
            }
        }
        // Rows are drawn kRowLift above their nominal height, so the lift is added to pass the
        // visible centre.
        showRow(latest + kRowLift);
    }
    setTotalField(result->getTotalScore(0), result->getTotalScore(1), result->getTotalScore(2),
                  result->getTotalScore(3));
}

void ResultScene::showRow(float rowCentreY) {
    engine::ScrollView* rows = getRowArea();
    if (!rows) return;
    // The player looks for the deal just played: the sheet opens with it in sight, a little above
    // the frame's bottom edge, or at the top when everything fits.
    rows->jumpToTop();
    // Converts the row's height from content to frame coordinates; this relies on the jump to the
    // top just made, which fixes the container's position.
    const float frameY = rowCentreY + rows->getInnerContainer()->getPosition().y;
    const float lowest = kRowHalfHeight + kRowSpacing / 2;
    // The threshold is 20 + 40 / 2 = 40. A row at content height 50 with the container at -300
    // sits at -250, so the rows move by 290 and it ends at 40. A row already at 40 or higher needs
    // no scrolling.
    if (frameY < lowest) rows->scrollBy(lowest - frameY);
}

void ResultScene::addScoreField(float y, RoundScore* score) {
    auto* rows = getRowArea();
    if (!rows || !score) return;

    char picture[32];
    // The type name picks the contract's picture. The buffer has room for 21 characters of it
    // beside the folder, extension and terminator; snprintf cuts anything longer.
    std::snprintf(picture, sizeof picture, "popup/%s.png", score->getTypeName());
    if (columns.empty()) return;
    if (auto* contract = engine::Sprite::create(picture)) {
        contract->setPosition(columns.front().centre() - rowAreaLeft, y + kRowLift);
        rows->addChild(contract, 5);
    }

    const auto& s = score->scores;
    auto number = [&](int value, std::size_t column) {
        // Skips a value whose column does not exist instead of indexing past the end.
        if (column >= columns.size()) return;
        if (auto* label = numberLabel(localNumber(value), 28, columns[column].numberRight() - rowAreaLeft,
                                      y + kRowLift)) {
            rows->addChild(label, 5);
        }
    };
    if (partner) {
        // Partners sit opposite each other: seats 0 and 2 form the first team, 1 and 3 the second.
        // setTotalField pairs them the same way, so the rows add up to the totals.
        number(s[0] + s[2], 1);
        number(s[1] + s[3], 2);
    } else {
        for (std::size_t seat = 0; seat < 4; ++seat) number(s[seat], seat + 1);
    }
}

void ResultScene::setTotalField(int t0, int t1, int t2, int t3) {
    auto show = [this](int tag, int value) {
        // A missing label is skipped, so the other totals are still updated.
        if (auto* label = getChildByTag<engine::Label>(tag)) label->setString(localNumber(value));
    };
    if (partner) {
        show(kFirstTotalTag, t0 + t2);
        show(kFirstTotalTag + 1, t1 + t3);
    } else {
        show(kFirstTotalTag, t0);
        show(kFirstTotalTag + 1, t1);
        show(kFirstTotalTag + 2, t2);
        show(kFirstTotalTag + 3, t3);
    }
}

void ResultScene::menuBackCallback(engine::Ref* /*sender*/) {
    playEffect("sounds/button.mp3");
    // Removing the sheet may free it; keep what the rest of the press needs.
    engine::RefPtr<ResultScene> keep(this);
    // Copied to a local so that the steps below do not depend on the sheet's own field.
    TableScreen* table = screen;
    if (table) {
        // The default mode is 0, so a sheet closed before viewResult starts no round. The new
        // round is started before the table is enabled again, and the sheet is removed last.
        if (closeMode == 1) table->newRound();
        table->setEnabled(true);
    } else {
        ENGINE_LOG_ERROR("ResultScene: no table screen to go back to");
    }
    removeFromParent();
}
