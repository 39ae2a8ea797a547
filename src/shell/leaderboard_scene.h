#pragma once
// The top ten, over the profile screen: it asks the online bridge for the best players when it
// opens and fills its table when the answer comes. Closed before the answer, it drops the answer.

#include <string>

#include "engine/gfx/geometry.h"
#include "engine/gfx/layer_color.h"
#include "services/game_score.h"
#include "services/leaderboard_listener.h"
#include "shell/dialog_host.h"

class LeaderboardScene : public engine::LayerColor, public LeaderboardListener {
  public:
    static constexpr int kTitleTag = 7;
    static constexpr float kFirstRowY = 520;
    static constexpr float kRowStep = 46.5f;

    static LeaderboardScene* create();
    bool init() override;
    void onExit() override;

    // Rows from the last record to the first; a record without a name is skipped but uses its rank.
    void onFirebase(GameScore* scores, int count) override;
    void addScoreField(int rankIndex, float y, GameScore score);
    void menuBackCallback(engine::Ref* sender);

    // The profile screen under the board, re-enabled when the board closes; not owned.
    void setUserScene(DialogHost* scene) { userScene_ = scene; }

    // One shown row, for tests: the rank, name and points texts and whether it has a crown.
    struct Row {
        std::string rank;
        std::string name;
        std::string points;
        float y = 0;
        bool crowned = false;
    };
    [[nodiscard]] const std::vector<Row>& getRows() const { return rows_; }

  private:
    // Whether the table reads from the right (Arabic), and a column's x given as English lays it out.
    static bool rightToLeft();
    [[nodiscard]] float columnX(float fromCentre) const;
    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Vec2 centre_;
    DialogHost* userScene_ = nullptr;  // not owned
    std::vector<Row> rows_;
};
