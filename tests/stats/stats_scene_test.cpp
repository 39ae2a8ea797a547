// The statistics screen, offscreen: its layout in both languages checked by what must hold (texts
// inside the window and inside their plates, controls inside the window and apart, one digit
// system, Arabic read from the right), the new player's message, unreadable statistics, the filters,
// the reset and its confirmation, the recent games opening in the replay viewer, and the ways in and
// out.

#include "shell/stats_scene.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "screenshots/stats_history.h"
#include "services/language_manager.h"
#include "services/saved_games.h"
#include "services/statistics.h"
#include "shell/menu_scene.h"
#include "shell/points_line_chart.h"
#include "shell/reset_stats_popup.h"
#include "shell/score_bar_chart.h"
#include "shell/shell_test_support.h"
#include "shell/stats_button.h"
#include "shell/stats_plate.h"
#include "shell/stats_text.h"
#include "shell/user_scene.h"
#include "table/replay_scene.h"

namespace shell_test {
namespace {

using Rect = engine::Rect;
// Pixels of rounding forgiven either way. A label whose left edge is at -0.8 still counts as
// inside a window starting at 0, and plates meeting at 100 and 99.5 don't overlap, because 99.5 is
// not below 100 - 1.
constexpr float kSlack = 1.0f;

// Labels, plates and controls are all measured through this one function, so their rectangles
// share a coordinate space and can be compared directly.
Rect worldRect(const engine::Node* node) {
    return engine::KeyboardNavigator::worldRect(node);
}

// The order of arguments matters: the first must fit in the second. Edges that coincide pass.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// All four comparisons must hold, so rectangles that share only an edge, or a strip no wider than
// the slack, count as apart.
bool overlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() - kSlack && b.minX() < a.maxX() - kSlack && a.minY() < b.maxY() - kSlack &&
           b.minY() < a.maxY() - kSlack;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ") - (" +
           std::to_string(r.maxX()) + ", " + std::to_string(r.maxY()) + ")";
}

// Visibility is asked of the node and then of each ancestor, since a label marked visible is still
// not drawn when a parent is hidden. A null node gives true.
bool shown(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The labels drawn now, under the node.
std::vector<engine::Label*> shownLabels(const engine::Node* root) {
    std::vector<engine::Label*> labels;
    collectChildren(root, labels);
    // Hidden labels would fail the layout checks for a place nobody sees, and empty ones have no
    // text to misplace.
    std::erase_if(labels,
                  [](const engine::Label* label) { return !shown(label) || label->getString().empty(); });
    return labels;
}

// The search starts at the parent, so the nearest enclosing plate wins when plates are nested.
// Null means the node stands on no plate, and the caller then checks it against the window alone.
const StatsPlate* plateOf(const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
        if (const auto* plate = dynamic_cast<const StatsPlate*>(up)) return plate;
    }
    return nullptr;
}

// Comparing single bytes is enough for UTF-8 text: every byte of a multi-byte character is 0x80 or
// above, so none can pass for '0' to '9'.
bool hasAsciiDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// U+0660..U+0669 in UTF-8: D9 A0 .. D9 A9.
bool hasArabicDigit(const std::string& text) {
    // Writing the bound as i + 1 < size keeps an empty string from wrapping below zero and leaves
    // a second byte to read. The casts are needed where char is signed, as 0xD9 would otherwise
    // compare as -39. D9 A3 (the digit three) matches, while D9 AA (the Arabic percent sign) does
    // not.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xD9 && static_cast<unsigned char>(text[i + 1]) >= 0xA0 &&
            static_cast<unsigned char>(text[i + 1]) <= 0xA9)
            return true;
    }
    return false;
}

// Tests that need a history write it with play() before openStats(), then work on the returned
// screen and repeat the layout checks after changing what it shows.
class StatsSceneTest : public ShellTest {
  protected:
    StatsScene* openStats() { return show(StatsScene::create({})); }
    // A player's past of whole games, the newest kept as records.
    static int play(int games, int kept = 4) {
        // The fixed seed gives the same history on each run, so the counts tested don't vary.
        // Callers compare the result with the number of games they asked for, or at least with
        // zero, before relying on the history.
        return StatsHistory::play({.games = games, .seed = 5, .keptRecords = kept, .startPoints = 600});
    }
    // Everything that must hold for the running scene, whatever the screen shows.
    void expectSoundLayout(const char* what) {
        // One test calls this for many states of the screen, so the trace puts the state's name
        // into each failure.
        SCOPED_TRACE(what);
        engine::Scene* scene = director().getRunningScene();
        // A fatal failure here returns from this helper only; the calling test goes on.
        ASSERT_NE(scene, nullptr);
        const Rect window(0, 0, 1280, 800);
        // Taken from the language in force rather than a test parameter, so tests without one can
        // call this too.
        const bool arabic = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
        for (const engine::Label* label : shownLabels(scene)) {
            const Rect area = worldRect(label);
            const std::string& text = label->getString();
            EXPECT_TRUE(inside(area, window))
                << "\"" << text << "\" at " << describe(area) << " leaves the window";
            if (const StatsPlate* plate = plateOf(label)) {
                EXPECT_TRUE(inside(area, worldRect(plate)))
                    << "\"" << text << "\" at " << describe(area) << " leaves its plate "
                    << describe(worldRect(plate));
            }
            // Text without digits passes either way; what fails is a number written in the other
            // language's digits.
            if (arabic) {
                EXPECT_FALSE(hasAsciiDigit(text)) << "\"" << text << "\" mixes in European digits";
            } else {
                EXPECT_FALSE(hasArabicDigit(text)) << "\"" << text << "\" mixes in Arabic digits";
            }
        }
        const std::vector<engine::Node*> controls = director().getKeyboardNavigator().candidates();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Rect a = worldRect(controls[i]);
            EXPECT_TRUE(inside(a, window)) << "a control at " << describe(a) << " leaves the window";
            // Starting at i + 1 compares each pair once and never a control with itself, which
            // would count as an overlap. Four controls make six comparisons.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(overlap(a, worldRect(controls[j])))
                    << "controls at " << describe(a) << " and " << describe(worldRect(controls[j]))
                    << " overlap";
            }
        }
    }
    // The body's plates stay inside the body and apart.
    static void expectPlatesApart(const StatsScene* screen) {
        const engine::Node* body = screen->getBody();
        ASSERT_NE(body, nullptr);
        const Rect area = worldRect(body);
        std::vector<const engine::Node*> plates;
        for (const engine::Node* child : body->getChildren()) {
            // Only direct children of the body are gathered. A plate nested in another lies over
            // its parent by design and would be reported as an overlap.
            if (dynamic_cast<const StatsPlate*>(child)) plates.push_back(child);
        }
        for (std::size_t i = 0; i < plates.size(); ++i) {
            EXPECT_TRUE(inside(worldRect(plates[i]), area)) << describe(worldRect(plates[i]));
            for (std::size_t j = i + 1; j < plates.size(); ++j)
                EXPECT_FALSE(overlap(worldRect(plates[i]), worldRect(plates[j])));
        }
    }
};

class StatsSceneInLanguage : public StatsSceneTest, public ::testing::WithParamInterface<int> {
  protected:
    // The language is set after the base fixture is ready and before the test body creates the
    // screen, so the screen's texts are built in the language under test.
    void SetUp() override {
        StatsSceneTest::SetUp();
        setLanguage(GetParam());
    }
};

TEST_P(StatsSceneInLanguage, ANewPlayerIsToldThereIsNothingYetAndSeesNoCharts) {
    StatsScene* screen = openStats();
    ASSERT_FALSE(screen->hasGames());
    ASSERT_NE(screen->getMessage(), nullptr);
    // Expected texts are looked up by key, so one check serves both languages.
    EXPECT_EQ(screen->getMessage()->getString(), getString4Key("stats_empty"));
    EXPECT_EQ(findChild<ScoreBarChart>(screen), nullptr);
    EXPECT_EQ(findChild<PointsLineChart>(screen), nullptr);
    // Nothing to choose between, nothing to reset: only the close item is left to press.
    EXPECT_EQ(director().getKeyboardNavigator().candidates().size(), 1u);
    expectSoundLayout("new player");
}

TEST_P(StatsSceneInLanguage, EveryPageOfAPlayedRecordFitsTheScreen) {
    ASSERT_EQ(play(60), 60);
    StatsScene* screen = openStats();
    ASSERT_TRUE(screen->hasGames());
    EXPECT_EQ(screen->getMessage(), nullptr);
    expectSoundLayout("overview");
    expectPlatesApart(screen);
    for (const StatsFilter filter : kStatsFilters) {
        screen->setFilter(filter);
        step();
        // The joined string is a temporary that lives until the call returns, which is long enough
        // for the pointer from c_str().
        expectSoundLayout(("overview, filter " + StatsText::filterName(filter)).c_str());
    }
    // The filter carries over from tab to tab, so it is put back to All first; otherwise the next
    // pages would be measured with only part of the history.
    screen->setFilter(StatsFilter::All);
    for (const StatsScene::Tab tab : {StatsScene::Tab::Contracts, StatsScene::Tab::Recent}) {
        screen->showTab(tab);
        step();
        expectSoundLayout(tab == StatsScene::Tab::Contracts ? "contracts" : "recent games");
        expectPlatesApart(screen);
    }
    // Done last, because the confirmation opens over the screen and would be part of any later
    // measurement.
    screen->menuResetCallback(nullptr);
    step();
    expectSoundLayout("the reset's confirmation");
}

TEST_P(StatsSceneInLanguage, TheBarChartReadsInTheLanguagesDirection) {
    ASSERT_GT(play(20), 0);
    StatsScene* screen = openStats();
    const ScoreBarChart* chart = findChild<ScoreBarChart>(screen);
    ASSERT_NE(chart, nullptr);
    const auto& bars = chart->bars();
    // Each contract can have a bar for the user and one for the others, so four bars are asked for
    // to have the first and last belong to different contracts. With a single contract the
    // comparison of sides would say nothing about reading order.
    ASSERT_GE(bars.size(), 4u);
    const bool arabic = GetParam() == 1;
    // The first contract's bars stand where reading begins.
    EXPECT_EQ(bars.front().area.midX() > bars.back().area.midX(), arabic);
    for (const ScoreBarChart::Bar& bar : bars) {
        SCOPED_TRACE("contract " + std::to_string(bar.contract));
        const ContractFigures& figures = screen->getFigures().contract(bar.contract);
        // The chart must show the very averages the screen holds, the user's or the others'
        // according to the bar, and not figures worked out separately.
        EXPECT_DOUBLE_EQ(bar.value, bar.user ? figures.averageScore() : figures.othersAverage());
        // Up from the zero line for a gain, down for a loss.
        if (bar.value > 0) {
            // Y grows upwards, so a gain's bar has its bottom edge on the zero line and a loss's
            // bar its top edge. A bar worth exactly zero is held to neither.
            EXPECT_NEAR(bar.area.minY(), chart->zeroY(), 0.5);
        }
        if (bar.value < 0) {
            EXPECT_NEAR(bar.area.maxY(), chart->zeroY(), 0.5);
        }
    }
    // Right to left in Arabic: the chart's title reads so.
    const std::vector<engine::Label*> labels = shownLabels(chart);
    ASSERT_FALSE(labels.empty());
    for (const engine::Label* label : labels) {
        if (label->getString() == getString4Key("chart_average")) {
            EXPECT_EQ(label->isRightToLeft(), arabic);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatsSceneInLanguage, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names.
                             return std::string(row.param == 0 ? "English" : "Arabic");
                         });

TEST_F(StatsSceneTest, StatisticsThatCannotBeReadAreLoggedAndSaidSo) {
    ASSERT_GT(play(3), 0);
    // Closed first so that the table is swapped with no connection of the game's own still open on
    // the file.
    Statistics::close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Statistics::databasePath().c_str(), &db), SQLITE_OK);
    // A table of the right name but with other columns is put in place, so the file stays a valid
    // database and it is the reading of the deals that fails.
    ASSERT_EQ(
        sqlite3_exec(db, "DROP TABLE stat_deals; CREATE TABLE stat_deals(x)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    // Cleared so that the line looked for below can only come from opening the screen.
    log_.clear();
    StatsScene* screen = openStats();
    ASSERT_NE(screen->getMessage(), nullptr);
    EXPECT_EQ(screen->getMessage()->getString(), getString4Key("stats_unreadable"));
    EXPECT_TRUE(log_.contains("StatsStore: reading the statistics failed"));
    EXPECT_EQ(findChild<ScoreBarChart>(screen), nullptr);
}

TEST_F(StatsSceneTest, AFilterCountsTheGamesOfItsSideOfTheMode) {
    ASSERT_EQ(play(40), 40);
    const auto games = Statistics::games();
    ASSERT_TRUE(games.has_value());
    // Counted straight from the stored games, independently of the screen's own filtering, to give
    // the figure the filter must reach.
    const auto partners =
        std::count_if(games->begin(), games->end(), [](const GameStats& g) { return g.partner; });
    // Both kinds of game must be present. If all 40 were partner games, a filter that did nothing
    // would still show the right count.
    ASSERT_GT(partners, 0);
    ASSERT_LT(partners, 40);
    StatsScene* screen = openStats();
    EXPECT_EQ(screen->getFigures().games, 40);
    tap(screen->getFilterButton(StatsFilter::Partners));
    EXPECT_EQ(screen->getFilter(), StatsFilter::Partners);
    EXPECT_EQ(screen->getFigures().games, partners);
    EXPECT_TRUE(screen->getFilterButton(StatsFilter::Partners)->isChosen());
    EXPECT_FALSE(screen->getFilterButton(StatsFilter::All)->isChosen());
    // The charts are drawn anew from the filtered figures.
    const ScoreBarChart* chart = findChild<ScoreBarChart>(screen);
    ASSERT_NE(chart, nullptr);
    const ContractFigures& trix = screen->getFigures().contract(kBidTrix);
    const auto bar =
        std::find_if(chart->bars().begin(), chart->bars().end(),
                     [](const ScoreBarChart::Bar& b) { return b.contract == kBidTrix && b.user; });
    ASSERT_NE(bar, chart->bars().end());
    EXPECT_DOUBLE_EQ(bar->value, trix.averageScore());
    // A tab keeps the filter.
    tap(screen->getTabButton(StatsScene::Tab::Contracts));
    EXPECT_EQ(screen->getTab(), StatsScene::Tab::Contracts);
    EXPECT_EQ(screen->getFigures().games, partners);
}

TEST_F(StatsSceneTest, ResetAsksFirstAndThenForgetsEveryGame) {
    ASSERT_EQ(play(5, 3), 5);
    StatsScene* screen = openStats();
    tap(screen->getResetButton());
    auto* confirm = findChild<ResetStatsPopup>(screen);
    ASSERT_NE(confirm, nullptr);
    tap(confirm->getNoButton());
    EXPECT_EQ(findChild<ResetStatsPopup>(screen), nullptr);
    // Answering no must leave the stored games alone, not just close the question.
    EXPECT_EQ(Statistics::games()->size(), 5u);
    EXPECT_TRUE(screen->getResetButton()->isEnabled()) << "the screen takes input again";

    tap(screen->getResetButton());
    // The first popup is gone after its answer, so the pointer is fetched again rather than
    // reused.
    confirm = findChild<ResetStatsPopup>(screen);
    ASSERT_NE(confirm, nullptr);
    tap(confirm->getYesButton());
    EXPECT_TRUE(Statistics::games()->empty());
    ASSERT_NE(screen->getMessage(), nullptr);
    EXPECT_EQ(screen->getMessage()->getString(), getString4Key("stats_empty"));
    EXPECT_FALSE(screen->getResetButton()->isVisible());
    // The kept games are not statistics: their list is still one tap away.
    ASSERT_TRUE(screen->getTabButton(StatsScene::Tab::Recent)->isVisible());
    tap(screen->getTabButton(StatsScene::Tab::Recent));
    // Five games were played and three kept as records. The reset emptied the statistics, yet all
    // three records are still listed.
    EXPECT_EQ(screen->getRecentRows().size(), 3u);
}

TEST_F(StatsSceneTest, ARecentGameOpensInTheReplayViewerWhichLeadsBackToTheList) {
    ASSERT_EQ(play(12, 6), 12);
    StatsScene* screen = openStats();
    tap(screen->getTabButton(StatsScene::Tab::Recent));
    ASSERT_EQ(screen->getRecentRows().size(), 6u);
    // Newest first; equal times are allowed, since games may share one.
    EXPECT_GE(screen->getRecentGames().front().playedAt, screen->getRecentGames().back().playedAt);
    // The order matters: the loop ends on Solo, and that is the filter the list must still have
    // after the viewer is left.
    for (const StatsFilter filter : {StatsFilter::Partners, StatsFilter::Solo}) {
        screen->setFilter(filter);
        for (const KeptGame& game : screen->getRecentGames())
            EXPECT_EQ(game.setup.partner, filter == StatsFilter::Partners) << game.file;
    }
    ASSERT_FALSE(screen->getRecentRows().empty());
    // A copy, because it is compared again after the viewer has replaced this screen and its list.
    const KeptGame newest = screen->getRecentGames().front();

    tap(screen->getRecentRows().front());
    ReplayScene* viewer = stepUntilShown<ReplayScene>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->hasRecord()) << viewer->getError();
    // Rows and games run in the same order, so tapping the first row must open the first game; the
    // matching seed shows that it did.
    EXPECT_EQ(viewer->getTimeline()->record().setup.seed, newest.setup.seed);
    // A complex game has 8 deals and any other 20, so the count shows that the whole game was
    // loaded.
    EXPECT_EQ(viewer->getTimeline()->dealCount(), newest.setup.complex ? 8 : 20);

    // Leaving the viewer finds the list as it was left.
    viewer->leave();
    // The list is reached through a newly fetched pointer; the one from before the viewer is not
    // used again.
    StatsScene* back = stepUntilShown<StatsScene>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTab(), StatsScene::Tab::Recent);
    EXPECT_EQ(back->getFilter(), StatsFilter::Solo);
    ASSERT_FALSE(back->getRecentGames().empty());
    EXPECT_EQ(back->getRecentGames().front().file, newest.file);
}

TEST_F(StatsSceneTest, AKeptFileThatIsNoRecordIsLoggedAndLeftOutOfTheList) {
    ASSERT_EQ(play(4, 3), 4);
    // Named as the newest game, but not a record.
    const std::string broken = "20991231-235959-1.jsonl";
    std::filesystem::create_directories(SavedGames::gamesFolder());
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before the screen reads the folder.
    std::ofstream(SavedGames::gamesFolder() + broken) << "not a record\n";
    log_.clear();
    StatsScene* screen = openStats();
    tap(screen->getTabButton(StatsScene::Tab::Recent));
    // Three records were kept, and the broken file neither adds a row nor takes the place of one.
    ASSERT_EQ(screen->getRecentRows().size(), 3u);
    for (const KeptGame& game : screen->getRecentGames()) EXPECT_NE(game.file, broken);
    EXPECT_TRUE(log_.contains(broken));
    EXPECT_TRUE(std::filesystem::exists(SavedGames::gamesFolder() + broken)) << "the file is left as it was";
}

TEST_F(StatsSceneTest, TheMenuAndTheProfileOpenTheStatisticsAndBackLeadsWhereItCameFrom) {
    MenuScene* menu = show(MenuScene::create());
    const auto* item = menu->getItemMenu(MenuScene::kStatsTag);
    ASSERT_NE(item, nullptr);
    // The same tag marks both the menu and the item inside it, so it is looked up twice to reach
    // what can be tapped. The profile below is built the same way.
    tap(item->getChildByTag(MenuScene::kStatsTag));
    ASSERT_NE(stepUntilShown<StatsScene>(), nullptr);
    pressBack();
    EXPECT_NE(stepUntilShown<MenuScene>(), nullptr);

    signIn(120);
    UserScene* profile = show(UserScene::create());
    const auto* statsMenu = profile->getChildByTag(UserScene::kStatsTag);
    ASSERT_NE(statsMenu, nullptr);
    tap(statsMenu->getChildByTag(UserScene::kStatsTag));
    StatsScene* screen = stepUntilShown<StatsScene>();
    ASSERT_NE(screen, nullptr);
    // The menu's visit ended with the back key; this one ends through the screen's own back item,
    // so both ways out are covered.
    screen->menuBackCallback(nullptr);
    EXPECT_NE(stepUntilShown<UserScene>(), nullptr);
}

}  // namespace
}  // namespace shell_test
