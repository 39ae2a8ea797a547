/*
 * Lays out one kept game on a dialog panel: the date in the title, a line for the kind and mode, a
 * line for the result and total, then the deals in two columns. The popup holds its own copy of
 * the game and init() draws from it once, so later changes to the caller's record do not show. The
 * back key ends in menuBackCallback(), which closes the dialog and gives control back to the host,
 * if one was set.
 */
#include "shell/game_summary_popup.h"

#include "engine/gfx/key_listener.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "services/app_service.h"
#include "services/language_manager.h"
#include "shell/dialog_host.h"
#include "shell/stats_plate.h"
#include "shell/stats_text.h"

namespace {
// Two columns of ten rows hold 20 deals; any beyond that are left out by the loop in init().
constexpr int kRowsPerColumn = 10;
constexpr float kRowHeight = 38;
}  // namespace

GameSummaryPopup* GameSummaryPopup::create(const KeptGame& game) {
    return engine::createObject<GameSummaryPopup>(game);
}

bool GameSummaryPopup::init() {
    if (!initDialog()) return false;
    if (!buildFrame("popup/bg_blank.png", "game_summary", TitlePlacement::LargePanel, {1, 2, 3, 3}))
        return false;
    if (auto* title = getChildByTag<engine::Label>(kTitleTag))
        title->setString(StatsText::format("game_summary", {StatsText::date(game_.playedAt)}));

    // The texts on a clear plate inside the panel's face, which mirrors them in Arabic.
    const engine::Size panel = panelSize();
    // The width loses 120 because the plate starts 60 from the panel's left edge and leaves the
    // same margin on the right.
    const engine::Size inner(panel.width - 120, panel.height * 6 / 7 - 140);
    content_ = StatsPlate::create(inner, engine::Color4B(0, 0, 0, 0));
    if (!content_) return false;
    content_->setPosition(60, 50);
    getPanel()->addChild(content_, 4);

    using Align = engine::TextHAlignment;
    const float w = inner.width;
    const float top = inner.height - 20;
    content_->addText(StatsText::kindName(kindOfStake(game_.setup.stake)) + " - " +
                          StatsText::modeName(game_.setup.partner, game_.setup.complex),
                      1, 28, kBlue, {w / 2, top}, Align::Center);
    // finished is asked first, so win has no say in an unfinished game.
    const char* result = !game_.finished ? "unfinished" : (game_.win ? "win" : "lose");
    const char* line = game_.setup.partner ? "game_summary_result_partners" : "game_summary_result";
    const int total = StatsText::ownTotal(game_.totals, game_.setup.partner);
    content_->addText(StatsText::format(line, {getString4Key(result), StatsText::number(total)}), 1, 26,
                      kGrey, {w / 2, top - 40}, Align::Center);

    // Each column takes half of what is left after a gap of 40 between them.
    const float columnWidth = (w - 40) / 2;
    for (std::size_t i = 0; i < game_.deals.size() && i < 2 * kRowsPerColumn; ++i) {
        const KeptGame::Deal& deal = game_.deals[i];
        // The integer division picks the column and the remainder the row, so it must happen
        // before the cast. Deal index 13 lands in column 1, row 3: left is columnWidth + 40, and y
        // is top - 90 - 3 * 38 = top - 204.
        const float left = static_cast<float>(i / kRowsPerColumn) * (columnWidth + 40);
        const float y = top - 90 - static_cast<float>(i % kRowsPerColumn) * kRowHeight;
        content_->addText(StatsText::number(static_cast<long long>(i) + 1), 0, 22, kGrey, {left + 30, y},
                          Align::Right, 40);
        content_->addText(StatsText::contractName(deal.contract), 1, 24, kBlue, {left + 44, y}, Align::Left,
                          columnWidth - 150);
        content_->addText(StatsText::number(deal.score), 0, 26, kGrey, {left + columnWidth, y}, Align::Right,
                          100);
    }

    engine::KeyListener keys;
    keys.onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) menuBackCallback(this);
    };
    addKeyListener(keys);
    return true;
}

void GameSummaryPopup::menuBackCallback(engine::Ref*) {
    playEffect("sounds/button.mp3");
    // close() may destroy this popup, so the host is copied to a local first and no member is used
    // afterwards.
    DialogHost* host = host_;
    close();
    if (host) host->setEnabled(true);
}
