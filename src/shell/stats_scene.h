#pragma once
// The player's statistics: on the overview, a bar chart of the average score per contract against
// the computer seats', the games, wins, win rate and best streak of each kind of game, and a line of
// the points after each of the last ranked games; per contract the deals, scores, penalty cards taken,
// doublings and places in Trix; the games kept as records, each opening in the replay viewer. Filters keep
// the games of one side of the mode (solo, partners, kingdom, complex); "reset statistics" forgets
// them after a confirmation. A player without a finished game, or statistics that cannot be read, is
// told so instead of seeing empty charts. Reached from the main menu and the profile, and goes back
// to whichever opened it.
//
//   ScreenTransition::fadeTo(StatsScene::createScene([] { return UserScene::createScene(); }));

#include <functional>
#include <optional>
#include <vector>

#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"
#include "services/kept_games.h"
#include "shell/dialog_host.h"
#include "stats/game_stats.h"
#include "stats/stats_figures.h"

namespace engine {
class Button;
class Label;
class Menu;
class Scene;
}  // namespace engine
class StatsButton;
class StatsPlate;

class StatsScene : public engine::Layer, public DialogHost {
  public:
    enum class Tab { Overview, Contracts, Recent };
    static constexpr Tab kTabs[] = {Tab::Overview, Tab::Contracts, Tab::Recent};
    static constexpr std::size_t kRecentGames = 8;
    static constexpr int kDialogDepth = 2001;

    using SceneFactory = std::function<engine::Scene*()>;

    // `back` builds the screen to return to; without one the main menu.
    static engine::Scene* createScene(SceneFactory back = {});
    static StatsScene* create(SceneFactory back = {});
    bool init() override;

    void showTab(Tab tab);
    void setFilter(StatsFilter filter);
    // Reads the statistics again and shows them.
    void reload();
    void menuBackCallback(engine::Ref* sender);
    // Opens the confirmation; resetConfirmed() is its "yes".
    void menuResetCallback(engine::Ref* sender);
    void resetConfirmed();
    // Opens the kept game of the recent list at index in the replay viewer, which leads back here.
    void openRecentGame(std::size_t index);
    void setEnabled(bool on) override;

    [[nodiscard]] Tab getTab() const { return tab_; }
    [[nodiscard]] StatsFilter getFilter() const { return filter_; }
    [[nodiscard]] const StatsFigures& getFigures() const { return figures_; }
    [[nodiscard]] bool hasGames() const { return games_ && !games_->empty(); }
    // The shown tab's content; the message shown instead of it, or null.
    [[nodiscard]] engine::Node* getBody() const { return body_; }
    [[nodiscard]] engine::Label* getMessage() const { return message_; }
    [[nodiscard]] StatsButton* getTabButton(Tab tab) const;
    [[nodiscard]] StatsButton* getFilterButton(StatsFilter filter) const;
    [[nodiscard]] engine::Button* getResetButton() const { return reset_; }
    [[nodiscard]] const std::vector<KeptGame>& getRecentGames() const { return recent_; }
    [[nodiscard]] const std::vector<StatsButton*>& getRecentRows() const { return recentRows_; }

    explicit StatsScene(SceneFactory back) : back_(std::move(back)) {}

  protected:
    ~StatsScene() override = default;

  private:
    void buildFrame();
    void rebuild();
    void showMessage(const char* key);
    void buildOverview();
    void buildContracts();
    void buildRecent();
    StatsPlate* buildKindsTable(const engine::Size& size);
    StatsPlate* buildContractCard(const ContractFigures& contract, const engine::Size& size);
    // x of a reading-order position across the window: mirrored in Arabic.
    [[nodiscard]] float screenX(float readingX, float width = 0) const;

    SceneFactory back_;
    std::optional<std::vector<GameStats>> games_;
    StatsFigures figures_;
    std::vector<KeptGame> recent_;
    Tab tab_ = Tab::Overview;
    StatsFilter filter_ = StatsFilter::All;

    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Rect bodyArea_;         // in the layer's coordinates
    engine::Node* body_ = nullptr;  // children; borrowed
    engine::Label* message_ = nullptr;
    engine::Menu* controls_ = nullptr;  // the tabs and filters
    engine::Menu* rowsMenu_ = nullptr;  // the recent games' rows
    engine::Button* reset_ = nullptr;
    std::vector<StatsButton*> tabButtons_;
    std::vector<StatsButton*> filterButtons_;
    std::vector<StatsButton*> recentRows_;
};
