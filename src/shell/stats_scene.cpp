/*
 * Shows the statistics screen: a fixed frame with tabs, filters and a reset button, and a body
 * that is thrown away and built again at each change. reload reads the games and the kept games,
 * setFilter derives the figures from the games already held, and showTab only switches the view;
 * all three end in rebuild, which picks a builder or a message for the body. The builders read
 * figures_ and recent_, so these must be up to date before rebuild runs. Leaving goes through
 * back_, a factory that makes the next scene on demand.
 */
#include "shell/stats_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "services/saved_games.h"
#include "services/statistics.h"
#include "shell/points_line_chart.h"
#include "shell/reset_stats_popup.h"
#include "shell/score_bar_chart.h"
#include "shell/stats_button.h"
#include "shell/stats_plate.h"
#include "shell/stats_text.h"
#include "table/replay_scene.h"
#include "table/scene_routes.h"
#include "table/screen_transition.h"

namespace {

constexpr engine::Color3B kBlue{10, 92, 168};  // 4.5 : 1 and more on the light plates
constexpr engine::Color3B kInk{59, 59, 59};
constexpr engine::Color3B kWinGreen{22, 110, 56};  // 4.5 : 1 and more on the light plates
constexpr engine::Color3B kLossRed{190, 45, 45};
using Align = engine::TextHAlignment;

// The frame's rows, from the top of the window, and the body between them.
constexpr float kTitleDown = 62;
constexpr float kTabsDown = 140;
constexpr float kFiltersDown = 205;
// The filters are centred 205 down and 46 tall, so they end at 228, which leaves 12 units above
// the body.
constexpr float kBodyTopDown = 240;
constexpr float kBodyBottom = 96;
constexpr float kSide = 40;
constexpr engine::Size kTabSize{240, 56};
constexpr engine::Size kFilterSize{170, 46};
constexpr float kTabGap = 16;
constexpr float kFilterGap = 12;
constexpr float kResetScale = 0.62f;

const char* tabKey(StatsScene::Tab tab) {
    switch (tab) {
        case StatsScene::Tab::Overview:
            return "stats_tab_overview";
        case StatsScene::Tab::Contracts:
            return "stats_tab_contracts";
        case StatsScene::Tab::Recent:
            return "stats_tab_recent";
    }
    // Reached only by a value that is none of the enumerators.
    return "stats_tab_overview";
}

std::string perDeal(int count, int deals) {
    // The cast keeps the fraction, so 5 in 2 deals gives 2.5; no deals gives 0 instead of a
    // division by zero.
    return StatsText::decimal(deals ? static_cast<double>(count) / deals : 0.0);
}

}  // namespace

engine::Scene* StatsScene::createScene(SceneFactory back) {
    return ScreenTransition::sceneWith(StatsScene::create(std::move(back)));
}

StatsScene* StatsScene::create(SceneFactory back) {
    return engine::createObject<StatsScene>(std::move(back));
}

float StatsScene::screenX(float readingX, float width) const {
    // A box of `width` starting at readingX, in the window: mirrored about its middle in Arabic.
    if (!StatsText::arabic()) return origin_.x + readingX;
    // In a 1280 wide window the first tab, 240 wide at 264, moves to 1280 - 264 - 240 = 776, which
    // is where the third tab stands in English.
    return origin_.x + visibleSize_.width - readingX - width;
}

bool StatsScene::init() {
    if (!Layer::init()) return false;
    auto& director = engine::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    // A visible size of 1280 by 800 gives a body of 1200 by 464; the examples below use these
    // numbers.
    bodyArea_ = engine::Rect(origin_.x + kSide, origin_.y + kBodyBottom, visibleSize_.width - 2 * kSide,
                             visibleSize_.height - kBodyTopDown - kBodyBottom);
    // Comes before reload, because rebuild shows, hides and marks the buttons that are made here.
    buildFrame();

    engine::KeyListener keys;
    keys.onKeyReleased = [this](engine::KeyCode key) {
        // The Back key takes the same way out as the close button.
        if (key == engine::KeyCode::Back) menuBackCallback(this);
    };
    addKeyListener(keys);
    reload();
    return true;
}

void StatsScene::buildFrame() {
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    const float cx = origin_.x + w / 2;
    if (auto* background = engine::Sprite::create("user/bg.png")) {
        const engine::Size size = background->getContentSize();
        background->setScale(1280.0f / size.width, 800.0f / size.height);
        background->setPosition(cx, origin_.y + h / 2);
        addChild(background, 0);
    }
    if (auto* title = engine::Label::createWithTTF(getString4Key("statistics"), getFont(0), 56)) {
        title->setTextColor(engine::Color4B(engine::Color3B::white(), 255));
        title->setPosition(cx, origin_.y + h - kTitleDown);
        addChild(title, 2);
    }
    auto* closeMenu = engine::Menu::create();
    if (auto* close =
            engine::MenuItemImage::create("Buttons/btn_close.png", "Buttons/btn_close_s.png",
                                          [this](engine::Ref* sender) { menuBackCallback(sender); })) {
        const engine::Size own = close->getContentSize();
        close->setPosition(origin_.x + w - 65 - own.width / 2, origin_.y + h - 30 - own.height / 2);
        closeMenu->addItem(close);
    }
    addChild(closeMenu, 3);

    controls_ = engine::Menu::create();
    addChild(controls_, 3);
    // 3 * 240 + 2 * 16 = 752, so in a 1280 wide window the row starts at 264.
    const float tabsWidth = 3 * kTabSize.width + 2 * kTabGap;
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const Tab tab = kTabs[i];
        // The tab is captured by value, since the loop's variable is gone by the time the button
        // is pressed.
        auto* button = StatsButton::create(
            getString4Key(tabKey(tab)), kTabSize,
            [this, tab](engine::Ref*) {
                playEffect("sounds/button.mp3");
                showTab(tab);
            },
            30);
        if (!button) continue;
        const float readingX = (w - tabsWidth) / 2 + static_cast<float>(i) * (kTabSize.width + kTabGap);
        // screenX returns the left edge of the box, while the button is placed by its middle,
        // hence the added half width.
        button->setPosition(screenX(readingX, kTabSize.width) + kTabSize.width / 2,
                            origin_.y + h - kTabsDown);
        controls_->addItem(button);
        // Appended in the order of kTabs, because rebuild and getTabButton pair button i with
        // kTabs[i].
        tabButtons_.push_back(button);
    }
    // Room for five filters: 5 * 170 + 4 * 12 = 898, which starts at 191 in a 1280 wide window.
    const float filtersWidth = 5 * kFilterSize.width + 4 * kFilterGap;
    for (std::size_t i = 0; i < std::size(kStatsFilters); ++i) {
        const StatsFilter filter = kStatsFilters[i];
        auto* button = StatsButton::create(
            StatsText::filterName(filter), kFilterSize,
            [this, filter](engine::Ref*) {
                playEffect("sounds/button.mp3");
                setFilter(filter);
            },
            24);
        if (!button) continue;
        const float readingX =
            (w - filtersWidth) / 2 + static_cast<float>(i) * (kFilterSize.width + kFilterGap);
        button->setPosition(screenX(readingX, kFilterSize.width) + kFilterSize.width / 2,
                            origin_.y + h - kFiltersDown);
        controls_->addItem(button);
        // As with the tabs, the position in this list is matched against kStatsFilters.
        filterButtons_.push_back(button);
    }

    reset_ = engine::Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png");
    if (reset_) {
        reset_->setTitle(getString4Key("stats_reset"), getFont(0), 45, engine::Color3B::white());
        // The title stays inside the button's face, however long it is in the language.
        if (engine::Label* title = reset_->getTitleLabel()) {
            // Measured in the button's own units, before the whole button is scaled to 0.62; the
            // title shrinks along with it, so the fit holds at any button scale.
            const float room = reset_->getContentSize().width - 50;
            const float width = title->getContentSize().width;
            if (width > room) title->setScale(room / width);
        }
        reset_->setScale(kResetScale);
        reset_->setPosition(cx, origin_.y + 50);
        reset_->addClickEventListener([this](engine::Ref* sender) { menuResetCallback(sender); });
        addChild(reset_, 3);
    }
}

// Reads everything from storage again, for the first showing and after a reset. A null games_
// means that the statistics could not be read; the figures are then empty, while the kept games
// are asked for regardless.
void StatsScene::reload() {
    games_ = Statistics::games();
    recent_ = KeptGames::newest(kRecentGames, filter_);
    figures_ = games_ ? StatsFigures::of(*games_, filter_) : StatsFigures{};
    rebuild();
}

void StatsScene::setFilter(StatsFilter filter) {
    filter_ = filter;
    // The games in memory are counted again under the new filter, without another read of the
    // statistics.
    figures_ = games_ ? StatsFigures::of(*games_, filter_) : StatsFigures{};
    // The filter goes into the query together with the limit, so the list is fetched anew instead
    // of being thinned out from the one on show.
    recent_ = KeptGames::newest(kRecentGames, filter_);
    rebuild();
}

void StatsScene::showTab(Tab tab) {
    // Neither the figures nor the kept games depend on the tab, so a rebuild is enough.
    tab_ = tab;
    rebuild();
}

void StatsScene::rebuild() {
    // The tab and filter buttons hang on controls_, outside the body, so a rebuild started by one
    // of them does not remove the button being pressed.
    if (body_) body_->removeFromParent();
    body_ = nullptr;
    // The message, the row menu and the rows belong to the body just removed. Their pointers are
    // cleared with it, or setEnabled would reach into a menu that is gone.
    message_ = nullptr;
    rowsMenu_ = nullptr;
    recentRows_.clear();

    // Without a game there is nothing to choose between or to reset. After a reset the kept games
    // are still there, and their list stays in reach.
    const bool any = hasGames();
    const bool browsable = any || !recent_.empty();
    for (StatsButton* button : tabButtons_) button->setVisible(browsable);
    for (StatsButton* button : filterButtons_) button->setVisible(browsable);
    if (reset_) reset_->setVisible(any);
    // The buttons carry no choice of their own; the marks are set from tab_ and filter_ on each
    // rebuild, so they match the body even when code rather than a press changed the tab.
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) tabButtons_[i]->setChosen(kTabs[i] == tab_);
    for (std::size_t i = 0; i < filterButtons_.size(); ++i)
        filterButtons_[i]->setChosen(kStatsFilters[i] == filter_);

    body_ = engine::Node::create();
    // The body's origin is the corner of bodyArea_, so the builders count from 0 to its width and
    // height and need no window offset.
    body_->setPosition(bodyArea_.origin);
    body_->setContentSize(bodyArea_.size);
    addChild(body_, 2);
    // The checks run from the widest to the narrowest: unreadable statistics first, on whichever
    // tab, then no games at all, then no games under this filter.
    if (!games_) {
        showMessage("stats_unreadable");
        return;
    }
    // After a reset with kept games left, the overview and the contracts show the message, while
    // the recent tab goes on to its list.
    if (!any && !(browsable && tab_ == Tab::Recent)) {
        showMessage("stats_empty");
        return;
    }
    switch (tab_) {
        case Tab::Overview:
            // There are games, but none under the current filter. The recent tab has no such check
            // here, because buildRecent tests its own list.
            if (figures_.games == 0) return showMessage("stats_empty_filter");
            buildOverview();
            break;
        case Tab::Contracts:
            if (figures_.games == 0) return showMessage("stats_empty_filter");
            buildContracts();
            break;
        case Tab::Recent:
            buildRecent();
            break;
    }
}

// Puts one message plate in the middle of the body. It needs body_ in place, so rebuild calls it
// only after making the new body.
void StatsScene::showMessage(const char* key) {
    const engine::Size size(900, 220);
    auto* plate = StatsPlate::create(size);
    if (!plate) return;
    plate->setPosition((bodyArea_.size.width - size.width) / 2, (bodyArea_.size.height - size.height) / 2);
    body_->addChild(plate);
    message_ =
        engine::Label::createWithTTF(getString4Key(key), getFont(1), 34, engine::Size(size.width - 80, 0),
                                     StatsText::arabic() ? Align::Right : Align::Center);
    if (!message_) return;
    message_->setTextColor(engine::Color4B(kInk, 255));
    message_->setPosition(size.width / 2, size.height / 2);
    plate->addChild(message_, 2);
}

// Splits the body into the bar chart, 640 wide, and a side column with the table above the line
// chart. In a body of 1200 by 464 the side is 540 wide, and the line chart gets 464 - 196 - 20 =
// 248 of the height.
void StatsScene::buildOverview() {
    const float w = bodyArea_.size.width;
    const float h = bodyArea_.size.height;
    const float chartWidth = 640;
    const float gap = 20;
    const float sideWidth = w - chartWidth - gap;
    const auto place = [&](engine::Node* node, float readingX, float y, float width) {
        // Mirrors a whole box about the body's middle: in Arabic the bars move from 0 to 1200 -
        // 640 = 560 and the side column from 660 to 0. Whatever the box holds is its own to
        // mirror.
        node->setPosition(StatsText::arabic() ? w - readingX - width : readingX, y);
        body_->addChild(node);
    };
    if (auto* bars = ScoreBarChart::create({chartWidth, h}, figures_)) place(bars, 0, 0, chartWidth);
    const float tableHeight = 196;
    if (auto* table = buildKindsTable({sideWidth, tableHeight})) {
        place(table, chartWidth + gap, h - tableHeight, sideWidth);
    }
    if (auto* line = PointsLineChart::create({sideWidth, h - tableHeight - gap}, figures_.rankedPoints)) {
        place(line, chartWidth + gap, 0, sideWidth);
    }
}

StatsPlate* StatsScene::buildKindsTable(const engine::Size& size) {
    auto* plate = StatsPlate::create(size);
    if (!plate) return nullptr;
    const float h = size.height;
    // Column middles, fitted to a table 540 wide. With a room of 82 the first starts at 171, just
    // after the name column's end at 170, and the last ends at 525, inside the padding at 528. A
    // wider room or name needs new middles.
    const float columns[4] = {212, 300, 392, 484};
    const float room = 82;
    const float headerY = h - 26;
    plate->addText(getString4Key("col_game"), 1, 22, kInk, {20, headerY}, Align::Left, 150);
    const char* headers[4] = {"col_games", "col_wins", "col_win_rate", "col_best_streak"};
    for (int c = 0; c < 4; ++c)
        plate->addText(getString4Key(headers[c]), 1, 19, kInk, {columns[c], headerY}, Align::Center, room);
    auto* rule = engine::DrawNode::create();
    // The line has the same padding on both sides, so it needs no mirroring.
    rule->drawSolidRect({StatsPlate::kPadding, headerY - 22},
                        {size.width - StatsPlate::kPadding, headerY - 20},
                        engine::Color4B(200, 205, 215, 255));
    plate->addChild(rule, 1);
    for (std::size_t k = 0; k < std::size(kGameKinds); ++k) {
        const ModeFigures& mode = figures_.mode(kGameKinds[k]);
        // In a table 196 high the header is at 170, the first row at 118 and each further row 44
        // lower.
        const float y = headerY - 52 - 44 * static_cast<float>(k);
        plate->addText(StatsText::kindName(mode.kind), 0, 30, kBlue, {20, y}, Align::Left, 150);
        const std::string cells[4] = {StatsText::number(mode.games), StatsText::number(mode.wins),
                                      mode.games ? StatsText::percent(mode.winRate()) : "-",
                                      StatsText::number(mode.bestStreak)};
        for (int c = 0; c < 4; ++c)
            plate->addText(cells[c], 0, 28, kInk, {columns[c], y}, Align::Center, room);
    }
    return plate;
}

// Builds one contract's card from the top down: icon, name and number of deals, then the averages,
// then what was taken, then the doublings where they apply. In a card 148 high the heading is at
// 120 and the lines are at 86, 54 and 22. Returns null if the plate cannot be made.
StatsPlate* StatsScene::buildContractCard(const ContractFigures& contract, const engine::Size& size) {
    auto* card = StatsPlate::create(size);
    if (!card) return nullptr;
    const float w = size.width;
    const float top = size.height - 28;
    if (auto* icon = engine::Sprite::create(StatsText::contractIcon(contract.contract))) {
        icon->setScale(0.85f);
        // Only addText mirrors by itself; a picture put on the plate directly has to go through x.
        icon->setPosition(card->x(34), top);
        card->addChild(icon, 2);
    }
    // The name and the number of deals share this line. On a 590 wide card the name may reach 64 +
    // 310 = 374, and the deals start no further left than 570 - 190 = 380, so they cannot meet.
    card->addText(StatsText::contractName(contract.contract), 0, 30, kBlue, {64, top}, Align::Left, w - 280);
    card->addText(StatsText::format("stats_deals", {StatsText::number(contract.deals)}), 1, 22, kInk,
                  {w - 20, top}, Align::Right, 190);
    const auto line = [&](float y, const std::string& text) {
        card->addText(text, 1, 21, kInk, {24, y}, Align::Left, w - 48);
    };
    // Averages are rounded to whole points, with halves going away from zero: 12.5 shows as 13 and
    // -12.5 as -13.
    line(top - 34, StatsText::format("stats_average_line",
                                     {StatsText::number(std::lround(contract.averageScore())),
                                      StatsText::number(std::lround(contract.othersAverage())),
                                      StatsText::number(contract.best), StatsText::number(contract.worst)}));
    std::string taken;
    const int deals = contract.deals;
    switch (contract.contract) {
        case kBidKing:
            // The share is rounded to a whole percent: 3 kings in 8 deals are 37.5, shown as 38.
            // The test for zero deals keeps the division valid for a caller that, unlike
            // buildContracts, passes a contract without deals.
            taken = StatsText::format(
                "stats_king_taken",
                {StatsText::number(contract.kingTaken), StatsText::number(deals),
                 StatsText::percent(deals ? static_cast<int>(std::lround(100.0 * contract.kingTaken / deals))
                                          : 0)});
            break;
        case kBidQueens:
            taken = StatsText::format("stats_queens_taken", {StatsText::number(contract.queensTaken),
                                                             perDeal(contract.queensTaken, deals)});
            break;
        case kBidDiamonds:
            taken = StatsText::format("stats_diamonds_taken", {perDeal(contract.diamondsTaken, deals)});
            break;
        case kBidLotosh:
            taken = StatsText::format("stats_tricks_taken", {perDeal(contract.tricksTaken, deals)});
            break;
        case kBidTrix:
            taken = StatsText::format(
                "stats_places",
                {StatsText::number(contract.places[0]), StatsText::number(contract.places[1]),
                 StatsText::number(contract.places[2]), StatsText::number(contract.places[3])});
            break;
        default:
            // kBidComplex has no case of its own and is handled here, with the king's count and
            // the queens per deal.
            taken = StatsText::format("stats_complex_taken", {StatsText::number(contract.kingTaken),
                                                              perDeal(contract.queensTaken, deals)});
            break;
    }
    line(top - 66, taken);
    // The other contracts get no doubling line, and the bottom of their card stays empty.
    const bool doubles =
        contract.contract == kBidKing || contract.contract == kBidQueens || contract.contract == kBidComplex;
    if (doubles) {
        line(top - 98, StatsText::format("stats_doubled", {StatsText::number(contract.cardsDoubled),
                                                           StatsText::number(contract.doublingsPaid),
                                                           StatsText::number(contract.doubledAgainst)}));
    }
    return card;
}

void StatsScene::buildContracts() {
    const float w = bodyArea_.size.width;
    const float h = bodyArea_.size.height;
    const float gapX = 20;
    const float gapY = 10;
    // Two columns of three: in a body of 1200 by 464 a card is 590 by 148, and six cards fill the
    // body exactly.
    const engine::Size card((w - gapX) / 2, (h - 2 * gapY) / 3);
    std::size_t shown = 0;
    for (const ContractFigures& contract : figures_.contracts) {
        // Contracts that were not played take no place: shown counts only the cards put up, so the
        // rest close ranks without a hole.
        if (contract.deals == 0) continue;
        const std::size_t column = shown % 2;
        const std::size_t row = shown / 2;
        StatsPlate* plate = buildContractCard(contract, card);
        if (!plate) continue;
        const float readingX = static_cast<float>(column) * (card.width + gapX);
        // The fourth card, with shown at 3, goes to column 1 and row 1: x is 610, or 0 in Arabic,
        // and y is 464 - 2 * 148 - 10 = 158.
        plate->setPosition(StatsText::arabic() ? w - readingX - card.width : readingX,
                           h - static_cast<float>(row + 1) * card.height - static_cast<float>(row) * gapY);
        body_->addChild(plate);
        ++shown;
    }
}

// Lists the kept games as buttons, one a row, under a line of column titles. Unlike the other two
// builders it depends on recent_ alone and not on the figures, so it still works after a reset.
void StatsScene::buildRecent() {
    if (recent_.empty()) {
        showMessage("stats_no_kept_games");
        return;
    }
    const float w = bodyArea_.size.width;
    const float headerHeight = 44;
    const float h = bodyArea_.size.height - headerHeight;
    // A row and its gap take 52 units. With 464 - 44 = 420 left below the header, eight rows need
    // 412 and a ninth would run out of the body.
    const engine::Size row(w, 48);
    const float gap = 4;
    // What each column holds, on a clear plate above the rows, at the rows' places.
    if (auto* header = StatsPlate::create({w, headerHeight}, engine::Color4B(0, 0, 0, 0))) {
        header->setPosition(0, h);
        body_->addChild(header);
        const float y = headerHeight / 2;
        const engine::Color3B white = engine::Color3B::white();
        // The positions, alignments and widths of the four titles are repeated for the cells
        // below; change them together, or the titles no longer stand over their columns.
        header->addText(getString4Key("col_date"), 1, 22, white, {24, y}, Align::Left, 190);
        header->addText(getString4Key("col_game"), 1, 22, white, {240, y}, Align::Left, 500);
        header->addText(getString4Key("col_result"), 1, 22, white, {860, y}, Align::Center, 200);
        header->addText(getString4Key("col_total"), 1, 22, white, {w - 24, y}, Align::Right, 140);
    }
    rowsMenu_ = engine::Menu::create();
    body_->addChild(rowsMenu_);
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        const KeptGame& game = recent_[i];
        // The row keeps an index, not the game. That holds because recent_ is replaced only in
        // reload and setFilter, and both rebuild the rows right after. The title is empty, as the
        // four cells are laid on the button's plate below.
        auto* button = StatsButton::create("", row, [this, i](engine::Ref*) {
            playEffect("sounds/button.mp3");
            openRecentGame(i);
        });
        if (!button) continue;
        button->setPosition(w / 2, h - row.height / 2 - static_cast<float>(i) * (row.height + gap));
        StatsPlate* plate = button->getPlate();
        const float y = row.height / 2;
        plate->addText(StatsText::dateAndTime(game.playedAt), 1, 22, kInk, {24, y}, Align::Left, 190);
        plate->addText(StatsText::kindName(kindOfStake(game.setup.stake)) + " - " +
                           StatsText::modeName(game.setup.partner, game.setup.complex),
                       1, 22, kBlue, {240, y}, Align::Left, 500);
        // finished is tested first, so the win flag of a game that was broken off is never shown
        // as a result; the colour below follows the same order.
        const char* result = !game.finished ? "unfinished" : (game.win ? "win" : "lose");
        plate->addText(getString4Key(result), 0, 26,
                       !game.finished ? kInk : (game.win ? kWinGreen : kLossRed), {860, y}, Align::Center,
                       200);
        plate->addText(StatsText::number(StatsText::ownTotal(game.totals, game.setup.partner)), 0, 26, kInk,
                       {w - 24, y}, Align::Right, 140);
        rowsMenu_->addItem(button);
        // Kept beside the menu for access to the rows; rebuild empties the list together with the
        // body that holds them.
        recentRows_.push_back(button);
    }
}

void StatsScene::openRecentGame(std::size_t index) {
    if (index >= recent_.size()) return;
    // A second press while a scene change is under way would otherwise build another viewer and
    // start another fade.
    if (engine::Director::instance().isSceneChangePending()) return;
    // The viewer leads back here, to the list as it was.
    engine::Scene* viewer = ReplayScene::createScene(SavedGames::gamesFolder() + recent_[index].file,
                                                     [back = back_, filter = filter_]() -> engine::Scene* {
                                                         // Runs when the viewer is left, when this scene may
                                                         // no longer exist, so the function holds copies of
                                                         // back_ and filter_ and not this. The new screen
                                                         // starts by loading everything itself; the filter
                                                         // and the tab are then set on top, and the list is
                                                         // read afresh.
                                                         StatsScene* screen = StatsScene::create(back);
                                                         if (!screen) return nullptr;
                                                         screen->setFilter(filter);
                                                         screen->showTab(Tab::Recent);
                                                         return ScreenTransition::sceneWith(screen);
                                                     });
    // Without a viewer the list simply stays on show and usable.
    if (!viewer) {
        ENGINE_LOG_ERROR("StatsScene: the replay of %s cannot be shown", recent_[index].file.c_str());
        return;
    }
    ScreenTransition::fadeTo(viewer);
}

void StatsScene::menuResetCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    auto* popup = ResetStatsPopup::create();
    if (!popup) return;
    // Switched off only once the popup exists; if it cannot be made, the screen stays in use.
    setEnabled(false);
    // Nothing is deleted here: the statistics go only when the popup calls back into
    // resetConfirmed.
    popup->setHost(this, [this] { resetConfirmed(); });
    addChild(popup, kDialogDepth);
}

void StatsScene::resetConfirmed() {
    Statistics::reset();
    // The filter and the tab are put back before reload, which queries and builds with them. A
    // plain rebuild would not do, as games_ still holds the old games.
    filter_ = StatsFilter::All;
    tab_ = Tab::Overview;
    reload();
}

void StatsScene::menuBackCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // The sound has already played, but a press during a scene change goes no further, so next is
    // not built twice.
    if (engine::Director::instance().isSceneChangePending()) return;
    // An empty back_ means the main menu. A factory may also return null, as the one in
    // openRecentGame does on failure; the screen then stays.
    engine::Scene* next = back_ ? back_() : SceneRoutes::createMainMenu();
    if (next) ScreenTransition::fadeTo(next);
}

// Switches the whole screen off while a dialog lies over it, and on again: the layer itself, then
// its menus and the reset button one by one.
void StatsScene::setEnabled(bool on) {
    if (on) {
        resume();
    } else {
        pause();
    }
    if (controls_) controls_->setEnabled(on);
    // Null on the other tabs and when there are no kept games, because only buildRecent makes this
    // menu.
    if (rowsMenu_) rowsMenu_->setEnabled(on);
    if (reset_) reset_->setEnabled(on);
}

// Returns null when no button was made for the tab, so a caller has to check.
StatsButton* StatsScene::getTabButton(Tab tab) const {
    for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
        if (kTabs[i] == tab) return tabButtons_[i];
    }
    return nullptr;
}

// The same search over the filters, also with null when nothing matches.
StatsButton* StatsScene::getFilterButton(StatsFilter filter) const {
    for (std::size_t i = 0; i < filterButtons_.size(); ++i) {
        if (kStatsFilters[i] == filter) return filterButtons_[i];
    }
    return nullptr;
}
