#pragma once
// The summary of a game kept as a record, opened from the statistics' recent games: when and how it
// was played, how it ended, and each deal's contract with the user's score.

#include "services/kept_games.h"
#include "shell/menu_dialog.h"

class DialogHost;
class StatsPlate;

class GameSummaryPopup : public MenuDialog {
  public:
    static GameSummaryPopup* create(const KeptGame& game);
    explicit GameSummaryPopup(KeptGame game) : game_(std::move(game)) {}
    bool init() override;

    // The screen to give control back to when the dialog closes.
    void setHost(DialogHost* host) { host_ = host; }
    void menuBackCallback(engine::Ref* sender) override;

    [[nodiscard]] const KeptGame& getGame() const { return game_; }
    // The plate holding the summary's texts.
    [[nodiscard]] StatsPlate* getContent() const { return content_; }

  private:
    KeptGame game_;
    DialogHost* host_ = nullptr;
    StatsPlate* content_ = nullptr;  // child of the panel; borrowed
};
